#include "kangxi_strokes.h"

#include <algorithm>

namespace nuvelo::dbbuild {

namespace {

// Side forms of the radicals that have one, with their written strokes.
struct SideForm {
    int radical;
    int strokes[2];  // 0 where the form has a single count
};

constexpr SideForm kSideForms[] = {
    {61, {3, 0}},   // 心: 忄
    {64, {3, 0}},   // 手: 扌
    {85, {3, 0}},   // 水: 氵
    {94, {3, 0}},   // 犬: 犭
    {96, {4, 0}},   // 玉: 王
    {113, {4, 0}},  // 示: 礻
    {122, {5, 4}},  // 网: 罒, 罓
    {125, {4, 0}},  // 老: 耂
    {130, {4, 0}},  // 肉: 月
    {140, {3, 4}},  // 艸: 艹 (written in 3 on the mainland, 4 in the older count)
    {145, {5, 0}},  // 衣: 衤
    {162, {3, 4}},  // 辵: 辶 (one dot or two)
    {163, {2, 0}},  // 邑: 阝 on the right
    {170, {2, 0}},  // 阜: 阝 on the left
    {184, {8, 0}},  // 食: 飠
};

}  // namespace

int radicalStrokes(int radicalNumber) {
    // Last radical number of each stroke group, for 1 to 17 strokes.
    static constexpr int kLastOfGroup[] = {6,   29,  60,  94,  117, 146, 166, 175, 186,
                                           194, 200, 204, 208, 210, 211, 213, 214};
    if (radicalNumber < 1 || radicalNumber > 214) return 0;
    int strokes = 1;
    for (int last : kLastOfGroup) {
        if (radicalNumber <= last) return strokes;
        ++strokes;
    }
    return 0;
}

bool isSideFormCount(int radicalNumber, int strokes) {
    if (strokes <= 0) return false;
    for (const SideForm& form : kSideForms)
        if (form.radical == radicalNumber) return form.strokes[0] == strokes || form.strokes[1] == strokes;
    return false;
}

int numeralValue(char32_t character) {
    static constexpr char32_t kNumerals[] = {0x4E00, 0x4E8C, 0x4E09, 0x56DB, 0x4E94,
                                             0x516D, 0x4E03, 0x516B, 0x4E5D, 0x5341};
    for (int i = 0; i < 10; ++i)
        if (kNumerals[i] == character) return i + 1;
    return 0;
}

int writtenRadicalStrokes(const KangxiFacts& f) {
    const int split = f.written - f.residual;
    // The residual leaves the full radical: was it taken against the full
    // form although the character writes a side form? (A character that is
    // the radical itself, residual 0 or below, has nothing to correct.)
    if (f.residual <= 0 || split != radicalStrokes(f.radical)) return split;
    if (f.glyphRadical > 0) {
        // The glyph decides, when it adds up to the same written total.
        const bool sameTotal = f.glyphRadical + f.glyphRest == f.written;
        return sameTotal && isSideFormCount(f.radical, f.glyphRadical) ? f.glyphRadical : split;
    }
    return isSideFormCount(f.radical, f.simplifiedRadical) ? f.simplifiedRadical : split;
}

int kangxiStrokes(const KangxiFacts& f) {
    if (int value = numeralValue(f.traditional)) return value;
    const int full = radicalStrokes(f.radical);
    if (!full) return std::max(f.written, 0);
    return std::max(f.written - writtenRadicalStrokes(f) + full, f.written);
}

int kangxiStrokes(char32_t traditional, int radicalNumber, int residual, int writtenStrokes) {
    KangxiFacts facts;
    facts.traditional = traditional;
    facts.radical = radicalNumber;
    facts.residual = residual;
    facts.written = writtenStrokes;
    return kangxiStrokes(facts);
}

}  // namespace nuvelo::dbbuild
