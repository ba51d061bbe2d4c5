#include "cli/cli_command.h"

#include <cstdio>
#include <set>

#include "numerology/surname_rule.h"
#include "refdata/reference_load.h"
#include "settings/program_paths.h"
#include "text/gbk.h"

namespace nuvelo::cli {

namespace {
const std::set<std::string> kValueOptions = {
    "--db",     "--surname", "--sex", "--length", "--chars", "--given",  "--style", "--second",    "--third",
    "--filter", "--seed",    "-o",    "--out",    "--limit", "--minute", "--place", "--longitude", "--quality"};
const std::set<std::string> kFlags = {"--term-hours"};
}  // namespace

std::string Args::option(const std::string& name, const std::string& fallback) const {
    auto it = options.find(name);
    return it == options.end() ? fallback : it->second;
}

Args parseArgs(const std::vector<std::string>& argv) {
    Args args;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (a == "--json")
            args.json = true;
        else if (a == "--help" || a == "-h")
            args.help = true;
        else if (kValueOptions.count(a) && i + 1 < argv.size())
            args.options[a] = argv[++i];
        else if (a.size() > 1 && a[0] == '-' && !(a[1] >= '0' && a[1] <= '9')) {
            args.options[a] = "";
            if (!kValueOptions.count(a) && !kFlags.count(a)) args.unknown.push_back(a);
        } else
            args.positional.push_back(a);
    }
    return args;
}

std::vector<Command>& commands() {
    static std::vector<Command> table;
    return table;
}

CommandRegistrar::CommandRegistrar(std::string name, std::string synopsis, std::function<int(const Args&)> run) {
    commands().push_back(Command{std::move(name), std::move(synopsis), std::move(run)});
}

int badInput(const std::string& messageGbk, const std::string& quotedUtf8) {
    std::string utf8 = text::toUtf8(messageGbk);
    std::fprintf(stderr, "nuvelo-cli: %s%s\n", utf8.empty() ? messageGbk.c_str() : utf8.c_str(), quotedUtf8.c_str());
    return 2;
}

bool openReference(const Args& args, refdata::NameDb& db, const ReferenceNeed& need) {
    std::string path = args.option("--db", settings::referenceDbPath());
    if (need.access == Access::Copy) {
        const Status result = refdata::loadReferenceData(db, path, {}, need.tables);
        if (result.failed()) {
            std::fprintf(stderr, "nuvelo-cli: %s (%s)\n", text::toUtf8(result.message()).c_str(), path.c_str());
            return false;
        }
        return true;
    }
    if (!db.openFile(path)) {
        std::fprintf(stderr, "nuvelo-cli: cannot open the reference database (%s)\n", path.c_str());
        return false;
    }
    // A missing table, or a file shorter than its header says, fails here
    // rather than reading as empty later.
    for (const std::string& table : need.tables) {
        refdata::Statement st = db.query("select * from " + table);
        if (st.failed()) {
            std::fprintf(stderr, "nuvelo-cli: cannot read %s of the reference database (%s)\n",
                         text::toUtf8(table).c_str(), path.c_str());
            db.close();
            return false;
        }
    }
    return true;
}

bool argToGbk(const std::string& utf8, std::string& gbk) {
    gbk = text::toGbk(utf8);
    return utf8.empty() || !gbk.empty();
}

int readNameArgs(const Args& args, std::string& surname, std::string& given) {
    if (!argToGbk(args.positional[0], surname) || !argToGbk(args.positional[1], given))
        return badInput("the name holds characters outside GBK: ", args.positional[0] + args.positional[1]);
    if (text::isBlank(surname) || text::isBlank(given)) return badInput("surname and given name must not be blank");
    if (!numerology::isUsableSurname(surname))
        return badInput(std::string(numerology::kBadSurname) + "：", args.positional[0]);
    return 0;
}

void appendJsonByte(std::string& out, unsigned char c) {
    switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                static const char kHex[] = "0123456789abcdef";
                const char escaped[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 15]};
                out.append(escaped, sizeof escaped);
            } else {
                out += static_cast<char>(c);
            }
    }
}

std::string jsonString(const std::string& gbk) {
    std::string out = "\"";
    for (unsigned char c : text::toUtf8(gbk)) appendJsonByte(out, c);
    return out + "\"";
}

std::string jsonNumbers(const std::vector<int>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
    return out + "]";
}

std::string jsonStrings(const std::vector<std::string>& gbkValues) {
    std::string out = "[";
    for (std::size_t i = 0; i < gbkValues.size(); ++i) out += (i ? "," : "") + jsonString(gbkValues[i]);
    return out + "]";
}

std::string jsonQuality(const quality::NameQuality& q, bool withSources) {
    std::string out = std::string(",\"registrable\":") + (q.registrable ? "true" : "false") +
                      ",\"levels\":" + jsonNumbers(q.levels) + ",\"tones\":" + jsonNumbers(q.tones) +
                      ",\"pingze\":" + jsonString(q.pingze) + ",\"warnings\":" + jsonStrings(q.warnings) +
                      ",\"notes\":" + jsonStrings(q.notes);
    if (!withSources) return out;
    out += ",\"meanings\":[";
    for (std::size_t i = 0; i < q.meanings.size(); ++i)
        out += std::string(i ? "," : "") + "{\"char\":" + jsonString(q.meanings[i].character) +
               ",\"meaning\":" + jsonString(q.meanings[i].meaning) + "}";
    out += "],\"sources\":[";
    for (std::size_t i = 0; i < q.sources.size(); ++i) {
        const quality::ClassicSource& s = q.sources[i];
        out += std::string(i ? "," : "") + "{\"book\":" + jsonString(s.book) + ",\"title\":" + jsonString(s.title) +
               ",\"author\":" + jsonString(s.author) + ",\"line\":" + jsonString(s.line) + "}";
    }
    return out + "]";
}

void printGbk(const std::string& gbk) {
    std::string utf8 = text::toUtf8(gbk);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
}

}  // namespace nuvelo::cli
