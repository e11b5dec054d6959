// Task codes: a task as one line of text that other programs of this puzzle read and write.
//
//   "6:" + the (N+1)(N+2) board numbers, one digit each, read column by column from the left,
//   each column from the top. Read as rows of N+2 numbers, the same digits give the board
//   turned on its side, the shape in which the other programs show it.
//
// A code carries no solution: reading one, the solver finds the first cover in its order, and
// that stands as the task's solution.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Aufgabendatei.h"
#include "Spiel.h"

namespace tavelo {

// The code of the task on spiel's board (MaxAugen, Spalten x Zeilen of Zahlen).
std::string AufgabeAlsCode(const Spiel& spiel);

// What reading a code gives: the task (with exactly one line, the solution, and no
// placement, for a code; as the file says, for a task file's text), or a German message.
struct Codebefund {
    std::optional<Aufgabe> aufgabe;
    std::string fehler;  // empty when aufgabe is set
};

// The refusal of a board that the full set cannot cover.
inline constexpr std::string_view NichtBelegbar =
    "Diese Zahlen lassen sich nicht mit einem vollen Satz belegen.";

// Reads a code, or the text of a task file (one or two lines) pasted in its place. Characters
// of codes 0..32 (blanks, tabs, line breaks) are dropped wherever they stand in a code, so a
// code wrapped over several lines still reads; a task file's text is trimmed of them at both
// ends and then checked as a file is (AufgabePruefen). Text with a ':' counts as a code.
// Refused, with a message naming the fault: a set size that is not one digit 1..9, a
// character other than a digit, the wrong number of digits, a number above the set size, and
// a board that the full set cannot cover (NichtBelegbar).
Codebefund AufgabeAusCode(std::string_view text);

}  // namespace tavelo
