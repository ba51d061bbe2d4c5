#include "app/date_lists.h"

#include <QComboBox>
#include <QStringList>

#include "settings/birth_moment.h"

namespace nuvelo::app {
namespace {

struct DateRange {
    int first;
    int last;
    int selected;  // index selected after filling
};

DateRange rangeOf(DatePart part) {
    using namespace settings;
    switch (part) {
        case DatePart::Year:
            return {kYearList.first, kYearList.last, 2013 - kYearList.first};
        case DatePart::Month:
            return {kMonthList.first, kMonthList.last, 0};
        case DatePart::Day:
            return {kDayList.first, kDayList.last, 0};  // always 31 days, whatever the month
        case DatePart::Hour:
            return {kHourList.first, kHourList.last, 0};
        case DatePart::Minute:
            return {kMinuteList.first, kMinuteList.last, 0};
    }
    return {0, -1, -1};
}

}  // namespace

void selectDateEntry(QComboBox* list, int value) {
    if (!list) return;
    const int index = list->findText(QString::number(value));
    if (index >= 0) list->setCurrentIndex(index);
}

void fillDateList(QComboBox* list, DatePart part) {
    if (!list) return;
    const DateRange range = rangeOf(part);
    QStringList entries;
    for (int value = range.first; value <= range.last; ++value) entries << QString::number(value);
    list->clear();
    list->addItems(entries);
    list->setCurrentIndex(range.selected);
}

}  // namespace nuvelo::app
