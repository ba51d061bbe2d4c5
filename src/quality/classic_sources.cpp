#include "quality/classic_sources.h"

#include <algorithm>

#include "refdata/reference_schema.h"
#include "text/gbk.h"

namespace nuvelo::quality {
namespace {

// References of the index: 诗经 and 楚辞 by their NV_古诗词 Id, Tang poems
// from kTangBase, 宋词 from kSongBase (the builder writes them so).
constexpr int kTangBase = 100000;
constexpr int kSongBase = 200000;
constexpr std::size_t kMostPoemsRead = 400;  // bounds a lookup of two very common characters

std::vector<int> postingsOf(refdata::NameDb& db, const std::string& character) {
    std::vector<int> refs;
    refdata::Statement st = db.query("select * from NV_出处索引 where 字=?", {character});
    if (st.hasRow()) {
        const std::string deltas = db.columnText(st, refdata::source_index_col::kPoems);
        int value = 0, ref = 0;
        for (char c : deltas) {
            if (c == ',') {
                refs.push_back(ref += value);
                value = 0;
            } else if (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
            }
        }
        if (!deltas.empty()) refs.push_back(ref + value);
    }
    db.finalize(st);
    return refs;
}

ClassicSource poemOf(refdata::NameDb& db, int ref) {
    ClassicSource poem;
    if (ref >= kTangBase && ref < kSongBase) {
        // The Tang table is loaded in Id order, so its rowid is its Id.
        refdata::Statement st = db.query("select * from NV_全唐诗 where rowid=?", {std::to_string(ref - kTangBase)});
        if (st.hasRow())
            poem = {"全唐诗", db.columnText(st, refdata::poem_col::kTitle),
                    db.columnText(st, refdata::poem_col::kAuthor), db.columnText(st, refdata::poem_col::kText)};
        db.finalize(st);
        return poem;
    }
    const int id = ref >= kSongBase ? ref - kSongBase : ref;
    refdata::Statement st = db.query("select * from NV_古诗词 where rowid=?", {std::to_string(id)});
    if (st.hasRow())
        poem = {db.columnText(st, refdata::classics_col::kBook), db.columnText(st, refdata::classics_col::kTitle),
                db.columnText(st, refdata::classics_col::kAuthor), db.columnText(st, refdata::classics_col::kText)};
    db.finalize(st);
    return poem;
}

bool endsSentence(const std::string& c) { return c == "。" || c == "？" || c == "！"; }
bool endsClause(const std::string& c) { return endsSentence(c) || c == "，" || c == "；" || c == "：" || c == "、"; }

}  // namespace

std::vector<ClassicSource> classicSources(refdata::NameDb& db, const std::string& given, std::size_t limit) {
    const std::vector<std::string> chars = text::splitChars(given);
    std::vector<ClassicSource> inClause, inSentence;
    if (chars.empty() || chars.size() > 2 || limit == 0) return {};
    std::vector<int> refs = postingsOf(db, chars[0]);
    if (chars.size() == 2 && chars[1] != chars[0]) {
        const std::vector<int> other = postingsOf(db, chars[1]);
        std::vector<int> both;
        std::set_intersection(refs.begin(), refs.end(), other.begin(), other.end(), std::back_inserter(both));
        refs.swap(both);
    }
    const std::string& first = chars[0];
    const std::string& second = chars.back();
    for (std::size_t i = 0; i < refs.size() && i < kMostPoemsRead && inClause.size() < limit; ++i) {
        ClassicSource poem = poemOf(db, refs[i]);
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
                if (c == first) clauseHit = true;
            } else {
                if (c == second && sawFirstInClause) clauseHit = true;
                if (c == first) sawFirstInClause = hasFirst = true;
                if (c == second) hasSecond = true;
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
