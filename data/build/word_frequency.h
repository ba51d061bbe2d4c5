// How common a word is: the weights of the rime-essay word list (Debian
// rime-essay, /usr/share/rime-data/essay.txt, LGPL-3: WORD \t WEIGHT, in
// traditional characters), keyed by the word's simplified form (OpenCC t2s).
// Read at build time; only the order of words comes from it.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "opencc_forms.h"

namespace nuvelo::dbbuild {

using WordWeights = std::unordered_map<std::string, int>;

// Reads the list; a word that two traditional spellings share keeps the
// larger weight. False with a message when the file is missing.
bool readWordWeights(const std::filesystem::path& file, const OpenccConverter& t2s, WordWeights& weights,
                     std::string& error);

}  // namespace nuvelo::dbbuild
