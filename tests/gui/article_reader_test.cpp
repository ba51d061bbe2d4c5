// The article window: the article menus, switching categories in the one
// window, the page of a title, home, back and forward, the text export, the
// relayout, printing and closing. Runs offscreen on the built reference
// database.
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "app/extras_state.h"
#include "app/nuvelo_main.h"
#include "app/nuvelo_read.h"
#include "gui_test_support.h"
#include "platform/gbk_qstring.h"
#include "platform/message_box.h"
#include "reader/article_page.h"
#include "settings/program_paths.h"

using nuvelo::app::NuveloMain;
using nuvelo::app::NuveloRead;
using namespace nuvelo::testing;

namespace {

// Every action of `menu` and its submenus that opens something (no
// separators, no submenu headings), in menu order.
void collectLeafActions(const QMenu* menu, QList<QAction*>* out) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu())
            collectLeafActions(action->menu(), out);
        else
            out->append(action);
    }
}

QList<QAction*> articleActions(const QMainWindow* window, const QString& topMenu) {
    QList<QAction*> out;
    for (QAction* top : window->menuBar()->actions())
        if (top->text() == topMenu && top->menu()) collectLeafActions(top->menu(), &out);
    return out;
}

QAction* articleAction(const QMainWindow* window, const QString& topMenu, const QString& item) {
    for (QAction* action : articleActions(window, topMenu))
        if (action->text() == item) return action;
    return nullptr;
}

QStringList listTexts(const QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(0);
    return out;
}

}  // namespace

class ArticleReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        env_ = std::make_unique<TestEnvironment>();
        if (!env_->installReferenceDb(QStringLiteral(NUVELO_TEST_DB))) QSKIP("no reference database");
        nuvelo::platform::setMessageTestMode(true);
        QVERIFY(window_.open());
    }
    void cleanupTestCase() { window_.close(); }
    void cleanup() {
        NuveloRead::setPrintTarget({});
        nuvelo::app::setDesktopOpener({});
        closeReader();
    }

    // Each of the 45 items lists its own category from its menu's table, in
    // the one article window.
    void everyMenuItemOpensItsCategory() {
        struct Menu {
            QString caption;
            QString table;
            int items;
        };
        const Menu menus[] = {{QStringLiteral("育儿知识[&Y]"), QStringLiteral("育儿百科"), 38},
                              {QStringLiteral("算命风水[&S]"), QStringLiteral("算命风水"), 7}};
        for (const Menu& menu : menus) {
            const QList<QAction*> actions = articleActions(window_.get(), menu.caption);
            QCOMPARE(actions.size(), menu.items);
            for (QAction* action : actions) {
                action->trigger();
                NuveloRead* reader = openReader();
                QVERIFY(reader);
                QCOMPARE(window_->findChildren<NuveloRead*>().size(), 1);
                QCOMPARE(reader->windowTitle(), action->text());
                QCOMPARE(nuvelo::platform::fromGbk(reader->table()), menu.table);
                QVERIFY2(reader->articleList()->topLevelItemCount() > 0, qPrintable(action->text()));
            }
        }
    }

    // Opening another category while the window is open refreshes it: caption,
    // table, the titles and the page of the first title.
    void anotherCategoryRefreshesTheOpenWindow() {
        QAction* stars = articleAction(window_.get(), QStringLiteral("算命风水[&S]"), QStringLiteral("星座算命"));
        QAction* feeding = articleAction(window_.get(), QStringLiteral("育儿知识[&Y]"), QStringLiteral("母乳喂养"));
        QVERIFY(stars && feeding);

        stars->trigger();
        NuveloRead* reader = openReader();
        QVERIFY(reader);
        QCOMPARE(reader->objectName(), QStringLiteral("NuveloRead"));
        QCOMPARE(reader->windowTitle(), QStringLiteral("星座算命"));
        const QStringList starTitles = listTexts(reader->articleList());

        feeding->trigger();
        QCOMPARE(openReader(), reader);
        QCOMPARE(reader->windowTitle(), QStringLiteral("母乳喂养"));
        QCOMPARE(nuvelo::platform::fromGbk(reader->table()), QStringLiteral("育儿百科"));

        const auto expected = nuvelo::reader::articleTitles(window_.context().db, nuvelo::platform::toGbk("育儿百科"),
                                                            nuvelo::platform::toGbk("母乳喂养"));
        QVERIFY(expected && !expected->empty());
        QStringList expectedTexts;
        for (const std::string& title : *expected) expectedTexts << nuvelo::platform::fromGbk(title);
        const QStringList shown = listTexts(reader->articleList());
        QCOMPARE(shown, expectedTexts);
        QVERIFY(shown != starTitles);

        QTreeWidget* list = reader->articleList();
        QCOMPARE(list->currentItem(), list->topLevelItem(0));
        QVERIFY(list->topLevelItem(0)->isSelected());
        QVERIFY(reader->browser()->toPlainText().contains(shown.first()));
    }

    // A chosen title is written to temp.html in GBK and shown; the window's
    // controls carry their design names.
    void choosingATitleShowsItsPage() {
        articleAction(window_.get(), QStringLiteral("育儿知识[&Y]"), QStringLiteral("母乳喂养"))->trigger();
        NuveloRead* reader = openReader();
        QVERIFY(reader);
        QTreeWidget* list = reader->articleList();
        QCOMPARE(list->objectName(), QStringLiteral("超级列表框_文章阅读"));
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("文章标题[点击阅读]"));
        QCOMPARE(list->columnCount(), 1);
        QCOMPARE(list->columnWidth(0), 232);
        QCOMPARE(reader->browser()->objectName(), QStringLiteral("网页浏览框1"));
        QVERIFY(findNamed<QWidget>(reader, "分组框4"));
        QVERIFY(findNamed<QWidget>(reader, "状态条1"));
        QVERIFY(list->topLevelItemCount() > 1);

        const QString second = list->topLevelItem(1)->text(0);
        list->setCurrentItem(list->topLevelItem(1));
        QVERIFY(reader->browser()->toPlainText().contains(second));

        QFile page(QString::fromStdString(nuvelo::settings::pagePath("temp.html")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray bytes = page.readAll();
        const std::string gbkTitle = nuvelo::platform::toGbk(second);
        QVERIFY(bytes.contains(QByteArray::fromStdString("<H1>" + gbkTitle + "</H1>")));
        QVERIFY(bytes.contains("charset=gb2312"));
    }

    // Size changes keep the list 232 wide and give the article whatever the
    // window gains or loses; a title chosen afterwards shows in the resized
    // browser.
    void resizingRelaysTheControls() {
        articleAction(window_.get(), QStringLiteral("算命风水[&S]"), QStringLiteral("起名知识"))->trigger();
        NuveloRead* reader = openReader();
        QVERIFY(reader);
        QCOMPARE(reader->size(), QSize(876, 534));
        QTreeWidget* list = reader->articleList();
        const QSize listAtFirst = list->size();
        const QSize browserAtFirst = reader->browser()->size();
        QCOMPARE(listAtFirst.width(), 232);
        QVERIFY(browserAtFirst.width() > 600 && browserAtFirst.height() > 400);
        struct Size {
            int w, h;
        };
        for (const Size s : {Size{1000, 700}, Size{700, 400}}) {
            reader->resize(s.w, s.h);
            QTRY_COMPARE(reader->size(), QSize(s.w, s.h));
            const QSize gained(s.w - 876, s.h - 534);
            QTRY_COMPARE(reader->browser()->size(), browserAtFirst + gained);
            QCOMPARE(list->size(), QSize(232, listAtFirst.height() + gained.height()));
            QCOMPARE(findNamed<QWidget>(reader, "分组框4")->width(), s.w);
        }
        const int last = list->topLevelItemCount() - 1;
        list->setCurrentItem(list->topLevelItem(last));
        QVERIFY(reader->browser()->toPlainText().contains(list->topLevelItem(last)->text(0)));
        QCOMPARE(reader->browser()->size(), browserAtFirst + QSize(700 - 876, 400 - 534));
    }

    // 首页 shows the first article of the listed category; 后退 and 前进 walk
    // the articles read in this window, across categories, like a browser.
    void homeBackAndForwardWalkTheArticlesRead() {
        const QString stars = QStringLiteral("星座算命");
        const QString feeding = QStringLiteral("母乳喂养");
        const QStringList starTitles = titlesOf("算命风水", stars);
        const QStringList feedingTitles = titlesOf("育儿百科", feeding);
        QVERIFY(starTitles.size() >= 3 && !feedingTitles.isEmpty());
        articleAction(window_.get(), QStringLiteral("算命风水[&S]"), stars)->trigger();
        NuveloRead* reader = openReader();
        QVERIFY(reader);

        enum Act { Back = 2, Forward = 4, Home = 0, ChooseRow = -1, OpenFeeding = -2 };
        struct Step {
            Act act;
            int chosenRow;  // for ChooseRow
            QString category;
            int row;  // of the title shown
            bool canBack, canForward;
        };
        const Step steps[] = {
            {Back, 0, stars, 0, false, false},  // nothing read before the first article
            {ChooseRow, 1, stars, 1, true, false},     {ChooseRow, 2, stars, 2, true, false},
            {OpenFeeding, 0, feeding, 0, true, false}, {Back, 0, stars, 2, true, true},
            {Back, 0, stars, 1, true, true},           {Forward, 0, stars, 2, true, true},
            {Forward, 0, feeding, 0, true, false},     {Forward, 0, feeding, 0, true, false},
            {Back, 0, stars, 2, true, true},           {Back, 0, stars, 1, true, true},
            {ChooseRow, 2, stars, 2, true, false},  // reading anew forgets the way forward
            {Home, 0, stars, 0, true, false},          {Back, 0, stars, 2, true, true},
            {Back, 0, stars, 1, true, true},           {Back, 0, stars, 0, false, true},
        };
        int n = 0;
        for (const Step& step : steps) {
            const QByteArray where = "step " + QByteArray::number(n++);
            QTreeWidget* list = reader->articleList();
            if (step.act == ChooseRow)
                list->setCurrentItem(list->topLevelItem(step.chosenRow));
            else if (step.act == OpenFeeding)
                articleAction(window_.get(), QStringLiteral("育儿知识[&Y]"), feeding)->trigger();
            else
                reader->onToolbarItem(step.act);
            const QString title = (step.category == stars ? starTitles : feedingTitles).at(step.row);
            QVERIFY2(reader->windowTitle() == step.category, where);
            QVERIFY2(listTexts(list) == (step.category == stars ? starTitles : feedingTitles), where);
            QVERIFY2(list->currentItem() == list->topLevelItem(step.row), where);
            QVERIFY2(list->currentItem()->isSelected(), where);
            QVERIFY2(reader->browser()->toPlainText().contains(title), where + " " + title.toUtf8());
            QVERIFY2(reader->toolbarItem(Back)->isEnabled() == step.canBack, where);
            QVERIFY2(reader->toolbarItem(Forward)->isEnabled() == step.canForward, where);
        }
    }

    // 导出 writes the shown article as UTF-8 text with CR LF, its lines those
    // the page shows, names the file in the status bar and opens it; a
    // desktop that cannot open it gets the path in a message.
    void exportSavesTheShownArticleAsText() {
        QList<QUrl> opened;
        bool desktopWorks = true;
        nuvelo::app::setDesktopOpener([&](const QUrl& url) {
            opened << url;
            return desktopWorks;
        });
        articleAction(window_.get(), QStringLiteral("育儿知识[&Y]"), QStringLiteral("母乳喂养"))->trigger();
        NuveloRead* reader = openReader();
        QVERIFY(reader);
        const QString path = QString::fromStdString(nuvelo::settings::pagePath("Article.txt"));
        auto* status = findNamed<QStatusBar>(reader, "状态条1");
        QVERIFY(status);
        for (int row : {1, 0}) {  // the second export replaces the first file
            nuvelo::platform::clearRecordedMessages();
            opened.clear();
            desktopWorks = row == 1;
            reader->articleList()->setCurrentItem(reader->articleList()->topLevelItem(row));
            reader->toolbarItem(6)->trigger();

            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            QVERIFY(!bytes.contains('<'));
            QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
            QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
            QCOMPARE(lines.takeLast(), QString());  // the last line ends in CR LF too
            QCOMPARE(lines.first(), reader->articleList()->topLevelItem(row)->text(0));
            lines.removeAll(QString());
            QStringList page = reader->browser()->toPlainText().split(QLatin1Char('\n'));
            for (QString& line : page) line = line.trimmed();
            page.removeAll(QString());
            QCOMPARE(lines, page);

            QVERIFY2(status->currentMessage().contains(path), qPrintable(status->currentMessage()));
            QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(path)});
            const auto& messages = nuvelo::platform::recordedMessages();
            QCOMPARE(messages.size(), desktopWorks ? 0 : 1);
            if (!desktopWorks) QVERIFY(messages[0].text.contains(path));
        }
    }

    // The six buttons sit at the even toolbar indexes; 打印 prints the page,
    // 退出 closes the window, and the next menu choice opens a new one.
    void toolbarPrintsAndCloses() {
        articleAction(window_.get(), QStringLiteral("算命风水[&S]"), QStringLiteral("血型算命"))->trigger();
        NuveloRead* reader = openReader();
        QVERIFY(reader);
        const QStringList buttons = {"首页", "后退", "前进", "导出", "打印", "退出"};
        for (int i = 0; i < buttons.size(); ++i) {
            QVERIFY(reader->toolbarItem(2 * i));
            QCOMPARE(reader->toolbarItem(2 * i)->text(), buttons[i]);
            if (i > 0) QVERIFY(reader->toolbarItem(2 * i - 1)->isSeparator());
        }

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        NuveloRead::setPrintTarget(pdf);
        reader->toolbarItem(8)->trigger();
        QFile printed(pdf);
        QVERIFY(printed.open(QIODevice::ReadOnly));
        QVERIFY(printed.read(5) == "%PDF-");

        QPointer<NuveloRead> closed(reader);
        reader->toolbarItem(10)->trigger();
        QTRY_VERIFY(closed.isNull());
        QVERIFY(!openReader());

        articleAction(window_.get(), QStringLiteral("算命风水[&S]"), QStringLiteral("开运技巧"))->trigger();
        NuveloRead* reopened = openReader();
        QVERIFY(reopened);
        QCOMPARE(reopened->windowTitle(), QStringLiteral("开运技巧"));
        QVERIFY(reopened->articleList()->topLevelItemCount() > 0);
    }

private:
    QStringList titlesOf(const char* table, const QString& category) const {
        const auto titles = nuvelo::reader::articleTitles(
            window_.context().db, nuvelo::platform::toGbk(QString::fromUtf8(table)), nuvelo::platform::toGbk(category));
        QStringList out;
        for (const std::string& title : titles.value_or(std::vector<std::string>{}))
            out << nuvelo::platform::fromGbk(title);
        return out;
    }
    NuveloRead* openReader() const {
        const QList<NuveloRead*> all = window_->findChildren<NuveloRead*>();
        return all.isEmpty() ? nullptr : all.first();
    }
    void closeReader() {
        QPointer<NuveloRead> reader(openReader());
        if (!reader) return;
        reader->close();
        QTRY_VERIFY(reader.isNull());
    }

    std::unique_ptr<TestEnvironment> env_;
    RunningWindow window_;
};

QTEST_MAIN(ArticleReaderTest)
#include "article_reader_test.moc"
