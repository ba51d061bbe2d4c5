#include "word_frequency.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

namespace nuvelo::dbbuild {

bool readWordWeights(const std::filesystem::path& file, const OpenccConverter& t2s, WordWeights& weights,
                     std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "missing " + file.string() + " (Debian package rime-essay)";
        return false;
    }
    std::vector<int> values;
    std::string words, line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        words += line.substr(0, tab) + "\n";
        values.push_back(std::atoi(line.c_str() + tab + 1));
    }
    // One conversion of the whole list is far faster than one per word.
    std::istringstream simplified(t2s.convert(words));
    std::size_t i = 0;
    for (std::string word; std::getline(simplified, word) && i < values.size(); ++i) {
        int& w = weights[word];
        w = std::max(w, values[i]);
    }
    if (i != values.size()) {
        error = file.string() + ": the simplified list lost lines";
        return false;
    }
    return true;
}

}  // namespace nuvelo::dbbuild
