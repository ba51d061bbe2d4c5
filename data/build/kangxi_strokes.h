// The Kangxi stroke count used by name numerology.
//
// A character counts its written strokes with the radical restored to its
// full form: the written total, less the strokes of the radical as it is
// written in the character, plus the strokes of the full Kangxi radical
// (氵 counts as 水 = 4, 艹 as 艸 = 6, 阝 as 阜 = 8 or 邑 = 7, 王旁 as 玉 = 5,
// and so on). It never counts less than its written total. The numerals one
// to ten count their value.
//
// How many strokes the radical takes in the character: the written total
// less the Kangxi residual (the strokes the dictionary counts outside the
// radical). The dictionary's residual therefore stands, also where it counts
// the rest of a character the old way (華 8, 成 7, 建 9) while the written
// total counts it the modern way. One mistake of the residual is corrected:
// a residual taken as the written total less the full radical although the
// character writes the radical's side form (璐 96.12: 17 - 5, but 璐 is
// 王旁 4 + 路 13). It shows as a residual that leaves exactly the full
// radical's strokes; the side form is taken instead when the character's
// glyph is known to draw it (a reference glyph whose radical and rest add up
// to the written total), or, without a glyph, when the simplified form draws
// it.
//
// Only numbers and code points cross this interface, so the rule can be
// tested without any data file.
#pragma once

namespace nuvelo::dbbuild {

// Strokes of Kangxi radical 1..214 in its full form, taken from the radical's
// place in the table (the radicals are numbered in stroke order: 1-6 have one
// stroke, 7-29 two, ..., 187-194 ten, 214 seventeen). 0 outside 1..214.
int radicalStrokes(int radicalNumber);

// Whether `strokes` is a stroke count of a side form of the radical: the
// forms a radical takes beside or above the rest of a character with fewer
// strokes than its full form (忄 扌 氵 犭 3, 王 4, 礻 4, 罒 5 or 4, 耂 4,
// 月 4, 艹 3 or 4, 衤 5, 辶 3 or 4, 阝 2, 飠 8). False for the other radicals.
bool isSideFormCount(int radicalNumber, int strokes);

// 1..10 for the numerals 一 二 三 四 五 六 七 八 九 十, 0 for any other character.
int numeralValue(char32_t character);

// What is known of one traditional form.
struct KangxiFacts {
    char32_t traditional = 0;
    int radical = 0;   // Kangxi radical number
    int residual = 0;  // strokes outside the radical (kRSKangXi)
    int written = 0;   // written total (largest kTotalStrokes value)
    // A reference glyph drawn with this radical: strokes of the radical and
    // of the rest in that glyph; 0 and 0 when there is none.
    int glyphRadical = 0;
    int glyphRest = 0;
    // Written strokes of the radical in the simplified form (its written
    // total less its residual) when that form has the same, unsimplified
    // radical; 0 otherwise.
    int simplifiedRadical = 0;
};

// Strokes of the radical as written in the character (see above): written
// less residual, or the side form's count where the residual was taken
// against the full radical.
int writtenRadicalStrokes(const KangxiFacts& facts);

// The numerology count: the numeral value of a numeral; otherwise
// written - writtenRadicalStrokes + radicalStrokes(radical), raised to the
// written total when that is larger. 0 when the radical is unknown and
// nothing was written.
int kangxiStrokes(const KangxiFacts& facts);

// The count without any glyph or simplified form: the full radical plus the
// residual, never below the written total.
int kangxiStrokes(char32_t traditional, int radicalNumber, int residual, int writtenStrokes);

}  // namespace nuvelo::dbbuild
