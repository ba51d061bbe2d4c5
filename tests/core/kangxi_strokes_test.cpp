// The Kangxi numerology count: the rule itself, and the counts the built
// reference database gives common surnames and name characters.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

#include "kangxi_strokes.h"
#include "refdata/name_db.h"

using namespace nuvelo;

namespace {

TEST(KangxiRule, RadicalStrokesFollowTheRadicalTable) {
    struct Case {
        int radical, strokes;
    } cases[] = {
        {1, 1},    {6, 1},    {7, 2},    {29, 2},   {30, 3},   {60, 3},   {61, 4},   {85, 4},   {94, 4},
        {95, 5},   {96, 5},   {117, 5},  {118, 6},  {130, 6},  {140, 6},  {146, 6},  {147, 7},  {162, 7},
        {163, 7},  {166, 7},  {167, 8},  {170, 8},  {175, 8},  {176, 9},  {186, 9},  {187, 10}, {194, 10},
        {195, 11}, {200, 11}, {201, 12}, {204, 12}, {205, 13}, {208, 13}, {209, 14}, {210, 14}, {211, 15},
        {212, 16}, {213, 16}, {214, 17}, {0, 0},    {215, 0},  {-3, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(dbbuild::radicalStrokes(c.radical), c.strokes) << "radical " << c.radical;
}

TEST(KangxiRule, NumeralsCountTheirValueAndTheWrittenCountIsAFloor) {
    struct Case {
        char32_t character;
        int radical, residual, written, expected;
    } cases[] = {
        {U'一', 1, 0, 1, 1},      {U'二', 7, 0, 2, 2},   {U'三', 1, 2, 3, 3},     {U'四', 31, 2, 5, 4},
        {U'五', 7, 2, 4, 5},      {U'六', 12, 2, 4, 6},  {U'七', 1, 1, 2, 7},     {U'八', 12, 0, 2, 8},
        {U'九', 5, 1, 2, 9},      {U'十', 24, 0, 2, 10}, {U'王', 96, -1, 4, 4},   {U'海', 85, 7, 10, 11},
        {U'鬼', 194, 0, 9, 10},   {U'政', 66, 5, 9, 9},  {U'紫', 120, 6, 12, 12}, {U'泰', 85, 5, 10, 10},
        {U'露', 173, 13, 21, 21}, {U'百', 106, 1, 6, 6}, {U'X', 0, 0, 0, 0},      {U'X', 0, 0, 7, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dbbuild::kangxiStrokes(c.character, c.radical, c.residual, c.written), c.expected)
            << "U+" << std::hex << static_cast<unsigned>(c.character);
}

TEST(KangxiRule, SideFormCountsBelongToTheirRadicals) {
    struct Case {
        int radical, strokes;
        bool side;
    } cases[] = {
        {85, 3, true},  {85, 4, false},  {96, 4, true},   {96, 5, false}, {94, 3, true},  {64, 3, true},
        {61, 3, true},  {61, 4, false},  {113, 4, true},  {145, 5, true}, {130, 4, true}, {130, 6, false},
        {140, 3, true}, {140, 4, true},  {140, 6, false}, {162, 3, true}, {162, 4, true}, {162, 7, false},
        {163, 2, true}, {170, 2, true},  {122, 5, true},  {122, 4, true}, {125, 4, true}, {184, 8, true},
        {75, 4, false}, {173, 8, false}, {120, 6, false}, {85, 0, false}, {0, 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dbbuild::isSideFormCount(c.radical, c.strokes), c.side)
            << "radical " << c.radical << " " << c.strokes;
}

// Real Unihan facts: kRSKangXi, the written total, the Adobe-Japan1 glyph
// (radical strokes + rest) and the simplified form's written radical.
TEST(KangxiRule, SideFormReplacesAResidualTakenAgainstTheFullRadical) {
    struct Case {
        const char* what;
        char32_t character;
        int radical, residual, written, glyphRadical, glyphRest, simplifiedRadical;
        int writtenRadical, expected;
    } cases[] = {
        // The residual leaves the full radical, the glyph draws the side form.
        {"glyph 王旁", U'璐', 96, 12, 17, 4, 13, 0, 4, 18},
        {"glyph 氵", U'潞', 85, 12, 16, 3, 13, 0, 3, 17},
        {"glyph 王旁, one stroke", U'玼', 96, 5, 10, 4, 6, 0, 4, 11},
        {"glyph 艹 in 4", U'X', 140, 10, 16, 4, 12, 0, 4, 18},
        // No glyph: the simplified form (犸) draws the side form.
        {"simplified 犭", U'獁', 94, 9, 13, 0, 0, 3, 3, 14},
        // The glyph draws the full form and decides before the simplified form (忧).
        {"glyph 心 below", U'憂', 61, 11, 15, 4, 11, 3, 4, 15},
        {"glyph 水 below", U'泉', 85, 5, 9, 4, 5, 0, 4, 9},
        // A glyph that does not add up to the written total proves nothing.
        {"glyph of another total", U'襁', 145, 11, 17, 5, 11, 0, 6, 17},
        // A glyph count that is no side form of the radical proves nothing.
        {"glyph count not a side form", U'X', 162, 9, 16, 5, 11, 0, 7, 16},
        // A simplified form with the full radical proves nothing.
        {"simplified 犬", U'X', 94, 8, 12, 0, 0, 4, 4, 12},
        // The residual and the written total disagree on the rest: the
        // dictionary's residual stands (華 8, 海 7, 慈 10).
        {"rest counted the old way", U'華', 140, 8, 10, 3, 7, 0, 2, 14},
        {"每 counted 7", U'海', 85, 7, 10, 3, 6, 0, 3, 11},
        {"side split kept", U'慈', 61, 10, 13, 4, 9, 0, 3, 14},
        // The radical itself and radicals without a side form.
        {"the radical 王", U'王', 96, -1, 4, 4, 0, 0, 5, 4},
        {"no side form, written floor", U'露', 173, 12, 21, 8, 13, 0, 9, 21},
        {"no side form, full split", U'紙', 120, 4, 10, 6, 4, 0, 6, 10},
        {"numeral", U'九', 5, 1, 2, 0, 0, 0, 1, 9},
    };
    for (const Case& c : cases) {
        dbbuild::KangxiFacts f;
        f.traditional = c.character;
        f.radical = c.radical;
        f.residual = c.residual;
        f.written = c.written;
        f.glyphRadical = c.glyphRadical;
        f.glyphRest = c.glyphRest;
        f.simplifiedRadical = c.simplifiedRadical;
        EXPECT_EQ(dbbuild::writtenRadicalStrokes(f), c.writtenRadical) << c.what;
        EXPECT_EQ(dbbuild::kangxiStrokes(f), c.expected) << c.what;
    }
}

// Counts of naming books. The surnames include those whose traditional form
// is their own (于 范 余 岳 郁) and those with a chosen form (钟 as 鍾).
struct Expected {
    const char* character;  // GBK
    int kangxi;
};

constexpr Expected kSurnames[] = {
    {"王", 4},  {"李", 7},  {"张", 11}, {"刘", 15}, {"陈", 16}, {"杨", 13}, {"黄", 12}, {"赵", 14}, {"吴", 7},
    {"周", 8},  {"徐", 10}, {"孙", 10}, {"马", 10}, {"朱", 6},  {"胡", 11}, {"郭", 15}, {"何", 7},  {"高", 10},
    {"林", 8},  {"罗", 20}, {"郑", 19}, {"梁", 11}, {"谢", 17}, {"宋", 7},  {"唐", 10}, {"许", 11}, {"韩", 17},
    {"冯", 12}, {"邓", 19}, {"曹", 11}, {"彭", 12}, {"曾", 12}, {"萧", 18}, {"田", 5},  {"董", 15}, {"潘", 16},
    {"于", 3},  {"蒋", 17}, {"蔡", 17}, {"余", 7},  {"杜", 7},  {"叶", 15}, {"程", 12}, {"苏", 22}, {"魏", 18},
    {"吕", 7},  {"丁", 2},  {"任", 6},  {"沈", 8},  {"姚", 9},  {"卢", 16}, {"姜", 9},  {"崔", 11}, {"钟", 17},
    {"谭", 19}, {"陆", 16}, {"汪", 8},  {"范", 11}, {"金", 8},  {"石", 5},  {"廖", 14}, {"贾", 13}, {"夏", 10},
    {"韦", 9},  {"傅", 12}, {"方", 4},  {"白", 5},  {"邹", 17}, {"孟", 8},  {"熊", 14}, {"秦", 10}, {"邱", 12},
    {"江", 7},  {"尹", 4},  {"薛", 19}, {"段", 9},  {"雷", 13}, {"侯", 9},  {"龙", 16}, {"史", 5},  {"陶", 16},
    {"黎", 15}, {"贺", 12}, {"顾", 21}, {"毛", 4},  {"郝", 14}, {"龚", 22}, {"邵", 12}, {"万", 15}, {"钱", 16},
    {"严", 20}, {"武", 8},  {"戴", 18}, {"莫", 13}, {"孔", 4},  {"汤", 13}, {"岳", 8},  {"郁", 13}, {"关", 19},
    {"欧", 15}, {"鲁", 15}, {"迟", 19}, {"单", 12}, {"解", 13},
};

constexpr Expected kNameChars[] = {
    {"四", 4},  {"五", 5},  {"九", 9},  {"十", 10}, {"一", 1},  {"三", 3},  {"六", 6},  {"七", 7},  {"海", 11},
    {"江", 7},  {"花", 10}, {"玲", 10}, {"朋", 8},  {"明", 8},  {"华", 14}, {"国", 11}, {"建", 9},  {"伟", 11},
    {"军", 9},  {"志", 7},  {"强", 11}, {"敏", 11}, {"静", 16}, {"丽", 19}, {"芳", 10}, {"娜", 10}, {"雪", 11},
    {"晨", 11}, {"宇", 6},  {"涵", 12}, {"欣", 8},  {"怡", 9},  {"萱", 15}, {"琳", 13}, {"博", 12}, {"涛", 18},
    {"鹏", 19}, {"飞", 9},  {"凤", 14}, {"嘉", 14}, {"睿", 14}, {"泽", 17}, {"瑞", 14}, {"颖", 16}, {"慧", 15},
    {"馨", 20}, {"鑫", 24}, {"磊", 15}, {"翔", 12}, {"诚", 14}, {"德", 15}, {"礼", 18}, {"福", 14}, {"宝", 20},
    {"红", 9},  {"荣", 14}, {"辉", 15}, {"云", 12}, {"霞", 17}, {"冰", 6},  {"诗", 13}, {"语", 14}, {"鬼", 10},
    {"政", 9},  {"紫", 12}, {"泰", 10}, {"露", 21}, {"发", 12}, {"艳", 24}, {"阳", 17}, {"绿", 14}, {"璐", 18},
    {"潞", 17}, {"犸", 14}, {"渊", 12},
};

class BuiltCounts : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(std::filesystem::exists(NUVELO_TEST_DB)) << "build the namedata target first: " << NUVELO_TEST_DB;
        ASSERT_TRUE(db_.openFile(NUVELO_TEST_DB));
    }
    void TearDown() override { db_.close(); }

    int kangxiOf(const std::string& character) {
        refdata::Statement st = db_.query("select 繁体笔画数 from NV_CNWord where 汉字=?", {character});
        int value = st.hasRow() ? db_.columnInt(st, 0) : -1;
        db_.finalize(st);
        return value;
    }
    std::string traditionalOf(const std::string& character) {
        refdata::Statement st = db_.query("select 繁体 from NV_CNWord where 汉字=?", {character});
        std::string value = st.hasRow() ? db_.columnText(st, 0) : "?";
        db_.finalize(st);
        return value;
    }

    refdata::NameDb db_;
};

TEST_F(BuiltCounts, SurnamesHaveTheirNumerologyCount) {
    static_assert(std::size(kSurnames) >= 60);
    for (const Expected& e : kSurnames) EXPECT_EQ(kangxiOf(e.character), e.kangxi) << "surname " << e.character;
}

TEST_F(BuiltCounts, NameCharactersHaveTheirNumerologyCount) {
    static_assert(std::size(kNameChars) >= 40);
    for (const Expected& e : kNameChars) EXPECT_EQ(kangxiOf(e.character), e.kangxi) << "character " << e.character;
}

TEST_F(BuiltCounts, TraditionalFormIsTheOneNamesUse) {
    const std::pair<const char*, const char*> forms[] = {
        {"于", "于"}, {"范", "范"}, {"余", "余"}, {"采", "采"}, {"后", "后"}, {"张", "張"},
        {"钟", "鍾"}, {"发", "發"}, {"复", "復"}, {"万", "萬"}, {"叶", "葉"}, {"海", "海"},
    };
    for (const auto& [simplified, traditional] : forms) EXPECT_EQ(traditionalOf(simplified), traditional) << simplified;
}

}  // namespace
