// Which reference tables each command reads, and how. The command line loads
// only those, so a plain listing does not wait for the poems and articles.
#pragma once

#include <string>

#include "generation/run_inputs.h"
#include "refdata/reference_load.h"

namespace nuvelo::cli {

// A run looks up every pool character: its tables are copied into memory and
// indexed. A command that looks up a few rows reads the file as it is,
// read-only, without indexes: a scan of a table costs less than its copy.
enum class Access { Copy, InPlace };

struct ReferenceNeed {
    Access access = Access::Copy;
    refdata::TableNames tables;  // GBK names, as in reference_schema.h
};

// The need of a command other than generate ("score", "report", "char",
// "chart" with a birthplace).
ReferenceNeed needOfCommand(const std::string& command);

// The need of a generation run: its mode's tables, and those of the name
// judge when a quality filter is ticked or the rows are judged for --json.
ReferenceNeed needOfRun(const generation::RunInputs& in, bool judged);

}  // namespace nuvelo::cli
