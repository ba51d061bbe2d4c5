#include "generation/english_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "refdata/reference_schema.h"
#include "text/gbk.h"

namespace nuvelo::generation {

std::string groupKeyOf(const std::string& initial) {
    static const std::pair<const char*, const char*> kMap[] = {
        {"a", "i"}, {"c", "s"}, {"j", "g"}, {"k", "ch"}, {"o", "a"}, {"q", "ch"}, {"x", "sh"}, {"y", "e"}, {"z", "th"}};
    for (const auto& [from, to] : kMap)
        if (initial == from) return to;
    return initial;
}

std::string initialOf(refdata::NameDb& db, const std::string& character) {
    refdata::Statement row = db.query("select * from NV_CNWord where 汉字=?", {character});
    std::string initial = db.columnText(row, refdata::char_col::kInitial);
    std::string pinyin = db.columnText(row, refdata::char_col::kToneless);
    db.finalize(row);
    for (char& c : initial) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (initial.empty() && !pinyin.empty()) initial = pinyin.substr(0, 1);
    return initial;
}

int letterCount(std::string_view name) {
    int letters = 0;
    for (char c : name)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) ++letters;
    return letters;
}

bool inLetterRange(std::string_view name, LetterRange range) {
    if (range.min > 0 && range.max > 0 && range.min > range.max) std::swap(range.min, range.max);
    const int letters = letterCount(name);
    return (range.min <= 0 || letters >= range.min) && (range.max <= 0 || letters <= range.max);
}

int letterBoundOf(const std::string& listText) {
    return std::max(text::toNumber(listText), 0);
}

std::vector<NameRow> englishNameRows(refdata::NameDb& db, const std::string& givenName, int sex, LetterRange lengths) {
    std::vector<NameRow> rows;
    std::vector<std::string> chars = text::splitChars(givenName);
    if (chars.empty()) return rows;
    std::string key = groupKeyOf(initialOf(db, chars[0]));
    refdata::Statement s = db.query("select * from NV_EName");
    for (bool more = s.hasRow(); more; more = db.nextRow(s)) {
        std::string index = db.columnText(s, refdata::english_col::kIndex2);
        if (index.empty()) index = db.columnText(s, refdata::english_col::kIndex);
        if (index != key || db.columnInt(s, refdata::english_col::kSex) != sex ||
            !inLetterRange(db.columnText(s, refdata::english_col::kName), lengths))
            continue;
        NameRow row;
        row.cells[name_col::kNumber] = std::to_string(rows.size() + 1);
        row.cells[name_col::kName] = db.columnText(s, refdata::english_col::kName);
        row.cells[name_col::kChinese] = db.columnText(s, refdata::english_col::kChinese);
        row.cells[name_col::kMeaning] = db.columnText(s, refdata::english_col::kMeaning);
        rows.push_back(std::move(row));
    }
    db.finalize(s);
    return rows;
}

}  // namespace nuvelo::generation
