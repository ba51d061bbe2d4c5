#include "numerology/surname_rule.h"

#include "text/gbk.h"

namespace nuvelo::numerology {

const char* const kBadSurname = "姓氏只能是一个或两个汉字";

bool isHanzi(std::string_view c) {
    if (c.size() != 2) return false;
    const std::string utf8 = text::toUtf8(c);
    if (utf8.size() != 3) return false;  // every CJK ideograph GBK holds is in the BMP
    const auto b = [&](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(utf8[i])); };
    const unsigned cp = ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
    return (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF);
}

bool isUsableSurname(std::string_view surname) {
    const std::vector<std::string> chars = text::splitChars(surname);
    if (chars.empty() || chars.size() > 2) return false;
    for (const std::string& c : chars)
        if (!isHanzi(c)) return false;
    return true;
}

}  // namespace nuvelo::numerology
