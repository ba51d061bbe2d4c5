#include "generation/parallel_ranges.h"

#include <algorithm>
#include <system_error>

namespace nuvelo::generation {

ParallelRanges::ParallelRanges(unsigned slots) : errors_(std::max(slots, 1u)) {
    for (unsigned slot = 1; slot < slots; ++slot) {
        try {
            helpers_.emplace_back([this, slot] { helperLoop(slot); });
        } catch (const std::system_error&) {
            break;  // a smaller team does the same work
        }
    }
}

ParallelRanges::~ParallelRanges() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    start_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

unsigned ParallelRanges::allCores() {
    return std::max(std::thread::hardware_concurrency(), 1u);
}

void ParallelRanges::runPart(unsigned slot, unsigned count, std::size_t begin, std::size_t end, const Work& work) {
    const std::size_t length = end - begin;
    const std::size_t from = begin + length * slot / count;
    const std::size_t to = begin + length * (slot + 1) / count;
    try {
        work(slot, from, to);
    } catch (...) {
        errors_[slot] = std::current_exception();
    }
}

void ParallelRanges::helperLoop(unsigned slot) {
    std::uint64_t seen = 0;
    for (;;) {
        const Work* work = nullptr;
        std::size_t begin = 0, end = 0;
        unsigned count = 1;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return quit_ || round_ != seen; });
            if (quit_) return;
            seen = round_;
            work = work_;
            begin = begin_;
            end = end_;
            count = count_;
        }
        runPart(slot, count, begin, end, *work);
        std::lock_guard<std::mutex> lock(mutex_);
        if (--pending_ == 0) done_.notify_one();
    }
}

void ParallelRanges::run(std::size_t begin, std::size_t end, const Work& work) {
    if (end < begin) end = begin;
    if (helpers_.empty()) {
        work(0, begin, end);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_ = &work;
        begin_ = begin;
        end_ = end;
        count_ = slots();
        pending_ = count_ - 1;
        ++round_;
    }
    start_.notify_all();
    runPart(0, slots(), begin, end, work);
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return pending_ == 0; });
        work_ = nullptr;
    }
    for (std::exception_ptr& e : errors_) {
        if (!e) continue;
        std::exception_ptr first = std::move(e);
        for (std::exception_ptr& rest : errors_) rest = nullptr;
        std::rethrow_exception(first);
    }
}

}  // namespace nuvelo::generation
