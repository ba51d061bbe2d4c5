// How a character is read in a name: its name reading (the first reading of
// NV_CNWord, where surname and name readings come first: 单 shàn, 曾 zēng),
// split into initial, final and tone.
#pragma once

#include <string>
#include <string_view>

namespace nuvelo::quality {

struct Syllable {
    std::string toneless;  // "zhang" (ü written v), ASCII
    std::string initial;   // "zh"; "" for a zero initial
    std::string final;     // "ang"
    int tone = 0;          // 1..4, 5 for the neutral tone, 0 when unknown
};

// Tone and toneless spelling of one toned pinyin syllable in UTF-8 ("zhāng",
// "lǜ"); tone 5 when it carries no mark.
Syllable splitToned(std::string_view utf8);

// The name reading of a character from the columns of its NV_CNWord row
// (GBK): the first of its readings (拼音2), its 声母 and 韵母.
Syllable nameReading(const std::string& readings, const std::string& initial, const std::string& final);

// "平" for tones 1 and 2, "仄" for 3 and 4, "" otherwise (GBK).
const char* levelOf(int tone);

}  // namespace nuvelo::quality
