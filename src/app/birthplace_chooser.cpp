#include "app/birthplace_chooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "app/widget_helpers.h"
#include "platform/gbk_qstring.h"

namespace nuvelo::app {

QString BirthplaceChooser::otherPlaceText() {
    return QStringLiteral("其他地点");
}

BirthplaceChooser::BirthplaceChooser(const QString& provinceName, const QString& cityName, const QString& longitudeName,
                                     QWidget* parent)
    : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    provinces_ = makeList(provinceName);
    provinces_->setMinimumContentsLength(4);
    cities_ = makeList(cityName);
    cities_->setMinimumContentsLength(7);
    longitude_ = makeEdit(longitudeName);
    longitude_->setFixedWidth(64);
    longitude_->setPlaceholderText(QStringLiteral("东经为正"));
    row->addWidget(provinces_);
    row->addWidget(cities_);
    row->addWidget(makeLabel(QStringLiteral("经度:")));
    row->addWidget(longitude_);
    connect(provinces_, &QComboBox::currentIndexChanged, this, &BirthplaceChooser::onProvinceChanged);
    connect(cities_, &QComboBox::currentIndexChanged, this, &BirthplaceChooser::onCityChanged);
}

void BirthplaceChooser::setPlaces(const std::vector<birthchart::Place>& places) {
    places_ = places;
    shown_.clear();
    const QSignalBlocker blocker(provinces_);
    provinces_->clear();
    for (const std::string& province : birthchart::provincesOf(places_))
        provinces_->addItem(platform::fromGbk(province));
    provinces_->addItem(otherPlaceText());
    provinces_->setCurrentIndex(0);
    onProvinceChanged(0);
}

void BirthplaceChooser::onProvinceChanged(int index) {
    const QSignalBlocker blocker(cities_);
    cities_->clear();
    shown_.clear();
    const std::string province = platform::toGbk(provinces_->itemText(index));
    for (const birthchart::Place& p : places_) {
        if (p.province != province) continue;
        shown_.push_back(&p);
        cities_->addItem(platform::fromGbk(p.name));
    }
    const bool other = shown_.empty();
    cities_->setEnabled(!other);
    longitude_->setReadOnly(!other);
    if (other) {
        longitude_->clear();
    } else {
        cities_->setCurrentIndex(0);
        onCityChanged(0);
    }
}

void BirthplaceChooser::onCityChanged(int index) {
    if (index < 0 || index >= static_cast<int>(shown_.size())) return;
    longitude_->setText(QString::number(shown_[static_cast<std::size_t>(index)]->longitude, 'f', 2));
}

std::optional<birthchart::ChartPlace> BirthplaceChooser::place() const {
    const int city = cities_->currentIndex();
    if (city >= 0 && city < static_cast<int>(shown_.size())) {
        const birthchart::Place& p = *shown_[static_cast<std::size_t>(city)];
        return birthchart::ChartPlace{p.name, p.longitude};
    }
    const auto typed = birthchart::parseLongitude(platform::toGbk(longitude_->text()));
    if (!typed) return std::nullopt;
    return birthchart::ChartPlace{{}, *typed};
}

}  // namespace nuvelo::app
