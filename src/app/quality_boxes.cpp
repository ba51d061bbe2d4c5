// The three name-quality check boxes of the high-score and super-auspicious
// pages. Both pages show the same three choices: ticking a box on one page
// ticks it on the other, and the settings file keeps them.
#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include "app/nuvelo_main.h"
#include "app/widget_helpers.h"

namespace nuvelo::app {
namespace {

struct QualityBox {
    const char* name;  // objectName without the page suffix
    const char* text;
    const char* tip;
};
constexpr QualityBox kQualityBoxes[3] = {
    {"选择框_只用规范汉字", "只用规范汉字", "只列出每个字都在《通用规范汉字表》中的名字，便于登记户口"},
    {"选择框_避开不雅谐音和字义", "避开不雅谐音和字义", "不列出读音像不雅词语或字义不佳的名字"},
    {"选择框_声调不全相同", "声调不全相同", "不列出每个字声调都相同的名字"},
};

}  // namespace

QWidget* NuveloMain::makeQualityBoxes(int page) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString suffix = page == 0 ? QStringLiteral("_高分") : QStringLiteral("_超吉");
    for (int i = 0; i < 3; ++i) {
        QCheckBox* box =
            makeCheck(QString::fromUtf8(kQualityBoxes[i].name) + suffix, QString::fromUtf8(kQualityBoxes[i].text));
        box->setToolTip(QString::fromUtf8(kQualityBoxes[i].tip));
        qualityBoxes_[static_cast<std::size_t>(page)][static_cast<std::size_t>(i)] = box;
        connect(box, &QCheckBox::toggled, this, [this, page, i](bool on) {
            QCheckBox* other = qualityBoxes_[static_cast<std::size_t>(1 - page)][static_cast<std::size_t>(i)];
            if (other && other->isChecked() != on) {
                const QSignalBlocker quiet(other);
                other->setChecked(on);
            }
        });
        layout->addWidget(box);
    }
    layout->addStretch(1);
    return row;
}

quality::QualityFilters NuveloMain::qualityFilters() const {
    const auto& boxes = qualityBoxes_[0];
    quality::QualityFilters f;
    f.registrable = boxes[0] && boxes[0]->isChecked();
    f.meaning = boxes[1] && boxes[1]->isChecked();
    f.sound = boxes[2] && boxes[2]->isChecked();
    return f;
}

void NuveloMain::setQualityFilters(const quality::QualityFilters& f) {
    const bool on[3] = {f.registrable, f.meaning, f.sound};
    for (int i = 0; i < 3; ++i)
        if (QCheckBox* box = qualityBoxes_[0][static_cast<std::size_t>(i)]) box->setChecked(on[i]);
}

}  // namespace nuvelo::app
