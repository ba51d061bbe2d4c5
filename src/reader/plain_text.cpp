#include "reader/plain_text.h"

#include <cctype>

#include "text/gbk.h"

namespace nuvelo::reader {
namespace {

// Lower-case name of the tag that starts at `html[pos]` ('<'), without '/'.
std::string tagName(std::string_view tag) {
    std::string name;
    std::size_t i = 1;
    if (i < tag.size() && tag[i] == '/') ++i;
    while (i < tag.size() && std::isalnum(static_cast<unsigned char>(tag[i])))
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(tag[i++])));
    return name;
}

bool endsALine(std::string_view tag) {
    const std::string name = tagName(tag);
    const bool closing = tag.size() > 1 && tag[1] == '/';
    return name == "br" || (closing && (name == "p" || name == "li" || name == "h3" || name == "h2" || name == "div"));
}

}  // namespace

std::string plainTextOf(std::string_view html) {
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&nbsp;", ' '}};
    std::string out;
    auto newline = [&] {
        if (!out.empty() && out.back() != '\n') out += '\n';
    };
    for (std::size_t i = 0; i < html.size();) {
        const std::size_t len = text::charLength(html, i);
        if (len == 1 && html[i] == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos) break;  // a cut tag ends the text
            if (endsALine(html.substr(i, end - i + 1))) newline();
            i = end + 1;
            continue;
        }
        if (len == 1 && html[i] == '&') {
            bool replaced = false;
            for (const auto& [name, c] : kEntities)
                if (html.substr(i, name.size()) == name) {
                    out += c;
                    i += name.size();
                    replaced = true;
                    break;
                }
            if (replaced) continue;
        }
        out.append(html.substr(i, len));
        i += len;
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace nuvelo::reader
