#include "birthchart/civil_days.h"

namespace nuvelo::birthchart {

// Both conversions count in 400-year eras of 146097 days starting on 1 March,
// so the leap day is the last day of its year.
long daysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CivilDate civilFromDays(long days) {
    days += 719468;
    const long era = (days >= 0 ? days : days - 146096) / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return CivilDate{static_cast<int>(yoe + era * 400 + (month <= 2)), month, day};
}

BirthMoment movedBy(const BirthMoment& m, long seconds) {
    constexpr long kDay = 86400;
    long total = daysFromCivil(m.year, m.month, m.day) * kDay + m.hour * 3600L + m.minute * 60L + m.second + seconds;
    long days = total / kDay, rest = total % kDay;
    if (rest < 0) {
        rest += kDay;
        --days;
    }
    const CivilDate date = civilFromDays(days);
    return BirthMoment{date.year,
                       date.month,
                       date.day,
                       static_cast<int>(rest / 3600),
                       static_cast<int>(rest / 60 % 60),
                       static_cast<int>(rest % 60)};
}

}  // namespace nuvelo::birthchart
