// ElementChart: the birth-chart page's bar chart of how many of the eight
// characters belong to each of 金 木 水 火 土; an element with none is marked
// 缺. The counts come from the core (birthchart::elementCountsOf).
#pragma once

#include <QWidget>
#include <array>

class QPainter;

namespace nuvelo::app {

class ElementChart : public QWidget {
    Q_OBJECT
public:
    explicit ElementChart(QWidget* parent = nullptr);

    // The counts in 金 木 水 火 土 order; `cast` false (a date the chart could
    // not cast) leaves the chart empty.
    void setCounts(const std::array<int, 5>& counts, bool cast);
    const std::array<int, 5>& counts() const { return counts_; }
    bool isCast() const { return cast_; }

    // Draws the chart into `area` of any paint device (the widget, an image).
    static void paint(QPainter& painter, const QRect& area, const std::array<int, 5>& counts, bool cast);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<int, 5> counts_{};
    bool cast_ = false;
};

}  // namespace nuvelo::app
