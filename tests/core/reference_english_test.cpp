// The English-name table of the built reference database, read the way the
// English mode reads it: index = EIndex2, or EIndex when that is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "refdata/name_db.h"

using namespace nuvelo;

namespace {

struct NameRow {
    std::string name, cnword, language, mean;
    int sex = 0;
};

class ReferenceEnglish : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(NUVELO_TEST_DB)) GTEST_SKIP() << "no built database at " << NUVELO_TEST_DB;
        ASSERT_TRUE(db.openFile(NUVELO_TEST_DB));
        refdata::Statement s = db.query("select * from NV_EName");
        ASSERT_TRUE(s.hasRow());
        do {
            std::string index = db.columnText(s, 2).empty() ? db.columnText(s, 1) : db.columnText(s, 2);
            NameRow row{db.columnText(s, 3), db.columnText(s, 6), db.columnText(s, 8), db.columnText(s, 9),
                        db.columnInt(s, 5)};
            byName[row.name] = row;
            groups[index][row.sex].push_back(row.name);
            rows.push_back(row);
        } while (db.nextRow(s));
        db.finalize(s);
    }
    refdata::NameDb db;
    std::vector<NameRow> rows;
    std::map<std::string, NameRow> byName;
    std::map<std::string, std::map<int, std::vector<std::string>>> groups;
};

}  // namespace

// Names are filed by the sound they begin with: ch holds Ch, hard C, K and
// Q names (Charlotte, Caroline, Katherine), zh the J names, th the Th, X and
// Z names, s soft C (Cecilia).
TEST_F(ReferenceEnglish, NamesAreFiledByTheirFirstSound) {
    struct Case {
        const char* group;
        int sex;
        const char* name;
    } cases[] = {{"ch", 2, "Charlotte"}, {"ch", 2, "Caroline"}, {"ch", 2, "Katherine"}, {"zh", 1, "James"},
                 {"th", 2, "Zoe"},       {"th", 1, "Xavier"},   {"s", 2, "Cecilia"},    {"f", 1, "Philip"},
                 {"e", 2, "Yvonne"},     {"a", 2, "Olivia"},    {"w", 2, "Victoria"},   {"n", 1, "Knox"}};
    for (const Case& c : cases) {
        const std::vector<std::string>& names = groups[c.group][c.sex];
        EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end()) << c.group << " " << c.name;
    }
}

// Every group a Chinese initial reaches lists at least 20 names for boys and
// for girls and 3 for either sex (th: the lists' only neutral Th/X/Z name).
TEST_F(ReferenceEnglish, EveryGroupKeyHasNamesOfEverySex) {
    for (const char* key :
         {"i", "s", "g", "ch", "a", "sh", "e", "th", "zh", "b", "p", "m", "f", "d", "t", "n", "l", "h", "r", "w"}) {
        EXPECT_GE(groups[key][1].size(), 20u) << key;
        EXPECT_GE(groups[key][2].size(), 20u) << key;
        EXPECT_GE(groups[key][3].size(), std::string(key) == "th" ? 1u : 3u) << key;
    }
}

TEST_F(ReferenceEnglish, NamesAreUniqueWithSexCodeAndTransliteration) {
    EXPECT_GE(rows.size(), 3000u);
    EXPECT_EQ(byName.size(), rows.size());
    for (const NameRow& row : rows) {
        EXPECT_TRUE(row.sex >= 1 && row.sex <= 3) << row.name;
        EXPECT_FALSE(row.cnword.empty()) << row.name;
    }
}

// The most given names carry the established Chinese forms of the Xinhua
// transliteration convention.
TEST_F(ReferenceEnglish, EstablishedChineseForms) {
    const std::pair<const char*, const char*> forms[] = {
        {"Zoe", "佐伊"},  {"Lance", "兰斯"}, {"Xavier", "泽维尔"}, {"Ethan", "伊森"},
        {"John", "约翰"}, {"David", "戴维"}, {"William", "威廉"},  {"Olivia", "奥利维娅"},
    };
    for (const auto& [name, form] : forms) {
        ASSERT_TRUE(byName.count(name)) << name;
        EXPECT_EQ(byName.at(name).cnword, form) << name;
    }
}

TEST_F(ReferenceEnglish, TheMostGivenNamesCarryMeaningAndOrigin) {
    ASSERT_GE(rows.size(), 2000u);
    for (std::size_t i = 0; i < 2000u; ++i) {
        EXPECT_FALSE(rows[i].mean.empty()) << rows[i].name;
        EXPECT_FALSE(rows[i].language.empty()) << rows[i].name;
    }
    const NameRow& mary = byName["Mary"];
    EXPECT_EQ(mary.sex, 2);
    EXPECT_EQ(mary.cnword, "玛丽");
    EXPECT_EQ(byName["John"].cnword, "约翰");
    EXPECT_EQ(byName["John"].mean, "上帝是仁慈的");
    EXPECT_EQ(byName["John"].language, "希伯来语");
    EXPECT_EQ(byName["Jordan"].sex, 3);
}
