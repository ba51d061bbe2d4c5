#include "reader/article_text.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "reader/article_page.h"
#include "text/gbk.h"

namespace nuvelo::reader {
namespace {

constexpr std::array<std::string_view, 19> kBlockTags = {"p",  "div", "br",  "h1",    "h2",        "h3", "h4",
                                                         "h5", "h6",  "li",  "ul",    "ol",        "dt", "dd",
                                                         "tr", "hr",  "pre", "table", "blockquote"};
constexpr std::size_t kLongestEntity = 10;  // "&#x10FFFF;"

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The lower-case name of the tag that starts at tag[0] == '<' ("</p" reads
// "p"); "" when no letter follows, as in "a < b".
std::string tagName(std::string_view tag) {
    std::size_t i = 1;
    if (i < tag.size() && tag[i] == '/') ++i;
    std::string name;
    if (i >= tag.size() || !std::isalpha(static_cast<unsigned char>(tag[i]))) return name;
    for (; i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])); ++i)
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i])));
    return name;
}

// UTF-8 bytes of a code point; "" for none.
std::string utf8Of(unsigned long code) {
    std::string out;
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// The GBK text of the entity `name` (between '&' and ';'); "" when unknown.
std::string decodeEntity(std::string_view name) {
    static const std::pair<std::string_view, std::string_view> kNamed[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (const auto& [entity, text] : kNamed)
        if (name == entity) return std::string(text);
    if (name.size() < 2 || name[0] != '#') return {};
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return {};
    unsigned long code = 0;
    for (char c : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(c)) || (!hex && !std::isdigit(static_cast<unsigned char>(c))))
            return {};
        code = code * (hex ? 16 : 10) + static_cast<unsigned long>(std::isdigit(static_cast<unsigned char>(c))
                                                                       ? c - '0'
                                                                       : std::tolower(c) - 'a' + 10);
    }
    return text::toGbk(utf8Of(code));
}

class LineCollector {
public:
    void add(std::string_view characters) {
        if (blank_ && !line_.empty()) line_ += ' ';
        blank_ = false;
        line_ += characters;
    }
    void blank() { blank_ = true; }
    void endLine() {
        while (!line_.empty() && line_.back() == ' ') line_.pop_back();
        const std::size_t first = line_.find_first_not_of(' ');
        if (first != std::string::npos) lines_.push_back(line_.substr(first));
        line_.clear();
        blank_ = false;
    }
    std::vector<std::string> take() {
        endLine();
        return std::move(lines_);
    }

private:
    std::vector<std::string> lines_;
    std::string line_;
    bool blank_ = false;
};

}  // namespace

std::vector<std::string> htmlTextLines(std::string_view html) {
    LineCollector lines;
    std::size_t i = 0;
    while (i < html.size()) {
        const std::string_view rest = html.substr(i);
        if (rest.substr(0, 4) == "<!--") {
            const std::size_t end = rest.find("-->", 4);
            i = end == std::string_view::npos ? html.size() : i + end + 3;
            continue;
        }
        if (rest[0] == '<') {
            const std::size_t end = rest.find('>');
            const std::string name = tagName(rest);
            if (end != std::string_view::npos && !name.empty()) {
                if (std::find(kBlockTags.begin(), kBlockTags.end(), name) != kBlockTags.end()) lines.endLine();
                i += end + 1;
                continue;
            }
        }
        if (rest[0] == '&') {
            const std::size_t end = rest.find(';');
            if (end != std::string_view::npos && end <= kLongestEntity) {
                const std::string decoded = decodeEntity(rest.substr(1, end - 1));
                if (!decoded.empty()) {
                    if (decoded.size() == 1 && isBlank(decoded[0]))
                        lines.blank();
                    else
                        lines.add(decoded);
                    i += end + 1;
                    continue;
                }
            }
        }
        if (isBlank(rest[0])) {
            lines.blank();
            ++i;
            continue;
        }
        const std::size_t length = text::charLength(html, i);
        lines.add(html.substr(i, length));
        i += length;
    }
    return lines.take();
}

std::optional<std::string> articleText(refdata::NameDb& db, const std::string& table, const std::string& title) {
    std::optional<std::string> body = articleBody(db, table, title);
    if (!body) return std::nullopt;
    std::string out = title + "\r\n";
    const std::vector<std::string> lines = htmlTextLines(*body);
    if (!lines.empty()) out += "\r\n";
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

Status writeArticleText(refdata::NameDb& db, const std::string& table, const std::string& title,
                        const std::string& path) {
    std::optional<std::string> gbk = articleText(db, table, title);
    if (!gbk) return Status::failure("没有这个文章分类表：" + table);
    const std::string utf8 = text::toUtf8(*gbk);
    if (utf8.empty()) return Status::failure("文章含有无法转换的字符：" + title);
    return exporting::writeFileReplacing(path, utf8);
}

}  // namespace nuvelo::reader
