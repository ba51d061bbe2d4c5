// Day numbers of the proleptic Gregorian calendar, and moments moved by a
// number of seconds across days, months and years.
#pragma once

#include "birthchart/chinese_calendar.h"

namespace nuvelo::birthchart {

// Days since 1970-01-01 of a date.
long daysFromCivil(int year, int month, int day);

struct CivilDate {
    int year = 0, month = 0, day = 0;
};
// The date `days` days after 1970-01-01.
CivilDate civilFromDays(long days);

// The moment `seconds` later (earlier when negative), its date carried over
// midnight as needed.
BirthMoment movedBy(const BirthMoment& moment, long seconds);

}  // namespace nuvelo::birthchart
