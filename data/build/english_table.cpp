// NV_EName from the English first-name lists (enames_lists.tsv), the US
// birth counts (us-name-data.sqlite) and our meanings
// (data/content/english_names/meanings.tsv).
//
// Sex: 3 (either sex) when the less frequent sex has at least 20 % of the
// name's US births; otherwise the sex with more births; a name without
// births takes the list it is in (both lists: 3). Rows run from the most
// to the least given name (births, then spelling). EIndex is the first
// letter in lower case; EIndex2 is the group of the name's first sound
// (soundGroupOf) when that is not its first letter. Every group that a
// Chinese initial reaches must list names of each sex. Cnword is our transliteration; Languag and Mean come from the
// meanings file, which must cover the 500 most given names.
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>

#include "build_context.h"
#include "english_sound_group.h"
#include "generation/english_names.h"
#include "transliteration.h"

namespace nuvelo::dbbuild {
namespace {

constexpr int kMeaningsRequired = 2000;  // every one of the most given names has a meaning
constexpr int kMeaningsShare = 95;       // and so do at least this share (%) of all names

struct NameFacts {
    bool male = false, female = false;
    long long maleBirths = 0, femaleBirths = 0;
    long long births() const { return maleBirths + femaleBirths; }
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

int sexCode(const NameFacts& f) {
    if (f.births() > 0) {
        if (std::min(f.maleBirths, f.femaleBirths) * 5 >= f.births()) return 3;
        return f.maleBirths > f.femaleBirths ? 1 : 2;
    }
    if (f.male && f.female) return 3;
    return f.male ? 1 : 2;
}

bool readBirths(const std::filesystem::path& file, std::map<std::string, NameFacts>& names, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = "cannot open " + file.string();
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt* stmt = nullptr;
    const char* sql = "select lower(trim(name)), sex, sum(births) from usNameData group by 1, 2";
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        error = file.string() + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return false;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        auto key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        auto sex = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        if (!key || !sex) continue;
        auto it = names.find(key);
        if (it == names.end()) continue;
        (sex[0] == 'M' ? it->second.maleBirths : it->second.femaleBirths) += sqlite3_column_int64(stmt, 2);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return true;
}

struct Meaning {
    std::string language, mean, chinese;
};

// data/content/english_names/names_*.tsv: Name, Cnword, Languag, Mean per
// line (our words), keyed by the lower-case spelling.
bool readNameEntries(const std::filesystem::path& dir, std::map<std::string, Meaning>& entries, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec))
        if (e.path().filename().string().starts_with("names_") && e.path().extension() == ".tsv")
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        error = "no names_*.tsv in " + dir.string();
        return false;
    }
    for (const auto& file : files) {
        std::ifstream in(file);
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            if (line.empty() || line[0] == '#') continue;
            std::vector<std::string> f;
            std::istringstream parts(line);
            for (std::string field; std::getline(parts, field, '\t');) f.push_back(field);
            if (f.size() != 4 || f[0].empty() || f[1].empty()) {
                error = file.filename().string() + ":" + std::to_string(lineNo) +
                        ": expected Name, Cnword, Languag and Mean";
                return false;
            }
            if (!entries.emplace(lower(f[0]), Meaning{f[2], f[3], f[1]}).second) {
                error = file.filename().string() + ":" + std::to_string(lineNo) + ": " + f[0] + " written twice";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool writeEnglishTable(BuildContext& ctx, std::string& error) {
    std::ifstream lists(ctx.inputsDir / "enames_lists.tsv");
    if (!lists) {
        error = "missing " + (ctx.inputsDir / "enames_lists.tsv").string();
        return false;
    }
    std::map<std::string, NameFacts> names;       // by lower-case spelling
    std::map<std::string, std::string> spelling;  // as the lists write it
    std::string line;
    while (std::getline(lists, line)) {
        std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) continue;
        std::string name = line.substr(0, tab);
        std::string key = lower(name);
        spelling.try_emplace(key, name);
        (line.compare(tab + 1, 1, "M") == 0 ? names[key].male : names[key].female) = true;
    }
    if (names.empty()) {
        error = "enames_lists.tsv holds no name";
        return false;
    }
    std::map<std::string, Meaning> meanings;
    if (!readBirths(ctx.inputsDir / "us-name-data.sqlite", names, error) ||
        !readNameEntries(ctx.contentDir() / "english_names", meanings, error))
        return false;

    std::vector<std::string> order;
    for (const auto& [key, facts] : names) order.push_back(key);
    std::stable_sort(order.begin(), order.end(),
                     [&](const std::string& a, const std::string& b) { return names[a].births() > names[b].births(); });

    std::map<std::string, std::map<int, int>> perGroup;
    std::map<int, int> perSex;
    int id = 0;
    int withMeaning = 0;
    for (const std::string& key : order) {
        const NameFacts& facts = names[key];
        auto meaning = meanings.find(key);
        if (meaning == meanings.end() && id < kMeaningsRequired) {
            error = "names_*.tsv lack " + spelling[key] + ", one of the " + std::to_string(kMeaningsRequired) +
                    " most given names";
            return false;
        }
        int sex = sexCode(facts);
        std::string index(1, key[0]);
        const std::string group = soundGroupOf(key);
        std::string index2 = group == index ? "" : group;
        // Our Chinese form where we wrote one, else the transliteration rule.
        std::string cn = meaning != meanings.end() && !meaning->second.chinese.empty()
                             ? meaning->second.chinese
                             : transliterateName(key, sex == 2);
        if (meaning != meanings.end() && !meaning->second.mean.empty()) ++withMeaning;
        ++id;
        if (!insertRow(ctx, "NV_EName",
                       {std::to_string(id), index, index2, spelling[key], std::to_string(key.size()),
                        std::to_string(sex), cn, "", meaning == meanings.end() ? "" : meaning->second.language,
                        meaning == meanings.end() ? "" : meaning->second.mean},
                       error))
            return false;
        ++perSex[sex];
        ++perGroup[index2.empty() ? index : index2][sex];
    }
    std::printf("english names: %d (male %d, female %d, either %d), %d with a meaning\n", id, perSex[1], perSex[2],
                perSex[3], withMeaning);
    if (withMeaning * 100 < id * kMeaningsShare) {
        error = "only " + std::to_string(withMeaning) + " of " + std::to_string(id) + " names have a meaning";
        return false;
    }
    std::string groups;
    for (const auto& [group, bySex] : perGroup) {
        auto count = [&](int s) {
            auto it = bySex.find(s);
            return it == bySex.end() ? 0 : it->second;
        };
        groups += " " + group + ":" + std::to_string(count(1)) + "/" + std::to_string(count(2)) + "/" +
                  std::to_string(count(3));
    }
    std::printf("english names per group (male/female/either):%s\n", groups.c_str());
    // Every group a Chinese initial (or the first letter of a zero-initial
    // reading) reaches lists at least 20 names for boys and for girls and 3
    // for either sex; th (reached by z) has the only neutral name of the lists
    // that begins with th, x or z, so it needs one.
    static const char* const kInitials[] = {"b", "p",  "m",  "f",  "d", "t", "n", "l", "g", "k", "h", "j", "q",
                                            "x", "zh", "ch", "sh", "r", "z", "c", "s", "a", "o", "e", "y", "w"};
    std::string thin;
    for (const char* initial : kInitials) {
        const std::string group = generation::groupKeyOf(initial);
        const auto& bySex = perGroup[group];
        auto count = [&](int s) {
            auto it = bySex.find(s);
            return it == bySex.end() ? 0 : it->second;
        };
        if (count(1) < 20 || count(2) < 20 || count(3) < (group == "th" ? 1 : 3))
            thin += " " + group + " (from " + initial + ")";
    }
    if (!thin.empty()) {
        error = "english names: groups with too few names:" + thin;
        return false;
    }
    return true;
}

}  // namespace nuvelo::dbbuild
