// ParallelRanges: a fixed team of threads that works through a range in
// pieces, for a loop that hands out many ranges in turn.
//
// A team of n slots keeps n - 1 helper threads for its whole life; slot 0 is
// the thread that calls run(). run(begin, end, piece, work) cuts [begin, end)
// into consecutive pieces of `piece` elements (the last may be shorter),
// numbered 0, 1, ... in range order. The slots take the pieces in turn until
// none is left, each calling work(slot, index, from, to) on its own thread;
// which slot does which piece is not fixed (a slot the system holds back
// leaves the pieces to the others). run() returns once every piece is done.
//
// - A slot is always the same thread, so state kept per slot (a cache) needs
//   no lock as long as only that slot's work touches it; state kept per
//   piece index is written by one work call of the round only.
// - Everything the caller wrote before run() is visible to every work call,
//   and everything the work calls wrote is visible to the caller after run()
//   returns; between two runs the caller may change what the work reads.
// - A slot whose work throws takes no further piece of the round; run()
//   waits for the others, then rethrows the exception of the lowest such slot.
// - run() is called by one thread at a time, always the same, and never from
//   inside a work call. A helper thread that cannot be created leaves the
//   team smaller (slots() tells).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace nuvelo::generation {

class ParallelRanges {
public:
    using Work = std::function<void(unsigned slot, std::size_t index, std::size_t from, std::size_t to)>;

    // `slots` 0 counts as 1.
    explicit ParallelRanges(unsigned slots);
    ~ParallelRanges();
    ParallelRanges(const ParallelRanges&) = delete;
    ParallelRanges& operator=(const ParallelRanges&) = delete;

    unsigned slots() const { return static_cast<unsigned>(helpers_.size()) + 1; }
    // `piece` 0 counts as 1.
    void run(std::size_t begin, std::size_t end, std::size_t piece, const Work& work);

    // The number of slots that uses every core (at least 1).
    static unsigned allCores();

private:
    void helperLoop(unsigned slot);
    // Takes pieces of the current round until none is left.
    void takePieces(unsigned slot);

    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    std::vector<std::thread> helpers_;
    // The current round: set under mutex_ before the helpers are woken.
    const Work* work_ = nullptr;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::size_t piece_ = 1;
    std::size_t pieces_ = 0;
    std::atomic<std::size_t> nextPiece_{0};
    std::uint64_t round_ = 0;                 // guarded by mutex_
    unsigned pending_ = 0;                    // helpers still in the round; guarded by mutex_
    bool quit_ = false;                       // guarded by mutex_
    std::vector<std::exception_ptr> errors_;  // per slot, written by its own thread
};

}  // namespace nuvelo::generation
