// The birth moment and the window placement of the settings file: reading
// the keys, the start-up moment, fitting a placement to a screen and the
// round trip through the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "settings/birth_moment.h"
#include "settings/name_records.h"
#include "settings/window_placement.h"

using namespace nuvelo::settings;

namespace {

class SavedWindow : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/nuvelo-window-XXXXXX";
        dir_ = mkdtemp(pattern);
        path_ = (dir_ / "config.dat").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    void write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }

    std::filesystem::path dir_;
    std::string path_;
};

}  // namespace

TEST(BirthMoment, KeysGiveAMomentOnlyWhenAllFiveAreListed) {
    struct Case {
        const char* keys[5];
        std::optional<BirthMoment> moment;
    } cases[] = {
        {{"2013", "2", "4", "23", "59"}, BirthMoment{2013, 2, 4, 23, 59}},
        {{"1970", "1", "1", "0", "0"}, BirthMoment{1970, 1, 1, 0, 0}},
        {{"2030", "12", "31", "0", "0"}, BirthMoment{2030, 12, 31, 0, 0}},
        {{"2013", "2", "31", "0", "0"}, BirthMoment{2013, 2, 31, 0, 0}},  // the day list always has 31
        {{"1969", "1", "1", "0", "0"}, std::nullopt},
        {{"2031", "1", "1", "0", "0"}, std::nullopt},
        {{"2013", "13", "1", "0", "0"}, std::nullopt},
        {{"2013", "0", "1", "0", "0"}, std::nullopt},
        {{"2013", "1", "32", "0", "0"}, std::nullopt},
        {{"2013", "1", "1", "24", "0"}, std::nullopt},
        {{"2013", "1", "1", "0", "60"}, std::nullopt},
        {{"2013", "1", "1", "0", ""}, std::nullopt},
        {{"2013", "1", "1", "-1", "0"}, std::nullopt},
        {{"2013", "1", "1", "0", "5x"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto& k = c.keys;
        EXPECT_EQ(birthMomentFromKeys(k[0], k[1], k[2], k[3], k[4]), c.moment)
            << k[0] << "-" << k[1] << "-" << k[2] << " " << k[3] << ":" << k[4];
    }
}

TEST(BirthMoment, StartsFromTheSavedMomentElseFromNowWithinTheLists) {
    const BirthMoment now{2026, 12, 13, 9, 41};
    const BirthMoment saved{2013, 2, 4, 12, 30};
    EXPECT_EQ(startMoment(saved, now), saved);
    EXPECT_EQ(startMoment(std::nullopt, now), now);
    EXPECT_EQ(startMoment(BirthMoment{1900, 1, 1, 0, 0}, now), now);  // not a list entry
    EXPECT_EQ(startMoment(std::nullopt, BirthMoment{2045, 6, 7, 8, 9}), (BirthMoment{2030, 6, 7, 8, 9}));
    EXPECT_EQ(startMoment(std::nullopt, BirthMoment{1960, 6, 7, 8, 9}), (BirthMoment{1970, 6, 7, 8, 9}));
}

TEST(WindowPlacement, KeysGiveAPlacementOnlyWhenAllFiveAreWholeNumbers) {
    struct Case {
        const char* keys[5];
        std::optional<WindowPlacement> placement;
    } cases[] = {
        {{"50", "60", "729", "513", "0"}, WindowPlacement{{50, 60, 729, 513}, false}},
        {{"-1920", "-8", "1200", "800", "1"}, WindowPlacement{{-1920, -8, 1200, 800}, true}},
        {{"50", "60", "0", "513", "0"}, std::nullopt},
        {{"50", "60", "729", "-5", "0"}, std::nullopt},
        {{"50", "", "729", "513", "0"}, std::nullopt},
        {{"50", "60", "729", "513", ""}, std::nullopt},
        {{"50", "60", "729", "513", "2"}, std::nullopt},
        {{"5o", "60", "729", "513", "0"}, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto& k = c.keys;
        EXPECT_EQ(placementFromKeys(k[0], k[1], k[2], k[3], k[4]), c.placement) << k[0] << "," << k[1];
    }
}

TEST(WindowPlacement, ASavedPlacementIsFittedToTheScreen) {
    const ScreenRect screen{0, 0, 1600, 1000};
    struct Case {
        const char* what;
        ScreenRect saved;
        ScreenRect screen;
        ScreenRect fitted;
    } cases[] = {
        {"fits as it is", {100, 80, 900, 600}, screen, {100, 80, 900, 600}},
        {"below the minimum", {100, 80, 400, 300}, screen, {100, 80, 729, 513}},
        {"larger than the screen", {0, 0, 2400, 1400}, screen, {0, 0, 1600, 1000}},
        {"hanging off the right and bottom", {1200, 900, 900, 600}, screen, {700, 400, 900, 600}},
        {"left of and above the screen", {-500, -40, 900, 600}, screen, {0, 0, 900, 600}},
        {"on a second screen", {1700, 100, 900, 600}, {1600, 0, 1280, 1024}, {1700, 100, 900, 600}},
        {"that screen is gone", {1700, 100, 900, 600}, screen, {700, 100, 900, 600}},
        {"a screen smaller than the minimum", {40, 40, 729, 513}, {0, 0, 640, 480}, {0, 0, 729, 513}},
    };
    for (const Case& c : cases) {
        for (bool maximized : {false, true}) {
            const WindowPlacement fitted = fittedPlacement({c.saved, maximized}, c.screen, 729, 513);
            EXPECT_EQ(fitted.normal, c.fitted) << c.what;
            EXPECT_EQ(fitted.maximized, maximized) << c.what;
        }
    }
}

TEST_F(SavedWindow, BirthMomentAndPlacementRoundTripBesideTheOtherInputs) {
    SavedInputs inputs;
    inputs.surname = "张";
    inputs.birth = BirthMoment{2013, 2, 4, 23, 59};
    inputs.window = WindowPlacement{{-20, 30, 1200, 800}, true};
    ASSERT_TRUE(saveSavedInputs(path_, inputs).ok());
    const SavedInputs back = loadSavedInputs(path_);
    EXPECT_EQ(back.surname, "张");
    EXPECT_EQ(back.birth, inputs.birth);
    EXPECT_EQ(back.window, inputs.window);

    // Saving without them keeps what the file holds.
    SavedInputs without;
    without.surname = "李";
    ASSERT_TRUE(saveSavedInputs(path_, without).ok());
    EXPECT_EQ(loadSavedInputs(path_).birth, inputs.birth);
    EXPECT_EQ(loadSavedInputs(path_).window, inputs.window);
}

TEST_F(SavedWindow, AnOlderFileHasNeitherBirthMomentNorPlacement) {
    write("[设置]\r\n姓氏=张\r\n性别=1\r\n");
    const SavedInputs old = loadSavedInputs(path_);
    EXPECT_EQ(old.surname, "张");
    EXPECT_FALSE(old.birth);
    EXPECT_FALSE(old.window);

    write("[设置]\r\n出生年=2013\r\n出生月=2\r\n出生日=4\r\n出生时=8\r\n[窗口]\r\n左=1\r\n上=2\r\n宽=800\r\n");
    const SavedInputs partial = loadSavedInputs(path_);
    EXPECT_FALSE(partial.birth);
    EXPECT_FALSE(partial.window);
}
