// Tasks with exactly one solution, and how hard such a task is for a person.
//
// The grade is the strongest kind of step a player needs, taking the easiest step available
// each time (the easier steps never stop being true, so this is the least the task demands):
//
//   1 "leicht"  only singles: a cell with one partner left, or a stone with one place left.
//   2 "mittel"  besides, steps that look at a few places at once:
//               - overlap: all places left to a stone share one cell, so no other stone can
//                 take that cell;
//               - a cell all of whose places belong to one stone: that stone lies on it, so
//                 its places elsewhere are out;
//               - a place ruled out by its neighbourhood: laying the stone there would leave a
//                 neighbouring cell with no place at all, or two neighbouring cells that each
//                 have one place left and need the same stone or the same cell.
//   3 "schwer"  the steps above get stuck: the rest needs reasoning over sets of stones or
//               trying a stone and following its consequences.
#pragma once

#include <cstdint>
#include <string_view>

#include "Loeser.h"
#include "Spiel.h"

namespace tavelo {

inline constexpr int HoechsteStufe = 3;

// "leicht", "mittel", "schwer" for 1..3; "" otherwise.
std::string_view StufenName(int stufe);

// The grade (1..3) of the board of `loeser`, its fixed stones laid already. Meant for a board
// with exactly one cover (check with Zaehlen(2) == 1 first). Returns 0 when the steps run into
// a contradiction, which happens only on a board with no cover; a board with several covers
// gets 3, since no sound step can decide between them.
int Einstufen(const Loeser& loeser);

// Whether size n (1..9) has tasks with one solution of grade `stufe` (1..3). The small sets
// are too small for the harder steps to be needed.
bool StufeMoeglich(int n, int stufe);

// Makes a task with exactly one solution for the set size spiel.MaxAugen (1..9): the numbers
// into Zahlen, the solution into LoesungPos / LoesungWaagrecht, as AufgabeErzeugen does;
// everything else is left alone, so spiel must have been prepared with SpielVorbereiten.
//
// It starts from a cover drawn by AufgabeErzeugen and, while the numbers allow another cover,
// turns or swaps a stone that lies elsewhere in that other cover, which breaks it (the cells
// of the stones stay, so the numbers stay a cover of the whole set). A cover that does not get
// there within a few dozen changes is replaced by a fresh one. With a wanted grade, a task of
// another grade is changed further. Every draw comes from Zufall(saat): a seed always gives
// the same task.
//
// Returns the grade of the task made (1..3); 0, with spiel's numbers and solution places
// unspecified, when `stufe` (0 = any grade) is not possible for the size or `versuche` solver
// runs did not make such a task.
int EindeutigeAufgabeErzeugen(Spiel& spiel, std::uint64_t saat, int stufe = 0,
                              int versuche = 1'000'000);

}  // namespace tavelo
