#include "app/nuvelo_read.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrintDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/extras_state.h"
#include "app/widget_helpers.h"
#include "platform/gbk_qstring.h"
#include "platform/message_box.h"
#include "platform/page_view.h"
#include "reader/article_page.h"
#include "reader/article_text.h"
#include "settings/program_paths.h"

namespace nuvelo::app {
namespace {

QString& printTarget() {
    static QString target;
    return target;
}

constexpr const char* kArticleFile = "Article.txt";
constexpr int kListWidth = 232;

}  // namespace

void NuveloRead::setPrintTarget(const QString& pdfPath) {
    printTarget() = pdfPath;
}

NuveloRead::NuveloRead(AppContext& context, QWidget* owner) : QWidget(owner, Qt::Window), context_(context) {
    setObjectName(QStringLiteral("NuveloRead"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("文章阅读窗口"));

    buildToolbar();
    rule_ = named(new QFrame(this), QStringLiteral("分组框4"));
    rule_->setFrameShape(QFrame::HLine);
    rule_->setFrameShadow(QFrame::Sunken);

    list_ = named(new QTreeWidget(this), QStringLiteral("超级列表框_文章阅读"));
    list_->setColumnCount(1);
    list_->setHeaderLabels({QStringLiteral("文章标题[点击阅读]")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setColumnWidth(0, kListWidth);
    list_->header()->setStretchLastSection(false);
    list_->setFixedWidth(kListWidth);
    // A new selection and a click on the selected title both show the article.
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &NuveloRead::showArticle);
    connect(list_, &QTreeWidget::itemActivated, this, [this] { showArticle(); });

    browser_ = named(new QTextBrowser(this), QStringLiteral("网页浏览框1"));
    browser_->setContextMenuPolicy(Qt::NoContextMenu);
    browser_->setOpenLinks(false);
    browser_->document()->setDocumentMargin(0);

    statusBar_ = named(new QStatusBar(this), QStringLiteral("状态条1"));

    // The list keeps its width and grows in height; the article takes the rest.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(toolbar_);
    layout->addWidget(rule_);
    auto* panes = new QHBoxLayout;
    panes->setSpacing(4);
    panes->addWidget(list_);
    panes->addWidget(browser_, 1);
    layout->addLayout(panes, 1);
    layout->addWidget(statusBar_);

    resize(876, 534);
}

void NuveloRead::buildToolbar() {
    toolbar_ = makePageWindowToolbar(this);
    struct Button {
        QStyle::StandardPixmap icon;
        QString text;
    };
    const Button buttons[] = {
        {QStyle::SP_DirHomeIcon, QStringLiteral("首页")},  {QStyle::SP_ArrowBack, QStringLiteral("后退")},
        {QStyle::SP_ArrowForward, QStringLiteral("前进")}, {QStyle::SP_DialogSaveButton, QStringLiteral("导出")},
        {QStyle::SP_FileIcon, QStringLiteral("打印")},     {QStyle::SP_DialogCloseButton, QStringLiteral("退出")}};
    int index = 0;
    for (const Button& item : buttons) {
        if (index > 0) toolbarItems_[static_cast<std::size_t>(index - 1)] = toolbar_->addSeparator();
        QAction* action = toolbar_->addAction(style()->standardIcon(item.icon), item.text);
        connect(action, &QAction::triggered, this, [this, index] { onToolbarItem(index); });
        toolbarItems_[static_cast<std::size_t>(index)] = action;
        index += 2;
    }
    updateHistoryButtons();
}

QAction* NuveloRead::toolbarItem(int index) const {
    if (index < 0 || index >= static_cast<int>(toolbarItems_.size())) return nullptr;
    return toolbarItems_[static_cast<std::size_t>(index)];
}

void NuveloRead::openCategory(const std::string& table, const std::string& category) {
    listCategory(table, category);
    {
        const QSignalBlocker quiet(list_);
        if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
    }
    showArticle();
}

void NuveloRead::listCategory(const std::string& table, const std::string& category) {
    setWindowTitle(platform::fromGbk(category));
    table_ = table;
    category_ = category;
    const auto titles = reader::articleTitles(context_.db, table, category);

    // Filling the list must not show every title on its way in.
    {
        const QSignalBlocker quiet(list_);
        list_->clear();
        if (titles) {
            QList<QTreeWidgetItem*> items;
            items.reserve(static_cast<qsizetype>(titles->size()));
            for (const std::string& title : *titles)
                items.append(new QTreeWidgetItem(QStringList{platform::fromGbk(title)}));
            list_->addTopLevelItems(items);
        }
    }
}

void NuveloRead::selectTitleQuietly(const std::string& title) {
    const QSignalBlocker quiet(list_);
    const QList<QTreeWidgetItem*> found = list_->findItems(platform::fromGbk(title), Qt::MatchExactly);
    if (found.isEmpty())
        list_->clearSelection();
    else
        list_->setCurrentItem(found.first());
}

void NuveloRead::showArticle() {
    const QList<QTreeWidgetItem*> selected = list_->selectedItems();
    if (selected.isEmpty() || table_.empty()) {
        browser_->clear();
        return;
    }
    const std::string title = platform::toGbk(selected.first()->text(0));
    showPage(title);
    history_.visit({table_, category_, title});
    updateHistoryButtons();
}

void NuveloRead::showPage(const std::string& title) {
    const std::string path = settings::pagePath("temp.html");
    // As before, a page that cannot be written is not told: the view shows
    // the file as it is.
    reader::writeArticlePage(context_.db, table_, title, path).ignoreError();
    loadPageFile(QString::fromStdString(path));
}

void NuveloRead::loadPageFile(const QString& path) {
    platform::showPageFile(browser_, path);
}

void NuveloRead::onToolbarItem(int index) {
    switch (index) {
        case 0:
            goHome();
            break;
        case 2:
            goThroughHistory(-1);
            break;
        case 4:
            goThroughHistory(+1);
            break;
        case 6:
            exportArticle();
            break;
        case 8:
            printPage();
            break;
        case 10:
            close();
            break;
        default:
            break;
    }
}

void NuveloRead::goHome() {
    if (list_->topLevelItemCount() == 0) return;
    {
        const QSignalBlocker quiet(list_);
        list_->setCurrentItem(list_->topLevelItem(0));
    }
    showArticle();
}

void NuveloRead::goThroughHistory(int step) {
    const std::optional<reader::ArticleRef> article = step < 0 ? history_.back() : history_.forward();
    updateHistoryButtons();
    if (!article) return;
    if (article->table != table_ || article->category != category_) listCategory(article->table, article->category);
    selectTitleQuietly(article->title);
    showPage(article->title);
}

void NuveloRead::updateHistoryButtons() {
    toolbarItems_[2]->setEnabled(history_.canGoBack());
    toolbarItems_[4]->setEnabled(history_.canGoForward());
}

void NuveloRead::exportArticle() {
    const std::optional<reader::ArticleRef> shown = history_.current();
    if (!shown) {
        statusBar_->showMessage(QStringLiteral("没有可导出的文章"));
        return;
    }
    const std::string path = settings::pagePath(kArticleFile);
    const QString file = QString::fromStdString(path);
    const Status written = reader::writeArticleText(context_.db, shown->table, shown->title, path);
    if (written.failed()) {
        statusBar_->showMessage(QStringLiteral("导出失败：%1").arg(file));
        platform::showMessage(this, QStringLiteral("提示"), platform::fromGbk(written.message()),
                              platform::MessageIcon::Warning);
        return;
    }
    statusBar_->showMessage(QStringLiteral("文章已导出到 %1").arg(file));
    openWithDesktop(this, QUrl::fromLocalFile(file));
}

void NuveloRead::printPage() {
    platform::printPage(browser_, this, printTarget());
}

}  // namespace nuvelo::app
