// Which group of NV_EName an English first name is filed under: the group of
// its first sound, keyed like the groups that the Chinese initials reach (the
// English-name mode maps a given name's initial to one of these keys).
#pragma once

#include <string>

namespace nuvelo::dbbuild {

// `name` in lower case. Ch, sh and th keep their two letters; ph is f; J
// sounds as zh; C before e, i or y is s, any other C, K and Q are hard and
// go with ch (as in Christopher); X and Z (Xavier, Zoe) go with th, the key
// the Chinese z reaches; kn and gn are n; Y goes with e, O with a, U and V
// with w (Chinese has no v); every other name its first letter.
std::string soundGroupOf(const std::string& name);

}  // namespace nuvelo::dbbuild
