// The articles read in one article window, walked back and forward the way a
// web browser walks its pages.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace nuvelo::reader {

// One read article: its table (育儿百科 or 算命风水), category and title, GBK.
struct ArticleRef {
    std::string table;
    std::string category;
    std::string title;
    bool operator==(const ArticleRef& other) const = default;
};

class ReadingHistory {
public:
    // Records `article` as the one read now. The articles ahead of the
    // current one (those gone back over) are forgotten; reading the current
    // article again records nothing.
    void visit(const ArticleRef& article);
    // One step back or forward; the article now current, or nullopt (and no
    // move) when there is none that way.
    std::optional<ArticleRef> back();
    std::optional<ArticleRef> forward();

    bool canGoBack() const { return current_ > 0; }
    bool canGoForward() const { return current_ + 1 < entries_.size(); }
    // The current article; nullopt before the first visit.
    std::optional<ArticleRef> current() const;

private:
    std::vector<ArticleRef> entries_;
    std::size_t current_ = 0;  // index into entries_ once there is one
};

}  // namespace nuvelo::reader
