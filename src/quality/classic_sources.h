// Classical sources (出处) of a given name: lines of 诗经, 楚辞, the Tang
// poems and 宋词 that hold its characters, found through the index the
// builder wrote (NV_出处索引).
#pragma once

#include <string>
#include <vector>

#include "refdata/name_db.h"

namespace nuvelo::quality {

struct ClassicSource {
    std::string book;    // 诗经, 楚辞, 全唐诗, 宋词 (GBK)
    std::string title;   // GBK
    std::string author;  // GBK, may be empty (诗经)
    std::string line;    // the sentence, up to its 。？！ (GBK)
};

// Up to `limit` lines holding the characters of `given` (one or two GBK
// characters): first sentences with a clause that holds the first and, after
// it, the second character; then sentences that hold both anywhere. Books in
// the order 诗经, 楚辞, 全唐诗, 宋词, poems in table order. Nothing for a
// given name of another length or characters without poems.
std::vector<ClassicSource> classicSources(refdata::NameDb& db, const std::string& given, std::size_t limit = 3);

}  // namespace nuvelo::quality
