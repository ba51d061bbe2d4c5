// The birthplace choosers of page 0 and the birth-chart page on the real
// reference database: the province and city lists of NV_Place, the longitude
// a city shows, 其他地点 with a typed longitude, and the true solar chart of
// the naming date cast for page 0's birthplace.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "app/birthplace_chooser.h"
#include "app/element_chart.h"
#include "app/nuvelo_main.h"
#include "birthchart/birth_chart.h"
#include "birthchart/pillar_readings.h"
#include "gui_test_support.h"
#include "platform/gbk_qstring.h"

using nuvelo::app::BirthplaceChooser;
using namespace nuvelo::testing;

class BirthplaceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env_;
    RunningWindow window_;

    QComboBox* list(const char* name) const { return findNamed<QComboBox>(window_.get(), QString::fromUtf8(name)); }
    QLineEdit* edit(const char* name) const { return findNamed<QLineEdit>(window_.get(), QString::fromUtf8(name)); }

private slots:
    void initTestCase() {
        env_ = std::make_unique<TestEnvironment>();
        if (!env_->installReferenceDb(QStringLiteral(NUVELO_TEST_DB))) QSKIP("no reference database");
        QVERIFY(window_.open());
        // The lists are filled by a queued call once the load is over.
        QTRY_VERIFY(list("组合框_出生省份")->count() > 0);
    }
    void cleanupTestCase() { window_.close(); }

    void listsHoldEveryProvinceAndItsCities() {
        for (const char* province : {"组合框_出生省份", "组合框_八字省份"}) {
            QComboBox* provinces = list(province);
            QCOMPARE(provinces->count(), 35);  // 34 provinces and 其他地点
            QCOMPARE(provinces->itemText(0), QStringLiteral("北京"));
            QCOMPARE(provinces->itemText(34), BirthplaceChooser::otherPlaceText());
        }
        QCOMPARE(list("组合框_出生城市")->currentText(), QStringLiteral("北京市"));
        QCOMPARE(edit("编辑框_出生经度")->text(), QStringLiteral("116.41"));
        QVERIFY(edit("编辑框_出生经度")->isReadOnly());

        list("组合框_出生省份")->setCurrentText(QStringLiteral("新疆"));
        QComboBox* cities = list("组合框_出生城市");
        QVERIFY(cities->count() >= 14);
        QCOMPARE(cities->currentText(), QStringLiteral("乌鲁木齐市"));
        QCOMPARE(edit("编辑框_出生经度")->text(), QStringLiteral("87.62"));
        cities->setCurrentText(QStringLiteral("喀什地区"));
        QCOMPARE(edit("编辑框_出生经度")->text(), QStringLiteral("75.99"));

        list("组合框_出生省份")->setCurrentText(BirthplaceChooser::otherPlaceText());
        QCOMPARE(cities->count(), 0);
        QVERIFY(!cities->isEnabled());
        QVERIFY(!edit("编辑框_出生经度")->isReadOnly());
        QCOMPARE(edit("编辑框_出生经度")->text(), QString());
    }

    // The naming date of page 0 cast for its birthplace by true solar time.
    void namingDateChartFollowsPageZerosBirthplace() {
        list("组合框_出生省份")->setCurrentText(QStringLiteral("新疆"));
        list("组合框_出生城市")->setCurrentText(QStringLiteral("乌鲁木齐市"));
        const char* const dates[5][2] = {{"组合框_年份", "2024"},
                                         {"组合框_月份", "6"},
                                         {"组合框_日子", "1"},
                                         {"组合框_时间", "10"},
                                         {"组合框_分钟", "30"}};
        for (const auto& [name, value] : dates) list(name)->setCurrentText(QString::fromUtf8(value));
        window_->onToolbarItem(2);
        QCOMPARE(findNamed<QLabel>(window_.get(), "透明标签_起名日期")->text(),
                 QStringLiteral("2024年6月1日10时30分  乌鲁木齐市"));
        findNamed<QRadioButton>(window_.get(), "单选框1")->setChecked(true);
        findNamed<QCheckBox>(window_.get(), "选择框_真太阳时")->setChecked(true);
        window_->showBirthChart();
        const QString text = findNamed<QPlainTextEdit>(window_.get(), "编辑框_八字信息")->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("真太阳时：2024年6月1日8时22分（乌鲁木齐市，东经87.62°）")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("八字四柱：甲辰年  己巳月  丙申日  壬辰时")));
        const auto expected = nuvelo::birthchart::buildBirthChart(
            {"2024", "6", "1", "10", "30",
             nuvelo::birthchart::ChartPlace{nuvelo::platform::toGbk(QStringLiteral("乌鲁木齐市")), 87.617733}});
        QCOMPARE(findNamed<nuvelo::app::ElementChart>(window_.get(), "八字五行图")->counts(),
                 nuvelo::birthchart::elementCountsOf(expected.elementPairs));
        findNamed<QCheckBox>(window_.get(), "选择框_真太阳时")->setChecked(false);
    }
};

QTEST_MAIN(BirthplaceTest)
#include "birthplace_test.moc"
