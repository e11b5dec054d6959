// The six pages of the help window, in the order of its tabs.
#pragma once

#include <QString>

#include <array>

namespace tavelo {

inline constexpr int HilfeSeiten = 6;

// Page texts as stored: UTF-8, every line ends with a single carriage return (code 13), an
// empty line separates paragraphs. The last line of a page has no line end.
extern const std::array<const char*, HilfeSeiten> HilfeTexte;

// Page `seite` (0..5) as a label shows it: carriage returns become line feeds. An index
// outside 0..5 gives an empty text.
QString HilfeSeitenText(int seite);

}  // namespace tavelo
