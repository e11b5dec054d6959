// The step hint "Tipp": from the numbers and the stones on the board, the one next thing worth
// knowing, as a sentence, the place of one stone to light, and the stone it is about.
//
// The first of these that applies:
//   Falsch      the placement cannot be completed: a laid stone whose removal makes it
//               completable again, and its cells;
//   Regel       the shortest explanation of the next step (Einstufung::Erklaeren): a single,
//               or the uses of rules with the fewest objects that leave one; or, when none
//               short does, the shortest use that rules one place out (Schritt Streichen);
//               the sentence names the stones, cells and regions they rest on, and so does
//               Grund;
//   Gemeinsam   no rule gets there, but every completion lays one stone on the same place;
//   Mehrdeutig  several completions, none of their placements shared by all: one place,
//               taken from a completion, of the stone with the fewest places left.
// A place lit by Regel, Gemeinsam or Mehrdeutig lies in a completion of the placement (for
// Regel and Gemeinsam in every one); the lit place of Falsch is where the stone lies now.
// Cells are named in the sentences as the player reads the board: columns A, B, ... from the
// left, rows 1, 2, ... from the top (ZellName).
//
// The player's marks of places that hold no stone (Ausschluss) count as known when they are
// true, that is when no completion of the placement has a stone there; a false mark is left
// out of the reasoning. So a removal step, once marked, leads on to the next step.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Einstufung.h"
#include "Hinweise.h"
#include "Loeser.h"
#include "Spiel.h"
#include "Stapel.h"

namespace tavelo {

// No stone: the pair of Tipp::OhnePlatz when no stone is left without a place.
inline constexpr Paar KeinPaar{-1, -1};

enum class TippArt {
    Keiner,  // nothing to say: the board is full (or the hint was ignored while Fertig)
    Falsch,
    Regel,
    Gemeinsam,
    Mehrdeutig,
};

enum class TippSchritt {
    Legen,      // the lit place is a stone's
    Streichen,  // the lit place holds no stone: it is to be marked as such
};

struct Tipp {
    TippArt Art = TippArt::Keiner;
    std::string Satz;  // one German sentence, UTF-8; empty for Keiner
    Paar Stein{};      // the stone it is about (a <= b)
    Lage Platz{};      // its place that is lit: anchor and orientation
    TippSchritt Schritt = TippSchritt::Legen;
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
    // When the step rests on a chain, its parts, for the window to tell apart (all of them
    // also in Zellen or Grund): the place tried, the cells of the stones it forces (two per
    // stone, in the order laid), and the cell left without a stone or else the stone left
    // without a place. Empty, KeineZelle and KeinPaar otherwise.
    std::vector<Zelle> Versuch;
    std::vector<Zelle> Gezwungen;
    Zelle OhneStein = KeineZelle;
    Paar OhnePlatz = KeinPaar;
    bool Vollendbar = true;  // false exactly for Falsch
};

// "C4" for column 2, row 3 (0-based): the column's letter from A, the row's number from 1.
std::string ZellName(Zelle zelle);

// Whether `satz` names a cell as ZellName writes it ("C4", "J11"), a capital A..J standing
// alone before its row number: a stone is written "3|4", so only cells read that way.
bool NenntZellen(std::string_view satz);

// The hint for the current placement. Changes nothing. Expects the game's placement, whose
// stones lie on matching numbers (a position breaking that gets Art Keiner).
Tipp TippBerechnen(const Spiel& spiel);

// "Tipp" in the menu "Zug" (Ctrl+T): the hint, counted in AnzTipp when it says something.
// Ignored while Fertig (Art Keiner, nothing counted). The window shows Satz in the panel over
// the tray and applies Marken as the yellow highlight.
Tipp TippGeben(Spiel& spiel);

}  // namespace tavelo
