// The "名字品鉴" section of the name report: registrable characters, tones
// and 平仄, warnings, what each given character brings, classical sources.
#pragma once

#include <string>

#include "quality/name_judge.h"

namespace nuvelo::report {

// HTML fragment (GBK) of the section's body for surname + given; every text
// in it is escaped.
std::string qualitySection(const std::string& surname, const std::string& given, const quality::NameQuality& q);

}  // namespace nuvelo::report
