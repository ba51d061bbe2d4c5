#include "numerology/run_evaluator.h"

#include <algorithm>

#include "numerology/five_grids.h"
#include "numerology/score.h"

namespace nuvelo::numerology {
namespace {

// Items of the luck list (score.h order).
enum { kTianItem, kRenItem, kDiItem, kZongItem, kWaiItem, kTalentsItem };

// Hundredths a grade earns at a luck list position, from the score's own items.
int hundredthsOf(int position, LuckGrade grade) {
    LuckList all;
    all.fill(grade);
    return scoreItemsOf(all)[static_cast<std::size_t>(position)].earnedHundredths;
}

int lastDigit(int n) {
    return (n % 10 + 10) % 10;
}

}  // namespace

RunEvaluator::RunEvaluator(LuckTable& luck, int surnameCount, const CharFacts& s1, const CharFacts& s2,
                           const std::vector<CharFacts>& entries) {
    const bool oneSurname = surnameCount == 1;
    const FiveGrids base = computeGrids(surnameCount, s1.kangxi, oneSurname ? 0 : s2.kangxi, 2, 0, 0);
    tian_ = base.tian;
    renBase_ = base.ren;
    waiBase_ = base.wai;
    surnameSimplified_ = s1.simplified + (oneSurname ? 0 : s2.simplified);

    // The range of grid numbers: every grid is its base plus counts (or the
    // term 1) of the given name.
    int least = 0, most = 0;
    for (const CharFacts& f : entries) {
        least = std::min(least, f.kangxi);
        most = std::max(most, f.kangxi);
    }
    const int leastTerm = std::min(least, 1), mostTerm = std::max(most, 1);
    low_ = std::min({base.tian, base.ren + least, least + leastTerm, base.zong + 2 * least, base.wai + leastTerm});
    const int high = std::max({base.tian, base.ren + most, most + mostTerm, base.zong + 2 * most, base.wai + mostTerm});
    zongIndex_ = base.zong - low_;

    auto hundredths = [](int item, LuckGrade grade) { return static_cast<int16_t>(hundredthsOf(item, grade)); };

    cells_.resize(static_cast<std::size_t>(high - low_ + 1));
    for (int n = low_; n <= high; ++n) {
        Cell& c = cells_[static_cast<std::size_t>(n - low_)];
        c.grade = luck.numberGrade(n);
        c.digit = static_cast<uint8_t>(lastDigit(n));
        c.hundredths[kRen] = hundredths(kRenItem, c.grade);
        c.hundredths[kDi] = hundredths(kDiItem, c.grade);
        c.hundredths[kZong] = hundredths(kZongItem, c.grade);
        c.hundredths[kWai] = hundredths(kWaiItem, c.grade);
    }
    tianHundredths_ = hundredths(kTianItem, cell(tian_).grade);

    talents_.resize(1000);
    for (int d = 0; d < 1000; ++d) {
        Talents& t = talents_[static_cast<std::size_t>(d)];
        t.grade = luck.talentsGrade(d / 100, d / 10 % 10, d % 10);
        t.hundredths = hundredths(kTalentsItem, t.grade);
    }

    entries_.reserve(entries.size() + 1);
    for (const CharFacts& f : entries) {
        const Cell& ren = cell(renBase_ + f.kangxi);
        entries_.push_back(Entry{f.kangxi, f.kangxi - low_, f.simplified, ren.hundredths[kRen],
                                 static_cast<int16_t>(100 * cell(tian_).digit + 10 * ren.digit)});
    }
    absent_ = entries.size();
    entries_.push_back(Entry{0, 1 - low_, 0, 0, 0});
}

NameNumbers RunEvaluator::numbers(int32_t first, int32_t second) const {
    const Entry& a = entries_[static_cast<std::size_t>(first)];
    const Entry& b = entries_[second < 0 ? absent_ : static_cast<std::size_t>(second)];
    NameNumbers n;
    FiveGrids& g = n.grids;
    g.tian = tian_;
    g.ren = renBase_ + a.kangxi;
    g.di = a.kangxi + b.term + low_;
    g.zong = zongIndex_ + low_ + a.kangxi + b.kangxi;
    g.wai = waiBase_ + b.term + low_;
    n.simplifiedTotal = surnameSimplified_ + a.simplified + b.simplified;
    const Cell& di = cell(g.di);
    n.luck = {cell(g.tian).grade, cell(g.ren).grade, di.grade,
              cell(g.zong).grade, cell(g.wai).grade, talents_[static_cast<std::size_t>(a.talents + di.digit)].grade};
    n.score = scoreOf(n.luck);
    return n;
}

}  // namespace nuvelo::numerology
