// Benchmarks of the name-quality checks on the real reference database
// (NUVELO_BENCH_DB names it; bench/run sets it): a classical-source lookup,
// and the super-auspicious run of the boy pool with and without the three
// quality filters, side by side.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "generation/collecting_host.h"
#include "generation/generation_run.h"
#include "quality/classic_sources.h"
#include "refdata/reference_load.h"

using namespace nuvelo;

namespace {

refdata::NameDb* realDb() {
    static refdata::NameDb db;
    static bool tried = false, ok = false;
    if (!tried) {
        tried = true;
        const char* path = std::getenv("NUVELO_BENCH_DB");
        ok = path && refdata::loadReferenceData(db, path).ok();
    }
    return ok ? &db : nullptr;
}

void BM_ClassicSourceLookup(benchmark::State& state) {
    refdata::NameDb* db = realDb();
    if (!db) {
        state.SkipWithError("set NUVELO_BENCH_DB to the reference database");
        return;
    }
    const char* names[] = {"明远", "白露", "修远", "子涵", "浩然", "思齐", "婉清", "一诺"};
    std::size_t i = 0, found = 0;
    for (auto _ : state) found += quality::classicSources(*db, names[i++ % std::size(names)]).size();
    benchmark::DoNotOptimize(found);
}
BENCHMARK(BM_ClassicSourceLookup)->Unit(benchmark::kMicrosecond);

// The whole super-auspicious run for 张 (boy pool), filters off (0) or all on (1).
void BM_SuperRunQuality(benchmark::State& state) {
    refdata::NameDb* db = realDb();
    if (!db) {
        state.SkipWithError("set NUVELO_BENCH_DB to the reference database");
        return;
    }
    generation::RunInputs in;
    in.mode = generation::Mode::Super;
    in.surname = "张";
    in.sex = "男";
    in.seed = 3;
    if (state.range(0)) in.quality = {true, true, true};
    std::size_t rows = 0;
    for (auto _ : state) {
        generation::SharedRunInputs shared;
        shared.set(in);
        generation::CollectingHost host;
        generation::generationRun(shared, *db, host, nullptr);
        rows = host.rows(generation::ListId::Super).size();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
// The run lists on every core: wall time, and the CPU time of the whole process.
BENCHMARK(BM_SuperRunQuality)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
