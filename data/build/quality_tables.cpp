// The tables behind the quality of a name (beyond the nine):
//
// NV_谐音 (词, 读音, 说明): words a name should not sound like. Our reviewed
//   list data/content/names/unfortunate_words.tsv, then the vulgar,
//   offensive, derogatory and death words of CC-CEDICT (words_unfortunate.tsv)
//   that the rime-essay list knows with a weight of at least kCommonWeight, so
//   only words a listener would recognise count. Readings in tone numbers.
// NV_不宜字 (字, 原因): characters whose meaning is unfortunate in a given
//   name, our reviewed list data/content/names/unfit_chars.tsv.
// NV_古诗词 (Id, 书, 作者, 标题, 内容): 诗经, 楚辞 and 宋词 (poems_classics.tsv),
//   texts folded to what GBK holds.
// NV_出处索引 (字, 诗): for every character, the poems that hold it, as
//   references in the order sources are offered: 诗经 and 楚辞 (their Id),
//   then the Tang poems (kTangBase + NV_全唐诗 Id), then 宋词
//   (kSongBase + Id); ascending, each written as six hexadecimal digits
//   without separators, so a reader can search a long list without parsing it.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "build_context.h"
#include "opencc_forms.h"
#include "refdata/reference_schema.h"
#include "text/gbk.h"
#include "utf8_chars.h"
#include "word_frequency.h"

namespace fs = std::filesystem;

namespace nuvelo::dbbuild {
namespace {

constexpr int kCommonWeight = 100;
constexpr int kTangBase = 100000;  // keep in step with src/quality/classic_sources.cpp
constexpr int kSongBase = 200000;

std::vector<std::string> tabFields(const std::string& line) {
    std::vector<std::string> f;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        f.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return f;
        start = tab + 1;
    }
}

// Keeps the characters GBK holds.
std::string gbkOnly(const std::string& utf8) {
    std::string out;
    for (char32_t cp : codePointsOf(utf8)) {
        const std::string c = utf8Of(cp);
        if (!text::toGbk(c).empty()) out += c;
    }
    return out;
}

bool writeUnfitChars(BuildContext& ctx, std::string& error) {
    const fs::path file = ctx.contentDir() / "names" / "unfit_chars.tsv";
    std::ifstream in(file);
    if (!in) {
        error = "missing " + file.string();
        return false;
    }
    const std::string table = text::toUtf8(refdata::kUnfitCharTable);
    std::set<std::string> seen;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = tabFields(line);
        if (f.size() != 2 || codePointsOf(f[0]).size() != 1 || f[1].empty() || text::toGbk(line).empty() ||
            !seen.insert(f[0]).second) {
            error = file.filename().string() + ":" + std::to_string(number) + ": want one new character and a reason";
            return false;
        }
        if (!insertRow(ctx, table, f, error)) return false;
    }
    std::printf("NV_不宜字: %zu characters\n", seen.size());
    return true;
}

bool writeUnfortunateWords(BuildContext& ctx, const WordWeights& weights, std::string& error) {
    const std::string table = text::toUtf8(refdata::kUnfortunateTable);
    std::set<std::string> seen;
    int ours = 0, derived = 0;
    const fs::path own = ctx.contentDir() / "names" / "unfortunate_words.tsv";
    std::ifstream in(own);
    if (!in) {
        error = "missing " + own.string();
        return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> f = tabFields(line);
        if (f.size() != 3 || f[0].empty() || f[1].empty() || f[2].empty() || text::toGbk(line).empty()) {
            error = own.filename().string() + ":" + std::to_string(number) + ": want 词, 读音, 说明 in GBK";
            return false;
        }
        if (std::count(f[1].begin(), f[1].end(), ' ') + 1 != static_cast<long>(codePointsOf(f[0]).size())) {
            error = own.filename().string() + ":" + std::to_string(number) + ": one syllable per character";
            return false;
        }
        if (!seen.insert(f[0]).second) continue;
        if (!insertRow(ctx, table, {f[0], f[1], f[2]}, error)) return false;
        ++ours;
    }
    std::ifstream cedict(ctx.inputsDir / "words_unfortunate.tsv");
    if (!cedict) {
        error = "missing words_unfortunate.tsv (extract/words_unfortunate.mjs writes it)";
        return false;
    }
    for (std::string line; std::getline(cedict, line);) {
        const std::vector<std::string> f = tabFields(line);
        if (f.size() != 3 || seen.count(f[0]) || text::toGbk(f[0]).empty()) continue;
        auto w = weights.find(f[0]);
        if (w == weights.end() || w->second < kCommonWeight) continue;
        seen.insert(f[0]);
        if (!insertRow(ctx, table, {f[0], f[1], f[2]}, error)) return false;
        ++derived;
    }
    std::printf("NV_谐音: %d words (%d ours, %d from CC-CEDICT that rime-essay knows)\n", ours + derived, ours,
                derived);
    return true;
}

// Adds every GBK character of `text` to the postings of `ref`.
void index(std::map<std::string, std::vector<int>>& postings, const std::string& text, int ref) {
    const std::vector<char32_t> all = codePointsOf(text);
    const std::set<char32_t> chars(all.begin(), all.end());
    for (char32_t cp : chars) {
        if (cp < 0x4E00 || cp > 0x9FFF) continue;
        postings[utf8Of(cp)].push_back(ref);
    }
}

bool writeClassicsAndIndex(BuildContext& ctx, std::string& error) {
    std::ifstream in(ctx.inputsDir / "poems_classics.tsv");
    if (!in) {
        error = "missing poems_classics.tsv (extract/poems_classics.mjs writes it)";
        return false;
    }
    const std::string classics = text::toUtf8(refdata::kClassicsTable);
    std::map<std::string, std::vector<int>> postings;  // sorted refs per character
    std::vector<std::pair<int, std::string>> songs;    // 宋词 refs and texts, indexed after the Tang poems
    std::map<std::string, int> perBook;
    int id = 0;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> f = tabFields(line);
        if (f.size() != 4) continue;
        const std::string text = gbkOnly(f[3]);
        if (text.empty()) continue;
        ++id;
        if (!insertRow(ctx, classics, {std::to_string(id), f[0], gbkOnly(f[1]), gbkOnly(f[2]), text}, error))
            return false;
        ++perBook[f[0]];
        if (f[0] == "宋词")
            songs.emplace_back(kSongBase + id, text);
        else
            index(postings, text, id);
    }
    // The Tang poems as the builder wrote them.
    sqlite3_stmt* stmt = nullptr;
    const std::string sql = "select Id, 内容 from " + text::toUtf8(refdata::kPoemTable) + " order by Id";
    if (sqlite3_prepare_v2(ctx.db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(ctx.db);
        return false;
    }
    int tang = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
        index(postings, text ? text : "", kTangBase + sqlite3_column_int(stmt, 0));
        ++tang;
    }
    sqlite3_finalize(stmt);
    for (const auto& [ref, text] : songs) index(postings, text, ref);

    const std::string indexTable = text::toUtf8(refdata::kSourceIndexTable);
    std::size_t refs = 0;
    for (const auto& [character, list] : postings) {
        std::string packed;
        packed.reserve(list.size() * 6);
        char digits[8];
        for (int ref : list) {
            std::snprintf(digits, sizeof digits, "%06x", static_cast<unsigned>(ref));
            packed += digits;
        }
        refs += list.size();
        if (!insertRow(ctx, indexTable, {character, packed}, error)) return false;
    }
    std::printf(
        "NV_古诗词: 诗经 %d, 楚辞 %d, 宋词 %d; NV_出处索引: %zu characters, %zu references (with %d Tang poems)\n",
        perBook["诗经"], perBook["楚辞"], perBook["宋词"], postings.size(), refs, tang);
    return true;
}

}  // namespace

bool writeQualityTables(BuildContext& ctx, std::string& error) {
    OpenccConverter t2s;
    WordWeights weights;
    return t2s.open("t2s.json", error) && readWordWeights("/usr/share/rime-data/essay.txt", t2s, weights, error) &&
           writeUnfortunateWords(ctx, weights, error) && writeUnfitChars(ctx, error) &&
           writeClassicsAndIndex(ctx, error);
}

}  // namespace nuvelo::dbbuild
