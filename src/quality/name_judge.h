// The quality of a name beyond its strokes: can it be registered, how does
// it sound, what do its characters mean, where does it come from.
//
// A NameJudge reads the tables it needs once (NV_谐音, NV_不宜字) and keeps
// the facts of every character it has met, so judging many names of one run
// is cheap. Not thread-safe: one judge per thread.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "quality/classic_sources.h"
#include "quality/name_sound.h"
#include "refdata/name_db.h"

namespace nuvelo::quality {

// The filters a run may apply (off by default).
struct QualityFilters {
    bool registrable = false;  // 只用规范汉字
    bool meaning = false;      // 避开不雅谐音和字义
    bool sound = false;        // 声调不全相同
    bool any() const { return registrable || meaning || sound; }
};

struct GivenCharMeaning {
    std::string character;  // GBK
    std::string meaning;    // its 取名寓意 line without the label, may be empty
};

struct NameQuality {
    bool registrable = true;
    std::vector<int> levels;            // per character of the full name: 1, 2, 3; 0 = not in the table
    std::vector<int> tones;             // per character: 1..4, 5 neutral, 0 unknown
    std::string pingze;                 // e.g. "平仄平" (GBK)
    std::vector<std::string> warnings;  // GBK, empty when none
    std::vector<std::string> notes;     // GBK: softer findings (a sound-alike without tones)
    std::vector<GivenCharMeaning> meanings;
    std::vector<ClassicSource> sources;
};

class NameJudge {
public:
    explicit NameJudge(refdata::NameDb& db);

    // Everything about surname + given name (GBK). `withSources` looks up the
    // classical sources too (a few database reads).
    NameQuality judge(const std::string& surname, const std::string& given, bool withSources = true);

    // Whether a name passes the ticked filters; the same findings as judge().
    bool passes(const QualityFilters& filters, const std::string& surname, const std::string& given);

private:
    struct CharInfo {
        int level = 0;
        Syllable sound;
        std::string unfit;    // why the meaning is unfortunate in a name, "" when it is not
        std::string meaning;  // its 取名寓意 line without the label, may be empty
    };
    struct Word {
        std::string text;  // GBK
        std::vector<int> tones;
        std::string reason;  // GBK
    };
    const CharInfo& info(const std::string& character);
    void soundFindings(const std::vector<std::string>& chars, std::size_t surnameCount, NameQuality& q);
    using Positions = std::vector<const CharInfo*>;
    // The unfortunate words the readings of [from, to) match: `exact` with
    // the tones (a neutral tone in the word matches any), `near` without
    // them; null where there is none.
    struct LookAlikes {
        const Word* exact = nullptr;
        const Word* near = nullptr;
    };
    LookAlikes lookAlikes(Positions::const_iterator from, Positions::const_iterator to) const;
    // Adds the warning or note of lookAlikes() for the readings of `chars`.
    void lookAlike(const std::vector<std::string>& chars, const char* what, NameQuality& q);

    refdata::NameDb& db_;
    std::unordered_map<std::string, CharInfo> chars_;
    std::unordered_multimap<std::string, Word> words_;       // by toneless reading "du zi teng"
    std::unordered_map<std::string, std::string> wordText_;  // word text -> reason
};

}  // namespace nuvelo::quality
