#include "report/surname_page.h"

#include "refdata/reference_schema.h"
#include "report/page_fill.h"
#include "report/report_templates.h"

namespace nuvelo::report {

std::string composeSurnamePage(refdata::NameDb& db, const std::string& surname) {
    refdata::Statement row = db.query("select * from NV_百家姓 where 姓=?", {surname});
    Placeholders values = {
        {"{姓氏}", escapeHtml(surname)},
        {"{姓氏起源}", db.columnText(row, refdata::surname_col::kOrigin)},
        {"{聚集地}", db.columnText(row, refdata::surname_col::kRegions)},
        {"{历史名人}", db.columnText(row, refdata::surname_col::kFamous)},
    };
    db.finalize(row);
    return fillPlaceholders(surnamePageTemplate(), values);
}

Status writeSurnamePage(refdata::NameDb& db, const std::string& surname, const std::string& targetPath) {
    return writePageFile(targetPath, composeSurnamePage(db, surname));
}

}  // namespace nuvelo::report
