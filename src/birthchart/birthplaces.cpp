#include "birthchart/birthplaces.h"

#include "refdata/reference_schema.h"

namespace nuvelo::birthchart {

namespace {
constexpr double kMicrodegree = 1e-6;  // 经度 and 纬度 are stored in millionths of a degree
}  // namespace

std::vector<Place> loadPlaces(refdata::NameDb& db) {
    std::vector<Place> places;
    refdata::Statement s = db.query(std::string("select * from ") + refdata::kPlaceTable + " order by Id");
    namespace col = refdata::place_col;
    for (; s.hasRow(); db.nextRow(s))
        places.push_back(Place{db.columnText(s, col::kProvince), db.columnText(s, col::kCity),
                               db.columnText(s, col::kShortName), db.columnInt(s, col::kLongitude) * kMicrodegree,
                               db.columnInt(s, col::kLatitude) * kMicrodegree});
    db.finalize(s);
    return places;
}

std::vector<std::string> provincesOf(const std::vector<Place>& places) {
    std::vector<std::string> out;
    for (const Place& p : places)
        if (out.empty() || out.back() != p.province) out.push_back(p.province);
    return out;
}

const Place* findPlace(const std::vector<Place>& places, const std::string& name) {
    if (name.empty()) return nullptr;
    for (const Place& p : places)
        if (p.name == name || p.shortName == name) return &p;
    return nullptr;
}

std::optional<double> parseLongitude(const std::string& text) {
    std::size_t i = text.find_first_not_of(' ');
    const std::size_t end = text.find_last_not_of(' ') + 1;
    if (i == std::string::npos) return std::nullopt;
    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    double value = 0, scale = 1;
    int digits = 0;
    bool point = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            if (point)
                value += (c - '0') * (scale /= 10);
            else
                value = value * 10 + (c - '0');
            if (++digits > 12) return std::nullopt;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0 || value > 180) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace nuvelo::birthchart
