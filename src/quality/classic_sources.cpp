#include "quality/classic_sources.h"

#include <algorithm>
#include <map>

#include "refdata/reference_schema.h"
#include "text/gbk.h"

namespace nuvelo::quality {
namespace {

// References of the index: 诗经 and 楚辞 by their NV_古诗词 Id, Tang poems
// from kTangBase, 宋词 from kSongBase (the builder writes them so).
constexpr int kTangBase = 100000;
constexpr int kSongBase = 200000;
constexpr int kRowid = 0;                   // "select rowid, *" puts the rowid first
constexpr std::size_t kMostPoemsRead = 80;  // bounds a lookup of two very common characters

// The index holds each character's poems as six hex digits a reference,
// ascending.
constexpr std::size_t kRefWidth = 6;

std::string postingsOf(refdata::NameDb& db, const std::string& character) {
    refdata::Statement st = db.query("select * from NV_出处索引 where 字=?", {character});
    std::string packed = st.hasRow() ? db.columnText(st, refdata::source_index_col::kPoems) : std::string();
    db.finalize(st);
    return packed;
}

int refAt(const std::string& packed, std::size_t i) {
    int ref = 0;
    for (std::size_t k = i * kRefWidth; k < (i + 1) * kRefWidth; ++k) {
        const char c = packed[k];
        ref = ref * 16 + (c >= 'a' ? c - 'a' + 10 : c - '0');
    }
    return ref;
}

// The references of `small` that `large` holds too, in order, at most
// `most`: each one searched in `large` without reading all of it.
std::vector<int> common(const std::string& small, const std::string& large, std::size_t most) {
    std::vector<int> both;
    const std::size_t n = large.size() / kRefWidth;
    std::size_t from = 0;
    for (std::size_t i = 0; i < small.size() / kRefWidth && both.size() < most; ++i) {
        const int ref = refAt(small, i);
        std::size_t lo = from, hi = n;
        while (lo < hi) {
            const std::size_t mid = (lo + hi) / 2;
            if (refAt(large, mid) < ref)
                lo = mid + 1;
            else
                hi = mid;
        }
        from = lo;
        if (lo < n && refAt(large, lo) == ref) both.push_back(ref);
    }
    return both;
}

// The poems of `refs`, read with one statement per table.
std::map<int, ClassicSource> poemsOf(refdata::NameDb& db, const std::vector<int>& refs) {
    std::map<int, ClassicSource> poems;
    std::vector<std::string> tang, classics;
    for (int ref : refs)
        (ref >= kTangBase && ref < kSongBase ? tang : classics)
            .push_back(std::to_string(ref >= kSongBase   ? ref - kSongBase
                                      : ref >= kTangBase ? ref - kTangBase
                                                         : ref));
    auto inList = [](std::size_t n) {
        std::string marks;
        for (std::size_t i = 0; i < n; ++i) marks += i ? ",?" : "?";
        return "(" + marks + ")";
    };
    if (!tang.empty()) {
        // The Tang table is loaded in Id order, so its rowid is its Id.
        refdata::Statement st = db.query("select rowid, * from NV_全唐诗 where rowid in " + inList(tang.size()), tang);
        // Column 0 is the rowid; the table's own columns follow it.
        for (bool row = st.hasRow(); row; row = db.nextRow(st))
            poems[kTangBase + db.columnInt(st, kRowid)] = {"全唐诗", db.columnText(st, 1 + refdata::poem_col::kTitle),
                                                           db.columnText(st, 1 + refdata::poem_col::kAuthor),
                                                           db.columnText(st, 1 + refdata::poem_col::kText)};
        db.finalize(st);
    }
    if (!classics.empty()) {
        refdata::Statement st =
            db.query("select rowid, * from NV_古诗词 where rowid in " + inList(classics.size()), classics);
        for (bool row = st.hasRow(); row; row = db.nextRow(st)) {
            const int id = db.columnInt(st, kRowid);
            const std::string book = db.columnText(st, 1 + refdata::classics_col::kBook);
            poems[book == "宋词" ? kSongBase + id : id] = {book, db.columnText(st, 1 + refdata::classics_col::kTitle),
                                                           db.columnText(st, 1 + refdata::classics_col::kAuthor),
                                                           db.columnText(st, 1 + refdata::classics_col::kText)};
        }
        db.finalize(st);
    }
    return poems;
}

bool endsSentence(const std::string& c) {
    return c == "。" || c == "？" || c == "！";
}
bool endsClause(const std::string& c) {
    return endsSentence(c) || c == "，" || c == "；" || c == "：" || c == "、";
}

}  // namespace

std::vector<ClassicSource> classicSources(refdata::NameDb& db, const std::string& given, std::size_t limit) {
    const std::vector<std::string> chars = text::splitChars(given);
    std::vector<ClassicSource> inClause, inSentence;
    if (chars.empty() || chars.size() > 2 || limit == 0) return {};
    const std::string first = postingsOf(db, chars[0]);
    std::vector<int> refs;
    if (chars.size() == 2 && chars[1] != chars[0]) {
        const std::string second = postingsOf(db, chars[1]);
        refs = first.size() <= second.size() ? common(first, second, kMostPoemsRead)
                                             : common(second, first, kMostPoemsRead);
        std::sort(refs.begin(), refs.end());
    } else {
        for (std::size_t i = 0; i < first.size() / kRefWidth && i < kMostPoemsRead; ++i)
            refs.push_back(refAt(first, i));
    }
    const std::string& firstChar = chars[0];
    const std::string& secondChar = chars.back();
    if (refs.size() > kMostPoemsRead) refs.resize(kMostPoemsRead);
    const std::map<int, ClassicSource> poems = poemsOf(db, refs);
    for (std::size_t i = 0; i < refs.size() && inClause.size() < limit; ++i) {
        auto found = poems.find(refs[i]);
        if (found == poems.end()) continue;
        const ClassicSource& poem = found->second;
        // Most poems of two common characters hold them far apart: only a
        // poem with the first before the second can give a clause, and only
        // clause hits are still wanted once the sentence list is full.
        if (inSentence.size() >= limit && chars.size() == 2) {
            const std::size_t at = text::findText(poem.line, firstChar);
            if (at == 0 || text::findText(poem.line, secondChar, at + firstChar.size()) == 0) continue;
        }
        const std::vector<std::string> text = text::splitChars(poem.line);
        // Walk the sentences; within each, its clauses.
        std::string sentence;
        bool clauseHit = false, sawFirstInClause = false, hasFirst = false, hasSecond = false;
        auto closeSentence = [&] {
            if (!sentence.empty()) {
                ClassicSource hit{poem.book, poem.title, poem.author, sentence};
                if (clauseHit && inClause.size() < limit)
                    inClause.push_back(hit);
                else if (!clauseHit && hasFirst && hasSecond && inSentence.size() < limit)
                    inSentence.push_back(hit);
            }
            sentence.clear();
            clauseHit = sawFirstInClause = hasFirst = hasSecond = false;
        };
        for (const std::string& c : text) {
            sentence += c;
            if (chars.size() == 1) {
                if (c == firstChar) clauseHit = true;
            } else {
                if (c == secondChar && sawFirstInClause) clauseHit = true;
                if (c == firstChar) sawFirstInClause = hasFirst = true;
                if (c == secondChar) hasSecond = true;
            }
            if (endsClause(c)) sawFirstInClause = false;
            if (endsSentence(c)) closeSentence();
        }
        closeSentence();
    }
    for (const ClassicSource& s : inSentence)
        if (inClause.size() < limit) inClause.push_back(s);
    return inClause;
}

}  // namespace nuvelo::quality
