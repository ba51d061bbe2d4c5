// The quality of a name on the real reference database: levels of the
// 通用规范汉字表, tones and 平仄, unfortunate sound-alikes and meanings, and
// classical sources.
#include <gtest/gtest.h>

#include "fixtures/real_db.h"

#include <algorithm>

#include "quality/name_judge.h"
#include "refdata/reference_load.h"
#include "text/gbk.h"

using namespace nuvelo;
using quality::NameJudge;

namespace {

class NameQuality : public fixtures::RealDbTest {};

bool soundsUnfortunate(const quality::NameQuality& q) {
    for (const std::string& w : q.warnings)
        if (text::contains(w, "读音与")) return true;
    for (const std::string& n : q.notes)
        if (text::contains(n, "读音近似")) return true;
    return false;
}

// Common real names: the most frequent surnames with common given names of
// several generations.
std::vector<std::pair<std::string, std::string>> commonNames() {
    const std::vector<std::string> surnames = text::splitChars(
        "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈");
    const std::vector<std::string> given = text::splitText(
        "伟,芳,娜,敏,静,丽,强,磊,军,洋,勇,艳,杰,娟,涛,明,超,秀英,霞,平,刚,桂英,子涵,浩然,一诺,梓涵,欣怡,宇轩,"
        "雨涵,俊杰,思远,佳怡,子轩,诗涵,梦琪,博文,晨曦,嘉怡,雅琪,浩宇,天佑,志强,建国,国强,海燕,红梅,秀兰,文博,"
        "紫萱,一鸣,若曦,子墨,沐阳,欣然,俊熙,语桐,思彤,佳琪,明轩,昊然",
        ",");
    std::vector<std::pair<std::string, std::string>> names;
    for (std::size_t i = 0; names.size() < 200; ++i)
        names.emplace_back(surnames[i % surnames.size()], given[(i * 7) % given.size()]);
    return names;
}

}  // namespace

TEST_F(NameQuality, LevelsOfTheStandardTable) {
    NameJudge judge(*db_);
    struct Case {
        const char* surname;
        const char* given;
        std::vector<int> levels;
        bool registrable;
    } cases[] = {
        {"张", "伟", {1, 1}, true},       // both among the 3,500 common characters
        {"李", "梓涵", {1, 2, 1}, true},  // 梓 in level 2
        {"王", "堃", {1, 3}, true},       // 堃 level 3
        {"欧阳", "玥", {1, 1, 2}, true},  // 玥 level 2
        {"李", "囍", {1, 0}, false},      // 囍 is not in the table
    };
    for (const Case& c : cases) {
        const quality::NameQuality q = judge.judge(c.surname, c.given, false);
        EXPECT_EQ(q.levels, c.levels) << c.surname << c.given;
        EXPECT_EQ(q.registrable, c.registrable) << c.surname << c.given;
    }
}

TEST_F(NameQuality, TonesAndPingze) {
    NameJudge judge(*db_);
    struct Case {
        const char* surname;
        const char* given;
        std::vector<int> tones;
        const char* pingze;
        bool flat;  // warned: every tone the same
    } cases[] = {
        {"张", "明远", {1, 2, 3}, "平平仄", false},
        {"单", "田芳", {4, 2, 1}, "仄平平", false},  // surname 单 reads shàn
        {"曾", "子轩", {1, 3, 1}, "平仄平", false},  // surname 曾 reads zēng
        {"王", "芳菲", {2, 1, 1}, "平平平", false},
        {"李", "美好", {3, 3, 3}, "仄仄仄", true},
    };
    for (const Case& c : cases) {
        const quality::NameQuality q = judge.judge(c.surname, c.given, false);
        EXPECT_EQ(q.tones, c.tones) << c.surname << c.given;
        EXPECT_EQ(q.pingze, c.pingze) << c.surname << c.given;
        const bool flat = std::any_of(q.warnings.begin(), q.warnings.end(),
                                      [](const std::string& w) { return text::contains(w, "读来平板"); });
        EXPECT_EQ(flat, c.flat) << c.surname << c.given;
    }
}

// Joke names are caught (tones included: a warning; without: a note) and
// ordinary names are not: at most 2 % of 200 common names.
TEST_F(NameQuality, SoundAlikesCatchJokeNamesAndSpareOrdinaryOnes) {
    NameJudge judge(*db_);
    const std::pair<const char*, const char*> jokes[] = {
        {"杜", "子腾"}, {"范", "统"},   {"杨", "伟"},   {"史", "珍香"}, {"秦", "寿生"}, {"朱", "逸群"},
        {"魏", "生津"}, {"沈", "京兵"}, {"胡", "丽晶"}, {"吴", "用"},   {"庞", "光"},   {"杜", "蕾思"},
        {"马", "统"},   {"白", "驰"},   {"沙", "瓜"},   {"本", "丹"},   {"王", "巴"},   {"范", "仁"},
        {"刘", "芒"},   {"夏", "刚"},   {"易", "道苏"}, {"吴", "能"},
    };
    int caught = 0;
    for (const auto& [surname, given] : jokes) {
        const bool hit = soundsUnfortunate(judge.judge(surname, given, false));
        caught += hit;
        EXPECT_TRUE(hit) << surname << given;
    }
    int flagged = 0;
    std::string which;
    for (const auto& [surname, given] : commonNames())
        if (soundsUnfortunate(judge.judge(surname, given, false))) {
            ++flagged;
            which += " " + text::toUtf8(surname + given);
        }
    std::printf("sound-alikes: %d of %zu joke names caught; %d of %zu common names flagged:%s\n", caught,
                std::size(jokes), flagged, commonNames().size(), which.c_str());
    EXPECT_LT(flagged * 50, static_cast<int>(commonNames().size()));  // under 2 %
}

TEST_F(NameQuality, UnfortunateMeaningsAreWarned) {
    NameJudge judge(*db_);
    const quality::NameQuality sick = judge.judge("王", "病", false);
    EXPECT_TRUE(std::any_of(sick.warnings.begin(), sick.warnings.end(),
                            [](const std::string& w) { return text::contains(w, "字义不佳"); }));
    const quality::NameQuality word = judge.judge("张", "偶难", false);
    EXPECT_TRUE(std::any_of(word.warnings.begin(), word.warnings.end(),
                            [](const std::string& w) { return text::contains(w, "成词不吉"); }));
    const quality::NameQuality fine = judge.judge("张", "明远", false);
    EXPECT_TRUE(fine.warnings.empty());
    ASSERT_EQ(fine.meanings.size(), 2u);
    EXPECT_FALSE(fine.meanings[0].meaning.empty());
}

// A source from 诗经, from 楚辞 and from a Tang poem; the line holds both
// characters, the first before the second in one clause first.
TEST_F(NameQuality, ClassicalSourcesHoldBothCharacters) {
    struct Case {
        const char* given;
        const char* book;
        const char* holds;
    } cases[] = {
        {"白露", "诗经", "白露为霜"},
        {"修远", "楚辞", "路漫漫其修远兮"},
        {"明远", "全唐诗", "山明远色同"},
    };
    for (const Case& c : cases) {
        const std::vector<quality::ClassicSource> sources = quality::classicSources(*db_, c.given);
        ASSERT_FALSE(sources.empty()) << c.given;
        EXPECT_EQ(sources.front().book, c.book) << c.given;
        EXPECT_TRUE(text::contains(sources.front().line, c.holds))
            << c.given << ": " << text::toUtf8(sources.front().line);
        EXPECT_LE(sources.size(), 3u);
        const std::vector<std::string> chars = text::splitChars(c.given);
        for (const quality::ClassicSource& s : sources)
            for (const std::string& ch : chars) EXPECT_TRUE(text::contains(s.line, ch)) << text::toUtf8(s.line);
    }
    EXPECT_TRUE(quality::classicSources(*db_, "").empty());
}
