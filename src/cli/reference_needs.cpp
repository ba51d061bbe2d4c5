#include "cli/reference_needs.h"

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
const Group kCharacters = {refdata::kCharTable};   // one character's facts
const Group kSurnames = {refdata::kSurnameTable};  // the report's surname page
const Group kEnglish = {refdata::kEnglishTable, refdata::kCharTable};
const Group kPlaces = {refdata::kPlaceTable};

struct Entry {
    const char* command;  // a command, or "generate" and a mode
    Access access;
    std::vector<const Group*> groups;
};

// The one list. The classic mode shuffles built-in lists and reads no table;
// the poetry mode takes its characters from --chars, not from the poem tables;
// the English mode reads one character and scans the English names once.
const std::vector<Entry> kNeeds = {
    {"score", Access::InPlace, {&kNumerology, &kJudge, &kSources}},
    {"report", Access::InPlace, {&kNumerology, &kJudge, &kSources, &kSurnames}},
    {"char", Access::InPlace, {&kCharacters}},
    {"chart", Access::InPlace, {&kPlaces}},
    {"generate high", Access::Copy, {&kNumerology}},
    {"generate super", Access::Copy, {&kNumerology}},
    {"generate poetry", Access::Copy, {&kNumerology}},
    {"generate combination", Access::Copy, {&kNumerology}},
    {"generate nickname", Access::Copy, {&kNumerology}},
    {"generate english", Access::InPlace, {&kEnglish}},
    {"generate classic", Access::InPlace, {}},
};

void add(refdata::TableNames& names, const Group& group) {
    names.insert(group.begin(), group.end());
}

ReferenceNeed needOf(const std::string& key) {
    ReferenceNeed need;
    for (const Entry& e : kNeeds)
        if (e.command == key) {
            need.access = e.access;
            for (const Group* g : e.groups) add(need.tables, *g);
        }
    return need;
}

const char* modeWord(generation::Mode mode) {
    using generation::Mode;
    switch (mode) {
        case Mode::HighScore:
            return "high";
        case Mode::Super:
            return "super";
        case Mode::Classic:
            return "classic";
        case Mode::Poetry:
            return "poetry";
        case Mode::Combination:
            return "combination";
        case Mode::Nickname:
            return "nickname";
        case Mode::English:
            return "english";
    }
    return "";
}

}  // namespace

ReferenceNeed needOfCommand(const std::string& command) {
    return needOf(command);
}

ReferenceNeed needOfRun(const generation::RunInputs& in, bool judged) {
    ReferenceNeed need = needOf(std::string("generate ") + modeWord(in.mode));
    if (judged || in.quality.any()) add(need.tables, kJudge);
    return need;
}

}  // namespace nuvelo::cli
