// NV_CNWord: one row per Chinese character.
//
// Which characters: every CJK unified ideograph U+4E00..U+9FA5 that GBK can
// hold and that has a reading and radical-stroke data; the GB2312 hanzi, the
// characters of data/content/characters/extra_chars.txt and those of the
// 百家姓 list must all get a row, or the build fails. The rules for each
// column are written in data/build/README.md.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "build_context.h"
#include "char_explanations.h"
#include "char_overrides.h"
#include "char_senses.h"
#include "element_rule.h"
#include "kangxi_strokes.h"
#include "opencc_forms.h"
#include "pinyin_syllable.h"
#include "refdata/reference_schema.h"
#include "text/gbk.h"
#include "unihan_reader.h"
#include "utf8_chars.h"
#include "word_frequency.h"

namespace fs = std::filesystem;

namespace nuvelo::dbbuild {

namespace {

const fs::path kUnicodeDir = "/usr/share/unicode";
const fs::path kRimeEssay = "/usr/share/rime-data/essay.txt";
constexpr std::size_t kMaxPinyinChars = 20;  // 拼音2 is declared VarChar(20)

struct NpmCharData {
    std::unordered_map<char32_t, std::vector<std::string>> readings;
    std::unordered_map<char32_t, Element> elements;
    std::unordered_map<char32_t, std::vector<WordGloss>> words;        // cnchar-data, Chinese glosses
    std::unordered_map<char32_t, std::vector<WordGloss>> cedictWords;  // CC-CEDICT, English glosses
    std::unordered_map<char32_t, std::vector<WordGloss>> cedictOwn;    // the character's own CC-CEDICT entries
};

bool holdsGbk(const std::string& utf8) {
    return !utf8.empty() && !text::toGbk(utf8).empty();
}

// Calls take(fields) for every line of a TSV file written by an extractor.
template <typename Take>
bool readTsv(const fs::path& file, std::size_t fieldCount, Take take, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "missing " + file.string() + " (the chars_*.mjs extractors write it)";
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::istringstream parts(line);
        for (std::string f; std::getline(parts, f, '\t');) fields.push_back(f);
        if (fields.size() != fieldCount) {
            error = file.filename().string() + ": malformed line: " + line;
            return false;
        }
        take(fields);
    }
    return true;
}

bool readNpmData(const fs::path& inputs, NpmCharData& npm, std::string& error) {
    return readTsv(
               inputs / "chars_readings.tsv", 2,
               [&](const std::vector<std::string>& f) {
                   std::istringstream parts(f[1]);
                   auto& list = npm.readings[singleCodePoint(f[0])];
                   for (std::string r; std::getline(parts, r, ',');) list.push_back(r);
               },
               error) &&
           readTsv(
               inputs / "chars_elements.tsv", 2,
               [&](const std::vector<std::string>& f) { npm.elements[singleCodePoint(f[0])] = elementFromText(f[1]); },
               error) &&
           readTsv(
               inputs / "chars_words.tsv", 3,
               [&](const std::vector<std::string>& f) {
                   if (holdsGbk(f[1]) && holdsGbk(f[2]))
                       npm.words[singleCodePoint(f[0])].push_back(WordGloss{f[1], f[2], ""});
               },
               error) &&
           readTsv(
               inputs / "chars_cedict.tsv", 4,
               [&](const std::vector<std::string>& f) {
                   if (!holdsGbk(f[1]) || !holdsGbk(f[3]) || (!f[2].empty() && !holdsGbk(f[2]))) return;
                   const char32_t cp = singleCodePoint(f[0]);
                   auto& into = f[2].empty() ? npm.cedictWords[cp] : npm.cedictOwn[cp];
                   into.push_back(WordGloss{f[1], f[3], f[2]});
               },
               error);
}

enum class WordSource { None, Cnchar, Cedict, CedictOwn };

// The words of 详细解释: cnchar-data's (its own file, then other files), then
// CC-CEDICT words not already there, up to kMaxWords; the character's own
// CC-CEDICT entries (one per reading and sense) when fewer than two words
// exist, since a lone word is often a person's name (鑫: 谭鑫培).
// `source` tells which group gave the last word (for the coverage counts).
// For a name character (`forNames`), words whose text or gloss holds an
// unfit term (death, funerals, graves, disease, crime) come after all other
// words, and only when at least four others come before them.
// Common words come first among cnchar-data's: those the word list knows,
// most frequent first, then the others in their order.
std::vector<WordGloss> wordsOf(char32_t cp, const NpmCharData& npm, const std::vector<std::string>& unfitTerms,
                               const WordWeights& weights, bool forNames, WordSource& source) {
    std::vector<WordGloss> chosen, unfit;
    std::set<std::string> seen;
    source = WordSource::None;
    auto isUnfit = [&](const WordGloss& w) {
        for (const std::string& term : unfitTerms)
            if (w.word.find(term) != std::string::npos || w.gloss.find(term) != std::string::npos) return true;
        return false;
    };
    auto take = [&](const auto& map, WordSource from) {
        auto it = map.find(cp);
        if (it == map.end()) return;
        for (const WordGloss& w : it->second) {
            if (chosen.size() == kMaxWords) return;
            if (!seen.insert(w.word + "\t" + w.reading).second) continue;
            if (forNames && isUnfit(w)) {
                unfit.push_back(w);
                continue;
            }
            chosen.push_back(w);
            source = from;
        }
    };
    std::unordered_map<char32_t, std::vector<WordGloss>> common;
    if (auto it = npm.words.find(cp); it != npm.words.end()) {
        std::vector<WordGloss>& ranked = common[cp] = it->second;
        auto weightOf = [&](const WordGloss& w) {
            auto found = weights.find(w.word);
            return found == weights.end() ? 0 : found->second;
        };
        std::stable_sort(ranked.begin(), ranked.end(),
                         [&](const WordGloss& a, const WordGloss& b) { return weightOf(a) > weightOf(b); });
    }
    take(common, WordSource::Cnchar);
    take(npm.cedictWords, WordSource::Cedict);
    if (chosen.size() < 2) take(npm.cedictOwn, WordSource::CedictOwn);
    if (chosen.size() >= 4)
        for (const WordGloss& w : unfit)
            if (chosen.size() < kMaxWords) chosen.push_back(w);
    return chosen;
}

// The terms of data/content/characters/unfit_words.txt.
bool readUnfitTerms(const fs::path& file, std::vector<std::string>& terms, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "missing " + file.string();
        return false;
    }
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') terms.push_back(line);
    return true;
}

// Every ideograph of the 百家姓 text, in its simplified form.
bool readSurnameChars(const fs::path& modules, const OpenccConverter& t2s, std::set<char32_t>& chars,
                      std::string& error) {
    fs::path file = modules / "chinese-poetry" / "dist" / "mengxue" / "baijiaxing.json";
    std::ifstream in(file);
    if (!in) {
        error = "missing " + file.string();
        return false;
    }
    std::stringstream all;
    all << in.rdbuf();
    for (char32_t cp : codePointsOf(all.str())) {
        if (cp < 0x4E00 || cp > 0x9FFF) continue;
        chars.insert(singleCodePoint(t2s.convert(utf8Of(cp))));
    }
    chars.erase(0);
    return true;
}

// The readings of a character, main reading first: ours, then pinyin-pro's,
// then Unihan's kMandarin; only those that GBK can hold.
std::vector<std::string> readingsOf(char32_t cp, const CharOverrides& overrides, const NpmCharData& npm,
                                    const UnihanChar* unihan) {
    std::vector<std::string> all;
    if (auto it = overrides.readings.find(cp); it != overrides.readings.end()) all = it->second;
    if (auto it = npm.readings.find(cp); it != npm.readings.end())
        all.insert(all.end(), it->second.begin(), it->second.end());
    if (all.empty() && unihan && !unihan->mandarin.empty()) all.push_back(unihan->mandarin);
    std::vector<std::string> kept;
    for (const std::string& r : all)
        if (std::find(kept.begin(), kept.end(), r) == kept.end() && holdsGbk(r) && !splitSyllable(r).toneless.empty())
            kept.push_back(r);
    return kept;
}

// Readings joined by "," as long as the text stays within the column size.
std::string joinReadings(const std::vector<std::string>& readings) {
    std::string joined;
    std::size_t length = 0;
    for (const std::string& r : readings) {
        std::size_t add = codePointsOf(r).size() + (joined.empty() ? 0 : 1);
        if (!joined.empty() && length + add > kMaxPinyinChars) break;
        joined += (joined.empty() ? "" : ",") + r;
        length += add;
    }
    return joined;
}

RadicalStroke kangxiIndexOf(const UnihanChar& u) {
    if (u.kangxi.valid()) return u.kangxi;
    RadicalStroke rs = u.unicode;
    rs.simplifiedRadical = false;
    return rs;
}

// The facts the Kangxi count of a traditional form is taken from: its index,
// its largest written total, the standard Adobe-Japan1 glyph drawn with the
// same radical, and the written radical strokes of its first simplified form
// that has that radical unsimplified.
KangxiFacts kangxiFactsOf(char32_t traditional, const UnihanChar& t, const UnihanTable& unihan) {
    const RadicalStroke index = kangxiIndexOf(t);
    KangxiFacts f;
    f.traditional = traditional;
    f.radical = index.radical;
    f.residual = index.residual;
    f.written = *std::max_element(t.totalStrokes.begin(), t.totalStrokes.end());
    for (const GlyphStrokes& g : t.glyphs) {
        if (g.radical != index.radical) continue;
        f.glyphRadical = g.radicalStrokes;
        f.glyphRest = g.rest;
        break;
    }
    for (char32_t s : t.simplified) {
        auto it = unihan.find(s);
        if (s == traditional || it == unihan.end() || it->second.totalStrokes.empty()) continue;
        const RadicalStroke& rs = it->second.unicode;
        if (rs.radical != index.radical || rs.simplifiedRadical) continue;
        f.simplifiedRadical = it->second.totalStrokes.front() - rs.residual;
        break;
    }
    return f;
}

// A row whose Kangxi count the glyph or simplified-form correction changed.
struct KangxiChange {
    std::string character, traditional;
    int before = 0, after = 0, stored = 0;
    const char* evidence = "";
    bool pool = false, gb2312 = false;
};

// Writes every change as a TSV file for review (character, traditional form,
// count without the correction, count with it, stored count, evidence, pool,
// GB2312).
bool writeKangxiChanges(const fs::path& file, const std::vector<KangxiChange>& changes, std::string& error) {
    std::ofstream out(file);
    out << "character\ttraditional\tresidual_rule\twritten_rule\tstored\tevidence\tpool\tgb2312\n";
    for (const KangxiChange& c : changes)
        out << c.character << '\t' << c.traditional << '\t' << c.before << '\t' << c.after << '\t' << c.stored << '\t'
            << c.evidence << '\t' << (c.pool ? "pool" : "") << '\t' << (c.gb2312 ? "gb2312" : "") << '\n';
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

struct Counts {
    int rows = 0;
    int gb2312 = 0, gb2312Total = 0;
    int required = 0, requiredTotal = 0;
    int fromTable = 0, fromRadical = 0, fromInitial = 0;
    std::map<std::string, int> elements;
    std::map<std::string, int> elementsWithoutTable;  // pool characters cnchar-info gives no element
    int detailed = 0, detailedGb2312 = 0, detailedRequired = 0;
    std::map<WordSource, int> detailedBy;  // rows by the group of their last word
    int sensesPool = 0, sensesSurname = 0, sensesGb2312 = 0, meanings = 0;
    std::map<int, int> standard;  // rows of NV_规范汉字 by level
};

}  // namespace

bool writeCharTable(BuildContext& ctx, std::string& error) {
    auto started = std::chrono::steady_clock::now();
    UnihanTable unihan;
    RadicalChars radicalChars;
    CharOverrides overrides;
    NpmCharData npm;
    OpenccConverter s2t, t2s;
    std::set<char32_t> surnameChars;
    std::map<char32_t, CharSenses> senses;
    std::vector<std::string> unfitTerms;
    WordWeights weights;
    if (!readCharSenses(ctx.contentDir() / "characters" / "senses", senses, error) ||
        !readUnfitTerms(ctx.contentDir() / "characters" / "unfit_words.txt", unfitTerms, error) ||
        !readUnihan(kUnicodeDir, unihan, error) ||
        !readRadicalChars(kUnicodeDir / "CJKRadicals.txt", radicalChars, error) ||
        !readCharOverrides(ctx.contentDir() / "characters", overrides, error) ||
        !readNpmData(ctx.inputsDir, npm, error) || !s2t.open("s2t.json", error) || !t2s.open("t2s.json", error) ||
        !readWordWeights(kRimeEssay, t2s, weights, error) ||
        !readSurnameChars(ctx.modulesDir(), t2s, surnameChars, error))
        return false;

    std::set<char32_t> required = overrides.required;
    required.insert(surnameChars.begin(), surnameChars.end());
    std::set<char32_t> gb2312;
    for (const auto& [cp, u] : unihan)
        if (u.gb2312) gb2312.insert(cp);
    std::set<char32_t> universe = required;
    universe.insert(gb2312.begin(), gb2312.end());
    for (char32_t cp = 0x4E00; cp <= 0x9FA5; ++cp) universe.insert(cp);

    const std::string table = text::toUtf8(refdata::kCharTable);
    const std::string standardTable = text::toUtf8(refdata::kStandardCharTable);
    Counts counts;
    counts.gb2312Total = static_cast<int>(gb2312.size());
    counts.requiredTotal = static_cast<int>(overrides.required.size());
    std::vector<std::string> missing, withoutSenses, withoutMeaning, tooLong;
    std::vector<KangxiChange> kangxiChanges;
    for (char32_t cp : universe) {
        const std::string ch = utf8Of(cp);
        const std::string gbk = text::toGbk(ch);
        auto own = unihan.find(cp);
        char32_t tradCp = cp;
        if (auto it = overrides.traditional.find(cp); it != overrides.traditional.end())
            tradCp = it->second;
        else if (char32_t converted = singleCodePoint(s2t.convert(ch)); converted && holdsGbk(utf8Of(converted)))
            tradCp = converted;
        auto trad = unihan.find(tradCp);
        std::vector<std::string> readings =
            readingsOf(cp, overrides, npm, own == unihan.end() ? nullptr : &own->second);

        bool complete = gbk.size() == 2 && own != unihan.end() && !own->second.totalStrokes.empty() &&
                        own->second.unicode.valid() && trad != unihan.end() && !readings.empty() &&
                        kangxiIndexOf(trad->second).valid();
        if (!complete) {
            if (required.count(cp)) missing.push_back(ch);
            continue;
        }
        const UnihanChar& u = own->second;
        const UnihanChar& t = trad->second;
        const int simplified = u.totalStrokes.front();
        const KangxiFacts kangxiFacts = kangxiFactsOf(tradCp, t, unihan);
        int kangxi = kangxiStrokes(kangxiFacts);
        // A reviewed count of the character, else of its traditional form.
        auto overridden = overrides.kangxiStrokes.find(cp);
        if (overridden == overrides.kangxiStrokes.end()) overridden = overrides.kangxiStrokes.find(tradCp);
        const int computed = kangxi;
        if (overridden != overrides.kangxiStrokes.end()) kangxi = overridden->second;
        if (const int before = kangxiStrokes(tradCp, kangxiFacts.radical, kangxiFacts.residual, kangxiFacts.written);
            before != computed) {
            const char* evidence = kangxiFacts.glyphRadical ? "glyph" : "simplified form";
            kangxiChanges.push_back(KangxiChange{ch, utf8Of(tradCp), before, computed, kangxi, evidence,
                                                 overrides.required.count(cp) > 0, gb2312.count(cp) > 0});
        }

        const Syllable syllable = splitSyllable(readings.front());
        auto tableIt = npm.elements.find(cp);
        const Element fromTable = tableIt == npm.elements.end() ? Element::None : tableIt->second;
        const Element element = chooseElement(fromTable, u.unicode.radical, syllable.initial);
        const std::string elementName = elementText(element);

        auto radicalIt = radicalChars.find(u.unicode.simplifiedRadical ? -u.unicode.radical : u.unicode.radical);
        if (radicalIt == radicalChars.end()) radicalIt = radicalChars.find(u.unicode.radical);
        const std::string radical = radicalIt == radicalChars.end() ? "" : utf8Of(radicalIt->second);

        auto sensesIt = senses.find(cp);
        const CharSenses* ours = sensesIt == senses.end() ? nullptr : &sensesIt->second;
        if (!ours && (required.count(cp) || gb2312.count(cp))) withoutSenses.push_back(ch);
        if (required.count(cp) && (!ours || ours->meaning.empty())) withoutMeaning.push_back(ch);
        BasicFacts facts{ch, readings, utf8Of(tradCp), elementName, holdsGbk(u.definition) ? u.definition : "", ours};
        WordSource wordSource = WordSource::None;
        const std::string basic = basicExplanation(facts);
        if (codePointsOf(basic).size() > kMaxBasicChars) tooLong.push_back(ch);
        if (ours) {
            if (overrides.required.count(cp)) ++counts.sensesPool;
            if (surnameChars.count(cp)) ++counts.sensesSurname;
            if (gb2312.count(cp)) ++counts.sensesGb2312;
            if (!ours->meaning.empty()) ++counts.meanings;
        }
        const std::string detailed =
            detailedExplanation(wordsOf(cp, npm, unfitTerms, weights, required.count(cp) != 0, wordSource));

        const int code = (static_cast<unsigned char>(gbk[0]) << 8) | static_cast<unsigned char>(gbk[1]);
        ++counts.rows;
        const std::vector<std::string> row = {std::to_string(counts.rows),
                                              std::to_string(code),
                                              ch,
                                              ch,
                                              utf8Of(tradCp),
                                              std::to_string(simplified),
                                              std::to_string(kangxi),
                                              syllable.toneless,
                                              joinReadings(readings),
                                              syllable.initial,
                                              syllable.final,
                                              radical,
                                              elementName,
                                              "",
                                              basic,
                                              detailed};
        if (!insertRow(ctx, table, row, error)) return false;
        if (u.tgh > 0) {
            // Levels of the 通用规范汉字表: 1..3500 level 1, ..6500 level 2, ..8105 level 3.
            const int level = u.tgh <= 3500 ? 1 : u.tgh <= 6500 ? 2 : 3;
            if (!insertRow(ctx, standardTable, {ch, std::to_string(level)}, error)) return false;
            ++counts.standard[level];
        }

        if (gb2312.count(cp)) ++counts.gb2312;
        if (!detailed.empty()) {
            ++counts.detailed;
            ++counts.detailedBy[wordSource];
            if (gb2312.count(cp)) ++counts.detailedGb2312;
            if (overrides.required.count(cp)) ++counts.detailedRequired;
        }
        if (overrides.required.count(cp)) {
            ++counts.required;
            ++counts.elements[elementName.empty() ? "-" : elementName];
            if (fromTable != Element::None) {
                ++counts.fromTable;
            } else {
                ++(elementOfRadical(u.unicode.radical) != Element::None ? counts.fromRadical : counts.fromInitial);
                ++counts.elementsWithoutTable[elementName];
            }
        }
    }
    auto refuse = [&](const std::vector<std::string>& chars, const std::string& what) {
        error = std::to_string(chars.size()) + " " + what + ", first:";
        for (std::size_t i = 0; i < chars.size() && i < 20; ++i) error += " " + chars[i];
        return false;
    };
    if (!missing.empty()) return refuse(missing, "required characters lack data");
    if (!withoutSenses.empty())
        return refuse(withoutSenses,
                      "GB2312, pool or surname characters have no Chinese senses in data/content/characters/senses");
    if (!withoutMeaning.empty()) return refuse(withoutMeaning, "pool or surname characters have no 取名寓意 line");
    if (!tooLong.empty()) return refuse(tooLong, "基本解释 texts are longer than 700 characters");
    const fs::path changesFile = ctx.reportDir / "kangxi_changes.tsv";
    if (!writeKangxiChanges(changesFile, kangxiChanges, error)) return false;
    const auto poolChanges =
        std::count_if(kangxiChanges.begin(), kangxiChanges.end(), [](const KangxiChange& c) { return c.pool; });
    const auto gbChanges =
        std::count_if(kangxiChanges.begin(), kangxiChanges.end(), [](const KangxiChange& c) { return c.gb2312; });
    std::printf(
        "NV_CNWord 繁体笔画数: %zu rows count the side form where the residual took the full radical "
        "(pool %td, GB2312 %td), listed in %s\n",
        kangxiChanges.size(), poolChanges, gbChanges, changesFile.string().c_str());
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "NV_CNWord: %d rows; GB2312 %d/%d; pool characters %d/%d (element from cnchar-info %d, "
        "from the radical %d, from the initial %d):",
        counts.rows, counts.gb2312, counts.gb2312Total, counts.required, counts.requiredTotal, counts.fromTable,
        counts.fromRadical, counts.fromInitial);
    for (const auto& [name, n] : counts.elements) std::printf(" %s %d", name.c_str(), n);
    std::printf(" (without a cnchar-info element:");
    for (const auto& [name, n] : counts.elementsWithoutTable) std::printf(" %s %d", name.c_str(), n);
    std::printf("); %.1f s\n", seconds);
    std::printf(
        "NV_CNWord 详细解释 filled: %d rows, GB2312 %d/%d, pool %d/%d (cnchar-data words only %d, "
        "with CC-CEDICT words %d, own CC-CEDICT entry %d)\n",
        counts.detailed, counts.detailedGb2312, counts.gb2312Total, counts.detailedRequired, counts.requiredTotal,
        counts.detailedBy[WordSource::Cnchar], counts.detailedBy[WordSource::Cedict],
        counts.detailedBy[WordSource::CedictOwn]);
    std::printf("NV_规范汉字: level 1 %d, level 2 %d, level 3 %d\n", counts.standard[1], counts.standard[2],
                counts.standard[3]);
    std::printf(
        "NV_CNWord 基本解释 with Chinese senses: pool %d/%d, surname characters %d/%zu, GB2312 %d/%d; "
        "with a 取名寓意 line %d\n",
        counts.sensesPool, counts.requiredTotal, counts.sensesSurname, surnameChars.size(), counts.sensesGb2312,
        counts.gb2312Total, counts.meanings);
    return true;
}

}  // namespace nuvelo::dbbuild
