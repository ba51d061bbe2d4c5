// The English-name page: the 名字长度 lists bound the number of letters of
// the listed names; 不限 leaves a side open. Offscreen, on the real
// reference database.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "gui_test_support.h"
#include "platform/gbk_qstring.h"
#include "platform/message_box.h"

using nuvelo::app::NameListModel;
using nuvelo::app::NameListView;
using namespace nuvelo::testing;

namespace {

int letters(const QString& name) {
    int n = 0;
    for (const QChar c : name)
        if (c.isLetter()) ++n;
    return n;
}

}  // namespace

class EnglishPageTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env_;
    RunningWindow window_;

    template <typename T>
    T* named(const char* name) const {
        return findNamed<T>(window_.get(), QString::fromUtf8(name));
    }

    // The names listed after 生成 with the length lists at `from` and `to`.
    QStringList generate(const QString& from, const QString& to) {
        for (const auto& [list, text] : {std::pair{"组合框_日子1", from}, std::pair{"组合框_时间1", to}}) {
            QComboBox* box = named<QComboBox>(list);
            const int index = box->findText(text);
            if (index < 0) return {QStringLiteral("<%1 has no item %2>").arg(QString::fromUtf8(list), text)};
            box->setCurrentIndex(index);
        }
        const int ended = window_->finishedRuns();
        QTest::mouseClick(named<QPushButton>("按钮_英文起名"), Qt::LeftButton);
        if (!QTest::qWaitFor([&] { return window_->finishedRuns() > ended; }, 30000)) return {"<no end>"};
        NameListModel* model = named<NameListView>("超级列表框_英文列表")->listModel();
        QStringList names;
        for (int r = 0; r < model->count(); ++r) {
            if (model->cellText(r, 0) != std::to_string(r + 1)) return {"<numbering>"};
            names << nuvelo::platform::fromGbk(model->cellText(r, 1));
        }
        return names;
    }

private slots:
    void initTestCase() {
        env_ = std::make_unique<TestEnvironment>();
        if (!env_->installReferenceDb(QStringLiteral(NUVELO_TEST_DB))) QSKIP("no reference database");
        nuvelo::platform::setMessageTestMode(true);
        QVERIFY(window_.open());
        // as the start button leaves them: the surname on both pages
        named<QLineEdit>("编辑框_姓氏")->setText(QStringLiteral("李"));
        named<QLineEdit>("编辑框_英文姓氏")->setText(QStringLiteral("李"));
        named<QLineEdit>("编辑框_英文名字")->setText(QStringLiteral("明"));
        named<QRadioButton>("单选框_男性化")->setChecked(true);
    }
    void cleanupTestCase() { window_.close(); }

    void lengthListsStartUnbounded() {
        for (const char* name : {"组合框_日子1", "组合框_时间1"})
            QCOMPARE(named<QComboBox>(name)->currentText(), QStringLiteral("不限"));
    }

    void lengthListsBoundTheLetters() {
        const QStringList all = generate(QStringLiteral("不限"), QStringLiteral("不限"));
        QVERIFY2(all.size() > 20, qPrintable(all.join(' ')));
        struct Case {
            QString from, to;
            int min, max;  // 0: open
        };
        const Case cases[] = {
            {"4", "4", 4, 4}, {"3", "5", 3, 5}, {"不限", "4", 0, 4}, {"6", "不限", 6, 0}, {"6", "3", 3, 6},
        };
        for (const Case& c : cases) {
            QStringList expected;
            for (const QString& name : all)
                if ((c.min == 0 || letters(name) >= c.min) && (c.max == 0 || letters(name) <= c.max)) expected << name;
            QVERIFY2(!expected.isEmpty() && expected.size() < all.size(), qPrintable(c.from + "-" + c.to));
            QCOMPARE(generate(c.from, c.to), expected);
        }
    }
};

QTEST_MAIN(EnglishPageTest)
#include "english_page_test.moc"
