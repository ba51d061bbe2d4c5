// Benchmarks of the numerology and of whole generation runs.
//
// The reference data is synthetic (every pool character, every luck word),
// loaded into an in-memory NameDb, so the figures measure our code only.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <set>

#include "generation/candidate_pools.h"
#include "generation/candidates.h"
#include "generation/collecting_host.h"
#include "generation/generation_run.h"
#include "generation/list_candidates.h"
#include "generation/mode_pools.h"
#include "generation/parallel_ranges.h"
#include "generation/shuffle_pool.h"
#include "numerology/evaluate_name.h"
#include "numerology/run_evaluator.h"
#include "refdata/reference_schema.h"
#include "text/gbk.h"

using namespace nuvelo;

namespace {

refdata::NameDb& syntheticDb() {
    static refdata::NameDb db;
    static bool ready = false;
    if (ready) return db;
    db.openMemory();
    for (const refdata::TableSchema& t : refdata::referenceTables()) db.createTable(t.name, t.fields).ignoreError();
    db.begin();
    const char* elements[] = {"木", "火", "土", "金", "水"};
    const char* words[] = {"大吉", "吉", "中", "凶", "大凶"};
    int i = 0;
    std::set<std::string> seen;
    for (const std::string& c : text::splitChars(generation::nicknamePool() + "李")) {
        if (!seen.insert(c).second) continue;
        ++i;
        db.query("insert into NV_CNWord (汉字, 简体笔画数, 繁体笔画数, 五行属性) values (?, ?, ?, ?)",
                 {c, std::to_string(3 + i % 17), std::to_string(4 + i % 19), elements[i % 5]});
    }
    for (int n = 1; n <= 81; ++n)
        db.query("insert into NV_八一灵动数 (Id, 吉凶) values (?, ?)",
                 {std::to_string(n), words[(n * 7) % 5 < 2 ? 0 : 1]});
    for (const char* a : elements)
        for (const char* b : elements)
            for (const char* c : elements)
                db.query("insert into NV_三才配置 (三才, 吉凶) values (?, ?)", {std::string(a) + b + c, "吉"});
    db.commit();
    db.exec("CREATE INDEX i1 on NV_CNWord(汉字 ASC)").ignoreError();
    ready = true;
    return db;
}

void BM_EvaluateFacts(benchmark::State& state) {
    numerology::LuckTable luck(syntheticDb());
    numerology::CharFacts s{"李", 7, 7, "木"}, a{"明", 8, 8, "火"}, b{"华", 12, 14, "水"};
    int k = 0;
    for (auto _ : state) {
        a.kangxi = 4 + (k++ & 15);
        numerology::NameNumbers n = numerology::evaluateFacts(1, &s, nullptr, 2, &a, &b, luck);
        benchmark::DoNotOptimize(n.score);
    }
}
BENCHMARK(BM_EvaluateFacts);

// The same names through the run's integer step.
void BM_RunEvaluatorScore(benchmark::State& state) {
    numerology::LuckTable luck(syntheticDb());
    numerology::CharFacts s{"李", 7, 7, "木"};
    std::vector<numerology::CharFacts> entries;
    for (int kangxi = 4; kangxi < 20; ++kangxi) entries.push_back({"明", 8, kangxi, "火"});
    entries.push_back({"华", 12, 14, "水"});
    const numerology::RunEvaluator evaluator(luck, 1, s, {}, entries);
    int k = 0;
    for (auto _ : state) {
        int score = evaluator.score(k++ & 15, 16);
        benchmark::DoNotOptimize(score);
    }
}
BENCHMARK(BM_RunEvaluatorScore);

void BM_HighScoreRun(benchmark::State& state) {
    generation::RunInputs in;
    in.mode = generation::Mode::HighScore;
    in.surname = "李";
    in.nameLength = 2;
    in.seed = 7;
    generation::SharedRunInputs shared;
    shared.set(in);
    for (auto _ : state) {
        generation::CollectingHost host;
        generation::generationRun(shared, syntheticDb(), host, nullptr);
        benchmark::DoNotOptimize(host.rows(generation::ListId::HighScore).size());
    }
}
// The run lists on every core: wall time, and the CPU time of the whole process.
BENCHMARK(BM_HighScoreRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The super-auspicious shape: the whole boy pool squared, about 3.4 million
// candidates of surname 李.
struct SuperShape {
    generation::RunInputs in;
    numerology::RunCharTable table;
    generation::CandidateSet candidates;
    numerology::CharFacts surname;
    generation::SharedRunInputs shared;
};

const SuperShape& superShape() {
    static SuperShape s;
    static const bool ready = [] {
        s.in.surname = "李";
        auto random = generation::makeRandom(7);
        std::vector<std::string> pool = generation::superPool(s.in, random);
        if (generation::superCandidates(pool, s.in.filters, syntheticDb(), s.table, s.candidates, nullptr) !=
                generation::PassResult::Done ||
            numerology::lookupFacts(syntheticDb(), "李", s.surname).failed())
            std::abort();
        s.shared.set(s.in);
        return true;
    }();
    (void)ready;
    return s;
}

// Lists the shape on `threads` threads (0: every core); every candidate is
// evaluated and nothing qualifies, so the listing loop itself is timed.
std::size_t listSuperShape(unsigned threads) {
    const SuperShape& shape = superShape();
    numerology::RunCharTable table = shape.table;
    numerology::LuckTable luck(syntheticDb());
    generation::CollectingHost host;
    generation::ListRequest request;
    request.list = generation::ListId::Super;
    request.capacity = 100000;
    request.minimum = 101;  // above every score: nothing is listed
    request.closesWaiting = true;
    request.pauseButton = generation::RunControl::SuperPause;
    request.threads = threads;
    return generation::listCandidates(request, shape.candidates, table, syntheticDb(), luck, shape.shared, host,
                                      nullptr)
        .listed;
}

void BM_SuperShapeLoop(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(listSuperShape(1));
    state.SetLabel(std::to_string(superShape().candidates.names.size()) + " candidates");
}
BENCHMARK(BM_SuperShapeLoop)->Unit(benchmark::kMillisecond);

// The same loop as a run lists it, on one thread (1) and on every core (0):
// the time is the wall time, the CPU time that of the whole process.
void BM_SuperShapeParallel(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(listSuperShape(threads));
    state.SetLabel(std::to_string(threads ? threads : generation::ParallelRanges::allCores()) + " threads");
}
BENCHMARK(BM_SuperShapeParallel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The evaluations alone over the same shape, one core: evaluateFacts with
// the run's LuckTable, then RunEvaluator (built inside the timing).
void BM_SuperShapeEvaluateFacts(benchmark::State& state) {
    const SuperShape& shape = superShape();
    const std::vector<numerology::CharFacts>& chars = shape.candidates.chars;
    for (auto _ : state) {
        numerology::LuckTable luck(syntheticDb());
        std::size_t best = 0;
        for (const auto& name : shape.candidates.names) {
            const numerology::CharFacts* g2 = name[1] >= 0 ? &chars[static_cast<std::size_t>(name[1])] : nullptr;
            numerology::NameNumbers n = numerology::evaluateFacts(1, &shape.surname, nullptr, g2 ? 2 : 1,
                                                                  &chars[static_cast<std::size_t>(name[0])], g2, luck);
            best += n.score >= 100;
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetLabel(std::to_string(shape.candidates.names.size()) + " candidates");
}
BENCHMARK(BM_SuperShapeEvaluateFacts)->Unit(benchmark::kMillisecond);

void BM_SuperShapeRunEvaluator(benchmark::State& state) {
    const SuperShape& shape = superShape();
    for (auto _ : state) {
        numerology::LuckTable luck(syntheticDb());
        const numerology::RunEvaluator evaluator(luck, 1, shape.surname, {}, shape.candidates.chars);
        std::size_t best = 0;
        for (const auto& name : shape.candidates.names) best += evaluator.score(name[0], name[1]) >= 100;
        benchmark::DoNotOptimize(best);
    }
    state.SetLabel(std::to_string(shape.candidates.names.size()) + " candidates");
}
BENCHMARK(BM_SuperShapeRunEvaluator)->Unit(benchmark::kMillisecond);

}  // namespace
