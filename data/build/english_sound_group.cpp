#include "english_sound_group.h"

namespace nuvelo::dbbuild {

std::string soundGroupOf(const std::string& name) {
    if (name.empty()) return {};
    for (const char* pair : {"ch", "sh", "th"})
        if (name.starts_with(pair)) return pair;
    if (name.starts_with("ph")) return "f";
    if (name.starts_with("kn") || name.starts_with("gn")) return "n";
    const char first = name[0];
    const char second = name.size() > 1 ? name[1] : '\0';
    switch (first) {
        case 'j':
            return "zh";
        case 'c':
            return second == 'e' || second == 'i' || second == 'y' ? "s" : "ch";
        case 'k':
        case 'q':
            return "ch";
        case 'x':
        case 'z':
            return "th";
        case 'y':
            return "e";
        case 'o':
            return "a";
        case 'u':
        case 'v':
            return "w";
        default:
            return std::string(1, first);
    }
}

}  // namespace nuvelo::dbbuild
