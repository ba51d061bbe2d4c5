// NV_Place: the birthplaces of the chart pages, from places.tsv
// (extract/places.mjs), in the file's order with Ids from 1.
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "build_context.h"
#include "refdata/reference_schema.h"
#include "text/gbk.h"

namespace nuvelo::dbbuild {

namespace {

constexpr std::size_t kFields = 6;  // province, name, short name, longitude, latitude, code
// Every province-level division, and at least the 333 prefecture-level ones.
constexpr std::size_t kProvinces = 34;
constexpr std::size_t kLeastPlaces = 333;

bool isInteger(const std::string& s) {
    if (s.empty()) return false;
    for (std::size_t i = s[0] == '-' ? 1 : 0; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    return s != "-";
}

std::vector<std::string> splitTabs(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '\t')) out.push_back(field);
    if (!line.empty() && line.back() == '\t') out.push_back({});
    return out;
}

}  // namespace

bool writePlaceTable(BuildContext& ctx, std::string& error) {
    const std::filesystem::path file = ctx.inputsDir / "places.tsv";
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    const std::string table = text::toUtf8(refdata::kPlaceTable);
    std::set<std::string> provinces;
    std::string line;
    int id = 0;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = splitTabs(line);
        const std::string where = file.string() + ":" + std::to_string(id + 1);
        if (f.size() != kFields || f[0].empty() || f[1].empty() || f[2].empty() || !isInteger(f[3]) ||
            !isInteger(f[4]) || !isInteger(f[5])) {
            error = where + ": malformed line \"" + line + "\"";
            return false;
        }
        if (text::toGbk(f[0] + f[1] + f[2]).empty()) {
            error = where + ": a name outside GBK";
            return false;
        }
        // China lies between 73 and 136 degrees east, 3 and 54 degrees north.
        const long long lon = std::stoll(f[3]), lat = std::stoll(f[4]);
        if (lon < 73'000'000 || lon > 136'000'000 || lat < 3'000'000 || lat > 54'000'000) {
            error = where + ": centre point outside China";
            return false;
        }
        provinces.insert(f[0]);
        if (!insertRow(ctx, table, {std::to_string(++id), f[0], f[1], f[2], f[3], f[4], f[5]}, error)) return false;
    }
    if (provinces.size() != kProvinces || static_cast<std::size_t>(id) < kLeastPlaces) {
        error = file.string() + ": " + std::to_string(id) + " places in " + std::to_string(provinces.size()) +
                " provinces, expected at least " + std::to_string(kLeastPlaces) + " in " + std::to_string(kProvinces);
        return false;
    }
    std::printf("NV_Place: %d places in %zu provinces\n", id, provinces.size());
    return true;
}

}  // namespace nuvelo::dbbuild
