#include "report/character_page.h"

#include "refdata/reference_schema.h"
#include "report/page_fill.h"
#include "report/report_templates.h"

namespace nuvelo::report {

std::string composeCharacterPage(refdata::NameDb& db, const std::string& character) {
    namespace col = refdata::char_col;
    refdata::Statement row = db.query("select * from NV_CNWord where 汉字=?", {character});
    Placeholders values = {
        {"{汉字}", escapeHtml(character)},
        {"{拼音}", db.columnText(row, col::kReadings)},
        {"{简体笔划}", db.columnText(row, col::kSimplifiedStrokes)},
        {"{部首}", db.columnText(row, col::kRadical)},
        {"{繁体笔划}", db.columnText(row, col::kKangxiStrokes)},
        {"{基本解释}", db.columnText(row, col::kBasic)},
        {"{详细解释}", db.columnText(row, col::kDetailed)},
    };
    db.finalize(row);
    return fillPlaceholders(characterPageTemplate(), values);
}

Status writeCharacterPage(refdata::NameDb& db, const std::string& character, const std::string& targetPath) {
    return writePageFile(targetPath, composeCharacterPage(db, character));
}

}  // namespace nuvelo::report
