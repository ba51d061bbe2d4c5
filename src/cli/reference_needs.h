// Which reference tables each command reads. The command line loads only
// those, so a plain listing does not wait for the poems and the articles.
#pragma once

#include <string>

#include "generation/run_inputs.h"
#include "refdata/reference_load.h"

namespace nuvelo::cli {

// The tables of a command other than generate ("score", "report", "char",
// "chart" with a birthplace).
refdata::TableNames tablesOfCommand(const std::string& command);

// The tables of a generation run: its mode's, and those of the name judge
// when a quality filter is ticked or the rows are judged for --json.
refdata::TableNames tablesOfRun(const generation::RunInputs& in, bool judged);

}  // namespace nuvelo::cli
