// Which typed surnames the numerology can judge.
//
// The grids know one- and two-character surnames only, and a surname is
// made of Chinese characters. Every start of a run, the scoring tab and the
// command line ask here before they score anything.
#pragma once

#include <string>
#include <string_view>

namespace nuvelo::numerology {

// "姓氏只能是一个或两个汉字" (GBK): the message of a surname that is not one
// or two Chinese characters.
extern const char* const kBadSurname;

// True when `surname` (GBK) is one or two Chinese characters and nothing
// else (no blanks, letters, digits or punctuation).
bool isUsableSurname(std::string_view surname);

// True when the GBK character `c` (one splitChars piece) is a Chinese
// character (a CJK ideograph), not a letter, digit or punctuation mark.
bool isHanzi(std::string_view c);

}  // namespace nuvelo::numerology
