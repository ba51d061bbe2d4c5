// Generation runs from the main window, offscreen, on the real reference
// database: the high-score list fills, pauses, continues and restarts
// without rows of an earlier run.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "app/nuvelo_waiting.h"
#include "generation/candidate_pools.h"
#include "gui_test_support.h"
#include "platform/message_box.h"
#include "quality/name_judge.h"
#include "refdata/reference_load.h"
#include "text/gbk.h"

using nuvelo::app::NameListModel;
using nuvelo::app::NameListView;
using nuvelo::app::NuveloMain;
using namespace nuvelo::testing;

namespace {

// Clicks a button in the same moment it becomes enabled.
class PressWhenEnabled : public QObject {
public:
    explicit PressWhenEnabled(QPushButton* button) : button_(button) { button->installEventFilter(this); }
    ~PressWhenEnabled() override { button_->removeEventFilter(this); }
    bool pressed = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!pressed && watched == button_ && event->type() == QEvent::EnabledChange && button_->isEnabled()) {
            pressed = true;
            button_->click();
        }
        return false;
    }

private:
    QPushButton* button_;
};

}  // namespace

class GenerationTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> env_;
    RunningWindow window_;

    NameListModel* superList() const {
        return findNamed<NameListView>(window_.get(), "超级列表框_超吉起名")->listModel();
    }
    NameListModel* highScore() const {
        return findNamed<NameListView>(window_.get(), "超级列表框_高分起名")->listModel();
    }
    QPushButton* button(const char* name) const { return findNamed<QPushButton>(window_.get(), name); }
    int ended_ = 0;  // runs seen to their end so far

    // Every row: score at least 90, sorted from the best, numbered 1..n, no
    // name twice, all beginning with the surname.
    void checkFinishedList() {
        NameListModel* m = highScore();
        QVERIFY(m->count() > 0);
        QVERIFY(m->count() <= 10000);
        std::set<std::string> names;
        for (int r = 0; r < m->count(); ++r) {
            QCOMPARE(m->cellText(r, 0), std::to_string(r + 1));
            QVERIFY(m->sortKey(r) >= 90);
            if (r) QVERIFY(m->sortKey(r) <= m->sortKey(r - 1));
            QVERIFY(names.insert(m->cellText(r, 1)).second);
            QCOMPARE(m->cellText(r, 1).substr(0, 2), std::string("\xC0\xEE"));  // 李
        }
    }

private slots:
    void initTestCase() {
        env_ = std::make_unique<TestEnvironment>();
        if (!env_->installReferenceDb(QStringLiteral(NUVELO_TEST_DB))) QSKIP("no reference database");
        nuvelo::platform::setMessageTestMode(true);
        QVERIFY(window_.open());
        findNamed<QLineEdit>(window_.get(), "编辑框_姓氏")->setText("李");
        findNamed<QComboBox>(window_.get(), "组合框_性别")->setCurrentText("男");
        findNamed<QComboBox>(window_.get(), "组合框_名字个数")->setCurrentText("二字");
        findNamed<QRadioButton>(window_.get(), "单选框_高分起名")->setChecked(true);
    }
    void cleanupTestCase() { window_.close(); }

    void highScoreRunFillsTheListOnce() {
        QTest::mouseClick(button("按钮_起名"), Qt::LeftButton);
        QCOMPARE(window_->pages()->currentIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(window_->finishedRuns() > ended_, 60000);
        ended_ = window_->finishedRuns();
        checkFinishedList();
        const std::string first = highScore()->cellText(0, 1);
        const int rows = highScore()->count();
        // the same surname again only shows the earlier results
        QTest::mouseClick(button("按钮_起名"), Qt::LeftButton);
        QTest::qWait(200);
        QCOMPARE(highScore()->count(), rows);
        QCOMPARE(highScore()->cellText(0, 1), first);
        QCOMPARE(window_->finishedRuns(), ended_);
    }

    // A super-auspicious run of 张 lists 100,000 rows, long enough to pause:
    // the pause button is pressed the moment the run enables it. No row
    // arrives while the run is paused; 继续 finishes the list; once the run
    // has ended there is nothing left to pause.
    void pauseStopsRowsAndContinueFinishes() {
        findNamed<QLineEdit>(window_.get(), "编辑框_姓氏")->setText("张");
        QPushButton* pause = button("按钮_超吉暂停");
        QVERIFY(!pause->isEnabled());
        PressWhenEnabled presser(pause);
        QVERIFY(QMetaObject::invokeMethod(window_.get(), "onSuperGenerate", Qt::DirectConnection));
        QTRY_VERIFY_WITH_TIMEOUT(presser.pressed, 30000);
        QCOMPARE(pause->text(), QStringLiteral("继续"));
        QVERIFY(button("按钮_超吉导出")->isEnabled());
        QTest::qWait(100);  // rows handed over before the pause arrive
        const int paused = superList()->count();
        QTest::qWait(300);
        QCOMPARE(superList()->count(), paused);
        QVERIFY(window_->finishedRuns() == ended_);
        QTest::mouseClick(pause, Qt::LeftButton);
        QCOMPARE(pause->text(), QStringLiteral("暂停"));
        QTRY_VERIFY_WITH_TIMEOUT(window_->finishedRuns() > ended_, 60000);
        ended_ = window_->finishedRuns();
        QVERIFY(superList()->count() > paused);
        QVERIFY(!pause->isEnabled());
        QCOMPARE(pause->text(), QStringLiteral("暂停"));
        QVERIFY(!button("按钮_高分暂停")->isEnabled());
        findNamed<QLineEdit>(window_.get(), "编辑框_姓氏")->setText("李");
    }

    // Switching 女 to 男 (same surname) and starting again lists boys' names,
    // not the girls' list of the last run.
    void aChangedSexStartsANewRun() {
        auto* sex = findNamed<QComboBox>(window_.get(), "组合框_性别");
        sex->setCurrentText("女");
        QTest::mouseClick(button("按钮_起名"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window_->finishedRuns() > ended_, 60000);
        ended_ = window_->finishedRuns();
        sex->setCurrentText("男");
        QTest::mouseClick(button("按钮_起名"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(window_->finishedRuns() > ended_, 60000);
        ended_ = window_->finishedRuns();
        checkFinishedList();
        const std::string boys = nuvelo::generation::kBoyPool;
        for (int r = 0; r < highScore()->count(); ++r) {
            const std::string given = highScore()->cellText(r, 1).substr(2);
            for (std::size_t i = 0; i + 1 < given.size(); i += 2)
                QVERIFY2(nuvelo::text::contains(boys, given.substr(i, 2)), given.c_str());
        }
        QVERIFY(!button("按钮_高分暂停")->isEnabled());
    }

    // The quality boxes of the two pages follow each other, and a ticked
    // box keeps every listed name to it: here each name's tones differ.
    void qualityBoxesFilterTheList() {
        auto* high = findNamed<QCheckBox>(window_.get(), "选择框_声调不全相同_高分");
        auto* super = findNamed<QCheckBox>(window_.get(), "选择框_声调不全相同_超吉");
        QVERIFY(high && super);
        QVERIFY(!high->isChecked() && !super->isChecked());
        super->setChecked(true);
        QVERIFY(high->isChecked());
        QVERIFY(QMetaObject::invokeMethod(window_.get(), "onHighScoreAgain", Qt::DirectConnection));
        QTRY_VERIFY_WITH_TIMEOUT(window_->finishedRuns() > ended_, 60000);
        ended_ = window_->finishedRuns();
        checkFinishedList();
        nuvelo::refdata::NameDb db;
        QVERIFY(nuvelo::refdata::loadReferenceData(db, NUVELO_TEST_DB).ok());
        nuvelo::quality::NameJudge judge(db);
        for (int r = 0; r < highScore()->count(); ++r) {
            const std::string name = highScore()->cellText(r, 1);
            const std::vector<int> tones = judge.judge(name.substr(0, 2), name.substr(2), false).tones;
            QVERIFY2(std::adjacent_find(tones.begin(), tones.end(), std::not_equal_to<>()) != tones.end(),
                     name.c_str());
        }
        high->setChecked(false);
        QVERIFY(!super->isChecked());
    }

    void againDuringARunLeavesNoOldRow() {
        QTest::mouseClick(button("按钮_再生成一次"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(highScore()->count() > 0, 30000);
        // The run disables the button while it lists; a click that arrives
        // before that (or a restart from elsewhere) reaches the handler.
        QVERIFY(QMetaObject::invokeMethod(window_.get(), "onHighScoreAgain", Qt::DirectConnection));
        QCOMPARE(highScore()->count(), 0);
        ended_ = window_->finishedRuns();  // the first run may have ended already
        QTRY_VERIFY_WITH_TIMEOUT(window_->finishedRuns() > ended_, 60000);
        ended_ = window_->finishedRuns();
        checkFinishedList();
    }
};

QTEST_MAIN(GenerationTest)
#include "generation_test.moc"
