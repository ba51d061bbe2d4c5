// NuveloMain: name reports, saved names (records) and the scoring tab.
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "app/report_state.h"
#include "numerology/surname_rule.h"
#include "platform/gbk_qstring.h"
#include "platform/message_box.h"
#include "report/name_report.h"
#include "report/report_pages.h"
#include "settings/name_records.h"
#include "settings/program_paths.h"
#include "text/gbk.h"

namespace nuvelo::app {
namespace {

// Writes every page of surname + given and shows them in the report window:
// a new window the first time, the open one refilled after that (its caption,
// its page tabs and the pages it shows now).
void showNameReport(ReportState& state, QWidget* owner, refdata::NameDb& db, const std::string& cell,
                    const std::string& surname, const std::string& given) {
    const report::NamePages pages = report::writeNamePages(db, surname, given);
    NuveloConten* window = state.window;
    const bool fresh = window == nullptr;
    if (fresh) {
        window = new NuveloConten(NuveloConten::Kind::Report, owner);
        state.window = window;
    } else {
        window->resetCharacterPages();
    }
    window->setWindowTitle(platform::fromGbk(cell) + NuveloConten::baseCaption());
    const int shown = std::min<int>(static_cast<int>(pages.characters.size()), NuveloConten::kCharacterPages);
    for (int i = 0; i < shown; ++i)
        window->setCharacterPage(i + 1, platform::fromGbk(pages.characters[static_cast<std::size_t>(i)]));
    window->setSurnamePageReady();
    window->setScoreItems(pages.report.result.scoreItems);
    window->reloadShownPages();
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void NuveloMain::onNameRowActivated(NameListView* list, int) {
    if (!list) return;
    const bool generated = list == highScoreList_ || list == superList_ || list == poemNameList_ ||
                           list == combinationList_ || list == nicknameList_;
    if (!generated && list != scoreList_) return;
    const int row = list->selectedRow();
    if (row < 0) return;
    const std::string cell = list->listModel()->cellText(row, generation::name_col::kName);
    if (cell.empty()) return;

    std::string surname;
    std::string given;
    if (generated) {
        surname = platform::toGbk(surnameEdit_->text());
        given = settings::givenFromGeneratedCell(cell, surname);
    } else {
        settings::splitRecordName(cell, surname, given);
    }
    // A name without a surname or given name has no report.
    if (text::isBlank(surname) || text::isBlank(given)) return;

    if (!reports_) reports_ = std::make_unique<ReportState>();
    showNameReport(*reports_, this, context_.db, cell, surname, given);
    if (!generated) return;
    std::array<std::string, 6> figures;
    for (std::size_t i = 0; i < figures.size(); ++i)
        figures[i] = list->listModel()->cellText(row, generation::name_col::kStrokes + static_cast<int>(i));
    if (auto record = settings::recordToAdd(shownRecords(), surname, given, figures)) {
        appendRecords({std::move(*record)});
        saveSettings();  // written at once: a crash later loses no record
    }
}

void NuveloMain::onRecordRowActivated(int) {
    const int row = recordList_->selectedRow();
    if (row < 0) return;
    const std::string cell = recordList_->listModel()->cellText(row, generation::name_col::kName);
    if (cell.empty()) return;
    std::string surname;
    std::string given;
    settings::splitRecordName(cell, surname, given);
    if (text::isBlank(surname) || text::isBlank(given)) return;
    if (!reports_) reports_ = std::make_unique<ReportState>();
    showNameReport(*reports_, this, context_.db, cell, surname, given);
}

void NuveloMain::onRecordContextMenu(int, const QPoint& globalPos) {
    QMenu menu(QStringLiteral("记录列表菜单"), this);
    menu.setObjectName(QStringLiteral("记录列表菜单"));
    QAction* remove = menu.addAction(QStringLiteral("删除记录"));
    if (menu.exec(globalPos) != remove) return;
    const int row = recordList_->selectedRow();
    if (row < 0 || recordList_->listModel()->cellText(row, generation::name_col::kName).empty()) return;
    if (recordList_->listModel()->removeListRow(row)) saveSettings();
}

void NuveloMain::onScoreTypedName() {
    const QString typedSurname = scoreSurnameEdit_->text();
    const QString typedGiven = scoreGivenEdit_->text();
    // Blanks alone hold no character and have no report: refused like an
    // empty entry.
    if (typedSurname.trimmed().isEmpty()) {
        platform::showMessage(this, QStringLiteral("提示"), QStringLiteral("请输入姓氏"), platform::MessageIcon::None);
        return;
    }
    if (typedGiven.trimmed().isEmpty()) {
        platform::showMessage(this, QStringLiteral("提示"), QStringLiteral("请输入名字"), platform::MessageIcon::None);
        return;
    }
    QString droppedSurname, droppedGiven;
    const std::string surname = platform::toGbk(typedSurname.trimmed(), &droppedSurname);
    const std::string given = platform::toGbk(typedGiven.trimmed(), &droppedGiven);
    if (!droppedSurname.isEmpty() || !droppedGiven.isEmpty()) {
        platform::showMessage(this, QStringLiteral("提示"),
                              platform::unusableCharsMessage(droppedSurname + droppedGiven),
                              platform::MessageIcon::Warning);
        return;
    }
    if (!numerology::isUsableSurname(surname)) {
        platform::showMessage(this, QStringLiteral("提示"), platform::fromGbk(numerology::kBadSurname),
                              platform::MessageIcon::Warning);
        return;
    }
    const report::NameReportOutcome outcome =
        report::buildNameReport(context_.db, surname, given, settings::pagePath("temp.html"));
    const std::string name = settings::recordName(surname, given);
    NameListModel* list = scoreList_->listModel();
    if (list->findByName(name) >= 0) return;

    generation::NameRow made = report::listRowOf(outcome.result, name);
    NameListRow row;
    row.cells.assign(std::make_move_iterator(made.cells.begin()), std::make_move_iterator(made.cells.end()));
    row.sortKey = made.sortKey;
    list->appendRow(std::move(row));
}

}  // namespace nuvelo::app
