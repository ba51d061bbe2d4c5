#include "app/element_chart.h"

#include <QPainter>
#include <algorithm>

namespace nuvelo::app {

namespace {

struct ElementStyle {
    const char* name;
    QColor colour;
};
// 金 木 水 火 土 in their usual colours.
const ElementStyle kElements[5] = {{"金", QColor(201, 160, 38)},
                                   {"木", QColor(56, 142, 60)},
                                   {"水", QColor(30, 110, 190)},
                                   {"火", QColor(211, 47, 47)},
                                   {"土", QColor(141, 101, 64)}};
constexpr int kCharacters = 8;  // a chart has eight characters

}  // namespace

ElementChart::ElementChart(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("八字五行图"));
    setMinimumSize(sizeHint());
}

QSize ElementChart::sizeHint() const {
    return {180, 200};
}

void ElementChart::setCounts(const std::array<int, 5>& counts, bool cast) {
    counts_ = counts;
    cast_ = cast;
    update();
}

void ElementChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), counts_, cast_);
}

void ElementChart::paint(QPainter& painter, const QRect& area, const std::array<int, 5>& counts, bool cast) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, Qt::white);
    painter.setPen(QColor(160, 160, 160));
    painter.drawRect(area.adjusted(0, 0, -1, -1));

    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left(), area.top() + 4, area.width(), line), Qt::AlignCenter,
                     QStringLiteral("八字五行个数"));

    // Bars stand on a base line above the element names; the scale holds
    // four at least, so one or two characters do not fill the height.
    const int top = area.top() + 8 + 2 * line;
    const int base = area.bottom() - 6 - line;
    const int scale = std::max(4, std::min(kCharacters, *std::max_element(counts.begin(), counts.end())));
    const int slot = (area.width() - 16) / 5;
    const int barWidth = slot * 3 / 5;
    painter.setPen(QColor(120, 120, 120));
    painter.drawLine(area.left() + 6, base, area.right() - 6, base);

    for (int e = 0; e < 5; ++e) {
        const int count = cast ? counts[static_cast<std::size_t>(e)] : 0;
        const int x = area.left() + 8 + e * slot + (slot - barWidth) / 2;
        const QRect label(area.left() + 8 + e * slot, base + 3, slot, line);
        painter.setPen(kElements[e].colour);
        painter.drawText(label, Qt::AlignCenter, QString::fromUtf8(kElements[e].name));
        if (!cast) continue;
        const int height = (base - top) * std::min(count, kCharacters) / scale;
        const QRect bar(x, base - height, barWidth, height);
        if (count > 0) {
            painter.fillRect(bar, kElements[e].colour);
            painter.setPen(Qt::black);
            painter.drawText(QRect(x - 6, bar.top() - line - 1, barWidth + 12, line), Qt::AlignCenter,
                             QString::number(count));
        } else {
            // Missing: an empty dashed box and 缺 in red.
            QPen dashed(kElements[e].colour, 1, Qt::DashLine);
            painter.setPen(dashed);
            painter.drawRect(QRect(x, base - (base - top) / 4, barWidth, (base - top) / 4));
            painter.setPen(QColor(211, 47, 47));
            painter.drawText(QRect(x - 6, base - (base - top) / 4 - line - 1, barWidth + 12, line), Qt::AlignCenter,
                             QStringLiteral("缺"));
        }
    }
    painter.restore();
}

}  // namespace nuvelo::app
