// The two HTML fragments of a character row (基本解释 and 详细解释).
// Texts are UTF-8; every value is HTML-escaped, the markup is ours.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "char_senses.h"

namespace nuvelo::dbbuild {

struct WordGloss {
    std::string word;
    std::string gloss;
    std::string reading;  // set for a character's own dictionary entry: shown after the word
};

struct BasicFacts {
    std::string character;
    std::vector<std::string> readings;  // toned, main reading first
    std::string traditional;
    std::string element;
    std::string definition;              // English gloss, may be empty
    const CharSenses* senses = nullptr;  // our Chinese senses, may be null
};

// Readings, traditional form and element; then our Chinese senses, one line
// per reading ("【zǐ】SENSES"), and the line "取名寓意：…"; the English gloss
// last, left out when the fragment would not fit in kMaxBasicChars.
constexpr std::size_t kMaxBasicChars = 700;  // 基本解释 is declared VarChar(700)
std::string basicExplanation(const BasicFacts& facts);

// Up to kMaxWords words with their glosses, one per line ("<b>WORD</b>：GLOSS",
// or "<b>WORD</b>（READING）：GLOSS" when the reading is set), as many as fit
// in kMaxDetailedChars characters; "" for no words.
constexpr std::size_t kMaxWords = 8;
constexpr std::size_t kMaxDetailedChars = 700;  // 详细解释 is declared VarChar(700)
std::string detailedExplanation(const std::vector<WordGloss>& words);

}  // namespace nuvelo::dbbuild
