// Page 6 "生辰八字": the date choice, the birthplace and 按真太阳时排盘, the
// birth-chart text with its bar chart of the five elements and its two
// working labels; showBirthChart() fills them from the core's chart.
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "app/birthplace_chooser.h"
#include "app/element_chart.h"
#include "app/nuvelo_main.h"
#include "app/widget_helpers.h"
#include "birthchart/birth_chart.h"
#include "birthchart/pillar_readings.h"
#include "platform/gbk_qstring.h"
#include "platform/message_box.h"

namespace nuvelo::app {

QWidget* NuveloMain::buildBirthChartPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);

    QGroupBox* choice = makeGroup(QStringLiteral("分组框15"));
    auto* choiceLayout = new QVBoxLayout(choice);
    auto* sourceGroup = new QButtonGroup(choice);
    chartNamingDate_ = makeRadio(QStringLiteral("单选框1"), QStringLiteral("使用起名日期:"));
    chartCustomDate_ = makeRadio(QStringLiteral("单选框_自定义日期"), QStringLiteral("自定义日期:"));
    sourceGroup->addButton(chartNamingDate_);
    sourceGroup->addButton(chartCustomDate_);
    chartNamingDate_->setChecked(true);
    chartNamingDateLabel_ = makeLabel({}, QStringLiteral("透明标签_起名日期"));

    auto* namingRow = new QHBoxLayout;
    namingRow->addWidget(chartNamingDate_);
    namingRow->addWidget(chartNamingDateLabel_);
    namingRow->addStretch(1);
    choiceLayout->addLayout(namingRow);

    auto* customRow = new QHBoxLayout;
    customRow->addWidget(chartCustomDate_);
    customRow->addWidget(makeLabel(QStringLiteral("出生日期:")));
    const QString names[5] = {QStringLiteral("组合框_八字年份"), QStringLiteral("组合框_八字月份"),
                              QStringLiteral("组合框_八字日子"), QStringLiteral("组合框_八字时间"),
                              QStringLiteral("组合框_八字分钟")};
    const QString units[5] = {QStringLiteral("年"), QStringLiteral("月"), QStringLiteral("日"), QStringLiteral("时"),
                              QStringLiteral("分")};
    for (int i = 0; i < 5; ++i) {
        QComboBox* list = makeList(names[i]);
        list->setMinimumContentsLength(i == 0 ? 4 : 2);
        chartLists_[static_cast<std::size_t>(i)] = list;
        customRow->addWidget(list);
        customRow->addWidget(makeLabel(units[i]));
    }
    customRow->addStretch(1);
    QPushButton* query = makeButton(QStringLiteral("按钮_八字查询"), QStringLiteral("查询"));
    connect(query, &QPushButton::clicked, this, &NuveloMain::showBirthChart);
    customRow->addWidget(query);
    choiceLayout->addLayout(customRow);

    // The custom date's birthplace; the naming date takes page 0's.
    auto* placeRow = new QHBoxLayout;
    placeRow->addSpacing(chartCustomDate_->sizeHint().width());
    placeRow->addWidget(makeLabel(QStringLiteral("出生地点:")));
    chartBirthplace_ = new BirthplaceChooser(QStringLiteral("组合框_八字省份"), QStringLiteral("组合框_八字城市"),
                                             QStringLiteral("编辑框_八字经度"));
    placeRow->addWidget(chartBirthplace_);
    placeRow->addStretch(1);
    chartTrueSolar_ = makeCheck(QStringLiteral("选择框_真太阳时"), QStringLiteral("按真太阳时排盘"));
    chartTrueSolar_->setToolTip(QStringLiteral("真太阳时 = 北京时间 + (出生地经度 − 120°) × 4分钟 + 当日均时差"));
    placeRow->addWidget(chartTrueSolar_);
    choiceLayout->addLayout(placeRow);
    layout->addWidget(choice);

    QGroupBox* output = makeGroup(QStringLiteral("分组框14"));
    auto* outputLayout = new QHBoxLayout(output);
    chartText_ = named(new QPlainTextEdit, QStringLiteral("编辑框_八字信息"));
    chartText_->setReadOnly(true);
    outputLayout->addWidget(chartText_, 1);
    chartElements_ = new ElementChart;
    outputLayout->addWidget(chartElements_, 0, Qt::AlignTop);
    // Working texts of the chart, not meant to be seen.
    chartElementsLabel_ = makeLabel({}, QStringLiteral("八字五行标签"));
    chartMissingLabel_ = makeLabel({}, QStringLiteral("缺五行标签"));
    chartElementsLabel_->setParent(output);
    chartMissingLabel_->setParent(output);
    chartElementsLabel_->hide();
    chartMissingLabel_->hide();
    layout->addWidget(output, 1);
    return page;
}

void NuveloMain::showBirthChart() {
    const bool custom = chartCustomDate_->isChecked();
    const auto& lists = custom ? chartLists_ : birthLists_;
    auto selected = [&](std::size_t part) { return platform::toGbk(lists[part]->currentText()); };
    birthchart::ChartRequest request{selected(0), selected(1), selected(2), selected(3), {}, std::nullopt};
    if (chartTrueSolar_->isChecked()) {
        request.place = (custom ? chartBirthplace_ : birthplace_)->place();
        if (!request.place) {
            platform::showMessage(
                this, QStringLiteral("提示"),
                QStringLiteral("请选择出生地点，或在“经度”中填写出生地的经度（东经为正，如 87.62）。"),
                platform::MessageIcon::Warning);
            return;
        }
        request.minute = selected(4);
    }
    const birthchart::BirthChart chart = birthchart::buildBirthChart(request);
    chartText_->setPlainText(platform::fromGbk(chart.text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    chartElementsLabel_->setText(platform::fromGbk(chart.elementPairs));
    chartMissingLabel_->setText(platform::fromGbk(chart.missing));
    chartElements_->setCounts(birthchart::elementCountsOf(chart.elementPairs), chart.castMoment.has_value());
}

void NuveloMain::showPlaces(const std::vector<birthchart::Place>& places) {
    birthplace_->setPlaces(places);
    chartBirthplace_->setPlaces(places);
}

}  // namespace nuvelo::app
