#include "reader/reading_counts.h"

#include "refdata/reference_schema.h"

namespace nuvelo::reader {
namespace {

constexpr int kCountColumn = 0;  // the one column of "select count(*)"

int rowsOf(refdata::NameDb& db, const char* table) {
    refdata::Statement st = db.query(std::string("select count(*) from ") + table);
    const int rows = st.hasRow() ? db.columnInt(st, kCountColumn) : 0;
    db.finalize(st);
    return rows;
}

}  // namespace

ReadingCounts readingCounts(refdata::NameDb& db) {
    ReadingCounts c;
    c.namingArticles = rowsOf(db, refdata::kFortuneTable);
    c.parentingArticles = rowsOf(db, refdata::kParentingTable);
    c.poets = rowsOf(db, refdata::kPoetTable);
    c.poems = rowsOf(db, refdata::kPoemTable);
    c.characters = rowsOf(db, refdata::kCharTable);
    return c;
}

std::string introductionCountsLine(const ReadingCounts& c) {
    return "提供" + std::to_string(c.namingArticles) + "篇取名与命理知识文章、" + std::to_string(c.parentingArticles) +
           "篇育儿知识文章，字典收录" + std::to_string(c.characters) + "个汉字。";
}

std::string poetryStatusText(const ReadingCounts& c) {
    return "使用" + std::to_string(c.poets) + "位诗人的" + std::to_string(c.poems) + "首唐诗进行组合起名";
}

}  // namespace nuvelo::reader
