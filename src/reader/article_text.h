// An article as plain text: the lines a reader sees in its HTML body, and the
// text file the article window exports.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/file_write.h"
#include "refdata/name_db.h"

namespace nuvelo::reader {

// The lines of an HTML fragment (GBK). Every block element (p, div, br,
// h1..h6, li, ul, ol, dt, dd, tr, table, blockquote, pre, hr) ends a line;
// other tags and comments go without a trace. Blanks, tabs and line breaks
// inside the text read as one blank; lines are trimmed and empty ones left
// out. &amp; &lt; &gt; &quot; &apos;, &nbsp; (a blank) and numeric
// references of characters GBK holds are decoded; any other '&' stays as it
// is.
std::vector<std::string> htmlTextLines(std::string_view html);

// The text file of an article (GBK): its title, an empty line, then the
// lines of its body; every line ends in CR LF. A title that matches no row
// gives the title alone. nullopt when `table` is no article table.
std::optional<std::string> articleText(refdata::NameDb& db, const std::string& table, const std::string& title);

// Writes articleText(...) to `path` in UTF-8, replacing the file.
Status writeArticleText(refdata::NameDb& db, const std::string& table, const std::string& title,
                        const std::string& path);

}  // namespace nuvelo::reader
