// NameListModel and NameListView: batches, numbering after removal and sort,
// the cells a run's rows keep (what export and records read), lookup by name,
// the columns of the two column sets and lazy GBK decoding.
#include <QSignalSpy>
#include <QtTest>

#include "app/name_list_model.h"
#include "app/name_list_view.h"
#include "generation/run_host.h"
#include "gui_test_support.h"
#include "platform/gbk_qstring.h"

using nuvelo::app::NameListModel;
using nuvelo::app::NameListRow;
using nuvelo::app::NameListView;
using nuvelo::platform::toGbk;

namespace {

NameListRow row(const QString& name, int score) {
    return {{"", toGbk(name), "10", "12", toGbk("木火"), "1,2,3,4,5", toGbk("木火土"), std::to_string(score)}, score};
}

// A row as a run hands it over; its number cell is the run's own count.
nuvelo::generation::NameRow runRow(const QString& name, int score) {
    return {{"7", toGbk(name), std::to_string(score % 30), "31", toGbk("金水"), "1,2,3,4," + std::to_string(score),
             toGbk("金水木"), std::to_string(score)},
            score};
}

// Every cell of every row as cellText gives it, row after row.
std::vector<std::vector<std::string>> cells(const NameListModel& model) {
    std::vector<std::vector<std::string>> out;
    for (int r = 0; r < model.count(); ++r) {
        out.emplace_back();
        for (int c = 0; c < model.columnCount(); ++c) out.back().push_back(model.cellText(r, c));
    }
    return out;
}

QStringList column(const NameListModel& model, int column) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r) out << model.data(model.index(r, column)).toString();
    return out;
}

}  // namespace

class NameListTest : public QObject {
    Q_OBJECT

private slots:
    void columnSets() {
        NameListView names("超级列表框_高分起名", nuvelo::app::nameListColumns());
        QCOMPARE(names.objectName(), QStringLiteral("超级列表框_高分起名"));
        const QStringList titles = {"编号", "姓名", "简体笔划", "繁体笔划", "五行", "五格", "三才", "评分"};
        const QList<int> widths = {60, 70, 80, 80, 70, 120, 50, 70};
        QCOMPARE(names.listModel()->columnCount(), 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(names.listModel()->headerData(i, Qt::Horizontal).toString(), titles[i]);
            QVERIFY(names.columnWidth(i) >= widths[i]);
        }
        NameListView english("超级列表框_英文列表", nuvelo::app::englishListColumns());
        const QStringList englishTitles = {"编号", "英文名", "中文读音", "相关含义"};
        const QList<int> englishWidths = {60, 100, 200, 280};
        QCOMPARE(english.listModel()->columnCount(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(english.listModel()->headerData(i, Qt::Horizontal).toString(), englishTitles[i]);
            QVERIFY(english.columnWidth(i) >= englishWidths[i]);
        }
        QCOMPARE(names.selectionMode(), QAbstractItemView::SingleSelection);
    }

    // Every column is as wide as the widest values a full list shows: row
    // 100000, a two-character surname with a two-character given name, four
    // elements, a three-digit total grid; again after a larger font.
    void columnsHoldTheirWidestValues() {
        NameListView view("list", nuvelo::app::nameListColumns());
        std::vector<NameListRow> rows(100000, NameListRow{{"", toGbk("欧阳明轩"), "58", "100", toGbk("金木水火"),
                                                           "38,48,38,108,38", toGbk("金木水"), "100"},
                                                          100});
        view.listModel()->appendRows(std::move(rows));
        view.resize(1200, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        for (int pointSize : {0, 16}) {
            if (pointSize) {
                QFont larger = view.font();
                larger.setPointSize(pointSize);
                view.setFont(larger);
            }
            view.scrollToBottom();
            const QAbstractItemView& shown = view;  // the size hint is public there
            QCoreApplication::processEvents();
            const QModelIndex last = view.model()->index(99999, 0);
            QCOMPARE(view.model()->data(last).toString(), QStringLiteral("100000"));
            QVERIFY(view.viewport()->rect().intersects(view.visualRect(last)));
            for (int column = 0; column < 8; ++column)
                QVERIFY2(view.columnWidth(column) >= shown.sizeHintForColumn(column),
                         qPrintable(QStringLiteral("column %1 at %2 pt: %3 < %4")
                                        .arg(column)
                                        .arg(view.font().pointSize())
                                        .arg(view.columnWidth(column))
                                        .arg(shown.sizeHintForColumn(column))));
        }
    }

    void aBatchArrivesInOneInsertion() {
        NameListModel model(nuvelo::app::nameListColumns());
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        std::vector<NameListRow> batch;
        for (int i = 0; i < 100000; ++i) batch.push_back(row("张伟", i % 100));
        model.appendRows(std::move(batch));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.rowCount(), 100000);
        QCOMPARE(model.cellText(99999, 0), std::string("100000"));
        model.appendRow(row("李娜", 5));
        QCOMPARE(model.cellText(100000, 0), std::string("100001"));
        model.clear();
        QCOMPARE(model.rowCount(), 0);
    }

    void displayDecodesGbkAndShowsTheRowIcon() {
        NameListView view("list", nuvelo::app::nameListColumns());
        NameListModel& model = *view.listModel();
        model.appendRow(row("欧阳明轩", 90));
        model.appendRow({{"", toGbk("张\r\n伟")}, 0});  // a record: surname and given name on two lines
        QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("欧阳明轩"));
        QCOMPARE(model.data(model.index(0, 6)).toString(), QStringLiteral("木火土"));
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("张 伟"));
        QCOMPARE(model.cellText(1, 1), toGbk("张\r\n伟"));
        QCOMPARE(model.data(model.index(1, 7)).toString(), QString());  // missing cell
        QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).value<QIcon>().isNull());
        QVERIFY(model.data(model.index(0, 1), Qt::DecorationRole).isNull());
    }

    void removalAndSortRenumber() {
        NameListModel model(nuvelo::app::nameListColumns());
        model.appendRows({row("甲", 80), row("乙", 95), row("丙", 80), row("丁", 95), row("戊", 100)});
        QVERIFY(model.removeListRow(1));
        QVERIFY(!model.removeListRow(9));
        QVERIFY(!model.removeListRow(-1));
        QCOMPARE(column(model, 0), QStringList({"1", "2", "3", "4"}));
        QCOMPARE(column(model, 1), QStringList({"甲", "丙", "丁", "戊"}));
        model.appendRow(row("己", 80));
        model.sortByKeyDescending();
        // Equal scores keep their order.
        QCOMPARE(column(model, 1), QStringList({"戊", "丁", "甲", "丙", "己"}));
        QCOMPARE(column(model, 0), QStringList({"1", "2", "3", "4", "5"}));
        QCOMPARE(model.sortKey(0), 100);
    }

    // The cells of a run's rows go with their row through removal, sort and a
    // refill; column 0 is always the position; the English list keeps its
    // four columns of each row.
    void runRowsKeepTheirCells() {
        NameListModel model(nuvelo::app::nameListColumns());
        model.appendRows(std::vector<nuvelo::generation::NameRow>{runRow("张甲", 80), runRow("张乙", 95)});
        model.appendRows(std::vector<nuvelo::generation::NameRow>{runRow("张丙", 80), runRow("张\r\n丁", 95)});
        QVERIFY(model.removeListRow(0));
        model.appendRow({{"", toGbk("张戊"), "5", "6", "", "", "", "88"}, 88});
        model.sortByKeyDescending();
        const auto expect = [](const char* number, const QString& name, int score) {
            const nuvelo::generation::NameRow given = runRow(name, score);
            std::vector<std::string> cells(given.cells.begin(), given.cells.end());
            cells[0] = number;
            return cells;
        };
        const std::vector<std::vector<std::string>> expected = {expect("1", "张乙", 95),
                                                                expect("2", "张\r\n丁", 95),
                                                                {"3", toGbk("张戊"), "5", "6", "", "", "", "88"},
                                                                expect("4", "张丙", 80)};
        QVERIFY(cells(model) == expected);
        QCOMPARE(model.cellText(0, 8), std::string());
        QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("张 丁"));
        QCOMPARE(model.data(model.index(3, 0)).toString(), QStringLiteral("4"));

        model.clear();
        model.appendRows(std::vector<nuvelo::generation::NameRow>{runRow("李", 1)});
        QVERIFY(cells(model) == std::vector<std::vector<std::string>>{expect("1", "李", 1)});

        NameListModel english(nuvelo::app::englishListColumns());
        nuvelo::generation::NameRow anna = runRow("Anna", 0);
        english.appendRows(std::vector<nuvelo::generation::NameRow>{anna});
        QVERIFY(cells(english) == (std::vector<std::vector<std::string>>{{"1", "Anna", anna.cells[2], anna.cells[3]}}));
    }

    void findByName() {
        NameListModel model(nuvelo::app::nameListColumns());
        model.appendRows({row("张伟", 1), row("张\r\n伟", 2), row("张伟", 3)});
        QCOMPARE(model.findByName(toGbk("张伟")), 0);
        QCOMPARE(model.findByName(toGbk("张\r\n伟")), 1);
        QCOMPARE(model.findByName(toGbk("李")), -1);
        QCOMPARE(model.findByName(""), -1);
    }

    void viewReportsTheSelectedAndDoubleClickedRow() {
        NameListView view("list", nuvelo::app::nameListColumns());
        view.resize(400, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.selectedRow(), -1);
        view.listModel()->appendRows({row("甲", 1), row("乙", 2)});
        QSignalSpy doubleClicked(&view, &NameListView::rowDoubleClicked);
        const QRect second = view.visualRect(view.listModel()->index(1, 1));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(view.selectedRow(), 1);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, second.center());
        QCOMPARE(doubleClicked.count(), 1);
        QCOMPARE(doubleClicked.first().first().toInt(), 1);
        view.listModel()->removeListRow(1);
        QCOMPARE(view.selectedRow(), -1);
    }
};

QTEST_MAIN(NameListTest)
#include "name_list_test.moc"
