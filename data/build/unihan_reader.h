// The Unihan fields the character table uses, read from Debian's
// unicode-data package (/usr/share/unicode/Unihan_*.txt.bz2).
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace nuvelo::dbbuild {

// A radical-stroke index: Kangxi radical number 1..214, whether the entry
// names the simplified form of the radical (written 120' in Unihan), and the
// strokes outside the radical (may be negative: 王 is 96.-1).
struct RadicalStroke {
    int radical = 0;
    bool simplifiedRadical = false;
    int residual = 0;
    bool valid() const { return radical >= 1 && radical <= 214; }
};

// How a reference glyph of the character is drawn: its radical, the strokes
// of the radical as drawn in that glyph and the strokes of the rest. Read
// from kRSAdobe_Japan1_6 ("C+1366+140.3.4": the Adobe-Japan1 glyph of 花 draws
// 艹 in 3 strokes and the rest in 4); only the entries of the standard glyph
// (C+), not those of variant glyphs (V+).
struct GlyphStrokes {
    int radical = 0;
    int radicalStrokes = 0;
    int rest = 0;
};

struct UnihanChar {
    RadicalStroke kangxi;              // kRSKangXi (first value)
    RadicalStroke unicode;             // kRSUnicode (first value)
    std::vector<int> totalStrokes;     // kTotalStrokes, every value
    std::vector<GlyphStrokes> glyphs;  // kRSAdobe_Japan1_6, standard glyph entries
    std::vector<char32_t> simplified;  // kSimplifiedVariant, every value
    std::string definition;            // kDefinition, English
    std::string mandarin;              // kMandarin, first value
    bool gb2312 = false;               // has a kGB0 code
    int tgh = 0;                       // kTGH: number in the 通用规范汉字表 (2013), 0 when not listed
};

using UnihanTable = std::unordered_map<char32_t, UnihanChar>;

// Reads the fields above for every ideograph from U+3400 on. False with a
// message when a file is missing or cannot be decompressed.
bool readUnihan(const std::filesystem::path& dir, UnihanTable& table, std::string& error);

// Parses one radical-stroke value such as "85.7", "120'.5" or "96.-1".
RadicalStroke parseRadicalStroke(const std::string& value);

// The standard-glyph entries of a kRSAdobe_Japan1_6 value such as
// "C+4040+159.7.3 C+4040+162.3.7 V+13963+162.4.9" (the V+ entry is skipped).
std::vector<GlyphStrokes> parseGlyphStrokes(const std::string& value);

// The CJK unified ideograph of each radical, from CJKRadicals.txt: the key is
// the radical number, negated for the simplified form (120' -> -120).
using RadicalChars = std::unordered_map<int, char32_t>;
bool readRadicalChars(const std::filesystem::path& file, RadicalChars& chars, std::string& error);

}  // namespace nuvelo::dbbuild
