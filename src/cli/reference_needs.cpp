#include "cli/reference_needs.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "refdata/reference_schema.h"

namespace nuvelo::cli {
namespace {

using Group = std::vector<const char*>;

// Grids, luck and score: characters by 汉字, 八一灵动数 by number, 三才 by key.
const Group kNumerology = {refdata::kCharTable, refdata::kNumberTable, refdata::kTalentTable};
// NameJudge: the unfortunate words at its start, then per character its
// reading and meaning, its standard-table level and whether it is unfit.
const Group kJudge = {refdata::kUnfortunateTable, refdata::kCharTable, refdata::kStandardCharTable,
                      refdata::kUnfitCharTable};
// classicSources: the index by character and the lines it points to.
const Group kSources = {refdata::kSourceIndexTable, refdata::kPoemTable, refdata::kClassicsTable};
const Group kCharacters = {refdata::kCharTable};  // one character's facts
const Group kSurnames = {refdata::kSurnameTable};  // the report's surname page
const Group kEnglish = {refdata::kEnglishTable, refdata::kCharTable};
const Group kPlaces = {refdata::kPlaceTable};

// The one list: a command, or "generate" and a mode, and the groups it reads.
// The classic mode shuffles built-in lists and reads no table; the poetry
// mode takes its characters from --chars, not from the poem tables.
const std::vector<std::pair<std::string, std::vector<const Group*>>> kNeeds = {
    {"score", {&kNumerology, &kJudge, &kSources}},
    {"report", {&kNumerology, &kJudge, &kSources, &kSurnames}},
    {"char", {&kCharacters}},
    {"chart", {&kPlaces}},
    {"generate high", {&kNumerology}},
    {"generate super", {&kNumerology}},
    {"generate poetry", {&kNumerology}},
    {"generate combination", {&kNumerology}},
    {"generate nickname", {&kNumerology}},
    {"generate english", {&kEnglish}},
    {"generate classic", {}},
};

void add(refdata::TableNames& names, const Group& group) { names.insert(group.begin(), group.end()); }

refdata::TableNames tablesOf(const std::string& key) {
    refdata::TableNames names;
    for (const auto& [name, groups] : kNeeds)
        if (name == key)
            for (const Group* g : groups) add(names, *g);
    return names;
}

const char* modeWord(generation::Mode mode) {
    using generation::Mode;
    switch (mode) {
        case Mode::HighScore: return "high";
        case Mode::Super: return "super";
        case Mode::Classic: return "classic";
        case Mode::Poetry: return "poetry";
        case Mode::Combination: return "combination";
        case Mode::Nickname: return "nickname";
        case Mode::English: return "english";
    }
    return "";
}

}  // namespace

refdata::TableNames tablesOfCommand(const std::string& command) { return tablesOf(command); }

refdata::TableNames tablesOfRun(const generation::RunInputs& in, bool judged) {
    refdata::TableNames names = tablesOf(std::string("generate ") + modeWord(in.mode));
    if (judged || in.quality.any()) add(names, kJudge);
    return names;
}

}  // namespace nuvelo::cli
