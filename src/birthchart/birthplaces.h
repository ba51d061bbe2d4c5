// Birthplaces for true solar time: the places of NV_Place (every
// prefecture-level division by province, the municipalities as one place
// each) and the longitude a user types for a place not listed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "refdata/name_db.h"

namespace nuvelo::birthchart {

struct Place {
    std::string province;   // short name: 北京, 新疆, 内蒙古 (GBK)
    std::string name;       // full name: 乌鲁木齐市 (GBK)
    std::string shortName;  // without the administrative word: 乌鲁木齐 (GBK)
    double longitude = 0;   // degrees east
    double latitude = 0;    // degrees north
};

// Every place of NV_Place in table order (provinces in code order); empty
// when the table is missing or empty.
std::vector<Place> loadPlaces(refdata::NameDb& db);

// The provinces of `places` in order of first appearance.
std::vector<std::string> provincesOf(const std::vector<Place>& places);

// The place whose full or short name is `name` (GBK); null when none is.
const Place* findPlace(const std::vector<Place>& places, const std::string& name);

// A typed longitude: a decimal number of degrees, east positive, optionally
// signed, from -180 to 180 ("87.6", "-73.95", "120"); spaces around it are
// allowed. Nothing for any other text.
std::optional<double> parseLongitude(const std::string& text);

}  // namespace nuvelo::birthchart
