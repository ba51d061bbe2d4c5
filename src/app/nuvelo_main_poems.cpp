// NuveloMain: the poem picker of page 2 and the generation-character dialog.
#include <QCheckBox>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextBrowser>

#include "app/generation_char_dialog.h"
#include "app/name_list_model.h"
#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "app/poem_state.h"
#include "export/file_write.h"
#include "platform/gbk_qstring.h"
#include "platform/message_box.h"
#include "platform/page_view.h"
#include "reader/poem_queries.h"
#include "settings/program_paths.h"

namespace nuvelo::app {
namespace {

// Refills a two-column list with numbered texts in one go: the view sees a
// single reset, and no other event runs while the list changes.
void fillList(NameListView* list, const std::vector<std::string>& texts) {
    std::vector<NameListRow> rows;
    rows.reserve(texts.size());
    for (const std::string& text : texts) rows.push_back(NameListRow{{std::string(), text}, 0});
    list->listModel()->setRows(std::move(rows));
}

PoemState& stateOf(std::unique_ptr<PoemState>& poems) {
    if (!poems) poems = std::make_unique<PoemState>();
    return *poems;
}

// Marks a refill of the poet or poem list: the selection signals it causes
// are not taken for the user's choice.
class Filling {
public:
    explicit Filling(bool& flag) : flag_(flag), earlier_(flag) { flag_ = true; }
    ~Filling() { flag_ = earlier_; }
    Filling(const Filling&) = delete;
    Filling& operator=(const Filling&) = delete;

private:
    bool& flag_;
    bool earlier_;
};

QString labelColour(bool set) {
    return set ? QStringLiteral("color: rgb(255, 0, 0);") : QStringLiteral("color: rgb(96, 96, 96);");
}

}  // namespace

void NuveloMain::openPoemPicker() {
    PoemState& state = stateOf(poems_);
    {
        const Filling filling(state.fillingPoets);
        fillList(poetList_, reader::poetNames(context_.db));
        poetList_->selectRow(0);
    }
    onPoetSelected();
    pages_->setCurrentIndex(kPagePoetry);
}

void NuveloMain::onPoetSelected() {
    PoemState& state = stateOf(poems_);
    if (state.fillingPoets) return;
    // The current row, not the selection: a mouse press makes the row
    // current (and so calls here) before it selects it.
    const int row = poetList_->currentRow();
    const std::vector<std::string> titles =
        row < 0 ? std::vector<std::string>{}
                : reader::poemTitlesOf(context_.db, poetList_->listModel()->cellText(row, generation::name_col::kName));
    {
        const Filling filling(state.fillingPoems);
        fillList(poemList_, titles);
        poemList_->selectRow(0);
    }
    // The first poem, now selected, is the one the preview shows.
    onPoemSelected();
}

void NuveloMain::onPoemSelected() {
    if (stateOf(poems_).fillingPoems) return;
    const int poemRow = poemList_->currentRow();
    const int poetRow = poetList_->currentRow();
    if (poemRow < 0) return;
    const std::string title = poemList_->listModel()->cellText(poemRow, generation::name_col::kName);
    const std::string poet =
        poetRow < 0 ? std::string() : poetList_->listModel()->cellText(poetRow, generation::name_col::kName);
    const reader::PoemRecord poem = reader::findPoemByTitle(context_.db, title);
    const std::string path = settings::pagePath("temp.html");
    const Status written = exporting::writeFileReplacing(path, reader::poemPreviewPage(poet, title, poem.text));
    if (written.failed()) return;  // the preview keeps its earlier page
    platform::showPageFile(poemPreview_, QString::fromStdString(path));
}

void NuveloMain::onUsePoem() {
    stateOf(poems_);
    for (QPointer<QCheckBox>& box : poems_->boxes) delete box.data();
    poems_->boxes.clear();

    const int row = poemList_->selectedRow();
    if (row < 0) {
        platform::showMessage(this, QStringLiteral("提示"), QStringLiteral("请选择一首诗词"),
                              platform::MessageIcon::Information);
        return;
    }
    QScrollArea* scroll = poemScroll_;
    QCheckBox* model = poemBoxTemplate_;
    if (!scroll->widget()) return;
    poemPicker_->setCurrentIndex(kPoemTickPage);

    // The boxes sit on the scroll area's sheet, which takes the size of
    // their block; a long poem scrolls inside the group.
    QWidget* sheet = scroll->widget();
    const reader::PoemRecord poem =
        reader::findPoemByTitle(context_.db, poemList_->listModel()->cellText(row, generation::name_col::kName));
    QSize extent;
    const std::vector<reader::PoemBox> made = reader::poemBoxes(poem);
    for (std::size_t k = 0; k < made.size(); ++k) {
        auto* box = new QCheckBox(platform::fromGbk(made[k].caption), sheet);
        box->setFont(model->font());
        box->setPalette(model->palette());
        box->setChecked(made[k].ticked);
        const reader::BoxPlace place = reader::poemBoxPlace(static_cast<int>(k));
        box->setGeometry(place.x, place.y, place.width, place.height);
        box->show();
        extent = extent.expandedTo(QSize(place.x + place.width, place.y + place.height));
        poems_->boxes.emplace_back(box);
    }
    sheet->resize(extent);
    scroll->ensureVisible(0, 0);
}

std::vector<std::pair<std::string, bool>> NuveloMain::poemBoxStates() const {
    std::vector<std::pair<std::string, bool>> states;
    if (!poems_) return states;
    for (const QPointer<QCheckBox>& box : poems_->boxes)
        if (box) states.emplace_back(platform::toGbk(box->text()), box->isChecked());
    return states;
}

void NuveloMain::onPoemTickAll() {
    if (!poems_) return;
    for (QPointer<QCheckBox>& box : poems_->boxes)
        if (box) box->setChecked(true);
}

void NuveloMain::onPoemTickInvert() {
    if (!poems_) return;
    for (QPointer<QCheckBox>& box : poems_->boxes)
        if (box) box->setChecked(!box->isChecked());
}

void NuveloMain::onPoemTickNone() {
    if (!poems_) return;
    for (QPointer<QCheckBox>& box : poems_->boxes)
        if (box) box->setChecked(false);
}

void NuveloMain::onGenerationCharacterLabel() {
    GenerationCharDialog dialog(generationChar_, this);
    dialog.exec();
    generationChar_ = dialog.setting();
    const bool set = generationChar_.kind != generation::GenerationChar::None;
    if (generationCharacterLabel_) generationCharacterLabel_->setStyleSheet(labelColour(set));
}

}  // namespace nuvelo::app
