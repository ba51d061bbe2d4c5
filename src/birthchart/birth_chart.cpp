#include "birthchart/birth_chart.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "birthchart/pillar_readings.h"
#include "birthchart/solar_time.h"
#include "text/gbk.h"

namespace nuvelo::birthchart {

namespace {

// A list entry's text as a number: one to four decimal digits, else -1.
int entryNumber(const std::string& entry) {
    if (entry.empty() || entry.size() > 4) return -1;
    int value = 0;
    for (unsigned char c : entry) {
        if (!std::isdigit(c)) return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

constexpr const char* kBreak = "\r\n\r\n";
constexpr const char* kOutOfRange = "该日期超出可排八字的范围（1901年2月19日至2048年12月31日）。";

std::string momentText(const BirthMoment& m) {
    return text::fromNumber(m.year) + "年" + text::fromNumber(m.month) + "月" + text::fromNumber(m.day) + "日" +
           text::fromNumber(m.hour) + "时" + text::fromNumber(m.minute) + "分";
}

// "（乌鲁木齐市，东经87.62°）", "（东经87.62°）" for a typed longitude.
std::string placeText(const ChartPlace& place) {
    char degrees[16];
    std::snprintf(degrees, sizeof degrees, "%.2f", std::fabs(place.longitude));
    const std::string side = place.longitude < 0 ? "西经" : "东经";
    return "（" + (place.name.empty() ? "" : place.name + "，") + side + degrees + "°）";
}

}  // namespace

BirthChart buildBirthChart(const ChartRequest& request) {
    const bool withMinute = !request.minute.empty() || request.place;
    BirthChart chart;
    chart.text = "公历日期：" + request.year + "年" + request.month + "月" + request.day + "日" + request.hour + "时" +
                 (withMinute ? (request.minute.empty() ? "0" : request.minute) + "分" : "") +
                 (request.place ? "（北京时间）" : "") + kBreak;

    const int minute = request.minute.empty() ? 0 : entryNumber(request.minute);
    const BirthMoment standard{entryNumber(request.year),
                               entryNumber(request.month),
                               entryNumber(request.day),
                               entryNumber(request.hour),
                               minute,
                               0};
    if (!isSupported(standard)) {
        const bool real = standard.year >= 0 && isRealDate(standard.year, standard.month, standard.day) &&
                          standard.hour >= 0 && standard.hour <= 23 && minute >= 0 && minute <= 59;
        chart.text += real ? kOutOfRange : "该日期不存在，请重新选择出生日期。";
        return chart;
    }

    BirthMoment moment = standard;
    if (request.place) {
        moment = trueSolarMoment(standard, request.place->longitude);
        chart.trueSolar = moment;
        chart.text += "真太阳时：" + momentText(moment) + placeText(*request.place) + kBreak;
        // The correction may carry a moment at either end of the tables out of them.
        if (!isSupported(moment)) {
            chart.text += kOutOfRange;
            return chart;
        }
    }
    chart.castMoment = moment;

    const FourPillars p = fourPillarsOf(moment);
    const SexagenaryIndex pillars[] = {p.year, p.month, p.day, p.hour};
    std::string nayin;
    for (SexagenaryIndex index : pillars) {
        chart.elementPairs += elementPairOf(index);
        nayin += (nayin.empty() ? "" : "  ") + nayinOf(index);
    }
    chart.missing = missingElementsOf(chart.elementPairs);

    const std::string hourName = cycleName(p.hour);
    chart.text += "农历日期：" + formatLunarDate(moment, "%Y年    %M  %D日  ") + hourName + "时" + kBreak;
    chart.text += "八字四柱：" + cycleName(p.year) + "年  " + cycleName(p.month) + "月  " + cycleName(p.day) + "日  " +
                  hourName + "时" + kBreak;
    chart.text += "八字五行：" + chart.elementPairs + " ( " + missingElementsText(chart.missing) + " ) " + kBreak;
    chart.text += "五行纳音：" + nayin + kBreak;
    chart.text += zodiacAdviceOf(branchOf(p.year));
    return chart;
}

BirthChart buildBirthChart(const std::string& year, const std::string& month, const std::string& day,
                           const std::string& hour) {
    return buildBirthChart(ChartRequest{year, month, day, hour, {}, std::nullopt});
}

std::string namingDateText(const ChartRequest& request) {
    std::string text =
        request.year + "年" + request.month + "月" + request.day + "日" + request.hour + "时" + request.minute + "分";
    if (request.place && !request.place->name.empty()) text += "  " + request.place->name;
    return text;
}

}  // namespace nuvelo::birthchart
