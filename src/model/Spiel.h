// The state of one game and the task start. No window system and no pixels here: the windows
// read this state, and every operation that changes it returns what the windows must change on
// the screen (here: Aufbau for a task start).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tavelo {

// Grid shapes are fixed for the largest set (highest pip count 9): one column and one row more
// than its 10 x 11 board, so the cell right of the last column and below the last row exist
// and stay empty. A task start never allocates.
inline constexpr int GitterSpalten = 11;
inline constexpr int GitterZeilen = 12;
inline constexpr int TabellenGroesse = 10;  // pip counts 0..9
inline constexpr int VorratGitterSpalten = 11;
inline constexpr int VorratGitterZeilen = 7;
inline constexpr int HoechsteAugen = 9;
inline constexpr int AlleSteine = 55;

// A cell (column x, row y), column 0 at the left, row 0 at the top. (-1, -1) is "off the board".
struct Zelle {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Zelle, Zelle) = default;
};
inline constexpr Zelle KeineZelle{-1, -1};

// The game fields of one stone. The window's stone control refers to one of these.
struct SteinDaten {
    Zelle VorratPos{};       // home slot (column, row) in the tray
    int Augen1 = 0;          // smaller pip count a
    int Augen2 = 0;          // larger pip count b
    int Ebene = 0;           // stacking level from the last stacking walk, 0 = not reached
    Zelle FeldPos{};         // anchor cell on the board, KeineZelle while in the tray
    bool Waagrecht = false;  // true: second half right of the anchor; false: below it
    Zelle LoesungPos{};      // anchor cell in the task's solution
    bool LoesungWaagrecht = false;
    bool Sichtbar = false;  // part of the current set (b <= MaxAugen)

    bool AufDemFeld() const { return FeldPos.x >= 0; }
};

// [a][b] and [b][a] refer to the same stone.
using SteinTabelle = std::array<std::array<SteinDaten*, TabellenGroesse>, TabellenGroesse>;
// Occupancy, indexed [column][row]; nullptr is a free cell.
using Belegungsgitter = std::array<std::array<SteinDaten*, GitterZeilen>, GitterSpalten>;
// Board numbers, indexed [column][row]; -1 marks an unfilled cell while a task is generated.
using Zahlengitter = std::array<std::array<int, GitterZeilen>, GitterSpalten>;
// Tray slots, indexed [slot column][slot row].
using Vorratsgitter = std::array<std::array<SteinDaten*, VorratGitterZeilen>, VorratGitterSpalten>;

// One flag per cell of the 11 x 12 grids, [column][row].
using Zellmarken = std::array<std::array<bool, GitterZeilen>, GitterSpalten>;

// What a task start changes on the screen, for the window to apply: every number marker is shown
// or hidden as Marken says, and none stays highlighted; every stone is shown or hidden as Steine
// says ([a][b] with a <= b); every item k of "Felder zeigen mit" is shown or hidden as FeldMenu
// says, and none keeps its check mark.
struct Aufbau {
    Zellmarken Marken{};
    std::array<std::array<bool, TabellenGroesse>, TabellenGroesse> Steine{};
    std::array<bool, TabellenGroesse> FeldMenu{};
};

// Number of stones, cells and position-text length for set size n.
constexpr int SteinAnzahl(int n) { return (n + 1) * (n + 2) / 2; }
constexpr int TextLaenge(int n) { return (n + 1) * (n + 2); }

struct Spiel {
    int MaxAugen = 6;
    int Spalten = 0;
    int Zeilen = 0;
    int VorratSpalten = 0;
    int VorratZeilen = 0;

    Zahlengitter Zahlen{};
    Belegungsgitter Belegung{};
    SteinTabelle Steine{};
    Vorratsgitter Vorrat{};

    int AnzSteine = 0;    // stone hints shown
    int AnzAugen = 0;     // number hints shown
    int AnzZwischen = 0;  // intermediate position restored
    int AnzRueck = 0;     // stones taken back or moved
    int AnzTipp = 0;      // step hints ("Tipp") given

    // The player's ruled-out marks ("no stone here") on a pair of neighbouring board cells, by
    // the pair's anchor: [column][row] with the right neighbour, and with the one below. Notes
    // only: no rule of play reads them.
    Zellmarken AusschlussWaag{};
    Zellmarken AusschlussSenk{};

    bool AusDatei = false;  // the placement came from a task file
    bool Fertig = false;    // play is locked

    std::string Zwischenstand;  // stored placement text; empty = nothing stored

    // Builds the stone table in creation order (0,0), (0,1) ... (9,9); every stone starts with
    // all fields zero. SpielVorbereiten gives them their real values.
    Spiel();
    Spiel(const Spiel&) = delete;  // the table points into this object
    Spiel& operator=(const Spiel&) = delete;

    // Set order: a from 0 to MaxAugen, b from a to MaxAugen.
    SteinDaten& Stein(int a, int b) { return *Steine[a][b]; }
    const SteinDaten& Stein(int a, int b) const { return *Steine[a][b]; }
    bool ImFeld(Zelle z) const { return z.x >= 0 && z.y >= 0 && z.x < Spalten && z.y < Zeilen; }

private:
    std::array<SteinDaten, AlleSteine> speicher_{};
};

// The tray slot of stone (a, b), a <= b, of set size n.
Zelle VorratPlatz(int n, int a, int b);

// Prepares every task start for the current MaxAugen (1..9, the caller guarantees it):
// dimensions, tray slots, every stone off the board, occupancy empty, counters, AusDatei,
// the ruled-out marks and the intermediate store reset. Zahlen and the solution places are
// kept. Returns what the window shows of the new set: the markers of the board's cells, the
// stones of the set, the items 0..MaxAugen of "Felder zeigen mit".
Aufbau SpielVorbereiten(Spiel& spiel);

// The second cell of a stone anchored at `anker`.
constexpr Zelle ZweiteZelle(Zelle anker, bool waagrecht) {
    return waagrecht ? Zelle{anker.x + 1, anker.y} : Zelle{anker.x, anker.y + 1};
}

}  // namespace tavelo
