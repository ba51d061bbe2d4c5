#include "birthchart/solar_time.h"

#include <cmath>

#include "birthchart/civil_days.h"

namespace nuvelo::birthchart {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadian = kPi / 180.0;
constexpr double kJ2000 = 2451545.0;      // Julian day of 2000-01-01 12:00 UT
constexpr double kUnixEpoch = 2440587.5;  // Julian day of 1970-01-01 00:00 UT
constexpr double kZoneHours = 8.0;        // China standard time is UT + 8

// Julian centuries from J2000.0 of a moment of China standard time. The
// series is taken at universal time; the 1 to 70 s between UT and
// dynamical time move E by less than 0.03 s.
double centuriesSinceJ2000(const BirthMoment& m) {
    const double dayFraction = (m.hour - kZoneHours + m.minute / 60.0 + m.second / 3600.0) / 24.0;
    const double julianDay = kUnixEpoch + static_cast<double>(daysFromCivil(m.year, m.month, m.day)) + dayFraction;
    return (julianDay - kJ2000) / 36525.0;
}

}  // namespace

double equationOfTimeMinutes(const BirthMoment& standard) {
    const double t = centuriesSinceJ2000(standard);
    const double meanLongitude = (280.46646 + 36000.76983 * t + 0.0003032 * t * t) * kRadian;
    const double meanAnomaly = (357.52911 + 35999.05029 * t - 0.0001537 * t * t) * kRadian;
    const double e = 0.016708634 - 0.000042037 * t - 0.0000001267 * t * t;
    const double obliquity = (23.4392911 - 0.0130042 * t) * kRadian;
    const double y = std::pow(std::tan(obliquity / 2.0), 2);
    const double radians = y * std::sin(2 * meanLongitude) - 2 * e * std::sin(meanAnomaly) +
                           4 * e * y * std::sin(meanAnomaly) * std::cos(2 * meanLongitude) -
                           0.5 * y * y * std::sin(4 * meanLongitude) - 1.25 * e * e * std::sin(2 * meanAnomaly);
    return radians / kRadian * 4.0;  // one degree of the sun's hour angle is four minutes
}

long solarCorrectionSeconds(const BirthMoment& standard, double longitude) {
    const double minutes = (longitude - kStandardMeridian) * 4.0 + equationOfTimeMinutes(standard);
    return std::lround(minutes * 60.0);
}

BirthMoment trueSolarMoment(const BirthMoment& standard, double longitude) {
    return movedBy(standard, solarCorrectionSeconds(standard, longitude));
}

}  // namespace nuvelo::birthchart
