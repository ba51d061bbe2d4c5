// BirthplaceChooser: the birthplace controls of page 0 and the birth-chart
// page: a province list, a city list and a 经度 field. Choosing a city shows
// its longitude in the field; the province list's last entry, 其他地点,
// empties the city list and lets the user type the longitude of a place the
// lists do not hold. The lists are empty until the reference data is loaded;
// the field can be typed in meanwhile.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "birthchart/birth_chart.h"
#include "birthchart/birthplaces.h"

class QComboBox;
class QLineEdit;

namespace nuvelo::app {

class BirthplaceChooser : public QWidget {
    Q_OBJECT
public:
    // The object names of the province list, the city list and the longitude field.
    BirthplaceChooser(const QString& provinceName, const QString& cityName, const QString& longitudeName,
                      QWidget* parent = nullptr);

    // Fills the province list (the first province selected) and keeps the places.
    void setPlaces(const std::vector<birthchart::Place>& places);

    // The chosen city, or the typed longitude under 其他地点 (or before the
    // lists are filled); nothing when the typed text is no longitude.
    std::optional<birthchart::ChartPlace> place() const;

    static QString otherPlaceText();

private:
    void onProvinceChanged(int index);
    void onCityChanged(int index);

    QComboBox* provinces_ = nullptr;
    QComboBox* cities_ = nullptr;
    QLineEdit* longitude_ = nullptr;
    std::vector<birthchart::Place> places_;
    std::vector<const birthchart::Place*> shown_;  // the city list's places, in order
};

}  // namespace nuvelo::app
