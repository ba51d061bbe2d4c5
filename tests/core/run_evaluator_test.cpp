// RunEvaluator gives every number evaluateFacts gives, on the real reference
// database, for random given names drawn from the real pools.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "fixtures/real_db.h"

#include "generation/candidate_pools.h"
#include "numerology/evaluate_name.h"
#include "numerology/run_evaluator.h"
#include "status/status.h"
#include "text/gbk.h"

using namespace nuvelo;
using numerology::CharFacts;
using numerology::NameNumbers;

namespace {

class RunEvaluatorOnRealData : public fixtures::RealDbTest {
protected:
    static void SetUpTestSuite() {
        if (std::filesystem::exists(NUVELO_TEST_DB)) RealDbTest::SetUpTestSuite();
    }
    void SetUp() override {
        if (!db_) GTEST_SKIP() << "no built database at " << NUVELO_TEST_DB;
    }
};

bool sameNumbers(const NameNumbers& a, const NameNumbers& b) {
    return a.grids.tian == b.grids.tian && a.grids.ren == b.grids.ren && a.grids.di == b.grids.di &&
           a.grids.zong == b.grids.zong && a.grids.wai == b.grids.wai && a.simplifiedTotal == b.simplifiedTotal &&
           a.luck == b.luck && a.score == b.score;
}

std::string describe(const NameNumbers& n) {
    std::ostringstream out;
    out << "grids " << numerology::gridsText(n.grids) << ", strokes " << n.simplifiedTotal << ", luck";
    for (numerology::LuckGrade g : n.luck) out << ' ' << static_cast<int>(g);
    out << ", score " << n.score;
    return out.str();
}

// The facts of one character; a failed lookup fails the test.
CharFacts factsOf(refdata::NameDb& db, const std::string& character) {
    CharFacts facts;
    const Status looked = numerology::lookupFacts(db, character, facts);
    EXPECT_TRUE(looked.ok()) << looked.message();
    return facts;
}

}  // namespace

TEST_F(RunEvaluatorOnRealData, GivesTheNumbersOfEvaluateFacts) {
    // The entries of a run: both pools with their repeats, then fixed texts
    // as a generation character brings them: one in no pool, one of many
    // strokes and one without a row (zero counts).
    std::vector<CharFacts> entries;
    for (const std::string& c : text::splitChars(generation::nicknamePool() + "堃齉"))
        entries.push_back(factsOf(*db_, c));
    entries.push_back(factsOf(*db_, "A"));
    ASSERT_EQ(entries.back().kangxi, 0);

    const char* const surnames[] = {"李", "龚", "欧阳", "司马"};
    constexpr int kNamesPerSurname = 750000;
    std::mt19937_64 random(20261211);
    std::uniform_int_distribution<int32_t> entry(0, static_cast<int32_t>(entries.size()) - 1);
    std::uniform_int_distribution<int> oneIn(0, 3);
    for (const char* surname : surnames) {
        const std::vector<std::string> chars = text::splitChars(surname);
        const int count = static_cast<int>(chars.size());
        const CharFacts s1 = factsOf(*db_, chars[0]);
        const CharFacts s2 = count > 1 ? factsOf(*db_, chars[1]) : CharFacts{};
        numerology::LuckTable luck(*db_);
        const numerology::RunEvaluator evaluator(luck, count, s1, s2, entries);
        ASSERT_EQ(evaluator.entryCount(), static_cast<int>(entries.size()));

        for (int i = 0; i < kNamesPerSurname; ++i) {
            const int32_t first = entry(random);
            const int32_t second = oneIn(random) == 0 ? -1 : entry(random);
            const CharFacts& g1 = entries[static_cast<std::size_t>(first)];
            const CharFacts* g2 = second < 0 ? nullptr : &entries[static_cast<std::size_t>(second)];
            const NameNumbers want = numerology::evaluateFacts(count, &s1, &s2, g2 ? 2 : 1, &g1, g2, luck);
            const NameNumbers got = evaluator.numbers(first, second);
            const int score = evaluator.score(first, second);
            if (!sameNumbers(got, want) || score != want.score) {
                FAIL() << surname << g1.character << (g2 ? g2->character : "") << " (entries " << first << ", "
                       << second << "): " << describe(got) << " (score() " << score << "), evaluateFacts "
                       << describe(want);
            }
        }
    }
}
