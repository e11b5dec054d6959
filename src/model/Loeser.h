// The solver: counts the covers of a board's numbers by the whole stone set.
//
// A cover puts every stone of the set exactly once on two side-by-side board cells whose
// numbers are its two pips, in either order, so that every cell is covered exactly once.
// Stones already fixed on the board stay where they are; only the rest is searched.
//
// The board fits in 128 bits (at most 10 x 11 cells, bit y * Spalten + x), and every stone's
// places are two such masks of anchor cells, one per orientation. The search keeps the free
// cells and the stones still to lay as masks, lays every cell with a single place left and
// every stone with a single place left, and otherwise branches on the first free cell, which
// then has two places, as few as any cell or stone has. No allocation during the search.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "Spiel.h"

namespace tavelo {

// Where a stone lies: its anchor cell and orientation, as FeldPos / Waagrecht of SteinDaten.
// Anker == KeineZelle: not on the board.
struct Lage {
    Zelle Anker = KeineZelle;
    bool Waagrecht = false;
    friend constexpr bool operator==(Lage, Lage) = default;
};

// The places of the stones of a set, indexed by SatzIndex.
using Lagen = std::array<Lage, AlleSteine>;

// Position of stone (a, b), a <= b, in set order for set size n.
constexpr int SatzIndex(int n, int a, int b) { return a * (n + 1) - a * (a - 1) / 2 + (b - a); }

namespace loeser_intern {
__extension__ typedef unsigned __int128 Maske;
}

// The board a solver starts from, read-only: what a grader needs to reason on its own copy.
// Cell (x, y) is bit y * Breite + x; a place is named by the bit of its anchor cell.
struct LoeserFeld {
    using Maske = loeser_intern::Maske;
    static constexpr int KeinStein = -1;

    int MaxAugen = 0;
    int Breite = 0;           // Spalten; the cell below is this many bits on
    Maske Frei = 0;           // cells not covered by a fixed stone
    std::uint64_t Offen = 0;  // stones not fixed, bit SatzIndex
    const std::array<Maske, AlleSteine>* Waag = nullptr;  // per stone: anchors of its
    const std::array<Maske, AlleSteine>* Senk = nullptr;  // horizontal / vertical places
    const std::array<Maske, 10>* Zahl = nullptr;          // per number 0..9: its board cells

    // The stone whose pips the place at `anker` shows, KeinStein where there is no place
    // (off the board, or a number outside the set).
    int SteinAm(int anker, bool waagrecht) const {
        const int k = (waagrecht ? waagStein : senkStein)[Rand + anker];
        return k == KeinSteinIntern ? KeinStein : k;
    }

    // Filled by Loeser::Feld(); the margin lets a cell look up the places left of and above.
    static constexpr int Rand = 16;
    static constexpr std::uint8_t KeinSteinIntern = 64;
    const std::uint8_t* waagStein = nullptr;
    const std::uint8_t* senkStein = nullptr;
};

class Loeser {
public:
    // Counting stops at this many covers when no cap is given: "all" in practice.
    static constexpr std::uint64_t OhneGrenze = ~std::uint64_t{0};

    // The board of set size maxAugen (1..9) with the given numbers on its Spalten x Zeilen
    // cells; numbers outside 0..maxAugen fit no stone, so such a board has no cover. Another
    // maxAugen gives a solver with Ok() false.
    Loeser(int maxAugen, const Zahlengitter& zahlen);

    // The numbers of the game, and with mitBelegung the stones lying on its board fixed.
    // Ok() is false when a lying stone does not fit (see Festlegen).
    static Loeser AusSpiel(const Spiel& spiel, bool mitBelegung);

    // Fixes stone (a, b) of the set, pips in either order, at `lage`. Refused when the place
    // leaves the board, its numbers are not the stone's pips, a cell is taken by another fixed
    // stone, or the stone is fixed already: then nothing is fixed, and Ok() becomes false.
    bool Festlegen(int a, int b, Lage lage);

    // False when some Festlegen was refused: the position breaks the rules of play.
    bool Ok() const { return ok_; }

    int MaxAugen() const { return n_; }

    // The covers that keep the fixed stones, counted up to `hoechstens` (>= 1): 1 asks whether
    // there is one, 2 whether it is unique. Returns min(count, hoechstens); 0 when !Ok().
    std::uint64_t Zaehlen(std::uint64_t hoechstens = OhneGrenze) const;

    // Calls `je` with every cover (places of all stones of the set, fixed ones included), up
    // to `hoechstens` of them; stops early when `je` returns false. Returns the covers seen.
    std::uint64_t Aufzaehlen(std::uint64_t hoechstens,
                             const std::function<bool(const Lagen&)>& je) const;

    // Takes one place away from stone (a, b), pips in either order: covers that keep the
    // fixed stones and leave the stone off `lage` remain. A place the stone does not have
    // changes nothing.
    void Ausschliessen(int a, int b, Lage lage);

    // Places of the fixed stones (KeineZelle for the others).
    const Lagen& Fest() const { return fest_; }

    // The board with the fixed stones laid and the places taken away, as a view into this
    // solver (valid while it lives).
    LoeserFeld Feld() const;

private:
    using Maske = loeser_intern::Maske;
    friend struct Suche;

    int n_ = 0;
    int breite_ = 0;  // Spalten; a vertical neighbour is this many bits further
    bool ok_ = true;
    Maske frei_ = 0;                        // cells not covered by a fixed stone
    std::uint64_t offen_ = 0;               // stones not yet fixed, bit SatzIndex
    std::array<Maske, AlleSteine> waag_{};  // anchors of each stone's horizontal places
    std::array<Maske, AlleSteine> senk_{};  // anchors of each stone's vertical places
    std::array<Maske, 10> zahl_{};          // board cells holding each number
    // Stone of the horizontal / vertical place at anchor i in entry Rand + i, KeinStein where
    // there is none. The margin in front lets a cell look up the places left of and above it.
    static constexpr int Rand = LoeserFeld::Rand;
    static constexpr std::uint8_t KeinStein = LoeserFeld::KeinSteinIntern;
    std::array<std::uint8_t, Rand + 128> waagStein_;
    std::array<std::uint8_t, Rand + 128> senkStein_;
    Lagen fest_{};
};

// Counts the covers of the game's numbers (with mitBelegung: keeping the stones that lie on
// its board) up to `hoechstens`. 0 also when a lying stone breaks the rules of play.
std::uint64_t LoesungenZaehlen(const Spiel& spiel, bool mitBelegung,
                               std::uint64_t hoechstens = Loeser::OhneGrenze);

}  // namespace tavelo
