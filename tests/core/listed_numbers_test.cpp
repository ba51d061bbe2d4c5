// Every listed row carries the numbers its report gives: a compound surname
// and a fixed generation character (in the pools or not) are looked up like
// any name character, on the real reference database.
#include <gtest/gtest.h>

#include "fixtures/real_db.h"

#include "generation/collecting_host.h"
#include "generation/generation_run.h"
#include "numerology/evaluate_name.h"
#include "numerology/five_grids.h"
#include "refdata/reference_load.h"
#include "text/gbk.h"

using namespace nuvelo;

namespace {

class ListedNumbers : public fixtures::RealDbTest {};

struct Case {
    const char* what;
    generation::Mode mode;
    const char* surname;
    generation::GenerationChar fixed;
    const char* fixedText;
};

}  // namespace

TEST_F(ListedNumbers, EveryRowHasTheNumbersOfItsName) {
    using generation::GenerationChar;
    using generation::Mode;
    const Case cases[] = {
        {"compound surname 欧阳", Mode::HighScore, "欧阳", GenerationChar::None, ""},
        {"compound surname 司马", Mode::HighScore, "司马", GenerationChar::None, ""},
        {"compound surname, super-auspicious", Mode::Super, "欧阳", GenerationChar::None, ""},
        {"second character 志 (in the pools)", Mode::HighScore, "李", GenerationChar::Second, "志"},
        {"second character 堃 (in no pool)", Mode::HighScore, "李", GenerationChar::Second, "堃"},
        {"third character 彧", Mode::HighScore, "李", GenerationChar::Third, "彧"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        generation::RunInputs in;
        in.mode = c.mode;
        in.surname = c.surname;
        in.nameLength = 2;
        in.generationChar = c.fixed;
        (c.fixed == GenerationChar::Second ? in.fixedSecond : in.fixedThird) = c.fixedText;
        in.seed = 11;
        generation::SharedRunInputs shared;
        shared.set(in);
        generation::CollectingHost host;
        generation::generationRun(shared, *db_, host, nullptr);
        const auto list = c.mode == Mode::Super ? generation::ListId::Super : generation::ListId::HighScore;
        const std::vector<generation::NameRow> rows = host.rows(list);
        ASSERT_FALSE(rows.empty());

        numerology::LuckTable luck(*db_);
        numerology::RunCharTable facts;
        for (const generation::NameRow& row : rows) {
            const std::string given = row.cells[1].substr(in.surname.size());
            for (const std::string& ch : text::splitChars(row.cells[1]))
                if (facts.indexOf(ch) < 0) facts.addLookedUp(*db_, ch);
            const numerology::NameCandidate n = numerology::evaluateName(in.surname, given, facts, luck);
            ASSERT_EQ(row.cells[5], numerology::gridsText(n.grids)) << row.cells[1];
            ASSERT_EQ(row.cells[4], n.elements) << row.cells[1];
            ASSERT_EQ(row.cells[2], std::to_string(n.simplifiedTotal)) << row.cells[1];
            ASSERT_EQ(row.cells[7], std::to_string(n.score)) << row.cells[1];
            if (c.fixed == GenerationChar::Second) {
                ASSERT_EQ(given.substr(0, 2), c.fixedText);
            }
            if (c.fixed == GenerationChar::Third) {
                ASSERT_EQ(given.substr(2, 2), c.fixedText);
            }
        }
    }
}
