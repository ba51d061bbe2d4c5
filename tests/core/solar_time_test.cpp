// True solar time: the equation of time, the corrected moment, and charts
// whose corrected time crosses midnight or a solar term.
//
// The expected moments were worked by hand from the formula of solar_time.h:
// the longitude term (L - 120) x 4 min, Smart's series E at the moment (T in
// Julian centuries from J2000.0, UT = Beijing time - 8 h), their sum rounded
// to the second.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "birthchart/birth_chart.h"
#include "birthchart/birthplaces.h"
#include "birthchart/civil_days.h"
#include "birthchart/pillar_readings.h"
#include "birthchart/solar_time.h"
#include "text/gbk.h"

using namespace nuvelo::birthchart;

namespace {

std::string momentText(const BirthMoment& m) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", m.year, m.month, m.day, m.hour, m.minute, m.second);
    return buf;
}

// Longitudes (degrees east) of the centre points NV_Place holds.
constexpr double kUrumqi = 87.617733, kHarbin = 126.642464, kShanghai = 121.472644, kJiamusi = 130.361634,
                 kLhasa = 91.132212, kGuangzhou = 113.280637, kKashgar = 75.989138;

}  // namespace

TEST(SolarTime, EquationOfTimeFollowsTheSeries) {
    struct Case {
        BirthMoment standard;
        double minutes;     // expected E
        double tolerance;   // seconds
        const char* where;  // source of the expected value
    } cases[] = {
        // Worked by hand (T, then L0, M, e, y and the five terms).
        {{2024, 6, 1, 10, 30, 0}, 2.1217, 0.5, "T 0.244150696"},
        {{2024, 2, 4, 17, 0, 0}, -13.8565, 0.5, "T 0.240927447"},
        {{2024, 1, 1, 0, 30, 0}, -2.9437, 0.5, "T 0.239977755"},
        {{2024, 11, 3, 22, 45, 0}, 16.4849, 0.5, "T 0.248408339"},
        {{1990, 7, 15, 12, 0, 0}, -5.8684, 0.5, "T -0.094656628"},
        // Meeus, Astronomical Algorithms, example 28.a (the full theory):
        // 1992-10-13 0h dynamical time, E = 13m42.7s; within the series' bound.
        {{1992, 10, 13, 8, 0, 0}, 13.0 + 42.7 / 60, 5.0, "Meeus 28.a"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(equationOfTimeMinutes(c.standard) * 60, c.minutes * 60, c.tolerance) << c.where;
}

TEST(SolarTime, CorrectedMomentsWorkedByHand) {
    struct Case {
        const char* city;
        double longitude;
        BirthMoment standard;
        long correction;  // seconds: longitude term + E
        const char* trueSolar;
    } cases[] = {
        // -129.5291 min + 2.1217 min = -7644 s
        {"乌鲁木齐", kUrumqi, {2024, 6, 1, 10, 30, 0}, -7644, "2024-06-01 08:22:36"},
        // -129.5291 - 13.8565 = -8603 s
        {"乌鲁木齐", kUrumqi, {2024, 2, 4, 17, 0, 0}, -8603, "2024-02-04 14:36:37"},
        // 26.5699 - 13.8537 = 763 s
        {"哈尔滨", kHarbin, {2024, 2, 4, 16, 20, 0}, 763, "2024-02-04 16:32:43"},
        // -115.4712 - 5.8684 = -7280 s
        {"拉萨", kLhasa, {1990, 7, 15, 12, 0, 0}, -7280, "1990-07-15 09:58:40"},
        // -26.8775 - 7.2382 = -2047 s
        {"广州", kGuangzhou, {2000, 3, 21, 6, 0, 0}, -2047, "2000-03-21 05:25:53"},
        // Across midnight, back into the old year: -129.5291 - 2.9437 = -7948 s
        {"乌鲁木齐", kUrumqi, {2024, 1, 1, 0, 30, 0}, -7948, "2023-12-31 22:17:32"},
        // Across midnight, on into the new year: 41.4465 - 3.2890 = 2289 s
        {"佳木斯", kJiamusi, {2024, 12, 31, 23, 55, 0}, 2289, "2025-01-01 00:33:09"},
        // Past 23:00: 5.8906 + 16.4849 = 1343 s
        {"上海", kShanghai, {2024, 11, 3, 22, 45, 0}, 1343, "2024-11-03 23:07:23"},
        // On the meridian only E remains.
        {"东经120度", 120.0, {2024, 11, 3, 22, 45, 0}, 989, "2024-11-03 23:01:29"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(solarCorrectionSeconds(c.standard, c.longitude), c.correction) << c.city;
        EXPECT_EQ(momentText(trueSolarMoment(c.standard, c.longitude)), c.trueSolar) << c.city;
    }
}

TEST(SolarTime, ChartsFollowTheTrueSolarTime) {
    struct Case {
        const char* place;
        double longitude;
        const char *year, *month, *day, *hour, *minute;
        const char* trueSolarLine;
        const char* standardPillars;  // the same clock time cast by China standard time
        const char* solarPillars;
    } cases[] = {
        // 10:30 in Urumqi is 08:22 by the sun: 辰, not 巳.
        {"乌鲁木齐市", kUrumqi, "2024", "6", "1", "10", "30", "真太阳时：2024年6月1日8时22分（乌鲁木齐市，东经87.62°）",
         "甲辰年  己巳月  丙申日  癸巳时", "甲辰年  己巳月  丙申日  壬辰时"},
        // 立春 2024 fell at 16:27 Beijing time. 17:00 in Urumqi is 14:36 by the
        // sun, still before it: the old year and the 丑 month.
        {"乌鲁木齐市", kUrumqi, "2024", "2", "4", "17", "0", "真太阳时：2024年2月4日14时36分（乌鲁木齐市，东经87.62°）",
         "甲辰年  丙寅月  戊戌日  辛酉时", "癸卯年  乙丑月  戊戌日  己未时"},
        // 16:20 in Harbin is 16:32 by the sun, already after it.
        {"哈尔滨市", kHarbin, "2024", "2", "4", "16", "20", "真太阳时：2024年2月4日16时32分（哈尔滨市，东经126.64°）",
         "癸卯年  乙丑月  戊戌日  庚申时", "甲辰年  丙寅月  戊戌日  庚申时"},
        // 01:00 in Kashgar is 21:50 of the day before by the sun: back over
        // midnight and over 立春 (00:13): year, month, day and hour all move.
        {"喀什地区", kKashgar, "2013", "2", "4", "1", "0", "真太阳时：2013年2月3日21时50分（喀什地区，东经75.99°）",
         "癸巳年  甲寅月  辛丑日  己丑时", "壬辰年  癸丑月  庚子日  丁亥时"},
        // Back over midnight into 2023.
        {"乌鲁木齐市", kUrumqi, "2024", "1", "1", "0", "30",
         "真太阳时：2023年12月31日22时17分（乌鲁木齐市，东经87.62°）", "癸卯年  甲子月  甲子日  甲子时",
         "癸卯年  甲子月  癸亥日  癸亥时"},
        // Past 23:00 by the sun: the next day's pillar and the 子 hour.
        {"上海市", kShanghai, "2024", "11", "3", "22", "45", "真太阳时：2024年11月3日23时7分（上海市，东经121.47°）",
         "甲辰年  甲戌月  辛未日  己亥时", "甲辰年  甲戌月  壬申日  庚子时"},
        // On into 2025 by the sun; the 23:00 rule had already moved the day.
        {"", kJiamusi, "2024", "12", "31", "23", "55", "真太阳时：2025年1月1日0时33分（东经130.36°）",
         "甲辰年  丙子月  庚午日  丙子时", "甲辰年  丙子月  庚午日  丙子时"},
    };
    auto pillarsLine = [](const BirthChart& chart) {
        for (const std::string& line : nuvelo::text::splitText(chart.text, "\r\n"))
            if (line.rfind("八字四柱：", 0) == 0) return line.substr(std::string("八字四柱：").size());
        return std::string();
    };
    for (const Case& c : cases) {
        const BirthChart standard = buildBirthChart(ChartRequest{c.year, c.month, c.day, c.hour, c.minute, {}});
        const BirthChart solar =
            buildBirthChart(ChartRequest{c.year, c.month, c.day, c.hour, c.minute, ChartPlace{c.place, c.longitude}});
        EXPECT_EQ(pillarsLine(standard), c.standardPillars) << c.year << c.month << c.day << c.hour;
        EXPECT_EQ(pillarsLine(solar), c.solarPillars) << c.year << c.month << c.day << c.hour;
        const auto lines = nuvelo::text::splitText(solar.text, "\r\n\r\n");
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[0], std::string("公历日期：") + c.year + "年" + c.month + "月" + c.day + "日" + c.hour + "时" +
                                c.minute + "分（北京时间）");
        EXPECT_EQ(lines[1], c.trueSolarLine);
        ASSERT_TRUE(solar.trueSolar.has_value());
        EXPECT_TRUE(standard.castMoment.has_value());
        EXPECT_FALSE(standard.trueSolar.has_value());
    }
}

TEST(SolarTime, ChartWithoutAPlaceKeepsTheStandardTime) {
    // The hour alone: the text of every earlier version.
    EXPECT_EQ(buildBirthChart(ChartRequest{"2020", "5", "23", "12", "", {}}).text,
              buildBirthChart("2020", "5", "23", "12").text);
    // A minute counts where a solar term falls within the hour: 立春 2013 at 00:13.
    const auto before = buildBirthChart(ChartRequest{"2013", "2", "4", "0", "10", {}});
    const auto after = buildBirthChart(ChartRequest{"2013", "2", "4", "0", "20", {}});
    EXPECT_NE(before.text.find("公历日期：2013年2月4日0时10分\r\n"), std::string::npos);
    EXPECT_NE(before.text.find("八字四柱：壬辰年  癸丑月"), std::string::npos);
    EXPECT_NE(after.text.find("八字四柱：癸巳年  甲寅月"), std::string::npos);
}

TEST(SolarTime, CorrectionBeyondTheTablesIsOutOfRange) {
    // 1901-02-19 00:30 in Urumqi is 1901-02-18 by the sun, before the tables.
    const BirthChart chart =
        buildBirthChart(ChartRequest{"1901", "2", "19", "0", "30", ChartPlace{"乌鲁木齐市", kUrumqi}});
    EXPECT_FALSE(chart.castMoment.has_value());
    EXPECT_NE(chart.text.find("该日期超出可排八字的范围"), std::string::npos);
    EXPECT_EQ(chart.elementPairs, "");
}

TEST(CivilDays, MovesAcrossDaysMonthsAndYears) {
    struct Case {
        BirthMoment from;
        long seconds;
        const char* to;
    } cases[] = {
        {{2024, 2, 28, 23, 59, 30}, 60, "2024-02-29 00:00:30"},  // leap day
        {{2023, 2, 28, 23, 59, 30}, 60, "2023-03-01 00:00:30"},
        {{2000, 3, 1, 0, 0, 0}, -1, "2000-02-29 23:59:59"},  // a 400-year leap year
        {{1901, 1, 1, 0, 0, 0}, -1, "1900-12-31 23:59:59"},
        {{2048, 12, 31, 22, 0, 0}, 3 * 3600, "2049-01-01 01:00:00"},
        {{2024, 6, 1, 10, 30, 0}, 0, "2024-06-01 10:30:00"},
        {{2024, 6, 1, 10, 30, 0}, -40L * 86400, "2024-04-22 10:30:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(momentText(movedBy(c.from, c.seconds)), c.to) << c.to;
    for (long days = daysFromCivil(1899, 1, 1); days <= daysFromCivil(2051, 1, 1); ++days) {
        const CivilDate d = civilFromDays(days);
        ASSERT_EQ(daysFromCivil(d.year, d.month, d.day), days);
        ASSERT_TRUE(isRealDate(d.year, d.month, d.day));
    }
}

TEST(Birthplaces, FindsFullAndShortNamesAndReadsTypedLongitudes) {
    const std::vector<Place> places = {{"新疆", "乌鲁木齐市", "乌鲁木齐", kUrumqi, 43.79},
                                       {"新疆", "昌吉回族自治州", "昌吉", 87.30, 44.01},
                                       {"吉林", "吉林市", "吉林", 126.55, 43.84},
                                       {"北京", "北京市", "北京", 116.41, 39.90}};
    EXPECT_EQ(provincesOf(places), (std::vector<std::string>{"新疆", "吉林", "北京"}));
    struct Lookup {
        const char* name;
        const char* found;  // full name, "" for none
    } lookups[] = {{"乌鲁木齐", "乌鲁木齐市"},
                   {"乌鲁木齐市", "乌鲁木齐市"},
                   {"昌吉", "昌吉回族自治州"},
                   {"吉林", "吉林市"},
                   {"新疆", ""},
                   {"乌鲁", ""},
                   {"", ""}};
    for (const Lookup& l : lookups) {
        const Place* p = findPlace(places, l.name);
        EXPECT_EQ(p ? p->name : std::string(), l.found) << l.name;
    }

    struct Typed {
        const char* text;
        double value;
        bool ok;
    } typed[] = {{"87.6", 87.6, true}, {" 120 ", 120, true}, {"-73.95", -73.95, true}, {"+180", 180, true},
                 {"180.5", 0, false},  {"", 0, false},       {"  ", 0, false},         {"87.6E", 0, false},
                 {"8 7", 0, false},    {"1.2.3", 0, false},  {"-", 0, false},          {".", 0, false},
                 {"０87", 0, false}};
    for (const Typed& t : typed) {
        const auto got = parseLongitude(t.text);
        EXPECT_EQ(got.has_value(), t.ok) << t.text;
        if (got && t.ok) {
            EXPECT_DOUBLE_EQ(*got, t.value) << t.text;
        }
    }
}

TEST(PillarReadings, ElementCountsOfAChart) {
    struct Case {
        const char* elements;
        std::array<int, 5> counts;  // 金 木 水 火 土
    } cases[] = {
        {"金,水,金,火,火,木,木,火,", {2, 2, 1, 3, 0}},
        {"水,火,木,木,金,土,土,土,", {1, 2, 1, 1, 3}},
        {"", {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(elementCountsOf(c.elements), c.counts) << c.elements;
}
