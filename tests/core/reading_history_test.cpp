#include <gtest/gtest.h>

#include "reader/reading_history.h"

using nuvelo::reader::ArticleRef;
using nuvelo::reader::ReadingHistory;

TEST(ReadingHistory, WalksBackAndForwardLikeABrowser) {
    const ArticleRef a{"算命风水", "星座算命", "白羊座"};
    const ArticleRef b{"算命风水", "星座算命", "金牛座"};
    const ArticleRef c{"育儿百科", "母乳喂养", "喂奶的姿势"};
    const ArticleRef d{"算命风水", "血型算命", "白羊座"};  // same title, other category
    enum class Step { Visit, Back, Forward };
    struct Case {
        Step step;
        ArticleRef visited;  // for Visit
        bool moved;          // for Back and Forward
        std::optional<ArticleRef> current;
        bool canBack, canForward;
    } cases[] = {
        {Step::Back, {}, false, std::nullopt, false, false},  // nothing read yet
        {Step::Visit, a, false, a, false, false},
        {Step::Visit, a, false, a, false, false},  // the same article again is no new step
        {Step::Visit, b, false, b, true, false},
        {Step::Visit, c, false, c, true, false},
        {Step::Forward, {}, false, c, true, false},
        {Step::Back, {}, true, b, true, true},
        {Step::Back, {}, true, a, false, true},
        {Step::Back, {}, false, a, false, true},
        {Step::Forward, {}, true, b, true, true},
        {Step::Visit, d, false, d, true, false},  // reading anew forgets c
        {Step::Back, {}, true, b, true, true},
        {Step::Visit, b, false, b, true, true},  // the current one again keeps the way forward
        {Step::Forward, {}, true, d, true, false},
    };
    ReadingHistory history;
    int n = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE("step " + std::to_string(n++));
        if (row.step == Step::Visit) {
            history.visit(row.visited);
        } else {
            const std::optional<ArticleRef> moved = row.step == Step::Back ? history.back() : history.forward();
            EXPECT_EQ(moved.has_value(), row.moved);
            if (moved) {
                EXPECT_EQ(moved, row.current);
            }
        }
        EXPECT_EQ(history.current(), row.current);
        EXPECT_EQ(history.canGoBack(), row.canBack);
        EXPECT_EQ(history.canGoForward(), row.canForward);
    }
}
