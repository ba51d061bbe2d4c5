#include <gtest/gtest.h>

#include "reader/plain_text.h"

using nuvelo::reader::plainTextOf;

TEST(PlainText, LinesOfAnHtmlFragment) {
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"<b>梓</b>　读音：zǐ<br>繁体：梓", "梓　读音：zǐ\n繁体：梓"},
        {"<p>一</p><p>二</p>", "一\n二"},
        {"<h3>标题</h3><ul><li>甲</li><li>乙</li></ul>", "标题\n甲\n乙"},
        {"<br><br>A &amp; B &lt;C&gt; &quot;D&quot;<br>", "A & B <C> \"D\""},
        {"未完的<b", "未完的"},
        {"&unknown; 留下", "&unknown; 留下"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(plainTextOf(c.html), c.text) << c.html;
}
