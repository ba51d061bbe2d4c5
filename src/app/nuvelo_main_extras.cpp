// NuveloMain: the article reader, list export, English pronunciation, skins,
// the manual and the About window.
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QPlainTextEdit>

#include "app/about_us.h"
#include "app/extras_state.h"
#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "export/name_list_export.h"
#include "platform/gbk_qstring.h"
#include "platform/message_box.h"
#include "settings/program_paths.h"

namespace nuvelo::app {
namespace {

DesktopOpener& desktopOpener() {
    static DesktopOpener opener;
    return opener;
}

// Writes the rows the list holds now to `fileName` under the page folder,
// tells where in the status bar and shows the file. Pending events run after
// each row, as a run may still be filling the list; rows added meanwhile are
// not part of this export.
void exportListRows(NuveloMain& window, const NameListModel& model, const char* fileName) {
    const int count = model.count();
    std::vector<exporting::NameListRow> rows(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        for (int column = 0; column < 8; ++column)
            rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = model.cellText(row, column);
    const std::string path = settings::pagePath(fileName);
    const Status written =
        exporting::exportNameList(rows, path, [](std::size_t) { QCoreApplication::processEvents(); });
    showExported(window, written, path);
}

}  // namespace

bool openWithDesktop(QWidget* owner, const QUrl& file) {
    const bool shown = desktopOpener() ? desktopOpener()(file) : QDesktopServices::openUrl(file);
    if (!shown)
        platform::showMessage(owner, QStringLiteral("提示"),
                              QStringLiteral("无法打开文件，它在：\n%1").arg(file.toLocalFile()),
                              platform::MessageIcon::Warning);
    return shown;
}

void showExported(NuveloMain& window, const Status& written, const std::string& path) {
    const QString file = QString::fromStdString(path);
    if (written.failed()) {
        window.setStatus(window.statusIconIndex(), QStringLiteral("导出失败：%1").arg(file));
        platform::showMessage(&window, QStringLiteral("提示"), platform::fromGbk(written.message()),
                              platform::MessageIcon::Warning);
        return;
    }
    window.setStatus(window.statusIconIndex(), QStringLiteral("名单已导出到 %1").arg(file));
    openWithDesktop(&window, QUrl::fromLocalFile(file));
}

void setDesktopOpener(DesktopOpener opener) {
    desktopOpener() = std::move(opener);
}

void NuveloMain::openArticleCategory(const std::string& table, const std::string& category) {
    if (!extras_) extras_ = std::make_unique<ExtrasState>();
    if (!extras_->articles) extras_->articles = new NuveloRead(context_, this);
    NuveloRead* window = extras_->articles;
    // An open window comes to the front with its new category.
    if (window->isVisible())
        window->raise();
    else
        window->show();
    window->openCategory(table, category);
}

void NuveloMain::onHighScoreExport() {
    exportListRows(*this, *highScoreList_->listModel(), exporting::kNameListFile);
}

void NuveloMain::onSuperExport() {
    exportListRows(*this, *superList_->listModel(), exporting::kSuperNameListFile);
}

void NuveloMain::onClassicExport() {
    const std::string path = settings::pagePath(exporting::kClassicNameListFile);
    showExported(*this, exporting::exportClassicNames(platform::toGbk(classicText_->toPlainText()), path), path);
}

void NuveloMain::onEnglishRowActivated(int row) {
    // A double click beside the rows, or on a row without a name, says nothing.
    if (row < 0) return;
    const std::string name = englishList_->listModel()->cellText(row, generation::name_col::kName);
    if (name.empty()) return;
    if (!extras_) extras_ = std::make_unique<ExtrasState>();
    if (!extras_->pronouncer) extras_->pronouncer = new platform::Pronouncer(this);
    extras_->pronouncer->pronounce(platform::fromGbk(name));
}

void NuveloMain::applyStartupSkin() {
    if (!extras_) extras_ = std::make_unique<ExtrasState>();
    applySkin(*qApp, startupLook());
    extras_->skinChanger.restart();
}

void NuveloMain::onChangeSkin() {
    if (!extras_) extras_ = std::make_unique<ExtrasState>();
    if (auto entry = extras_->skinChanger.next()) applySkin(*qApp, skinEntry(*entry));
}

void NuveloMain::onOpenManual() {
    openWithDesktop(this, QUrl::fromLocalFile(QString::fromStdString(settings::helpManualPath())));
}

void NuveloMain::onAbout() {
    openAboutWindow();
}

}  // namespace nuvelo::app
