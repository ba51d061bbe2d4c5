// The listing on several threads: the same rows as on one, pause and stop
// between two rows, on the real reference database.
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <map>
#include <stdexcept>
#include <thread>

#include "fixtures/real_db.h"

#include "generation/candidates.h"
#include "generation/collecting_host.h"
#include "generation/generation_run.h"
#include "generation/list_candidates.h"
#include "generation/mode_pools.h"
#include "generation/parallel_ranges.h"
#include "generation/shuffle_pool.h"
#include "numerology/five_grids.h"
#include "text/gbk.h"

using namespace nuvelo;
using namespace nuvelo::generation;

namespace {

// Keeps the rows as they were handed over (numbered in listing order) besides
// the sorted list, and calls `onBatch` with the count so far after each batch.
class ArrivalHost : public CollectingHost {
public:
    void appendRows(ListId list, std::vector<NameRow> rows) override {
        std::size_t count = 0;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            arrived_.insert(arrived_.end(), rows.begin(), rows.end());
            count = arrived_.size();
        }
        CollectingHost::appendRows(list, std::move(rows));
        if (onBatch) onBatch(count);
    }
    void finishList(ListId list) override {
        finished_ = true;
        CollectingHost::finishList(list);
    }
    std::vector<NameRow> arrived() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return arrived_;
    }
    bool finished() const { return finished_; }

    std::function<void(std::size_t)> onBatch;  // on the listing thread

private:
    mutable std::mutex mutex_;
    std::vector<NameRow> arrived_;
    std::atomic<bool> finished_{false};
};

// The candidates of a run and the table they were looked up into.
struct Candidates {
    numerology::RunCharTable table;
    CandidateSet set;
};

class ParallelListing : public fixtures::RealDbTest {
protected:
    static RunInputs inputs(Mode mode, const std::string& surname) {
        RunInputs in;
        in.mode = mode;
        in.surname = surname;
        in.nameLength = 2;
        in.sex = "男";
        in.seed = 3;
        return in;
    }

    // The whole boy pool squared (about 3.4 million candidates).
    static const Candidates& superSet() {
        static Candidates c = [] {
            Candidates out;
            RunInputs in = inputs(Mode::Super, "张");
            auto random = makeRandom(in.seed);
            superCandidates(superPool(in, random), in.filters, *db_, out.table, out.set, nullptr);
            return out;
        }();
        return c;
    }

    static Candidates highScoreSet() {
        Candidates out;
        RunInputs in = inputs(Mode::HighScore, "李");
        auto random = makeRandom(in.seed);
        generateCandidates(highScorePool(in, random), 2, in, *db_, out.table, out.set, nullptr);
        return out;
    }

    // The best score a one-character surname allows in the super mode.
    static int superMinimumOf(const std::string& surname, numerology::RunCharTable table) {
        addOwnFacts({surname}, *db_, table);
        numerology::LuckTable luck(*db_);
        int tian = numerology::computeGrids(1, table.findFacts(surname).kangxi, 0, 1, 0, 0).tian;
        return superMinimum(luck.luckOfNumber(tian));
    }

    // Lists `c` for `surname` with a copy of its table, as a run does.
    static ListOutcome list(ListRequest request, const Candidates& c, const std::string& surname, ArrivalHost& host,
                            worker::WorkerControl* control = nullptr, SharedRunInputs* shared = nullptr) {
        numerology::RunCharTable table = c.table;
        numerology::LuckTable luck(*db_);
        SharedRunInputs own;
        if (!shared) {
            own.set(inputs(Mode::Super, surname));
            shared = &own;
        }
        return listCandidates(request, c.set, table, *db_, luck, *shared, host, control);
    }
};

std::vector<std::string> texts(const std::vector<NameRow>& rows) {
    std::vector<std::string> out;
    out.reserve(rows.size());
    for (const NameRow& r : rows) {
        std::string line;
        for (const std::string& cell : r.cells) line += cell + "|";
        out.push_back(line);
    }
    return out;
}

}  // namespace

TEST(ParallelRanges, CutsTheRangeIntoPiecesInOrderAndRethrowsAFailure) {
    const struct {
        unsigned slots;
        std::size_t begin, end, piece;
    } cases[] = {{1, 0, 10, 3}, {3, 5, 5, 4}, {4, 0, 3, 8}, {4, 7, 1000, 16}, {2, 0, 64, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.slots << " slots over [" << c.begin << ", " << c.end << ") by "
                                        << c.piece);
        ParallelRanges team(c.slots);
        ASSERT_EQ(team.slots(), c.slots);
        const std::size_t pieces = (c.end - c.begin + c.piece - 1) / c.piece;
        std::vector<std::pair<std::size_t, std::size_t>> parts(pieces);
        std::vector<std::thread::id> slotThread(c.slots);
        std::mutex mutex;
        bool sameThread = true;
        for (int round = 0; round < 3; ++round) {
            team.run(c.begin, c.end, c.piece, [&](unsigned slot, std::size_t index, std::size_t from, std::size_t to) {
                parts.at(index) = {from, to};
                std::lock_guard<std::mutex> lock(mutex);
                if (slotThread[slot] == std::thread::id()) slotThread[slot] = std::this_thread::get_id();
                sameThread = sameThread && slotThread[slot] == std::this_thread::get_id();
            });
        }
        EXPECT_TRUE(sameThread);  // a slot keeps its thread
        EXPECT_TRUE(slotThread[0] == std::thread::id() || slotThread[0] == std::this_thread::get_id());
        std::size_t at = c.begin;
        for (const auto& [from, to] : parts) {
            EXPECT_EQ(from, at);
            EXPECT_EQ(to, std::min(c.end, from + c.piece));
            at = to;
        }
        EXPECT_EQ(at, c.end);
    }

    ParallelRanges team(4);
    try {
        team.run(0, 100, 10, [](unsigned, std::size_t index, std::size_t, std::size_t) {
            if (index >= 5) throw std::runtime_error("piece " + std::to_string(index));
        });
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, 6), "piece ");
    }
    std::atomic<std::size_t> covered{0};
    team.run(0, 100, 7, [&](unsigned, std::size_t, std::size_t from, std::size_t to) { covered += to - from; });
    EXPECT_EQ(covered.load(), 100u);  // the team still works after a failure
}

TEST_F(ParallelListing, ListsTheRowsOfOneThread) {
    const Candidates high = highScoreSet();
    const int superBest = superMinimumOf("张", superSet().table);
    const struct {
        const char* what;
        const Candidates& candidates;
        const char* surname;
        ListRequest request;
        std::size_t rows;  // expected count
    } cases[] = {
        {"super 张, cut at 20,000 rows", superSet(), "张",
         ListRequest{ListId::Super, 20000, superBest, true, RunControl::SuperPause, {}}, 20000},
        {"super 张 with the quality filters, cut at 5,000 rows", superSet(), "张",
         ListRequest{ListId::Super, 5000, superBest, true, RunControl::SuperPause, {true, true, true}}, 5000},
        {"high score 李", high, "李", ListRequest{ListId::HighScore, 10000, 90, true, RunControl::HighPause, {}},
         10000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListRequest request = c.request;
        request.threads = 1;
        ArrivalHost one;
        ListOutcome expected = list(request, c.candidates, c.surname, one);
        ASSERT_EQ(expected.listed, c.rows);
        const std::vector<std::string> arrived = texts(one.arrived()), sorted = texts(one.rows(request.list));
        ASSERT_EQ(arrived.size(), c.rows);
        EXPECT_EQ(arrived.front().substr(0, 2), "1|");
        for (unsigned threads : {2u, 4u}) {
            SCOPED_TRACE(testing::Message() << threads << " threads");
            request.threads = threads;
            ArrivalHost many;
            ListOutcome outcome = list(request, c.candidates, c.surname, many);
            EXPECT_EQ(outcome.listed, expected.listed);
            EXPECT_FALSE(outcome.stopped);
            EXPECT_TRUE(many.finished());
            EXPECT_EQ(texts(many.arrived()), arrived);
            EXPECT_EQ(texts(many.rows(request.list)), sorted);
        }
    }
}

TEST_F(ParallelListing, StopEndsTheListingAtTheNextRow) {
    const int best = superMinimumOf("张", superSet().table);
    worker::WorkerControl control;
    ArrivalHost host;
    std::size_t atStop = 0;
    host.onBatch = [&](std::size_t count) {
        if (count < 2000 || atStop) return;
        atStop = count;
        control.requestStop();
    };
    ListRequest request{ListId::Super, 0, best, true, RunControl::SuperPause, {}, 4};
    ListOutcome outcome = list(request, superSet(), "张", host, &control);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_GE(atStop, 2000u);
    EXPECT_EQ(outcome.listed, atStop);  // no row after the stop
    EXPECT_EQ(host.arrived().size(), atStop);
    EXPECT_FALSE(host.finished());
}

TEST_F(ParallelListing, PauseHoldsTheListingAndResumeReadsTheSurnameAgain) {
    // 张 and 王 differ in strokes: a name chosen by its score with 张 but
    // listed after the resume could score below the minimum with 王.
    const int minimum = 90;
    SharedRunInputs shared;
    shared.set(inputs(Mode::Super, "张"));
    worker::WorkerControl control;
    ArrivalHost host;
    std::promise<std::size_t> paused;
    bool pausedOnce = false;
    host.onBatch = [&](std::size_t count) {
        if (count < 1000 || pausedOnce) return;
        pausedOnce = true;
        control.requestPause();
        paused.set_value(count);
    };
    std::future<std::size_t> pausedAt = paused.get_future();
    ListOutcome outcome;
    ListRequest request{ListId::Super, 4000, minimum, true, RunControl::SuperPause, {}, 4};
    std::thread listing([&] { outcome = list(request, superSet(), "张", host, &control, &shared); });

    ASSERT_EQ(pausedAt.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    const std::size_t before = pausedAt.get();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(host.arrived().size(), before);  // nothing listed while paused
    shared.set(inputs(Mode::Super, "王"));
    control.requestResume();
    listing.join();

    EXPECT_FALSE(outcome.stopped);
    const std::vector<NameRow> rows = host.arrived();
    ASSERT_EQ(rows.size(), outcome.listed);
    ASSERT_GT(rows.size(), before);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].cells[name_col::kName]);
        EXPECT_EQ(rows[i].cells[name_col::kNumber], std::to_string(i + 1));
        const std::string& name = rows[i].cells[name_col::kName];
        EXPECT_EQ(name.substr(0, 2), i < before ? "张" : "王");
        // a row after the resume was chosen by its score with the new surname
        EXPECT_GE(rows[i].sortKey, minimum);
        if (i >= before) {
            EXPECT_FALSE(text::contains(name.substr(2), "王"));
        }
    }
}
