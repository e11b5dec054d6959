// Drawing order of stone pictures. A stone's picture reaches beyond its cells at the top and
// the right, so a stone touching the left or bottom side of another must be drawn in front
// of it. The routines here only compute the order; the window applies it by bringing the
// listed stones to the front, first entry first (the last one ends up on top).
#pragma once

#include <array>

#include "Spiel.h"

namespace tavelo {

struct Paar {
    int a = 0;  // table indices of a stone, a <= b
    int b = 0;
    friend constexpr bool operator==(Paar, Paar) = default;
};

// Stones to bring to the front, in order. Fixed capacity: a set has at most 55 stones.
struct NachVorn {
    std::array<Paar, AlleSteine> steine{};
    int anzahl = 0;
    void Anfuegen(Paar p) { steine[anzahl++] = p; }
    const Paar* begin() const { return steine.data(); }
    const Paar* end() const { return steine.data() + anzahl; }
};

// Recomputes Ebene of every stone of the current set of `tabelle` (MaxAugen of `spiel`) by the
// walk from cell (x0, y0) over `gitter`, and returns the reached stones level by level, lowest
// first, ties in table order. Reads spiel.MaxAugen and spiel.Zeilen only; changes nothing but
// Ebene. Started left of the board (x0 < 0) or below it (y0 >= Zeilen) it only resets the
// levels; the game starts it on a board cell. Every start cell is safe, also outside the grid.
NachVorn SteineStapeln(const Spiel& spiel, const SteinTabelle& tabelle, int x0, int y0,
                       const Belegungsgitter& gitter);

// Tray stones of the block of slots from column x0 down to 0, rows y0 .. VorratZeilen-1 of
// every column, in the order they are to be brought to the front.
NachVorn VorratNachVorn(const Spiel& spiel, int x0, int y0);

}  // namespace tavelo
