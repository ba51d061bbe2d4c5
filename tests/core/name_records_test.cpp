#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "settings/ini_file.h"
#include "settings/name_records.h"

using namespace nuvelo::settings;

namespace {
std::string tempDir() {
    char pattern[] = "/tmp/nuvelo-settings-XXXXXX";
    return mkdtemp(pattern);
}
}  // namespace

TEST(NameRecords, SerialiseAndRestore) {
    std::vector<NameRecord> two{{"张\r\n伟", "s", "t", "e", "g", "c", "n"},
                                {"欧阳\r\n明", "1", "2", "3", "4", "5", "6"}};
    EXPECT_EQ(serializeRecords(two), "张 伟;s;t;e;g;c;n|欧阳 明;1;2;3;4;5;6|");
    EXPECT_EQ(parseRecords(serializeRecords(two)), two);

    struct Case {
        std::string stored;
        std::vector<NameRecord> records;
    } cases[] = {
        {"", {}},
        {"a;b;c;d;e;f;g;h;i|", {{"a", "b", "c", "d", "e", "f", "g"}}},
        {"a;b|", {{"a", "b", "", "", "", "", ""}}},
        {"a|", {{"a", "", "", "", "", "", ""}}},
        {"a||b|", {{"a", "", "", "", "", "", ""}, {}, {"b", "", "", "", "", "", ""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseRecords(c.stored), c.records) << c.stored;

    std::string s, g;
    splitRecordName("欧阳\r\n明轩", s, g);
    EXPECT_EQ(s + "|" + g, "欧阳|明轩");
    splitRecordName("无换行", s, g);
    EXPECT_EQ(s + "|" + g, "|无换行");
    EXPECT_EQ(givenFromGeneratedCell("欧阳明轩", "欧阳"), "明轩");
    EXPECT_EQ(givenFromGeneratedCell("张伟", "张"), "伟");
}

TEST(NameRecords, ANameIsSavedOnce) {
    const std::array<std::string, 6> figures{"7", "9", "火木", "吉", "吉吉吉", "95"};
    const std::array<std::string, 6> otherFigures{"8", "10", "金水", "凶", "凶凶凶", "60"};
    // As restored from the settings file: the space of 姓名 is a line break again.
    const std::vector<NameRecord> saved = parseRecords("张 伟;7;9;火木;吉;吉吉吉;95|欧阳 明;1;2;3;4;5;6|");
    struct Case {
        const char* what;
        std::string surname, given;
        std::array<std::string, 6> figures;
        bool added;
    } cases[] = {
        {"the same name again", "张", "伟", figures, false},
        {"the same name with other figures", "张", "伟", otherFigures, false},
        {"the other saved name", "欧阳", "明", figures, false},
        {"the same characters split elsewhere", "欧", "阳明", figures, true},
        {"the same surname with another given name", "张", "伟明", figures, true},
        {"the given name alone matching", "李", "伟", figures, true},
    };
    for (const Case& c : cases) {
        const std::optional<NameRecord> added = recordToAdd(saved, c.surname, c.given, c.figures);
        ASSERT_EQ(added.has_value(), c.added) << c.what;
        if (!added) continue;
        EXPECT_EQ((*added)[0], recordName(c.surname, c.given)) << c.what;
        EXPECT_TRUE(std::equal(c.figures.begin(), c.figures.end(), added->begin() + 1)) << c.what;
    }
    EXPECT_TRUE(recordToAdd({}, "张", "伟", figures));
}

TEST(NameRecords, RestoreDropsALoneLeadByteAtTheEnd) {
    // Kept, the cut character would take the ";" after it when saved, and
    // the records would change on every save and restore.
    struct Case {
        std::string stored;
        std::vector<NameRecord> records;
    } cases[] = {
        {"\xD5", {}},
        {"a;\xD5", {{"a", "", "", "", "", "", ""}}},
        {"张;\xD5", {{"张", "", "", "", "", "", ""}}},
        {"a|b\xD5\xC5", {{"a", "", "", "", "", "", ""}, {"b\xD5\xC5", "", "", "", "", "", ""}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseRecords(c.stored), c.records) << c.stored;
        EXPECT_EQ(parseRecords(serializeRecords(parseRecords(c.stored))), c.records) << c.stored;
    }
}

TEST(IniFile, ALaterLineNeverReplacesAFirstValueOf01) {
    std::string dir = tempDir();
    std::string path = dir + "/settings.ini";
    std::ofstream(path, std::ios::binary) << "[s]\r\nk=\x01\r\nk=2\r\nj=1\r\nj=2\r\n";
    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.value("s", "k"), "\x01");
    EXPECT_EQ(ini.value("s", "j"), "1");
    std::filesystem::remove_all(dir);
}

TEST(SavedInputs, RestoreRulesAndLongLists) {
    std::string dir = tempDir();
    std::string path = dir + "/nuvelo/config.dat";
    struct Case {
        const char* sex;
        const char* length;
        int sexIndex, lengthIndex;
    } cases[] = {{"1", "1", 1, 1}, {"0", "2", 0, 0}, {"", "", 0, 0}, {"7", "abc", 1, 0}, {"12abc", "1", 0, 1}};
    for (const Case& c : cases) {
        std::filesystem::create_directories(dir + "/nuvelo");
        std::ofstream(path, std::ios::binary) << "[设置]\r\n性别=" << c.sex << "\r\n名字个数=" << c.length << "\r\n";
        SavedInputs s = loadSavedInputs(path);
        EXPECT_EQ(s.sexIndex, c.sexIndex) << c.sex;
        EXPECT_EQ(s.lengthIndex, c.lengthIndex) << c.length;
        EXPECT_EQ(s.combination, "");  // a missing key restores the empty text
    }

    SavedInputs big;
    big.surname = "李";
    for (int i = 0; i < 800; ++i)
        big.records.push_back({"李\r\n名" + std::to_string(i), "10", "20", "木火", "1,2,3,4,5", "木火土", "90"});
    ASSERT_TRUE(saveSavedInputs(path, big).ok());
    ASSERT_GT(std::filesystem::file_size(path), 10239u);
    SavedInputs back = loadSavedInputs(path);
    EXPECT_EQ(back.records, big.records);
    EXPECT_EQ(back.surname, "李");
    EXPECT_FALSE(back.onlyStandard || back.avoidUnfortunate || back.varyTones);  // unticked unless saved

    // The name-quality boxes come back as they were saved.
    SavedInputs ticked;
    ticked.onlyStandard = ticked.varyTones = true;
    ASSERT_TRUE(saveSavedInputs(path, ticked).ok());
    const SavedInputs again = loadSavedInputs(path);
    EXPECT_TRUE(again.onlyStandard);
    EXPECT_FALSE(again.avoidUnfortunate);
    EXPECT_TRUE(again.varyTones);
    ASSERT_TRUE(saveSavedInputs(path, big).ok());

    // an unwritable folder: the save fails and the earlier file stays intact
    chmod((dir + "/nuvelo").c_str(), 0500);
    SavedInputs other = big;
    other.records.clear();
    bool enforced = geteuid() != 0;  // root writes anyway
    if (enforced) {
        EXPECT_FALSE(saveSavedInputs(path, other).ok());
    }
    chmod((dir + "/nuvelo").c_str(), 0700);
    if (enforced) {
        EXPECT_EQ(loadSavedInputs(path).records.size(), 800u);
    }
    std::filesystem::remove_all(dir);
}
