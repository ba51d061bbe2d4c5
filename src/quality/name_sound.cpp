#include "quality/name_sound.h"

#include "text/gbk.h"

namespace nuvelo::quality {
namespace {

struct Marked {
    const char8_t* utf8;  // UTF-8 whatever the narrow literals are
    char base;
    int tone;
};
constexpr Marked kMarks[] = {
    {u8"ā", 'a', 1}, {u8"á", 'a', 2}, {u8"ǎ", 'a', 3}, {u8"à", 'a', 4}, {u8"ē", 'e', 1}, {u8"é", 'e', 2},
    {u8"ě", 'e', 3}, {u8"è", 'e', 4}, {u8"ī", 'i', 1}, {u8"í", 'i', 2}, {u8"ǐ", 'i', 3}, {u8"ì", 'i', 4},
    {u8"ō", 'o', 1}, {u8"ó", 'o', 2}, {u8"ǒ", 'o', 3}, {u8"ò", 'o', 4}, {u8"ū", 'u', 1}, {u8"ú", 'u', 2},
    {u8"ǔ", 'u', 3}, {u8"ù", 'u', 4}, {u8"ǖ", 'v', 1}, {u8"ǘ", 'v', 2}, {u8"ǚ", 'v', 3}, {u8"ǜ", 'v', 4},
    {u8"ü", 'v', 5}, {u8"ń", 'n', 2}, {u8"ň", 'n', 3}, {u8"ǹ", 'n', 4},
};

}  // namespace

Syllable splitToned(std::string_view utf8) {
    Syllable s;
    s.tone = 5;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x80) {
            s.toneless += static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
            ++i;
            continue;
        }
        bool known = false;
        for (const Marked& m : kMarks) {
            const std::string_view mark(reinterpret_cast<const char*>(m.utf8));
            if (utf8.substr(i, mark.size()) == mark) {
                s.toneless += m.base;
                if (m.tone != 5) s.tone = m.tone;
                i += mark.size();
                known = true;
                break;
            }
        }
        if (!known) ++i;  // not pinyin: left out
    }
    return s;
}

Syllable nameReading(const std::string& readings, const std::string& initial, const std::string& final) {
    const std::string utf8 = text::toUtf8(readings);
    Syllable s = splitToned(utf8.substr(0, utf8.find(',')));
    s.initial = initial;
    s.final = final;
    return s;
}

const char* levelOf(int tone) {
    if (tone == 1 || tone == 2) return "平";
    if (tone == 3 || tone == 4) return "仄";
    return "";
}

}  // namespace nuvelo::quality
