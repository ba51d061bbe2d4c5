#include "report/report_numbers.h"

#include "refdata/reference_schema.h"
#include "text/gbk.h"

namespace nuvelo::report {

namespace {

PositionFacts lookUp(refdata::NameDb& db, const std::string& character) {
    PositionFacts f;
    f.character = character;
    f.present = true;
    refdata::Statement row = db.query("select * from NV_CNWord where 汉字=?", {character});
    std::string element = db.columnText(row, refdata::char_col::kElement);
    int simplified = db.columnInt(row, refdata::char_col::kSimplifiedStrokes);
    if (!element.empty() && simplified != 0) {
        f.simplified = simplified;
        f.kangxi = db.columnInt(row, refdata::char_col::kKangxiStrokes);
        f.element = element;
        f.pinyin = db.columnText(row, refdata::char_col::kReadings);
        f.traditional = db.columnText(row, refdata::char_col::kTraditional);
    }
    db.finalize(row);
    return f;
}

}  // namespace

NameReportResult reportNumbers(refdata::NameDb& db, const std::string& surname, const std::string& given) {
    NameReportResult r;
    std::vector<std::string> s = text::splitChars(surname);
    std::vector<std::string> g = text::splitChars(given);
    r.surnameCount = static_cast<int>(s.size());
    r.givenCount = static_cast<int>(g.size());
    if (!s.empty()) r.positions[0] = lookUp(db, s[0]);
    if (s.size() == 1 && s[0] == "于") r.positions[0].kangxi = r.positions[0].simplified;
    if (s.size() >= 2) r.positions[1] = lookUp(db, s[1]);
    if (!g.empty()) r.positions[2] = lookUp(db, g[0]);
    if (g.size() >= 2) r.positions[3] = lookUp(db, g[1]);

    const auto& p = r.positions;
    r.grids =
        numerology::computeGrids(r.surnameCount, p[0].kangxi, p[1].kangxi, r.givenCount, p[2].kangxi, p[3].kangxi);
    for (const PositionFacts& f : p) {
        r.simplifiedTotal += f.simplified;
        r.elements += f.element;
    }
    r.talents = numerology::talentsKey(r.grids);
    numerology::LuckTable luck(db);
    const numerology::FiveGrids& gr = r.grids;
    r.luckWords = {luck.luckOfNumber(gr.tian), luck.luckOfNumber(gr.ren), luck.luckOfNumber(gr.di),
                   luck.luckOfNumber(gr.zong), luck.luckOfNumber(gr.wai), luck.luckOfTalents(r.talents)};
    numerology::LuckList list;
    for (std::size_t i = 0; i < 6; ++i) list[i] = numerology::gradeOf(r.luckWords[i]);
    r.scoreHundredths = numerology::scoreHundredths(list);
    r.scoreItems = numerology::scoreItemsOf(list);
    r.score = r.scoreHundredths / 100;
    return r;
}

generation::NameRow listRowOf(const NameReportResult& r, const std::string& name) {
    namespace col = generation::name_col;
    generation::NameRow row;
    row.cells[col::kName] = name;
    row.cells[col::kStrokes] = std::to_string(r.simplifiedTotal);
    row.cells[col::kKangxiStrokes] = std::to_string(r.grids.zong);
    row.cells[col::kElements] = r.elements;
    row.cells[col::kGrids] = numerology::gridsText(r.grids);
    row.cells[col::kTalents] = r.talents;
    row.cells[col::kScore] = std::to_string(r.score);
    row.sortKey = r.score;
    return row;
}

}  // namespace nuvelo::report
