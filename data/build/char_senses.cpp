#include "char_senses.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "text/gbk.h"
#include "utf8_chars.h"

namespace fs = std::filesystem;

namespace nuvelo::dbbuild {

namespace {

bool holdsGbk(const std::string& utf8) {
    return utf8.empty() || !text::toGbk(utf8).empty();
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::string::size_type start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

bool readCharSenses(const fs::path& dir, std::map<char32_t, CharSenses>& senses, std::string& error) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".tsv") files.push_back(entry.path());
    if (ec || files.empty()) {
        error = "no sense files in " + dir.string();
        return false;
    }
    std::sort(files.begin(), files.end());
    std::map<char32_t, std::string> fileOf;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::string line;
        int number = 0;
        auto fail = [&](const std::string& why) {
            error = file.filename().string() + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        std::size_t fieldCount = 0;
        while (std::getline(in, line)) {
            ++number;
            if (line.empty() || line[0] == '#') continue;
            const std::vector<std::string> f = fieldsOf(line);
            if (fieldCount == 0) fieldCount = f.size();
            if ((f.size() != 3 && f.size() != 4) || f.size() != fieldCount)
                return fail("want 3 or 4 tab-separated fields, the same on every line");
            const char32_t cp = singleCodePoint(f[0]);
            if (!cp) return fail("not one character: " + f[0]);
            if (f[1].empty() || f[2].empty()) return fail("empty reading or senses");
            if (!holdsGbk(line)) return fail("a text GBK cannot hold");
            auto [owner, fresh] = fileOf.emplace(cp, file.filename().string());
            if (!fresh && owner->second != file.filename().string())
                return fail(f[0] + " is written in " + owner->second + " too");
            CharSenses& s = senses[cp];
            for (const ReadingSenses& r : s.readings)
                if (r.reading == f[1]) return fail(f[0] + " " + f[1] + " written twice");
            const std::string meaning = f.size() == 4 ? f[3] : std::string();
            if (!s.readings.empty() && !meaning.empty()) return fail("取名寓意 after the first line of " + f[0]);
            if (s.readings.empty()) s.meaning = meaning;
            s.readings.push_back({f[1], f[2]});
        }
    }
    return true;
}

}  // namespace nuvelo::dbbuild
