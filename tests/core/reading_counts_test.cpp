// What the program says the data holds comes from the loaded tables.
#include <gtest/gtest.h>

#include "reader/reading_counts.h"
#include "refdata/reference_load.h"
#include "text/gbk.h"

using namespace nuvelo;

TEST(ReadingCounts, ComeFromTheLoadedTables) {
    refdata::NameDb db;
    ASSERT_TRUE(refdata::loadReferenceData(db, NUVELO_TEST_DB).ok());
    const reader::ReadingCounts c = reader::readingCounts(db);
    EXPECT_GE(c.namingArticles, 6 * 12 + 40);
    EXPECT_GE(c.parentingArticles, 38 * 12);
    EXPECT_GT(c.poems, 40000);
    EXPECT_GT(c.poets, 2000);
    EXPECT_GT(c.characters, 20000);
    const std::string line = reader::introductionCountsLine(c);
    EXPECT_TRUE(text::contains(line, "提供" + std::to_string(c.namingArticles) + "篇")) << text::toUtf8(line);
    EXPECT_TRUE(text::contains(line, std::to_string(c.parentingArticles) + "篇育儿知识文章"));
    EXPECT_EQ(reader::poetryStatusText(c),
              "使用" + std::to_string(c.poets) + "位诗人的" + std::to_string(c.poems) + "首唐诗进行组合起名");
    // Without tables there is nothing to promise.
    refdata::NameDb empty;
    ASSERT_TRUE(empty.openMemory());
    EXPECT_EQ(reader::readingCounts(empty).poems, 0);
}
