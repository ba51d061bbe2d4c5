#include "app/score_chart.h"

#include <QPainter>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>
#include <algorithm>

namespace nuvelo::app {

const char* const kScoreChartResource = "nuvelo-chart:score";

namespace {

const char* const kItems[6] = {"天格", "人格", "地格", "总格", "外格", "三才"};
const QColor kPossible(226, 232, 240);
const QColor kEarned(4, 130, 198);
const QColor kShort(230, 124, 34);  // an item that earns less than it can

QString points(int hundredths) {
    return hundredths % 100 == 0 ? QString::number(hundredths / 100) : QString::number(hundredths / 100.0, 'f', 2);
}

}  // namespace

QImage scoreChartImage(const std::array<numerology::ScoreItem, 6>& items, int width) {
    const int rowHeight = 26;
    const int height = 40 + 6 * rowHeight + 34;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    font.setPixelSize(13);
    painter.setFont(font);

    painter.setPen(QColor(60, 60, 60));
    painter.drawText(QRect(0, 6, width, 24), Qt::AlignCenter, QStringLiteral("五格评分构成（得分 / 满分）"));

    int maxPossible = 1, earnedTotal = 0, possibleTotal = 0;
    for (const auto& item : items) {
        maxPossible = std::max(maxPossible, item.possible);
        earnedTotal += item.earnedHundredths;
        possibleTotal += item.possible;
    }
    const int labelWidth = 56, valueWidth = 80, left = 12 + labelWidth;
    const int barSpan = width - left - valueWidth - 12;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int y = 40 + static_cast<int>(i) * rowHeight;
        const auto& item = items[i];
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(QRect(12, y, labelWidth, rowHeight - 6), Qt::AlignVCenter | Qt::AlignLeft,
                         QString::fromUtf8(kItems[i]));
        const int full = barSpan * item.possible / maxPossible;
        const int earned = item.possible ? full * item.earnedHundredths / (item.possible * 100) : 0;
        painter.fillRect(QRect(left, y + 2, full, rowHeight - 10), kPossible);
        painter.fillRect(QRect(left, y + 2, earned, rowHeight - 10),
                         item.earnedHundredths < item.possible * 100 ? kShort : kEarned);
        painter.setPen(QColor(60, 60, 60));
        painter.drawText(QRect(left + full + 6, y, valueWidth, rowHeight - 6), Qt::AlignVCenter | Qt::AlignLeft,
                         points(item.earnedHundredths) + QStringLiteral(" / ") + QString::number(item.possible));
    }
    const int y = 40 + 6 * rowHeight + 4;
    painter.fillRect(QRect(12, y + 4, 12, 12), kEarned);
    painter.drawText(QRect(28, y, 90, 20), Qt::AlignVCenter, QStringLiteral("得满分"));
    painter.fillRect(QRect(100, y + 4, 12, 12), kShort);
    painter.drawText(QRect(116, y, 90, 20), Qt::AlignVCenter, QStringLiteral("有失分"));
    painter.fillRect(QRect(188, y + 4, 12, 12), kPossible);
    painter.drawText(QRect(204, y, 90, 20), Qt::AlignVCenter, QStringLiteral("满分"));
    painter.drawText(QRect(0, y, width - 12, 20), Qt::AlignVCenter | Qt::AlignRight,
                     QStringLiteral("合计 %1 / %2").arg(points(earnedTotal)).arg(possibleTotal));
    return image;
}

void appendScoreChart(QTextBrowser* view, const std::array<numerology::ScoreItem, 6>& items) {
    if (!view) return;
    QTextDocument* document = view->document();
    const QUrl name(QString::fromLatin1(kScoreChartResource));
    document->addResource(QTextDocument::ImageResource, name, scoreChartImage(items, 560));
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setTopMargin(8);
    cursor.insertBlock(centred);
    QTextImageFormat picture;
    picture.setName(name.toString());
    cursor.insertImage(picture);
}

}  // namespace nuvelo::app
