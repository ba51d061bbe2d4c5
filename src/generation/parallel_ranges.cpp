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

void ParallelRanges::takePieces(unsigned slot) {
    try {
        for (;;) {
            const std::size_t index = nextPiece_.fetch_add(1, std::memory_order_relaxed);
            if (index >= pieces_) return;
            const std::size_t from = begin_ + index * piece_;
            (*work_)(slot, index, from, std::min(end_, from + piece_));
        }
    } catch (...) {
        errors_[slot] = std::current_exception();
    }
}

void ParallelRanges::helperLoop(unsigned slot) {
    std::uint64_t seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            start_.wait(lock, [&] { return quit_ || round_ != seen; });
            if (quit_) return;
            seen = round_;
        }
        takePieces(slot);
        std::lock_guard<std::mutex> lock(mutex_);
        if (--pending_ == 0) done_.notify_one();
    }
}

void ParallelRanges::run(std::size_t begin, std::size_t end, std::size_t piece, const Work& work) {
    piece = std::max<std::size_t>(piece, 1);
    end = std::max(begin, end);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        work_ = &work;
        begin_ = begin;
        end_ = end;
        piece_ = piece;
        pieces_ = (end - begin + piece - 1) / piece;
        nextPiece_.store(0, std::memory_order_relaxed);
        pending_ = static_cast<unsigned>(helpers_.size());
        ++round_;
    }
    if (!helpers_.empty()) start_.notify_all();
    takePieces(0);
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
