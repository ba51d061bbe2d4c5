// RunCharTable: the character facts of one generation run, in pool order.
//
// While a run evaluates names it reads facts only from here, never from the
// database. Search is by exact text; the first matching entry wins; a text
// without an entry has zero counts and no element. The table also keeps the
// first failed lookup of its run (status()), so a broken database ends the
// run with its message rather than with an empty list. Not thread-safe for
// writes; concurrent reads are fine once filled.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "numerology/char_facts.h"

namespace nuvelo::numerology {

class RunCharTable {
public:
    void clear();
    // Appends an entry; returns its index.
    int add(CharFacts facts);
    // Index of the first entry with this text, -1 when none.
    int indexOf(const std::string& character) const;
    // Facts of the first entry with this text, or empty facts for it.
    CharFacts findFacts(const std::string& character) const;

    const CharFacts& at(int index) const { return entries_[static_cast<std::size_t>(index)]; }
    int size() const { return static_cast<int>(entries_.size()); }

    // Looks `character` up (lookupFacts) and appends its entry; a failed
    // lookup appends the empty facts and is kept in status() when it is the
    // first. Returns the index of the new entry.
    int addLookedUp(refdata::NameDb& db, const std::string& character);
    // Ok, or the first failed lookup since clear().
    const Status& status() const { return status_; }

private:
    std::vector<CharFacts> entries_;
    Status status_;
    std::unordered_map<std::string, int> first_;
};

}  // namespace nuvelo::numerology
