// The step hint "Tipp": from the numbers and the stones on the board, the one next thing worth
// knowing, as a sentence, the place of one stone to light, and the stone it is about.
//
// The first of these that applies:
//   Falsch      the placement cannot be completed: a laid stone whose removal makes it
//               completable again, and its cells;
//   Regel       the easiest explanation of one stone's place (Einstufung::Erklaeren): a
//               single, or the fewest uses of the easiest rules that leave one; the sentence
//               names the stones, cells and regions they rest on, and so does Grund;
//   Gemeinsam   no rule gets there, but every completion lays one stone on the same place;
//   Mehrdeutig  several completions, none of their placements shared by all: one place,
//               taken from a completion, of the stone with the fewest places left.
// A place lit by Regel, Gemeinsam or Mehrdeutig lies in a completion of the placement (for
// Regel and Gemeinsam in every one); the lit place of Falsch is where the stone lies now.
// Cells are named in the sentences as the player reads the board: columns A, B, ... from the
// left, rows 1, 2, ... from the top (ZellName).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Einstufung.h"
#include "Hinweise.h"
#include "Loeser.h"
#include "Spiel.h"
#include "Stapel.h"

namespace tavelo {

enum class TippArt {
    Keiner,  // nothing to say: the board is full (or the hint was ignored while Fertig)
    Falsch,
    Regel,
    Gemeinsam,
    Mehrdeutig,
};

struct Tipp {
    TippArt Art = TippArt::Keiner;
    std::string Satz;  // one German sentence, UTF-8; empty for Keiner
    Paar Stein{};      // the stone it is about (a <= b)
    Lage Platz{};      // its place that is lit: anchor and orientation
    // Art Regel: the rules whose removals the step needs, in the order taken, each once (one
    // or two; more only when no two explain it); ZelleEinzeln or SteinEinzeln when the place
    // is a single already. Empty for the other kinds.
    std::vector<Regel> Regeln;
    std::array<Zelle, 2> Zellen{KeineZelle, KeineZelle};  // the lit cells, anchor first
    Zellmarken Marken{};  // the same cells as a highlight of the markers
    // The cells the reason rests on (the stones, cells and regions the sentence names), in
    // reading order, without the lit cells; empty when the reason needs none. The window
    // lights them in the second highlight colour, together with Marken.
    std::vector<Zelle> Grund;
    Zellmarken GrundMarken{};  // the same cells as a grid
    bool Vollendbar = true;    // false exactly for Falsch
};

// "C4" for column 2, row 3 (0-based): the column's letter from A, the row's number from 1.
std::string ZellName(Zelle zelle);

// The hint for the current placement. Changes nothing. Expects the game's placement, whose
// stones lie on matching numbers (a position breaking that gets Art Keiner).
Tipp TippBerechnen(const Spiel& spiel);

// "Tipp" in the menu "Zug" (Ctrl+T): the hint, counted in AnzTipp when it says something.
// Ignored while Fertig (Art Keiner, nothing counted). The window shows Satz in the panel over
// the tray and applies Marken as the yellow highlight.
Tipp TippGeben(Spiel& spiel);

}  // namespace tavelo
