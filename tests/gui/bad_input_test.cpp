// Bad typed input in the main window, offscreen, on the real reference
// database: a surname that is not one or two Chinese characters is refused
// with a message and nothing runs; a character GBK lacks is named where it
// matters and left out where the mode drops such characters anyway.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "gui_test_support.h"
#include "platform/message_box.h"

using nuvelo::app::NameListView;
using namespace nuvelo::testing;

namespace {
const QString kEmoji = QString::fromUtf8("\xF0\x9F\x98\x80");
}

class BadInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env_;
    RunningWindow window_;

    QLineEdit* edit(const char* name) const { return findNamed<QLineEdit>(window_.get(), name); }
    QPushButton* button(const char* name) const { return findNamed<QPushButton>(window_.get(), name); }
    int rows(const char* list) const { return findNamed<NameListView>(window_.get(), list)->listModel()->count(); }
    QString lastMessage() const {
        const auto& messages = nuvelo::platform::recordedMessages();
        return messages.isEmpty() ? QString() : messages.last().text;
    }
    // Waits until the run started last has ended (or a message came instead).
    void settle(int ended) {
        QTRY_VERIFY_WITH_TIMEOUT(window_->finishedRuns() > ended || !lastMessage().isEmpty(), 60000);
    }

private slots:
    void initTestCase() {
        env_ = std::make_unique<TestEnvironment>();
        if (!env_->installReferenceDb(QStringLiteral(NUVELO_TEST_DB))) QSKIP("no reference database");
        nuvelo::platform::setMessageTestMode(true);
        QVERIFY(window_.open());
        findNamed<QComboBox>(window_.get(), "组合框_名字个数")->setCurrentText("二字");
    }
    void cleanupTestCase() { window_.close(); }
    void init() { nuvelo::platform::clearRecordedMessages(); }

    void surnamesThatAreNotOneOrTwoChineseCharacters_data() {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("message");
        QTest::newRow("latin letters") << "Smith"
                                       << "姓氏只能是一个或两个汉字";
        QTest::newRow("digits") << "123"
                                << "姓氏只能是一个或两个汉字";
        QTest::newRow("three characters") << "欧阳明"
                                          << "姓氏只能是一个或两个汉字";
        QTest::newRow("an emoji") << QString("李") + kEmoji << kEmoji;
    }
    void surnamesThatAreNotOneOrTwoChineseCharacters() {
        QFETCH(QString, surname);
        QFETCH(QString, message);
        edit("编辑框_姓氏")->setText(surname);
        findNamed<QRadioButton>(window_.get(), "单选框_高分起名")->setChecked(true);
        const int ended = window_->finishedRuns();
        QTest::mouseClick(button("按钮_起名"), Qt::LeftButton);
        settle(ended);
        QVERIFY2(lastMessage().contains(message), qPrintable(lastMessage()));
        QTest::qWait(100);
        QCOMPARE(rows("超级列表框_高分起名"), 0);
        // The scoring tab refuses it too and adds no row.
        nuvelo::platform::clearRecordedMessages();
        edit("编辑框_评分姓氏")->setText(surname);
        edit("编辑框_评分名字")->setText("明");
        const int scored = rows("超级列表框_评分列表");
        button("按钮_评分")->click();
        QVERIFY2(lastMessage().contains(message), qPrintable(lastMessage()));
        QCOMPARE(rows("超级列表框_评分列表"), scored);
    }

    // 明华 and an emoji: the emoji is left out like any character the
    // combination's GB2312 filter drops, and the four names of 明华 are listed.
    void anEmojiInTheCombinationBoxIsLeftOut() {
        edit("编辑框_姓氏")->setText("李");
        edit("编辑框_组合的字")->setText(QString("明华") + kEmoji);
        const int ended = window_->finishedRuns();
        button("按钮_组合起名")->click();
        QTRY_VERIFY_WITH_TIMEOUT(window_->finishedRuns() > ended, 60000);
        QCOMPARE(rows("超级列表框_组合列表"), 4);
    }

    // The English mode takes its group from the first character GBK holds.
    void anEmojiBeforeTheEnglishGivenName() {
        edit("编辑框_姓氏")->setText("李");
        edit("编辑框_英文姓氏")->setText("李");
        edit("编辑框_英文名字")->setText(kEmoji + QString("志"));
        const int ended = window_->finishedRuns();
        button("按钮_英文起名")->click();
        QTRY_VERIFY_WITH_TIMEOUT(window_->finishedRuns() > ended, 60000);
        QVERIFY(rows("超级列表框_英文列表") >= 20);
    }

    // The scoring tab names the character it cannot use and adds nothing.
    void anEmojiInTheScoredGivenName() {
        edit("编辑框_评分姓氏")->setText("李");
        edit("编辑框_评分名字")->setText(QString("明") + kEmoji);
        const int scored = rows("超级列表框_评分列表");
        button("按钮_评分")->click();
        QVERIFY2(lastMessage().contains(kEmoji), qPrintable(lastMessage()));
        QCOMPARE(rows("超级列表框_评分列表"), scored);
    }
};

QTEST_MAIN(BadInputTest)
#include "bad_input_test.moc"
