// RunEvaluator: the numbers of a run's given names in integer steps.
//
// A RunEvaluator is built once per run from the surname's facts, the run's
// character entries and the run's LuckTable. Construction reads every luck
// class the names of the run can meet through the LuckTable (NV_八一灵动数
// and NV_三才配置 by the same lookups evaluateFacts makes) into flat tables
// indexed by grid number and by the digits of 天格, 人格 and 地格, and turns
// every entry into its stroke counts and its share of 人格 and 三才. After
// that an evaluation is a few table reads and additions of hundredths.
//
// For every entry pair the results are exactly those of evaluateFacts with
// the same surname, entries and LuckTable: grids, simplified total, the six
// luck grades, the score (the same hundredths, rounded down the same way).
//
// A RunEvaluator is immutable once built: it keeps no reference to the
// LuckTable or the entries, and several threads may evaluate with one
// RunEvaluator concurrently without external synchronization. Building one
// updates the LuckTable's caches, so the LuckTable's owner builds it.
#pragma once

#include <cstdint>
#include <vector>

#include "numerology/char_facts.h"
#include "numerology/evaluate_name.h"
#include "numerology/luck.h"

namespace nuvelo::numerology {

class RunEvaluator {
public:
    // Evaluates given names of `entries` (by index) after the surname of
    // `surnameCount` characters whose first two characters have the facts
    // `s1` and `s2` (`s2` is ignored for a one-character surname; as in
    // computeGrids, a count other than one counts as two).
    RunEvaluator(LuckTable& luck, int surnameCount, const CharFacts& s1, const CharFacts& s2,
                 const std::vector<CharFacts>& entries);

    // The score of the given name of entries `first` and `second`, or of
    // `first` alone when `second` is negative (the one-character given name
    // of a CandidateSet). Requires 0 <= first < entryCount() and
    // second < entryCount(). Allocates nothing.
    int score(int32_t first, int32_t second) const {
        const Entry& a = entries_[static_cast<std::size_t>(first)];
        const Entry& b = entries_[second < 0 ? absent_ : static_cast<std::size_t>(second)];
        const Cell& di = cells_[static_cast<std::size_t>(a.kangxi + b.term)];
        const Cell& zong = cells_[static_cast<std::size_t>(zongIndex_ + a.kangxi + b.kangxi)];
        const Cell& wai = cells_[static_cast<std::size_t>(waiBase_ + b.term)];
        const int hundredths = tianHundredths_ + a.renHundredths + di.hundredths[kDi] + zong.hundredths[kZong] +
                               wai.hundredths[kWai] +
                               talents_[static_cast<std::size_t>(a.talents + di.digit)].hundredths;
        return hundredths / 100;
    }

    // Every number of the same given name, exactly as evaluateFacts gives
    // them. Allocates nothing.
    NameNumbers numbers(int32_t first, int32_t second) const;

    int entryCount() const { return static_cast<int>(absent_); }

private:
    // The given name's grids are the surname's (a two-character given name
    // of zero strokes) plus: 人格 the first count; 地格 the first count and
    // the term; 总格 both counts; 外格 the term. The term is the second
    // count, or 1 without a second character.
    //
    // Cells are indexed by grid number less low_, the least number the run
    // can form (0 unless a count is negative); entries keep their term, and
    // zongIndex_ its base, less low_, so a read adds no offset.

    // Score positions of a cell's hundredths (天格 is the surname's alone).
    enum { kRen, kDi, kZong, kWai, kPositions };
    struct Cell {
        int16_t hundredths[kPositions];  // points × share at each position
        LuckGrade grade;
        uint8_t digit;  // last digit, for the 三才 key
    };
    struct Talents {
        int16_t hundredths;
        LuckGrade grade;
    };
    struct Entry {
        int32_t kangxi;
        int32_t term;  // as the second character, less low_
        int32_t simplified;
        int16_t renHundredths;  // 人格 with this entry first
        int16_t talents;        // 三才 index of 天格 and of 人格 with this entry first
    };

    const Cell& cell(int grid) const { return cells_[static_cast<std::size_t>(grid - low_)]; }

    std::vector<Cell> cells_;       // grid numbers low_ .. the largest the run can form
    std::vector<Talents> talents_;  // by 100 × 天格 digit + 10 × 人格 digit + 地格 digit
    std::vector<Entry> entries_;    // the run's entries, then the absent second character
    std::size_t absent_ = 0;
    int low_ = 0;
    int tian_ = 0;
    int renBase_ = 0;
    int zongIndex_ = 0;  // the surname's 总格 less low_
    int waiBase_ = 0;
    int surnameSimplified_ = 0;
    int tianHundredths_ = 0;
};

}  // namespace nuvelo::numerology
