// NuveloMain: starting, pausing and showing generation runs. The run itself
// lives in the core (generationRun); this file reads the controls, starts it
// on the worker through the GenerationController and shows what it hands
// over.
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

#include "app/mode_radios.h"
#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "app/nuvelo_waiting.h"
#include "generation/english_names.h"
#include "platform/gbk_qstring.h"
#include "platform/message_box.h"

namespace nuvelo::app {

using generation::ListId;
using generation::Mode;
using generation::RunControl;

namespace {

constexpr const char* kPauseCaption = "暂停";
constexpr const char* kContinueCaption = "继续";

// Index of a mode in the radio table.
int radioIndexOf(Mode mode) {
    for (std::size_t i = 0; i < kModeRadios.size(); ++i)
        if (kModeRadios[i].mode == mode) return static_cast<int>(i);
    return 0;
}

// The element boxes of a filter family as ticks, 金 木 水 火 土.
std::array<bool, 5> ticksOf(const std::array<QCheckBox*, 6>& family) {
    std::array<bool, 5> ticks{};
    for (std::size_t e = 0; e < ticks.size(); ++e) ticks[e] = family[e + 1]->isChecked();
    return ticks;
}

platform::MessageIcon iconOf(generation::MessageIcon icon) {
    switch (icon) {
        case generation::MessageIcon::Warning:
            return platform::MessageIcon::Warning;
        case generation::MessageIcon::Information:
            return platform::MessageIcon::Information;
        case generation::MessageIcon::None:
            return platform::MessageIcon::None;
    }
    return platform::MessageIcon::None;
}

}  // namespace

NameListView* NuveloMain::listOf(ListId list) const {
    switch (list) {
        case ListId::HighScore:
            return highScoreList_;
        case ListId::Super:
            return superList_;
        case ListId::Poetry:
            return poemNameList_;
        case ListId::Combination:
            return combinationList_;
        case ListId::Nickname:
            return nicknameList_;
        case ListId::English:
            return englishList_;
    }
    return nullptr;
}

Mode NuveloMain::checkedMode() const {
    const int checked = modeRadios_->checkedId();
    return checked >= 0 ? kModeRadios[static_cast<std::size_t>(checked)].mode : Mode::Classic;
}

generation::RunInputs NuveloMain::currentInputs(Mode mode) const {
    generation::RunInputs in;
    in.mode = mode;
    in.surname = platform::toGbk(surnameEdit_->text());
    in.sex = platform::toGbk(sexList_->currentText());
    in.nameLength = lengthList_->currentText() == QStringLiteral("二字") ? 2 : 1;
    in.generationChar = generationChar_.kind;
    in.fixedSecond = generationChar_.second;
    in.fixedThird = generationChar_.third;
    auto& filters = in.filters;
    filters.secondMaster = elementBoxes_[0][0]->isChecked();
    filters.thirdMaster = elementBoxes_[1][0]->isChecked();
    filters.requiredMaster = elementBoxes_[2][0]->isChecked();
    filters.forbiddenMaster = elementBoxes_[3][0]->isChecked();
    filters.second = ticksOf(elementBoxes_[0]);
    filters.third = ticksOf(elementBoxes_[1]);
    filters.required = ticksOf(elementBoxes_[2]);
    filters.forbidden = ticksOf(elementBoxes_[3]);
    in.nicknameStyle = static_cast<generation::NicknameStyle>(std::max(0, nicknameStyles_->checkedId()));
    in.combinationText = platform::toGbk(combinationEdit_->text());
    in.poemBoxes = poemBoxStates();
    in.englishGiven = platform::toGbk(englishGivenEdit_->text());
    in.englishSex = std::max(1, englishSexes_->checkedId());
    in.englishMinLetters = generation::letterBoundOf(platform::toGbk(englishLetterLists_[0]->currentText()));
    in.englishMaxLetters = generation::letterBoundOf(platform::toGbk(englishLetterLists_[1]->currentText()));
    in.quality = qualityFilters();
    return in;
}

void NuveloMain::startRun(Mode mode) {
    // A typed surname the program cannot hold is named, not silently cut.
    QString dropped;
    (void)platform::toGbk(mode == Mode::English ? englishSurnameEdit_->text() : surnameEdit_->text(), &dropped);
    if (!dropped.isEmpty()) {
        platform::showMessage(this, QStringLiteral("提示"), platform::unusableCharsMessage(dropped),
                              platform::MessageIcon::Warning);
        return;
    }
    if (!generation_) generation_ = std::make_unique<GenerationController>(context_.db, *this, this);
    runMode_ = mode;
    generation_->start(currentInputs(mode));
}

void NuveloMain::stopWorker() {
    if (generation_) generation_->stop();
    waiting_->hide();
}

void NuveloMain::setOtherModeRadiosEnabled(Mode mode, bool enabled) {
    const int own = radioIndexOf(mode);
    for (int i = 0; i < static_cast<int>(kModeRadios.size()); ++i)
        if (i != own) modeRadios_->button(i)->setEnabled(enabled);
}

void NuveloMain::onStartNaming() {
    const QString surnameText = surnameEdit_->text();
    if (surnameText.isEmpty()) {
        platform::showMessage(this, QStringLiteral("提示"), QStringLiteral("请输入姓氏!"),
                              platform::MessageIcon::Information);
        return;
    }
    const Mode mode = checkedMode();
    const generation::RunInputs inputs = currentInputs(mode);
    // Shows the list of the last run again when nothing it depends on changed.
    auto repeats = [&] {
        const bool same = lastStart_ && generation::repeatsLastRun(*lastStart_, inputs);
        lastStart_ = inputs;
        return same;
    };
    switch (mode) {
        case Mode::Classic:
            startRun(Mode::Classic);
            break;
        case Mode::Poetry:
            openPoemPicker();
            break;
        case Mode::HighScore:
            pages_->setCurrentIndex(kPageHighScore);
            if (!repeats()) {
                highScoreList_->listModel()->clear();
                highPauseButton_->setText(QString::fromUtf8(kPauseCaption));
                regenerateButton_->setEnabled(true);
                stopWorker();
                startRun(Mode::HighScore);
            }
            break;
        case Mode::Combination:
            combinationList_->listModel()->clear();
            pages_->setCurrentIndex(kPageCombination);
            break;
        case Mode::Nickname:
            nicknameList_->listModel()->clear();
            pages_->setCurrentIndex(kPageNickname);
            break;
        case Mode::English:
            englishSurnameEdit_->setText(surnameText);
            englishList_->listModel()->clear();
            pages_->setCurrentIndex(kPageEnglish);
            break;
        case Mode::Super:
            pages_->setCurrentIndex(kPageSuperAuspicious);
            if (!repeats()) {
                superList_->listModel()->clear();
                superPauseButton_->setText(QString::fromUtf8(kPauseCaption));
                superGenerateButton_->setEnabled(true);
                stopWorker();
            }
            onElementMasterClicked(2);
            break;
    }
}

void NuveloMain::onHighScoreAgain() {
    highScoreList_->listModel()->clear();
    startRun(Mode::HighScore);
}

void NuveloMain::onClassicGenerate() {
    startRun(Mode::Classic);
}

void NuveloMain::onSuperGenerate() {
    superList_->listModel()->clear();
    startRun(Mode::Super);
}

void NuveloMain::onPoemGenerate() {
    poemNameList_->listModel()->clear();
    startRun(Mode::Poetry);
}

void NuveloMain::onCombinationGenerate() {
    combinationList_->listModel()->clear();
    startRun(Mode::Combination);
}

void NuveloMain::onNicknameGenerate() {
    nicknameList_->listModel()->clear();
    startRun(Mode::Nickname);
}

void NuveloMain::onEnglishGenerate() {
    if (englishSurnameEdit_->text().isEmpty()) {
        platform::showMessage(this, QStringLiteral("提示"), QStringLiteral("请输入姓氏"),
                              platform::MessageIcon::Information);
        return;
    }
    if (englishGivenEdit_->text().isEmpty()) {
        platform::showMessage(this, QStringLiteral("提示"), QStringLiteral("请输入名字"),
                              platform::MessageIcon::Information);
        return;
    }
    englishList_->listModel()->clear();
    startRun(Mode::English);
}

void NuveloMain::togglePause(QPushButton* pause, QPushButton* exportButton, Mode mode) {
    if (pause->text() == QString::fromUtf8(kPauseCaption)) {
        if (generation_) generation_->pause();
        setModeSelectEnabled(true);
        setOtherModeRadiosEnabled(mode, false);
        exportButton->setEnabled(true);
        pause->setText(QString::fromUtf8(kContinueCaption));
    } else {
        if (generation_) generation_->resume(currentInputs(runMode_));
        pause->setText(QString::fromUtf8(kPauseCaption));
        setOtherModeRadiosEnabled(mode, true);
        exportButton->setEnabled(false);
    }
}

void NuveloMain::onHighScorePause() {
    togglePause(highPauseButton_, highExportButton_, Mode::HighScore);
}
void NuveloMain::onSuperPause() {
    togglePause(superPauseButton_, superExportButton_, Mode::Super);
}

void NuveloMain::setModeSelectEnabled(bool enabled) {
    toolbarItems_[0]->setEnabled(enabled);
    for (QAction* menu : menuBar()->actions()) {
        if (!menu->menu() || menu->menu()->objectName() != QStringLiteral("操作菜单")) continue;
        for (QAction* item : menu->menu()->actions())
            if (item->text() == QStringLiteral("模式选择")) item->setEnabled(enabled);
    }
}

// ---- RunView ----------------------------------------------------------------

void NuveloMain::runBegan() {
    waiting_->show();
    setModeSelectEnabled(false);
}

void NuveloMain::closeWaiting() {
    waiting_->hide();
}

void NuveloMain::showPage(int page) {
    pages_->setCurrentIndex(page);
}

void NuveloMain::showPoemResultPage() {
    poemPicker_->setCurrentIndex(kPoemResultPage);
}

void NuveloMain::setRunControlEnabled(RunControl control, bool enabled) {
    QPushButton* b = nullptr;
    switch (control) {
        case RunControl::HighPause:
            b = highPauseButton_;
            break;
        case RunControl::Regenerate:
            b = regenerateButton_;
            break;
        case RunControl::HighExport:
            b = highExportButton_;
            break;
        case RunControl::SuperGenerate:
            b = superGenerateButton_;
            break;
        case RunControl::SuperPause:
            b = superPauseButton_;
            break;
        case RunControl::SuperExport:
            b = superExportButton_;
            break;
    }
    if (b) b->setEnabled(enabled);
}

void NuveloMain::setClassicText(const std::string& gbk) {
    classicText_->setPlainText(platform::fromGbk(gbk));
}

void NuveloMain::appendRows(ListId list, std::vector<generation::NameRow> rows) {
    listOf(list)->listModel()->appendRows(rows);
}

void NuveloMain::finishList(ListId list) {
    listOf(list)->listModel()->sortByKeyDescending();
}

void NuveloMain::showRunMessage(const std::string& text, const std::string& title, generation::MessageIcon icon) {
    platform::showMessage(this, platform::fromGbk(title), platform::fromGbk(text), iconOf(icon));
}

void NuveloMain::runEnded() {
    waiting_->hide();
    setModeSelectEnabled(true);
    highExportButton_->setEnabled(true);
    // Nothing is left to pause once a run has ended.
    for (QPushButton* pause : {highPauseButton_, superPauseButton_}) {
        pause->setText(QString::fromUtf8(kPauseCaption));
        pause->setEnabled(false);
    }
    for (int i = 1; i < static_cast<int>(kModeRadios.size()); ++i) modeRadios_->button(i)->setEnabled(true);
    ++finishedRuns_;
}

}  // namespace nuvelo::app
