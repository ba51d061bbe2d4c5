// English-name listing: the group key of a Chinese character and the names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generation/run_host.h"
#include "refdata/name_db.h"

namespace nuvelo::generation {

// Group key of an initial: a→i, c→s, j→g, k→ch, o→a, q→ch, x→sh, y→e,
// z→th, anything else (zh, ch, sh included) itself.
std::string groupKeyOf(const std::string& initial);

// The initial of a character: its 声母 in lower case, or, when that is
// empty, the first letter of its toneless pinyin.
std::string initialOf(refdata::NameDb& db, const std::string& character);

// The length of an English name: the number of its letters (A-Z, a-z), so
// "Mary-Ann" has 7.
int letterCount(std::string_view name);

// Bounds on that length, both inclusive; 0 leaves a side open. A range
// given the wrong way round ("6 - 3") is read as its sides swapped.
struct LetterRange {
    int min = 0;
    int max = 0;
};
bool inLetterRange(std::string_view name, LetterRange range);

// A bound as a length list shows it (GBK): its number of letters, or 0 (no
// bound) for "不限" and any text that is no positive number.
int letterBoundOf(const std::string& listText);

// Rows (编号, 英文名, 中文读音, 相关含义) of the names whose index (EIndex2 if
// set, else EIndex) equals the group key of the given name's first
// character, whose Sex equals `sex` and whose length lies in `lengths`, in
// table order, numbered from 1.
std::vector<NameRow> englishNameRows(refdata::NameDb& db, const std::string& givenName, int sex,
                                     LetterRange lengths = {});

}  // namespace nuvelo::generation
