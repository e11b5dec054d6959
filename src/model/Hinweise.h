// The two play aids: where a stone still fits, and where a number lies. Both only compute which
// number markers are to be yellow; the window applies the grid to its markers.
#pragma once

#include <array>

#include "Spiel.h"

namespace tavelo {

struct Hinweis {
    bool Anwenden = false;  // false: ignored, leave markers and check marks as they are
    Zellmarken Marken{};    // when Anwenden: every marker gets exactly this highlight
    int Haken = -1;         // item of "Felder zeigen mit" that alone carries the check mark;
                            // -1: check marks stay as they are
};

// Left click on a stone, on the board or in the tray: lights both cells of every pair of free
// neighbouring board cells (right or below) whose numbers are the stone's pips in either order,
// so the stone's own place is never lit. Counts in AnzSteine only when something is lit.
// Ignored while Fertig.
Hinweis WoPasst(Spiel& spiel, const SteinDaten& stein);

// "Felder zeigen mit" n: lights every marker whose cell holds n and puts the check mark on
// item n. Counts in AnzAugen every time it lights a board cell, also while Fertig; a number that
// no cell of the board holds (Ctrl+7 in a set up to 2) clears the highlights and counts nothing.
Hinweis ZahlZeigen(Spiel& spiel, int n);

}  // namespace tavelo
