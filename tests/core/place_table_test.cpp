// NV_Place of the built reference database: every province, the
// prefecture-level places with centre points where the cities really are,
// names that find one place each.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "birthchart/birthplaces.h"
#include "refdata/name_db.h"

using namespace nuvelo;
using birthchart::Place;

class PlaceTable : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(NUVELO_TEST_DB)) GTEST_SKIP() << "no built database at " << NUVELO_TEST_DB;
        ASSERT_TRUE(db_.openFile(NUVELO_TEST_DB));
        places_ = birthchart::loadPlaces(db_);
    }
    refdata::NameDb db_;
    std::vector<Place> places_;
};

TEST_F(PlaceTable, EveryProvinceAndItsPlaces) {
    const auto provinces = birthchart::provincesOf(places_);
    ASSERT_EQ(provinces.size(), 34u);
    EXPECT_EQ(provinces.front(), "北京");
    EXPECT_EQ(std::set<std::string>(provinces.begin(), provinces.end()).size(), 34u);  // each in one run
    std::map<std::string, int> count;
    for (const Place& p : places_) ++count[p.province];
    // The municipalities are one place each; a province has its prefectures.
    for (const char* one : {"北京", "天津", "上海", "重庆"}) EXPECT_EQ(count[one], 1) << one;
    struct Least {
        const char* province;
        int places;
    } least[] = {{"河北", 11}, {"广东", 21}, {"四川", 21}, {"新疆", 14}, {"内蒙古", 12}, {"西藏", 7}, {"宁夏", 5}};
    for (const Least& l : least) EXPECT_GE(count[l.province], l.places) << l.province;
    EXPECT_GE(places_.size(), 333u);

    std::set<std::string> names;
    for (const Place& p : places_) {
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        if (p.shortName != p.name) {
            EXPECT_TRUE(names.insert(p.shortName).second) << p.shortName;
        }
        EXPECT_GE(p.longitude, 73.0) << p.name;
        EXPECT_LE(p.longitude, 136.0) << p.name;
        EXPECT_GE(p.latitude, 3.0) << p.name;
        EXPECT_LE(p.latitude, 54.0) << p.name;
    }
}

TEST_F(PlaceTable, CentrePointsOfKnownCities) {
    struct Case {
        const char* name;
        const char* fullName;
        const char* province;
        double longitude, latitude;  // the city's centre, to a tenth of a degree
    } cases[] = {
        {"乌鲁木齐", "乌鲁木齐市", "新疆", 87.6, 43.8},    {"北京", "北京市", "北京", 116.4, 39.9},
        {"上海", "上海市", "上海", 121.5, 31.2},           {"拉萨", "拉萨市", "西藏", 91.1, 29.7},
        {"哈尔滨", "哈尔滨市", "黑龙江", 126.6, 45.8},     {"三亚", "三亚市", "海南", 109.5, 18.2},
        {"喀什", "喀什地区", "新疆", 76.0, 39.5},          {"昌吉", "昌吉回族自治州", "新疆", 87.3, 44.0},
        {"锡林郭勒", "锡林郭勒盟", "内蒙古", 116.1, 43.9}, {"延边", "延边朝鲜族自治州", "吉林", 129.5, 42.9},
    };
    for (const Case& c : cases) {
        const Place* p = birthchart::findPlace(places_, c.name);
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_EQ(p->name, c.fullName);
        EXPECT_EQ(p->province, c.province) << c.name;
        EXPECT_NEAR(p->longitude, c.longitude, 0.1) << c.name;
        EXPECT_NEAR(p->latitude, c.latitude, 0.1) << c.name;
        EXPECT_EQ(birthchart::findPlace(places_, c.fullName), p) << c.fullName;
    }
}
