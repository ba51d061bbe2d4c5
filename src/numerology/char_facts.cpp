#include "numerology/char_facts.h"

#include "refdata/reference_schema.h"

namespace nuvelo::numerology {

Status lookupFacts(refdata::NameDb& db, const std::string& character, CharFacts& facts) {
    facts = CharFacts();
    facts.character = character;
    refdata::Statement row = db.query("select * from NV_CNWord where 汉字=?", {character});
    facts.simplified = db.columnInt(row, refdata::char_col::kSimplifiedStrokes);
    facts.kangxi = db.columnInt(row, refdata::char_col::kKangxiStrokes);
    facts.element = db.columnText(row, refdata::char_col::kElement);
    Status status = row.status();
    db.finalize(row);
    return status;
}

}  // namespace nuvelo::numerology
