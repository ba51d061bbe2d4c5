#include <gtest/gtest.h>

#include "fixtures/fixture_db.h"
#include "fixtures/read_file.h"
#include "reader/article_text.h"
#include "refdata/reference_schema.h"
#include "text/gbk.h"

using namespace nuvelo;

TEST(ArticleText, HtmlFragmentGivesItsReadableLines) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* html;
        Lines lines;
    } cases[] = {
        {"<p>第一段</p><p>第二段</p>", {"第一段", "第二段"}},
        {"<!-- article: 标题 -->\n<p>正文</p>", {"正文"}},
        {"<h3>小标题</h3>\n<ul>\n<li><strong>形势派</strong>：重视地形。</li>\n<li>理气派</li>\n</ul>",
         {"小标题", "形势派：重视地形。", "理气派"}},
        {"<P CLASS=\"x\">大写</P>一行<BR/>两行<br>三行", {"大写", "一行", "两行", "三行"}},
        {"<p>  多个   空白\r\n\t换行 </p>", {"多个 空白 换行"}},
        {"<p></p>\n\n<p> </p><div><p>嵌套</p></div>", {"嵌套"}},
        {"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&#39;", {"a & b <c> \"d\" 'e'"}},
        {"前&nbsp;&nbsp;后 &#22269;&#x5BB6;", {"前 后 国家"}},
        {"&copy; &#xD800; &#; &unknown 1 < 2 <3>", {"&copy; &#xD800; &#; &unknown 1 < 2 <3>"}},
        {"<p>未闭合<b", {"未闭合<b"}},
        {"<!-- 没有结束的注释", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(reader::htmlTextLines(c.html), c.lines) << c.html;
}

class ArticleTextFile : public ::testing::Test {
protected:
    void SetUp() override {
        fixture.addRow(refdata::kFortuneTable, {"1", "1", "星座算命", "白羊座",
                                                "<!-- article: 白羊座 -->\n<p>白羊座的<b>性格</b></p>\n<p>热情</p>"});
        fixture.addRow(refdata::kFortuneTable, {"2", "1", "星座算命", "空白", ""});
        ASSERT_TRUE(fixture.load(db));
    }
    fixtures::FixtureDb fixture;
    refdata::NameDb db;
};

TEST_F(ArticleTextFile, TitleThenBodyLinesInCrLf) {
    struct Case {
        const char* table;
        const char* title;
        std::optional<std::string> text;
    } cases[] = {
        {"算命风水", "白羊座", "白羊座\r\n\r\n白羊座的性格\r\n热情\r\n"},
        {"算命风水", "空白", "空白\r\n"},
        {"算命风水", "没有的文章", "没有的文章\r\n"},
        {"CNWord", "白羊座", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(reader::articleText(db, c.table, c.title), c.text) << c.title;
}

TEST_F(ArticleTextFile, WritesUtf8ReplacingTheFile) {
    const std::string path = fixture.dir() + "/data/Article.txt";
    ASSERT_TRUE(reader::writeArticleText(db, "算命风水", "空白", path).ok());
    ASSERT_TRUE(reader::writeArticleText(db, "算命风水", "白羊座", path).ok());
    EXPECT_EQ(fixtures::readFile(path), text::toUtf8("白羊座\r\n\r\n白羊座的性格\r\n热情\r\n"));

    const Status refused = reader::writeArticleText(db, "NV_CNWord", "白羊座", path);
    EXPECT_FALSE(refused.ok());
    EXPECT_FALSE(refused.message().empty());
    EXPECT_FALSE(reader::writeArticleText(db, "算命风水", "白羊座", fixture.dir() + "/nowhere/Article.txt").ok());
}
