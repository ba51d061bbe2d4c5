// The five-element attribute (五行属性) of a character.
//
// One rule decides it, first match wins:
// 1. the element of the character table (cnchar-info, which follows the
//    meaning and radical of the character) when it has one;
// 2. the element the radical means, for the radicals whose meaning is an
//    element and whose characters cnchar-info itself puts in that element
//    (measured over its table, share in brackets):
//      金 (钅) 金 [96 %], 刀 (刂, the blade) 金 [75 %],
//      木 木 [90 %], 艸 (艹) 木 [91 %], 竹 (⺮) 木 [95 %],
//      水 (氵) 水 [96 %], 雨 水 [84 %],
//      火 (灬) 火 [84 %],
//      土 土 [86 %], 石 土 [80 %], 山 土 [76 %].
//    Radicals that naming practice does not tie to one element get none:
//    玉 (王), whose characters cnchar-info spreads over all five (火 33 %),
//    冫 (水 39 %), 日 (火 48 %), 田, 禾, 魚 and the rest;
// 3. the element of the initial of the character's main reading:
//      b p m f h          -> water 水
//      d t n l zh         -> fire 火
//      g k j q            -> wood 木
//      x z c s ch sh r    -> metal 金
//      zero initial ("")  -> earth 土
// The rule works on enum values, radical numbers and ASCII initials, so it
// can be tested without any data file.
#pragma once

#include <string_view>

namespace nuvelo::dbbuild {

enum class Element { None, Metal, Wood, Water, Fire, Earth };

// The element of an initial as listed above; None for a text that is not one
// of the 21 initials nor the empty zero initial.
Element elementOfInitial(std::string_view initial);

// The element of Kangxi radical 1..214 as listed above (a simplified radical
// has the number of its full form: 钅 is 167); None for the others.
Element elementOfRadical(int radicalNumber);

// The table's element when it is not None, else the radical's, else
// elementOfInitial(initial).
Element chooseElement(Element fromTable, int radicalNumber, std::string_view initial);

// UTF-8 text of an element ("金" ...), "" for None.
const char* elementText(Element element);
// The element named by a UTF-8 text "金" "木" "水" "火" "土"; None otherwise.
Element elementFromText(std::string_view utf8);

}  // namespace nuvelo::dbbuild
