// NuveloMain: the main window. Menu bar, toolbar, the eleven working pages of
// 高级选择夹1, the status bar; the start handler, the toolbar actions and the
// exit sequence. Handlers read controls, call the core and show its results.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/app_context.h"
#include "app/generation_char_dialog.h"
#include "app/generation_controller.h"
#include "birthchart/birthplaces.h"
#include "reader/reading_counts.h"
#include "settings/name_records.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class QTextBrowser;
class QToolBar;
class QGroupBox;
class QPushButton;

namespace nuvelo::app {

class BirthplaceChooser;
class ElementChart;
class NameListView;
class NuveloWaiting;
struct ReportState;
struct PoemState;
struct ExtrasState;

// Page indexes of 高级选择夹1 (kPageModeSelect ..), shared with the generation run.
using generation::MainPage;
using enum generation::MainPage;

// Page indexes of the poem picker 高级选择夹2 on kPagePoetry.
enum PoemPage { kPoemChoosePage = 0, kPoemTickPage = 1, kPoemResultPage = 2 };

class NuveloMain : public QMainWindow, public RunView {
    Q_OBJECT
public:
    explicit NuveloMain(AppContext& context, QWidget* parent = nullptr);
    ~NuveloMain() override;

    // The start handler: Qt's texts in Chinese, the saved inputs and window
    // place, the window shown with the birth chart, the reference load
    // started. False when another instance already runs: the caller then
    // ends the process at once, having shown and saved nothing.
    bool start();

    // Reads the date source of the birth-chart page (with 按真太阳时排盘
    // checked, its minute and birthplace too) and shows its chart.
    void showBirthChart();

    int statusIconIndex() const { return statusIconIndex_; }
    QString statusText() const;
    void setStatus(int iconIndex, const QString& text);

    QTabWidget* pages() const { return pages_; }
    // Toolbar item 0..8: buttons at even indexes, separators at odd ones.
    QAction* toolbarItem(int itemIndex) const;
    // The inputs of the last list-making start (开始起名), if any.
    const std::optional<generation::RunInputs>& lastStart() const { return lastStart_; }
    // 1 while a generation character is set (设置辈份), else 0.
    int generationCharacterFlag() const { return generationChar_.kind != generation::GenerationChar::None ? 1 : 0; }
    // Runs that reached their end (not stopped); tests wait on it.
    int finishedRuns() const { return finishedRuns_; }

public slots:
    // A toolbar click or an item of 操作菜单 with its toolbar index.
    void onToolbarItem(int itemIndex);
    // Stops the worker, ends the load, closes the database, saves, quits.
    void runExitSequence();

protected:
    void closeEvent(QCloseEvent* event) override;

    void applyStartupSkin();
    // The settings file (nuvelo_main_settings.cpp): restoring fills the
    // inputs, the records and page 0's birth date and time (today when the
    // file has none) and places the window; call it before the window shows.
    void restoreSettings();
    void saveSettings();
    // The rows of the record list as records, and records added as rows.
    std::vector<settings::NameRecord> shownRecords() const;
    void appendRecords(const std::vector<settings::NameRecord>& records);
    void stopWorker();
    void openArticleCategory(const std::string& table, const std::string& category);  // GBK

private slots:
    void onModeRadioClicked(int modeIndex);
    void onStartNaming();
    void onHighScorePause();
    void onHighScoreAgain();
    void onHighScoreExport();
    void onPoetSelected();
    void onPoemSelected();
    void onUsePoem();
    void onPoemTickAll();
    void onPoemTickInvert();
    void onPoemTickNone();
    void onPoemGenerate();
    void onCombinationGenerate();
    void onNicknameGenerate();
    void onEnglishGenerate();
    void onEnglishRowActivated(int row);
    void onScoreTypedName();
    void onSuperGenerate();
    void onSuperPause();
    void onSuperExport();
    void onClassicGenerate();
    void onClassicExport();
    void onGenerationCharacterLabel();
    void onNameRowActivated(NameListView* list, int row);
    void onRecordRowActivated(int row);
    void onRecordContextMenu(int row, const QPoint& globalPos);
    void onChangeSkin();
    void onOpenManual();
    void onAbout();
    void onElementMasterClicked(int family);

private:
    // RunView: what a generation run shows (window thread).
    void runBegan() override;
    void closeWaiting() override;
    void showPage(int page) override;
    void showPoemResultPage() override;
    void setRunControlEnabled(generation::RunControl control, bool enabled) override;
    void setClassicText(const std::string& gbk) override;
    void appendRows(generation::ListId list, std::vector<generation::NameRow> rows) override;
    void finishList(generation::ListId list) override;
    void showRunMessage(const std::string& text, const std::string& title, generation::MessageIcon icon) override;
    void runEnded() override;

    // Starts a run of `mode` with the window's current inputs.
    void startRun(generation::Mode mode);
    // Toolbar button 0 and the menu item "模式选择".
    void setModeSelectEnabled(bool enabled);
    // Fills the poet list and shows the poem page.
    void openPoemPicker();
    generation::RunInputs currentInputs(generation::Mode mode) const;
    NameListView* listOf(generation::ListId list) const;
    // Enables or disables every mode radio button except the one of `mode`.
    void setOtherModeRadiosEnabled(generation::Mode mode, bool enabled);
    // The mode whose radio button on page 0 is checked.
    generation::Mode checkedMode() const;
    // The pause toggle of page 1 / page 9.
    void togglePause(QPushButton* pause, QPushButton* exportButton, generation::Mode mode);
    // The captions and ticks of the poem's character boxes, in order.
    std::vector<std::pair<std::string, bool>> poemBoxStates() const;

    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    QWidget* buildModeSelectPage();
    QWidget* buildHighScorePage();
    QWidget* buildPoetryPage();
    QWidget* buildCombinationPage();
    QWidget* buildNicknamePage();
    QWidget* buildEnglishPage();
    QWidget* buildBirthChartPage();
    QWidget* buildScoringPage();
    QWidget* buildRecordsPage();
    QWidget* buildSuperAuspiciousPage();
    QWidget* buildClassicPage();
    // A group box holding one result list with the caption of the name lists.
    QGroupBox* listGroup(const QString& groupName, NameListView* list, const QString& caption);
    NameListView* makeNameList(const QString& name);
    void startReferenceLoad();
    void showLoadMessage(const QString& text);
    // Adds what the loaded data holds to the introduction and the poetry
    // mode's status text.
    void showReadingCounts(const reader::ReadingCounts& counts);
    // The name-quality boxes of page 0 (high score) or 1 (super-auspicious)
    // as one row; the two pages' boxes follow each other.
    QWidget* makeQualityBoxes(int page);
    quality::QualityFilters qualityFilters() const;
    void setQualityFilters(const quality::QualityFilters& filters);
    // Fills the birthplace lists of page 0 and the birth-chart page.
    void showPlaces(const std::vector<birthchart::Place>& places);
    void openDictionary();

    AppContext& context_;
    QToolBar* toolbar_ = nullptr;
    std::array<QAction*, 9> toolbarItems_{};
    QTabWidget* pages_ = nullptr;
    QLabel* statusIcon_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    int statusIconIndex_ = 0;
    NuveloWaiting* waiting_ = nullptr;

    // Page 0: baby information and modes.
    QLineEdit* surnameEdit_ = nullptr;
    QLabel* introLabel_ = nullptr;                             // page 0
    std::array<std::array<QCheckBox*, 3>, 2> qualityBoxes_{};  // high-score page, super-auspicious page
    QString poetryStatus_;                                     // from the loaded data; empty before
    QLineEdit* englishSurnameEdit_ = nullptr;                  // page 5
    QLineEdit* englishGivenEdit_ = nullptr;
    QComboBox* sexList_ = nullptr;
    QComboBox* lengthList_ = nullptr;
    std::array<QComboBox*, 5> birthLists_{};  // year, month, day, hour, minute
    BirthplaceChooser* birthplace_ = nullptr;
    QButtonGroup* modeRadios_ = nullptr;  // ids: positions in kModeRadios
    QLabel* generationCharacterLabel_ = nullptr;

    // Page 1: high score; page 9: super-auspicious.
    QPushButton* highPauseButton_ = nullptr;
    QPushButton* regenerateButton_ = nullptr;
    QPushButton* highExportButton_ = nullptr;
    QPushButton* superGenerateButton_ = nullptr;
    QPushButton* superPauseButton_ = nullptr;
    QPushButton* superExportButton_ = nullptr;

    // Page 2: the poem picker 高级选择夹2, its preview, the template of the
    // character boxes and the scroll area they go in.
    QTabWidget* poemPicker_ = nullptr;
    QTextBrowser* poemPreview_ = nullptr;
    QCheckBox* poemBoxTemplate_ = nullptr;
    QScrollArea* poemScroll_ = nullptr;

    // Page 3: combination; page 10: classic.
    QLineEdit* combinationEdit_ = nullptr;
    QPlainTextEdit* classicText_ = nullptr;

    // Page 4: nickname styles, ids the values of generation::NicknameStyle.
    QButtonGroup* nicknameStyles_ = nullptr;
    // Page 5: the English sex radios, ids the sex codes 1..3, and the lists
    // of the least and the most letters.
    QButtonGroup* englishSexes_ = nullptr;
    std::array<QComboBox*, 2> englishLetterLists_{};

    // Page 6: birth chart.
    QRadioButton* chartNamingDate_ = nullptr;
    QRadioButton* chartCustomDate_ = nullptr;
    QLabel* chartNamingDateLabel_ = nullptr;
    std::array<QComboBox*, 5> chartLists_{};  // year, month, day, hour, minute
    BirthplaceChooser* chartBirthplace_ = nullptr;
    QCheckBox* chartTrueSolar_ = nullptr;
    QPlainTextEdit* chartText_ = nullptr;
    ElementChart* chartElements_ = nullptr;
    QLabel* chartElementsLabel_ = nullptr;
    QLabel* chartMissingLabel_ = nullptr;

    // Page 7: scoring.
    QLineEdit* scoreSurnameEdit_ = nullptr;
    QLineEdit* scoreGivenEdit_ = nullptr;
    std::array<QComboBox*, 5> scoreLists_{};

    // Page 9: element filters, [family][0 = master, 1..5 = 金木水火土].
    std::array<std::array<QCheckBox*, 6>, 4> elementBoxes_{};

    // Result lists.
    NameListView* highScoreList_ = nullptr;
    NameListView* poetList_ = nullptr;
    NameListView* poemList_ = nullptr;
    NameListView* poemNameList_ = nullptr;
    NameListView* combinationList_ = nullptr;
    NameListView* nicknameList_ = nullptr;
    NameListView* englishList_ = nullptr;
    NameListView* scoreList_ = nullptr;
    NameListView* recordList_ = nullptr;
    NameListView* superList_ = nullptr;

    // State of the feature files (see report_state.h, poem_state.h,
    // extras_state.h): reports, records, scoring and settings; the poem
    // picker and the generation character; article reader, export,
    // pronunciation, skins and help.
    std::unique_ptr<ReportState> reports_;
    std::unique_ptr<PoemState> poems_;
    std::unique_ptr<ExtrasState> extras_;

    std::unique_ptr<GenerationController> generation_;
    GenerationCharSetting generationChar_;
    generation::Mode runMode_ = generation::Mode::Classic;  // mode of the last started run
    int finishedRuns_ = 0;

    std::optional<generation::RunInputs> lastStart_;
    bool exited_ = false;
};

}  // namespace nuvelo::app
