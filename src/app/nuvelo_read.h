// NuveloRead: the article window (文章阅读窗口). The titles of one category on
// the left, the selected article's page on the right.
//
// The main window keeps a single one: choosing another category while it is
// open shows that category in the same window. It is a free-standing window
// owned by the main window, not modal, destroyed when closed (which forgets
// the category, its table and the articles read). The toolbar: 首页 shows the
// first article of the category, 后退 and 前进 walk the articles read in this
// window, 导出 saves the shown article as text (Article.txt in the page
// folder) and shows the file, 打印 prints the page, 退出 closes the window.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "app/app_context.h"
#include "reader/reading_history.h"

class QAction;
class QFrame;
class QStatusBar;
class QTextBrowser;
class QToolBar;
class QTreeWidget;

namespace nuvelo::app {

class NuveloRead : public QWidget {
    Q_OBJECT
public:
    NuveloRead(AppContext& context, QWidget* owner);

    // Lists the titles of `category` from article table `table` (GBK, 育儿百科
    // or 算命风水), captions the window after the category, selects the first
    // title and shows its article.
    void openCategory(const std::string& table, const std::string& category);
    // Writes the page of the selected title to temp.html, shows it and
    // records it as read. With no title selected the browser is emptied.
    void showArticle();

    const std::string& table() const { return table_; }  // GBK; empty before a category
    QTreeWidget* articleList() const { return list_; }
    QTextBrowser* browser() const { return browser_; }

    // Toolbar item `index`: buttons at even indexes 0..10, separators between.
    void onToolbarItem(int index);
    QAction* toolbarItem(int index) const;

    // Test hook: a non-empty path makes printing skip the print dialog and
    // print into this PDF file instead. Empty: the dialog is shown.
    static void setPrintTarget(const QString& pdfPath);

private:
    void buildToolbar();
    // Lists the titles of a category without showing any article.
    void listCategory(const std::string& table, const std::string& category);
    // Selects `title` in the list without the selection showing it.
    void selectTitleQuietly(const std::string& title);
    // Writes the page of `title` of the listed table to temp.html and shows it.
    void showPage(const std::string& title);
    void loadPageFile(const QString& path);
    void goHome();
    // Shows the article one step back (-1) or forward (+1) in the history.
    void goThroughHistory(int step);
    void updateHistoryButtons();
    void exportArticle();
    void printPage();

    AppContext& context_;
    std::string table_;
    std::string category_;
    reader::ReadingHistory history_;
    QToolBar* toolbar_ = nullptr;
    std::array<QAction*, 11> toolbarItems_{};
    QFrame* rule_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
};

}  // namespace nuvelo::app
