// The command-line front end: argument parsing, output and the command table.
//
// Input and output are UTF-8; the core works in GBK, so every text crosses
// toGbk / toUtf8 here. Exit codes: 0 success, 1 failure, 2 bad input (with a
// one-line message on stderr).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "cli/reference_needs.h"
#include "quality/name_judge.h"
#include "refdata/name_db.h"

namespace nuvelo::cli {

struct Args {
    std::vector<std::string> positional;         // UTF-8, in order
    std::map<std::string, std::string> options;  // "--surname" -> value (UTF-8)
    bool json = false;
    bool help = false;
    std::vector<std::string> unknown;  // options no command knows, in order

    // Option value or fallback.
    std::string option(const std::string& name, const std::string& fallback = {}) const;
    bool has(const std::string& name) const { return options.count(name) != 0; }
};

// Options that take a value; every other "--x" is a flag.
Args parseArgs(const std::vector<std::string>& argv);

struct Command {
    std::string name;
    std::string synopsis;  // shown by --help
    std::function<int(const Args&)> run;
};

// Commands register themselves at start-up (see CommandRegistrar).
std::vector<Command>& commands();
struct CommandRegistrar {
    CommandRegistrar(std::string name, std::string synopsis, std::function<int(const Args&)> run);
};

// Prints "nuvelo-cli: MESSAGE" to stderr and returns 2. The message is GBK
// (like every literal of the command line); it is printed as UTF-8, followed
// by `quotedUtf8`, the user's own text as it was typed.
int badInput(const std::string& messageGbk, const std::string& quotedUtf8 = {});

// Opens the reference database named by --db (default: the program's
// data/namedata.db) as `db` for what a command needs: its tables copied into
// memory, or the file itself once every needed table reads. On failure prints
// the message and returns false.
bool openReference(const Args& args, refdata::NameDb& db, const ReferenceNeed& need);

// Converts a UTF-8 argument to GBK; false when it cannot be held in GBK.
bool argToGbk(const std::string& utf8, std::string& gbk);

// Reads the first two positional arguments as surname and given name (GBK).
// 0 on success; otherwise the bad-input status, with its message printed.
int readNameArgs(const Args& args, std::string& surname, std::string& given);

// JSON string literal of a GBK text (converted to UTF-8 and escaped).
std::string jsonString(const std::string& gbk);
// Appends byte `c` of a JSON string's text, escaped where JSON needs it
// (quote, backslash, control characters); other bytes stay as they are.
void appendJsonByte(std::string& out, unsigned char c);
// JSON array of numbers.
std::string jsonNumbers(const std::vector<int>& values);
// JSON array of GBK strings.
std::string jsonStrings(const std::vector<std::string>& gbkValues);

// The quality keys of a name's JSON line, each preceded by a comma:
// "registrable", "levels", "tones", "pingze", "warnings", "notes" and, when
// `withSources`, "meanings" and "sources" (a list of {"book","title","author","line"}).
std::string jsonQuality(const quality::NameQuality& q, bool withSources);

// Writes GBK text to stdout as UTF-8.
void printGbk(const std::string& gbk);

}  // namespace nuvelo::cli
