// The Chinese senses of characters, written by us in
// data/content/characters/senses/*.tsv (UTF-8, "#" starts a comment).
//
// Two kinds of file, told apart by their field count:
//   name_chars_*.tsv    CHAR \t READING \t SENSES \t MEANING   (pool and surname characters)
//   common_chars_*.tsv  CHAR \t READING \t SENSES              (the other GB2312 characters)
// One line per reading, the reading a name uses first. SENSES are separated
// by "；", each with an example word in （）. MEANING (取名寓意: what the
// character brings to a name) stands on the first line of a character only.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace nuvelo::dbbuild {

struct ReadingSenses {
    std::string reading;  // toned pinyin
    std::string senses;
};

struct CharSenses {
    std::vector<ReadingSenses> readings;  // in file order
    std::string meaning;                  // 取名寓意, empty for the common characters
};

// Reads every *.tsv of `dir` in name order. False with a message naming the
// file and line of a malformed entry: a wrong field count, a character
// written in two files, a reading written twice, an empty sense, a meaning
// after the first line of its character, a text GBK cannot hold.
bool readCharSenses(const std::filesystem::path& dir, std::map<char32_t, CharSenses>& senses, std::string& error);

}  // namespace nuvelo::dbbuild
