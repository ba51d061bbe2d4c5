// True solar time: the clock time of China standard time (the mean solar
// time of 120 degrees east) turned into the sun's own time at a longitude.
//
//   true solar time = standard time + (longitude - 120 deg) x 4 min + E
//
// E, the equation of time (apparent minus mean solar time), comes from
// Smart's series in the sun's mean longitude L0, mean anomaly M, the orbit's
// eccentricity e and y = tan^2(obliquity / 2):
//
//   E = y sin 2L0 - 2e sin M + 4ey sin M cos 2L0 - y^2/2 sin 4L0 - 5/4 e^2 sin 2M
//
// (radians; x 4 x 180/pi gives minutes), with L0, M, e and the obliquity as
// polynomials in Julian centuries from J2000.0, taken at the birth moment.
// Against the apparent sun computed in full (VSOP87 longitude, nutation and
// aberration) the series stays within 4.1 s over 1901-2048, so E is good to
// 5 seconds; the whole correction is rounded to the second.
#pragma once

#include "birthchart/chinese_calendar.h"

namespace nuvelo::birthchart {

// Longitude of China standard time, degrees east.
constexpr double kStandardMeridian = 120.0;

// Equation of time in minutes at a moment of China standard time: positive
// when the sun runs ahead of the clock (early November, +16.4), negative
// when it lags (mid-February, -14.2).
double equationOfTimeMinutes(const BirthMoment& standard);

// Seconds that true solar time at `longitude` (degrees, east positive) runs
// ahead of China standard time at that moment, rounded to the second.
long solarCorrectionSeconds(const BirthMoment& standard, double longitude);

// The true solar moment of a moment of China standard time at `longitude`;
// the date moves when the correction crosses midnight.
BirthMoment trueSolarMoment(const BirthMoment& standard, double longitude);

}  // namespace nuvelo::birthchart
