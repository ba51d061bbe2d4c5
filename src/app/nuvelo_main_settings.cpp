// NuveloMain: the settings file. The inputs, the name records, page 0's
// birth date and time and the window's place are read at start and written
// at exit (and whenever a record is added or removed).
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

#include "app/date_lists.h"
#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "platform/gbk_qstring.h"
#include "platform/window_geometry.h"
#include "settings/birth_moment.h"
#include "settings/name_records.h"
#include "settings/program_paths.h"

namespace nuvelo::app {
namespace {

QString textOf(const QLineEdit* box) {
    return box ? box->text() : QString();
}

void setTextOf(QLineEdit* box, const std::string& gbk) {
    if (box) box->setText(platform::fromGbk(gbk));
}

}  // namespace

void NuveloMain::restoreSettings() {
    const settings::SavedInputs saved = settings::loadSavedInputs(settings::settingsFilePath());
    setTextOf(surnameEdit_, saved.surname);
    sexList_->setCurrentIndex(saved.sexIndex);
    lengthList_->setCurrentIndex(saved.lengthIndex);
    setTextOf(combinationEdit_, saved.combination);
    setTextOf(englishGivenEdit_, saved.englishGiven);
    setTextOf(scoreGivenEdit_, saved.scoringGiven);
    quality::QualityFilters filters;
    filters.registrable = saved.onlyStandard;
    filters.meaning = saved.avoidUnfortunate;
    filters.sound = saved.varyTones;
    setQualityFilters(filters);

    // Without a saved date the lists keep their first entries, as a first
    // start always had them.
    if (saved.birth) {
        const settings::BirthMoment birth = settings::startMoment(saved.birth, settings::localNow());
        const int parts[5] = {birth.year, birth.month, birth.day, birth.hour, birth.minute};
        for (std::size_t i = 0; i < birthLists_.size(); ++i) selectDateEntry(birthLists_[i], parts[i]);
    }

    std::vector<NameListRow> rows;
    rows.reserve(saved.records.size());
    for (const settings::NameRecord& record : saved.records) {
        NameListRow row;
        row.cells.reserve(8);
        row.cells.push_back(std::string());
        row.cells.insert(row.cells.end(), record.begin(), record.end());
        rows.push_back(std::move(row));
    }
    recordList_->listModel()->clear();
    recordList_->listModel()->appendRows(rows);

    if (saved.window) platform::placeWindow(this, *saved.window);
}

void NuveloMain::saveSettings() {
    settings::SavedInputs inputs;
    inputs.surname = platform::toGbk(textOf(surnameEdit_));
    inputs.sexIndex = std::max(0, sexList_->currentIndex());
    inputs.lengthIndex = std::max(0, lengthList_->currentIndex());
    inputs.combination = platform::toGbk(textOf(combinationEdit_));
    inputs.englishGiven = platform::toGbk(textOf(englishGivenEdit_));
    inputs.scoringGiven = platform::toGbk(textOf(scoreGivenEdit_));
    const quality::QualityFilters filters = qualityFilters();
    inputs.onlyStandard = filters.registrable;
    inputs.avoidUnfortunate = filters.meaning;
    inputs.varyTones = filters.sound;
    const NameListModel* records = recordList_->listModel();
    inputs.records.reserve(static_cast<std::size_t>(records->count()));
    for (int row = 0; row < records->count(); ++row) {
        settings::NameRecord record;
        for (int column = 1; column <= 7; ++column)
            record[static_cast<std::size_t>(column - 1)] = records->cellText(row, column);
        inputs.records.push_back(std::move(record));
    }
    auto birth = [this](std::size_t part) { return platform::toGbk(birthLists_[part]->currentText()); };
    inputs.birth = settings::birthMomentFromKeys(birth(0), birth(1), birth(2), birth(3), birth(4));
    inputs.window = platform::windowPlacement(this);
    // A failed write is not reported: the file keeps what it held (it is
    // replaced in one step), and the next save tries again.
    (void)settings::saveSavedInputs(settings::settingsFilePath(), inputs);
}

}  // namespace nuvelo::app
