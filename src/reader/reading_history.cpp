#include "reader/reading_history.h"

namespace nuvelo::reader {

void ReadingHistory::visit(const ArticleRef& article) {
    if (!entries_.empty()) {
        if (entries_[current_] == article) return;
        entries_.resize(current_ + 1);
    }
    entries_.push_back(article);
    current_ = entries_.size() - 1;
}

std::optional<ArticleRef> ReadingHistory::back() {
    if (!canGoBack()) return std::nullopt;
    --current_;
    return entries_[current_];
}

std::optional<ArticleRef> ReadingHistory::forward() {
    if (!canGoForward()) return std::nullopt;
    ++current_;
    return entries_[current_];
}

std::optional<ArticleRef> ReadingHistory::current() const {
    if (entries_.empty()) return std::nullopt;
    return entries_[current_];
}

}  // namespace nuvelo::reader
