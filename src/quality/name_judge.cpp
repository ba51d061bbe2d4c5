#include "quality/name_judge.h"

#include "refdata/reference_schema.h"
#include "text/gbk.h"

namespace nuvelo::quality {
namespace {

const char* const kMeaningLabel = "取名寓意：";

std::string joined(const std::vector<std::string>& chars, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) s += chars[i];
    return s;
}

// The 取名寓意 line of a 基本解释 fragment, without its label.
std::string meaningLine(const std::string& basic) {
    const std::size_t at = text::findText(basic, kMeaningLabel);
    if (at == 0) return {};
    const std::size_t from = at - 1 + std::string(kMeaningLabel).size();
    const std::size_t end = text::findText(basic, "<br>", from + 1);
    return basic.substr(from, end == 0 ? std::string::npos : end - 1 - from);
}

std::string numbered(const char* label, std::size_t n) {
    static const char* const kCounts[] = {"", "一", "两", "三", "四", "五", "六"};
    return std::string(n < 7 ? kCounts[n] : "几") + label;
}

}  // namespace

NameJudge::NameJudge(refdata::NameDb& db) : db_(db) {
    refdata::Statement st = db_.query("select * from NV_谐音");
    for (bool row = st.hasRow(); row; row = db_.nextRow(st)) {
        Word w;
        w.text = db_.columnText(st, refdata::unfortunate_col::kWord);
        w.reason = db_.columnText(st, refdata::unfortunate_col::kReason);
        std::string toneless;
        for (const std::string& syllable :
             text::splitText(db_.columnText(st, refdata::unfortunate_col::kReading), " ")) {
            if (syllable.empty()) continue;
            const char last = syllable.back();
            w.tones.push_back(last >= '1' && last <= '5' ? last - '0' : 5);
            toneless += (toneless.empty() ? "" : " ") +
                        syllable.substr(0, last >= '1' && last <= '5' ? syllable.size() - 1 : syllable.size());
        }
        wordText_.emplace(w.text, w.reason);
        words_.emplace(toneless, std::move(w));
    }
    db_.finalize(st);
}

const NameJudge::CharInfo& NameJudge::info(const std::string& character) {
    auto it = chars_.find(character);
    if (it != chars_.end()) return it->second;
    CharInfo c;
    refdata::Statement row = db_.query("select * from NV_CNWord where 汉字=?", {character});
    if (row.hasRow()) {
        c.sound = nameReading(db_.columnText(row, refdata::char_col::kReadings),
                              db_.columnText(row, refdata::char_col::kInitial),
                              db_.columnText(row, refdata::char_col::kFinal));
        c.meaning = meaningLine(db_.columnText(row, refdata::char_col::kBasic));
    }
    db_.finalize(row);
    refdata::Statement level = db_.query("select * from NV_规范汉字 where 汉字=?", {character});
    if (level.hasRow()) c.level = db_.columnInt(level, refdata::standard_col::kLevel);
    db_.finalize(level);
    refdata::Statement unfit = db_.query("select * from NV_不宜字 where 字=?", {character});
    if (unfit.hasRow()) c.unfit = db_.columnText(unfit, refdata::unfit_char_col::kReason);
    db_.finalize(unfit);
    return chars_.emplace(character, std::move(c)).first->second;
}

NameJudge::LookAlikes NameJudge::lookAlikes(Positions::const_iterator from, Positions::const_iterator to) const {
    LookAlikes found;
    std::string toneless;
    for (auto it = from; it != to; ++it) {
        if ((*it)->sound.toneless.empty()) return found;
        toneless += (toneless.empty() ? "" : " ") + (*it)->sound.toneless;
    }
    auto [first, last] = words_.equal_range(toneless);
    for (auto w = first; w != last && !found.exact; ++w) {
        bool same = w->second.tones.size() == static_cast<std::size_t>(to - from);
        std::size_t k = 0;
        for (auto it = from; same && it != to; ++it, ++k)
            same = w->second.tones[k] == 5 || w->second.tones[k] == (*it)->sound.tone;
        if (same)
            found.exact = &w->second;
        else if (!found.near)
            found.near = &w->second;
    }
    return found;
}

// A reading that matches an unfortunate word: with its tones a warning,
// without them a note.
void NameJudge::lookAlike(const std::vector<std::string>& chars, const char* what, NameQuality& q) {
    Positions positions;
    for (const std::string& c : chars) positions.push_back(&info(c));
    const LookAlikes found = lookAlikes(positions.begin(), positions.end());
    if (found.exact)
        q.warnings.push_back(std::string(what) + "读音与“" + found.exact->text + "”相同（" + found.exact->reason +
                             "）");
    else if (found.near)
        q.notes.push_back(std::string(what) + "读音近似“" + found.near->text + "”（声调不同，" + found.near->reason +
                          "）");
}

void NameJudge::soundFindings(const std::vector<std::string>& chars, std::size_t surnameCount, NameQuality& q) {
    const std::size_t n = chars.size();
    bool allSame = n >= 3;
    for (std::size_t i = 1; i < n; ++i) allSame = allSame && q.tones[i] == q.tones[0] && q.tones[0] != 0;
    if (allSame)
        q.warnings.push_back(numbered("个字", n) + "都是" + std::to_string(q.tones[0]) + "声，读来平板，缺少起伏");
    for (std::size_t i = 1; i < n; ++i) {
        const Syllable& a = info(chars[i - 1]).sound;
        const Syllable& b = info(chars[i]).sound;
        if (chars[i - 1] == chars[i]) continue;  // a doubled character is a style of its own
        const std::string pair = "“" + chars[i - 1] + "”“" + chars[i] + "”";
        if (!a.initial.empty() && a.initial == b.initial)
            q.warnings.push_back(pair + "声母相同（" + a.initial + "），连读拗口");
        if (!a.final.empty() && a.final == b.final)
            q.warnings.push_back(pair + "韵母相同（" + a.final + "），读来单调");
    }
    lookAlike(chars, "全名", q);
    if (n - surnameCount >= 2) lookAlike({chars.begin() + static_cast<long>(surnameCount), chars.end()}, "名字", q);
}

NameQuality NameJudge::judge(const std::string& surname, const std::string& given, bool withSources) {
    NameQuality q;
    const std::vector<std::string> surnameChars = text::splitChars(surname);
    const std::vector<std::string> givenChars = text::splitChars(given);
    std::vector<std::string> all = surnameChars;
    all.insert(all.end(), givenChars.begin(), givenChars.end());
    for (const std::string& c : all) {
        const CharInfo& i = info(c);
        q.levels.push_back(i.level);
        q.tones.push_back(i.sound.tone);
        q.pingze += levelOf(i.sound.tone);
        if (i.level == 0) {
            q.registrable = false;
            q.warnings.push_back("“" + c + "”不在《通用规范汉字表》中，可能无法登记户口");
        }
    }
    soundFindings(all, surnameChars.size(), q);
    for (const std::string& c : givenChars) {
        const CharInfo& i = info(c);
        if (!i.unfit.empty()) q.warnings.push_back("“" + c + "”字义不佳（" + i.unfit + "），不宜用于名字");
        q.meanings.push_back({c, i.meaning});
    }
    if (givenChars.size() >= 2) {
        auto word = wordText_.find(joined(givenChars, 0, givenChars.size()));
        if (word != wordText_.end()) q.warnings.push_back("名字“" + word->first + "”成词不吉（" + word->second + "）");
    }
    if (withSources) q.sources = classicSources(db_, given);
    return q;
}

bool NameJudge::passes(const QualityFilters& filters, const std::string& surname, const std::string& given) {
    if (!filters.any()) return true;
    const std::vector<std::string> surnameChars = text::splitChars(surname);
    const std::vector<std::string> givenChars = text::splitChars(given);
    Positions all;
    for (const auto* part : {&surnameChars, &givenChars})
        for (const std::string& c : *part) all.push_back(&info(c));
    if (filters.registrable)
        for (const CharInfo* c : all)
            if (c->level == 0) return false;
    if (filters.sound) {
        bool allSame = all.size() >= 2;
        for (const CharInfo* c : all) allSame = allSame && c->sound.tone == all.front()->sound.tone;
        if (allSame) return false;
    }
    if (filters.meaning) {
        for (std::size_t i = surnameChars.size(); i < all.size(); ++i)
            if (!all[i]->unfit.empty()) return false;
        if (givenChars.size() >= 2 && wordText_.count(joined(givenChars, 0, givenChars.size()))) return false;
        if (lookAlikes(all.begin(), all.end()).exact) return false;
        if (givenChars.size() >= 2 && lookAlikes(all.begin() + static_cast<long>(surnameChars.size()), all.end()).exact)
            return false;
    }
    return true;
}

}  // namespace nuvelo::quality
