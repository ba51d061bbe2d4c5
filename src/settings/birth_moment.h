// The baby's birth date and time as page 0 takes it: year, month, day, hour
// and minute, each one entry of its drop-down list.
//
// The lists hold the years 1970..2030, months 1..12, days 1..31 (whatever the
// month), hours 0..23 and minutes 0..59. The settings file keeps the moment
// under five keys of section 设置; a file without them (or with a value
// outside its list) starts from the current local date and time.
#pragma once

#include <optional>
#include <string>

namespace nuvelo::settings {

struct BirthMoment {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    bool operator==(const BirthMoment&) const = default;
};

// The entries of one date list, first..last.
struct DateListRange {
    int first;
    int last;
};
inline constexpr DateListRange kYearList{1970, 2030};
inline constexpr DateListRange kMonthList{1, 12};
inline constexpr DateListRange kDayList{1, 31};
inline constexpr DateListRange kHourList{0, 23};
inline constexpr DateListRange kMinuteList{0, 59};

// True when every part is an entry of its list.
bool isListed(const BirthMoment& moment);
// Each part moved into its list (a year before 1970 becomes 1970, and so on).
BirthMoment clampedToLists(const BirthMoment& moment);

// The current local date and time from the system clock.
BirthMoment localNow();

// The moment page 0 starts with: the saved one when it is listed, else `now`
// brought into the lists.
BirthMoment startMoment(const std::optional<BirthMoment>& saved, const BirthMoment& now);

// The five values under the keys 出生年, 出生月, 出生日, 出生时 and 出生分:
// all five must be whole decimal numbers within their lists, else none.
std::optional<BirthMoment> birthMomentFromKeys(const std::string& year, const std::string& month,
                                               const std::string& day, const std::string& hour,
                                               const std::string& minute);

}  // namespace nuvelo::settings
