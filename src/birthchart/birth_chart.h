// The birth-chart page text: Gregorian and lunar dates, the four pillars,
// their five elements with the missing ones, the nayin and the zodiac advice.
//
// Cast by China standard time, the chart takes the hour alone (the minute
// when one is given); with a birthplace it is cast by the true solar time
// there (solar_time.h), and the text shows both times.
#pragma once

#include <optional>
#include <string>

#include "birthchart/chinese_calendar.h"

namespace nuvelo::birthchart {

struct ChartPlace {
    std::string name;      // GBK; "" for a longitude typed without a place
    double longitude = 0;  // degrees, east positive
};

// GBK texts of the selected list entries, e.g. "2013","1","1","0","30".
struct ChartRequest {
    std::string year, month, day, hour;
    std::string minute;               // "" = the hour alone
    std::optional<ChartPlace> place;  // with a place: true solar time
};

struct BirthChart {
    std::string text;          // GBK
    std::string elementPairs;  // GBK
    std::string missing;       // GBK
    // The moment the pillars are cast for, when the date could be cast.
    std::optional<BirthMoment> castMoment;
    // The true solar moment, when the chart was cast by one.
    std::optional<BirthMoment> trueSolar;
};

BirthChart buildBirthChart(const ChartRequest& request);

// The moment and place of a request as the chart page names its naming date:
// "2001年5月6日7时0分", then two blanks and the place's name when it has one.
std::string namingDateText(const ChartRequest& request);
// The chart of the hour alone by China standard time.
BirthChart buildBirthChart(const std::string& year, const std::string& month, const std::string& day,
                           const std::string& hour);

}  // namespace nuvelo::birthchart
