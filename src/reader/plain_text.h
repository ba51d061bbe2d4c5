// Plain text of the HTML fragments the reference tables hold (the basic
// explanation of a character, an article body).
#pragma once

#include <string>
#include <string_view>

namespace nuvelo::reader {

// GBK HTML fragment -> GBK plain text: <br>, and the ends of paragraphs,
// headings and list items become line ends ("\n", never two in a row, none
// at the start or end); other tags are left out; &amp; &lt; &gt; &quot;
// &#39; and &nbsp; become their characters. Text between tags is kept as it
// is.
std::string plainTextOf(std::string_view html);

}  // namespace nuvelo::reader
