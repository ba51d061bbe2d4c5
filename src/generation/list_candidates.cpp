#include "generation/list_candidates.h"

#include <time.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "generation/parallel_ranges.h"
#include "numerology/evaluate_name.h"
#include "numerology/run_evaluator.h"
#include "text/gbk.h"

namespace nuvelo::generation {

using numerology::CharFacts;

namespace {

// A round evaluates a block of kPiecesPerSlot pieces per thread, the threads
// taking pieces of kPiece candidates in turn (a thread held back by the
// system leaves its share to the others). A block is a fraction of a
// millisecond of work, so pause and stop act quickly, and long enough that
// starting a round costs little.
constexpr std::size_t kPiece = 2048;
constexpr std::size_t kPiecesPerSlot = 8;
// Rows reach the host in batches of this many rows, or sooner after this long.
constexpr std::size_t kBatchRows = 512;
constexpr long long kBatchMs = 40;
// The score of a candidate that is never listed (it contains the surname).
constexpr int kSkipped = std::numeric_limits<int>::min();

long long nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// The surname and its facts as one candidate loop needs them.
struct SurnameView {
    std::string text;
    int count = 0;
    CharFacts s1, s2;
    bool oneChar = false;

    SurnameView(const std::string& surname, numerology::RunCharTable& table, refdata::NameDb& db) : text(surname) {
        std::vector<std::string> chars = text::splitChars(surname);
        addOwnFacts(chars, db, table);
        count = static_cast<int>(chars.size());
        if (!chars.empty()) s1 = table.findFacts(chars[0]);
        if (chars.size() > 1) s2 = table.findFacts(chars[1]);
        oneChar = surname.size() == 2 && count == 1;
    }
};

}  // namespace

NameRow rowOf(std::size_t number, const std::string& surname, const std::string& given, const CharFacts* s1,
              const CharFacts* s2, const CharFacts* g1, const CharFacts* g2, int surnameCount, int givenCount,
              const numerology::NameNumbers& n) {
    NameRow row;
    row.cells[name_col::kNumber] = std::to_string(number);
    row.cells[name_col::kName] = surname + given;
    row.cells[name_col::kStrokes] = std::to_string(n.simplifiedTotal);
    row.cells[name_col::kKangxiStrokes] = std::to_string(n.grids.zong);
    row.cells[name_col::kElements] =
        numerology::elementsOf(s1, surnameCount == 1 ? nullptr : s2, g1, givenCount == 1 ? nullptr : g2);
    row.cells[name_col::kGrids] = numerology::gridsText(n.grids);
    row.cells[name_col::kTalents] = numerology::talentsKey(n.grids);
    row.cells[name_col::kScore] = std::to_string(n.score);
    row.sortKey = n.score;
    return row;
}

ListOutcome listCandidates(const ListRequest& request, const CandidateSet& candidates, numerology::RunCharTable& table,
                           refdata::NameDb& db, numerology::LuckTable& luck, const SharedRunInputs& inputs,
                           RunHost& host, worker::WorkerControl* control) {
    ListOutcome outcome;
    SurnameView surname(inputs.get().surname, table, db);
    // Built and rebuilt on this thread (it reads `luck`); the team only reads it.
    numerology::RunEvaluator evaluator(luck, surname.count, surname.s1, surname.s2, candidates.chars);
    // Per entry: does its text contain the surname? Candidates of two entries
    // contain a one-character surname only through one of their entries.
    std::vector<char> holds(candidates.chars.size());
    auto refreshHolds = [&] {
        for (std::size_t i = 0; i < holds.size(); ++i)
            holds[i] = text::contains(candidates.chars[i].character, surname.text) ? 1 : 0;
    };
    refreshHolds();

    // The score of candidate i with the current surname, kSkipped for a name
    // that contains the surname.
    auto scoreOf = [&](std::size_t i) {
        const auto& name = candidates.names[i];
        if (holds[static_cast<std::size_t>(name[0])] || (name[1] >= 0 && holds[static_cast<std::size_t>(name[1])]))
            return kSkipped;
        if (!surname.oneChar && text::contains(candidates.text(i), surname.text)) return kSkipped;
        return evaluator.score(name[0], name[1]);
    };

    // The team evaluates a block at a time. Every slot has its own judge; a
    // piece of the block gives the candidates in it that reach the minimum
    // and pass the judge. The work only reads the candidates, the surname,
    // the evaluator and `holds`, which change between two rounds only.
    ParallelRanges team(request.threads ? request.threads : ParallelRanges::allCores());
    std::vector<std::optional<quality::NameJudge>> judges(team.slots());
    if (request.quality.any())
        for (auto& judge : judges) judge.emplace(db);
    const std::size_t block = kPiece * kPiecesPerSlot * team.slots();
    std::vector<std::vector<std::size_t>> qualified((block + kPiece - 1) / kPiece);
    const ParallelRanges::Work evaluate = [&](unsigned slot, std::size_t piece, std::size_t from, std::size_t to) {
        std::optional<quality::NameJudge>& judge = judges[slot];
        std::vector<std::size_t>& out = qualified[piece];
        out.clear();
        for (std::size_t i = from; i < to; ++i) {
            const int score = scoreOf(i);
            if (score == kSkipped || score < request.minimum) continue;
            if (judge && !judge->passes(request.quality, surname.text, candidates.text(i))) continue;
            out.push_back(i);
        }
    };

    std::vector<NameRow> batch;
    long long lastFlush = nowMs();
    auto flush = [&] {
        if (!batch.empty()) host.appendRows(request.list, std::move(batch));
        batch.clear();
        lastFlush = nowMs();
    };
    // Go: carry on; Stop: end the listing. After a pause the surname is read again.
    enum class Next { Go, Resumed, Stop };
    auto checkpoint = [&] {
        if (!control) return Next::Go;
        worker::WorkerControl::Step step = control->checkpoint(flush);
        if (step == worker::WorkerControl::Step::Stop) return Next::Stop;
        if (step == worker::WorkerControl::Step::Go) return Next::Go;
        surname = SurnameView(inputs.get().surname, table, db);
        evaluator = numerology::RunEvaluator(luck, surname.count, surname.s1, surname.s2, candidates.chars);
        refreshHolds();
        return Next::Resumed;
    };

    // Rounds of one block each: the team finds the qualifying candidates of
    // the block, then this thread lists them in candidate order up to the
    // capacity. A pause while listing a block ends the block there: the round
    // after the resume starts at the first candidate not listed, judged with
    // the surname read anew.
    const std::size_t total = candidates.names.size();
    std::size_t next = 0;
    bool full = false;
    while (next < total && !full) {
        if (checkpoint() == Next::Stop) {
            outcome.stopped = true;
            return outcome;
        }
        const std::size_t end = std::min(total, next + block);
        team.run(next, end, kPiece, evaluate);
        const std::size_t pieces = (end - next + kPiece - 1) / kPiece;
        next = end;
        bool resumed = false;
        for (std::size_t k = 0; k < pieces && !resumed && !full; ++k) {
            for (std::size_t i : qualified[k]) {
                Next step = checkpoint();
                if (step == Next::Stop) {
                    outcome.stopped = true;
                    return outcome;
                }
                if (step == Next::Resumed) {
                    next = i;
                    resumed = true;
                    break;
                }
                const auto& name = candidates.names[i];
                const CharFacts* g1 = &candidates.chars[static_cast<std::size_t>(name[0])];
                const CharFacts* g2 = name[1] >= 0 ? &candidates.chars[static_cast<std::size_t>(name[1])] : nullptr;
                ++outcome.listed;
                batch.push_back(rowOf(outcome.listed, surname.text, candidates.text(i), &surname.s1, &surname.s2, g1,
                                      g2, surname.count, g2 ? 2 : 1, evaluator.numbers(name[0], name[1])));
                if (outcome.listed == 1 && request.closesWaiting) {
                    flush();
                    host.closeWaiting();
                    host.setEnabled(request.pauseButton, true);
                }
                if (request.capacity && outcome.listed >= request.capacity) {
                    full = true;
                    break;
                }
                if (batch.size() >= kBatchRows) flush();
            }
        }
        if (nowMs() - lastFlush > kBatchMs) flush();
    }
    flush();
    host.finishList(request.list);
    return outcome;
}

}  // namespace nuvelo::generation
