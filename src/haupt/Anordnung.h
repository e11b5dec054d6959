// Where the main window puts the board and the tray for a client size: pixels only, computed
// from the client size and the set's dimensions, never stored in the game state.
#pragma once

#include <algorithm>

#include "Spiel.h"

struct Anordnung {
    int ZellGroesse = 0;  // pixels per board cell; 0 while the window is too small for a board
    // The board frame in the client area and the paint box inside it.
    int RandLinks = 0, RandOben = 0, RandBreite = 0, RandHoehe = 0;
    int FeldBreite = 0, FeldHoehe = 0;  // the paint box, at (ZellGroesse, ZellGroesse)
    int VorratLinks = 0;                // client-area pixel position of tray slot (0, 0)
    int VorratOben = 0;
};

// The layout for a client area of `breite` x `hoehe` and the dimensions in `spiel`. Integer
// division truncates toward zero, negative values included, as the layout needs.
constexpr Anordnung AnordnungFuer(int breite, int hoehe, const tavelo::Spiel& spiel) {
    Anordnung a;
    const int g =
        std::min(breite / (spiel.Spalten + spiel.VorratSpalten + 5), hoehe / (spiel.Zeilen + 2));
    a.ZellGroesse = g;
    a.FeldBreite = spiel.Spalten * g + 1;
    a.FeldHoehe = spiel.Zeilen * g + 1;
    a.RandLinks = g;
    a.RandOben = (hoehe - a.FeldHoehe - 2 * g) / 2;
    a.RandBreite = a.FeldBreite + 2 * g;
    a.RandHoehe = a.FeldHoehe + 2 * g;
    a.VorratLinks = breite - (spiel.VorratSpalten + 1) * g - g / 6;
    a.VorratOben = (hoehe - 2 * spiel.VorratZeilen * g) / 2 - g / 6;
    return a;
}
