#include "settings/birth_moment.h"

#include <algorithm>
#include <ctime>

#include "text/gbk.h"

namespace nuvelo::settings {
namespace {

bool within(int value, DateListRange range) {
    return value >= range.first && value <= range.last;
}

int clamp(int value, DateListRange range) {
    return std::clamp(value, range.first, range.last);
}

}  // namespace

bool isListed(const BirthMoment& m) {
    return within(m.year, kYearList) && within(m.month, kMonthList) && within(m.day, kDayList) &&
           within(m.hour, kHourList) && within(m.minute, kMinuteList);
}

BirthMoment clampedToLists(const BirthMoment& m) {
    return {clamp(m.year, kYearList), clamp(m.month, kMonthList), clamp(m.day, kDayList), clamp(m.hour, kHourList),
            clamp(m.minute, kMinuteList)};
}

BirthMoment localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

BirthMoment startMoment(const std::optional<BirthMoment>& saved, const BirthMoment& now) {
    return saved && isListed(*saved) ? *saved : clampedToLists(now);
}

std::optional<BirthMoment> birthMomentFromKeys(const std::string& year, const std::string& month,
                                               const std::string& day, const std::string& hour,
                                               const std::string& minute) {
    const std::optional<int> parts[5] = {text::readWholeNumber(year), text::readWholeNumber(month),
                                         text::readWholeNumber(day), text::readWholeNumber(hour),
                                         text::readWholeNumber(minute)};
    for (const std::optional<int>& part : parts)
        if (!part) return std::nullopt;
    const BirthMoment moment{*parts[0], *parts[1], *parts[2], *parts[3], *parts[4]};
    if (!isListed(moment)) return std::nullopt;
    return moment;
}

}  // namespace nuvelo::settings
