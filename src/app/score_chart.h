// The report window's score chart: for each of the six score items (天格,
// 人格, 地格, 总格, 外格, 三才) a bar of the points it can give with the points
// the name earns drawn over it. The numbers come from the core
// (numerology::scoreItemsOf, carried in the report's numbers).
#pragma once

#include <QImage>
#include <array>

#include "numerology/score.h"

class QTextBrowser;

namespace nuvelo::app {

// The chart as an image `width` pixels wide.
QImage scoreChartImage(const std::array<numerology::ScoreItem, 6>& items, int width);

// The resource name of the chart in a page's document.
extern const char* const kScoreChartResource;

// Adds the chart to the end of the page `view` shows, as an image of its
// document, so it prints with the page.
void appendScoreChart(QTextBrowser* view, const std::array<numerology::ScoreItem, 6>& items);

}  // namespace nuvelo::app
