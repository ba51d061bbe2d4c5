// ParallelRanges: a fixed team of threads that runs one piece of work over
// the sub-ranges of a range, for a loop that hands out many ranges in turn.
//
// A team of n slots keeps n - 1 helper threads for its whole life; slot 0 is
// the thread that calls run(). run(begin, end, work) splits [begin, end) into
// n contiguous sub-ranges in order (slot k gets the k-th; their sizes differ
// by at most one; some may be empty), calls work(k, from, to) for each on its
// slot's thread and returns once all of them returned.
//
// - A slot is always the same thread, so state kept per slot (a cache) needs
//   no lock as long as only that slot's work touches it.
// - Everything the caller wrote before run() is visible to every work call,
//   and everything the work calls wrote is visible to the caller after run()
//   returns; between two runs the caller may change what the work reads.
// - When work calls throw, run() still waits for all of them, then rethrows
//   the exception of the lowest slot.
// - run() is called by one thread at a time, always the same, and never from
//   inside a work call. A helper thread that cannot be created leaves the
//   team smaller (slots() tells); the work is then split among fewer.
#pragma once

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
    using Work = std::function<void(unsigned slot, std::size_t from, std::size_t to)>;

    // `slots` 0 counts as 1.
    explicit ParallelRanges(unsigned slots);
    ~ParallelRanges();
    ParallelRanges(const ParallelRanges&) = delete;
    ParallelRanges& operator=(const ParallelRanges&) = delete;

    unsigned slots() const { return static_cast<unsigned>(helpers_.size()) + 1; }
    void run(std::size_t begin, std::size_t end, const Work& work);

    // The number of slots that uses every core (at least 1).
    static unsigned allCores();

private:
    void helperLoop(unsigned slot);
    // Runs slot `slot`'s part of the round described by the arguments.
    void runPart(unsigned slot, unsigned count, std::size_t begin, std::size_t end, const Work& work);

    std::mutex mutex_;
    std::condition_variable start_;
    std::condition_variable done_;
    std::vector<std::thread> helpers_;
    // Guarded by mutex_: the current round and what it works on.
    const Work* work_ = nullptr;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    unsigned count_ = 1;
    std::uint64_t round_ = 0;
    unsigned pending_ = 0;
    bool quit_ = false;
    std::vector<std::exception_ptr> errors_;  // per slot, written by its own thread
};

}  // namespace nuvelo::generation
