// What the reference data holds for reading, as the program tells the user:
// the counts come from the loaded tables, never from a fixed text.
#pragma once

#include <string>

#include "refdata/name_db.h"

namespace nuvelo::reader {

struct ReadingCounts {
    int namingArticles = 0;     // NV_算命风水
    int parentingArticles = 0;  // NV_育儿百科
    int poets = 0;              // NV_Poet
    int poems = 0;              // NV_全唐诗
    int characters = 0;         // NV_CNWord
};

// Counts the rows of the loaded tables (0 for a table that is missing).
ReadingCounts readingCounts(refdata::NameDb& db);

// The closing line of the introduction, e.g.
// "提供472篇取名与命理知识文章、540篇育儿知识文章，字典收录20892个汉字。" (GBK).
std::string introductionCountsLine(const ReadingCounts& counts);

// The status text of the poetry mode, e.g. "使用2620位诗人的43103首唐诗进行组合起名" (GBK).
std::string poetryStatusText(const ReadingCounts& counts);

}  // namespace nuvelo::reader
