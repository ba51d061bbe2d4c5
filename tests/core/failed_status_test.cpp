// Failures that must reach the caller: writers that cannot write, and
// lookups in a database whose tables are broken (a failed statement must not
// read as "no such row").
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "export/file_write.h"
#include "fileio/atomic_write.h"
#include "fixtures/fixture_db.h"
#include "generation/candidate_pools.h"
#include "generation/collecting_host.h"
#include "generation/generation_run.h"
#include "numerology/luck.h"
#include "numerology/run_char_table.h"
#include "report/page_file.h"
#include "settings/ini_file.h"
#include "settings/name_records.h"
#include "text/gbk.h"

using namespace nuvelo;
namespace fs = std::filesystem;

TEST(FailedStatus, WritersThatCannotWriteNameTheFile) {
    fixtures::FixtureDb fixture;
    const fs::path dir = fs::path(fixture.dir()) / "pages";
    fs::create_directories(dir);
    // The settings writers create a missing folder, so theirs is blocked by a file.
    std::ofstream(dir / "blocker") << "x";
    settings::IniFile ini;
    ini.setValue("设置", "姓氏", "张");

    struct Case {
        const char* what;
        fs::path path;
        const char* says;
        std::function<Status(const std::string&)> write;
    } cases[] = {
        {"replaceFile", dir / "missing" / "a.txt", "无法写入文件：",
         [](const std::string& p) { return fileio::replaceFile(p, "abc"); }},
        {"export", dir / "missing" / "NameList.txt", "无法写入文件：",
         [](const std::string& p) { return exporting::writeFileReplacing(p, "abc"); }},
        {"page", dir / "missing" / "temp.html", "无法写入页面文件：",
         [](const std::string& p) { return report::writePageFile(p, "abc"); }},
        {"ini", dir / "blocker" / "Config.ini", "无法写入文件：", [&](const std::string& p) { return ini.save(p); }},
        {"settings", dir / "blocker" / "Config.ini", "无法写入文件：",
         [](const std::string& p) { return settings::saveSavedInputs(p, {}); }},
        {"empty path", fs::path(), "无法写入文件：",
         [](const std::string& p) { return fileio::replaceFile(p, "abc"); }},
    };
    for (const Case& c : cases) {
        const Status s = c.write(c.path.string());
        EXPECT_TRUE(s.failed()) << c.what;
        EXPECT_FALSE(s.ok()) << c.what;
        EXPECT_EQ(s.message().rfind(c.says, 0), 0u) << c.what << ": " << text::toUtf8(s.message());
        EXPECT_NE(s.message().find(text::toGbk(c.path.filename().string())), std::string::npos) << c.what;
    }
    // nothing half-written beside the files that could not be written
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    const Status written = exporting::writeFileReplacing((dir / "a.txt").string(), "abc");
    EXPECT_TRUE(written.ok());
    EXPECT_EQ(written.message(), "");
}

namespace {

// A loaded fixture with 张 and every luck word; `broken` is dropped after the
// load, as if the database had lost a table.
struct BrokenDb {
    fixtures::FixtureDb fixture;
    refdata::NameDb db;
    explicit BrokenDb(const char* broken) {
        fixture.addChar({"张", 7, 11, "火", "張", "zhāng"});
        fixture.addAllLuck("吉");
        EXPECT_TRUE(fixture.load(db));
        if (*broken) {
            EXPECT_TRUE(db.exec(std::string("drop table ") + broken).ok());
        }
    }
};

}  // namespace

TEST(FailedStatus, CharacterLookupsTellABrokenTableFromAMissingCharacter) {
    BrokenDb whole("");
    numerology::CharFacts facts;
    EXPECT_TRUE(numerology::lookupFacts(whole.db, "张", facts).ok());
    EXPECT_EQ(facts.kangxi, 11);
    EXPECT_TRUE(numerology::lookupFacts(whole.db, "李", facts).ok());  // no row: not a failure
    EXPECT_EQ(facts.character, "李");
    EXPECT_FALSE(facts.usable());

    BrokenDb broken("NV_CNWord");
    const Status failed = numerology::lookupFacts(broken.db, "张", facts);
    EXPECT_TRUE(failed.failed());
    EXPECT_NE(failed.message().find("NV_CNWord"), std::string::npos) << failed.message();
    EXPECT_EQ(facts.character, "张");
    EXPECT_EQ(facts.kangxi, 0);

    // the run's table keeps the first failure and still gives every entry
    numerology::RunCharTable table;
    EXPECT_EQ(table.addLookedUp(whole.db, "张"), 0);
    EXPECT_TRUE(table.status().ok());
    EXPECT_EQ(table.addLookedUp(broken.db, "李"), 1);
    EXPECT_EQ(table.addLookedUp(broken.db, "王"), 2);
    EXPECT_EQ(table.status().message(), failed.message());
    table.clear();
    EXPECT_TRUE(table.status().ok());
}

TEST(FailedStatus, LuckLookupsReportABrokenTable) {
    struct Case {
        const char* broken;
        bool numberFails, talentsFail;
    } cases[] = {
        {"", false, false},
        {"NV_八一灵动数", true, false},
        {"NV_三才配置", false, true},
    };
    for (const Case& c : cases) {
        BrokenDb f(c.broken);
        numerology::LuckTable luck(f.db);
        EXPECT_EQ(luck.luckOfNumber(99).empty(), true) << c.broken;  // no row is no failure
        EXPECT_EQ(luck.luckOfNumber(5), c.numberFails ? "" : "吉") << c.broken;
        EXPECT_EQ(luck.luckOfTalents("木火土"), c.talentsFail ? "" : "吉") << c.broken;
        EXPECT_EQ(luck.status().failed(), c.numberFails || c.talentsFail) << c.broken;
        if (*c.broken) {
            EXPECT_NE(luck.status().message().find(c.broken), std::string::npos) << c.broken;
        }
    }
}

TEST(FailedStatus, ARunOnABrokenDatabaseSaysSoInsteadOfListingNothing) {
    struct Case {
        const char* broken;
        generation::Mode mode;
        generation::ListId list;
    } cases[] = {
        {"NV_CNWord", generation::Mode::HighScore, generation::ListId::HighScore},
        {"NV_CNWord", generation::Mode::Super, generation::ListId::Super},
        {"NV_CNWord", generation::Mode::Nickname, generation::ListId::Nickname},
        {"NV_八一灵动数", generation::Mode::HighScore, generation::ListId::HighScore},
        {"NV_三才配置", generation::Mode::Nickname, generation::ListId::Nickname},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text::toUtf8(c.broken));
        fixtures::FixtureDb fixture;
        fixture.addAllLuck("吉");
        std::set<std::string> seen;
        for (const std::string& ch : text::splitChars(generation::nicknamePool() + "张"))
            if (seen.insert(ch).second) fixture.addChar({ch, 10, 10, "木", "", ""});
        refdata::NameDb db;
        ASSERT_TRUE(fixture.load(db));
        ASSERT_TRUE(db.exec(std::string("drop table ") + c.broken).ok());

        generation::RunInputs in;
        in.mode = c.mode;
        in.surname = "张";
        in.nameLength = 2;
        in.sex = "男";
        in.seed = 42;
        generation::SharedRunInputs shared;
        shared.set(in);
        generation::CollectingHost host;
        generation::generationRun(shared, db, host, nullptr);
        const std::vector<std::string> messages = host.messages();
        ASSERT_FALSE(messages.empty());
        EXPECT_NE(messages.back().find(c.broken), std::string::npos) << text::toUtf8(messages.back());
    }
}
