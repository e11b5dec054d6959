// How hard a task is for a person: the grader's rules, from simple to strong, and the grade.
//
// The grader plays the board the way a careful person does. It keeps, for every stone not yet
// laid, the places still possible for it, and takes one step at a time with the easiest rule
// that applies. Every rule is sound for every cover at once: a place it rules out lies in no
// cover that keeps what is known, and a stone it lays lies there in every such cover. And
// every rule stays true when more is known, so the rules of a grade reach the same end in any
// order, and the grade below is the least the task demands.
//
//   grade 1 "leicht"
//     ZelleEinzeln    a free cell with one place left: its stone lies there.
//     SteinEinzeln    a stone with one place left: it lies there.
//   grade 2 "mittel": one look around one place, stone or number, no chain of steps
//     Ueberschneidung all places left to a stone share one cell, so no other stone can take
//                     that cell.
//     Beruehrung      a place is out when it meets every place left to another stone, which
//                     would then have none.
//     Doppelpaar      all places left at a cell show the same pair of numbers, so that stone
//                     lies on the cell and its places elsewhere are out (a number between two
//                     equal neighbours, for instance).
//     Zellpaar        a place is out when laying its stone there would leave two free cells,
//                     each with several places, that can only take one and the same stone,
//                     which has no place covering both (with one place each, this is the
//                     neighbourhood's "same stone" case).
//     Nachbarschaft   a place is out when laying its stone there would leave a neighbouring
//                     cell with no place at all, or two neighbouring cells that each have one
//                     place left and need the same stone or the same cell.
//     Paritaet        a region of free cells joined by places still possible has to be filled
//                     by pairs: a place is out when laying its stone there cuts off a region
//                     with an odd number of cells (the smallest such region is named).
//   grade 3 "schwer": sets of cells of one number against the stones that can cover them
//     Zahlzaehlung    the free cells of one number against the open stones carrying it (a
//                     double carries it twice): when some cells can only take two of those
//                     stones and are exactly as many as the two carry, the two put that
//                     number on no other cell; when two stones can only put that number on
//                     exactly as many cells as they carry, no other stone takes those cells.
//     Zahlmenge       Zahlzaehlung for three or more stones: some free cells of one number
//                     that only certain open stones carrying it can take, exactly as many
//                     cells as those stones carry the number, so they put it nowhere else;
//                     or stones that can put the number only on exactly as many cells as
//                     they carry it, so no other stone takes those cells. A double with no
//                     place left on two of those cells takes one of them at most: then one
//                     cell less than the stones carry is enough, and each of the stones,
//                     two or more, lies on one of them.
//     Kette           only as long as KurzeKette (see there).
//     Teilung         (the hint's only, not the grade's) every place left to one stone, or
//                     at one cell, leads by singles alone to the same stone on the same place:
//                     it lies there.
//   grade 4 "sehr schwer"
//     Kette           a place is out when laying its stone there and following only the
//                     forced steps (the singles of grade 1) runs into a cell or a stone with
//                     no place left.
//   grade 5 "nur mit Probieren": none of these rules finishes the task; it needs guesses that
//                     go deeper than one chain. The game never hands out such a task.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "Loeser.h"

namespace tavelo {

inline constexpr int HoechsteStufe = 4;    // the highest grade the rules finish
inline constexpr int NurMitProbieren = 5;  // the grade of a task none of the rules finishes
// The most forced stones a chain of grade 3 needs to reach its cell or stone without place.
// None: measured on the other program's tasks of its two upper levels, any chain belongs with
// the harder one, and a chain of no forced stone is a grade 2 use already.
inline constexpr int KurzeKette = 0;

enum class Regel {
    Keine,
    ZelleEinzeln,
    SteinEinzeln,
    Ueberschneidung,
    Beruehrung,
    Doppelpaar,
    Zellpaar,
    Nachbarschaft,
    Zahlzaehlung,
    Paritaet,
    Zahlmenge,
    Kette,
    Teilung,
};

// The rule's identifier as written here ("Ueberschneidung", ...); "" for Keine.
std::string_view RegelName(Regel regel);

// The grade (1..3) a rule belongs to (Kette: 3, as a chain of KurzeKette; Teilung, which only
// the hint uses, as a chain); 0 for Keine.
int RegelStufe(Regel regel);

// "leicht", "mittel", "schwer", "sehr schwer", "nur mit Probieren" for 1..5; "" otherwise.
std::string_view StufenName(int stufe);

// One step of the grader.
struct Schritt {
    Regel Art = Regel::Keine;        // the rule that applied; Keine: none applies (or all is laid)
    bool Widerspruch = false;        // a cell or stone without any place: the board has no cover
    int Stein = -1;                  // a single laid this stone (SatzIndex) ...
    Lage Platz{};                    // ... on this place; otherwise -1
    Zelle Einzelzelle = KeineZelle;  // ZelleEinzeln: the cell that had one place left
    int Weg = 0;                     // places ruled out by the step
    bool Lang = false;               // Kette: some chain needed more than KurzeKette stones
};

// One use of a rule: the places it rules out and what it rests on. Cells are bits of the
// board (y * Spalten + x); a stone is its SatzIndex.
struct Anwendung {
    using Maske = loeser_intern::Maske;
    Regel Art = Regel::Keine;
    Maske WegW = 0, WegS = 0;  // anchors of the horizontal / vertical places ruled out
    // What the rule looked at:
    //   Ueberschneidung  Stein: the stone whose places all cover Zelle1
    //   Beruehrung       Versuch: the place ruled out, of stone Anderer; Stein: the stone
    //                    whose every place it meets
    //   Doppelpaar       Stein: the only stone left at Zelle1
    //   Zellpaar         Versuch, of stone Anderer: it would leave Zelle1 and Zelle2 to
    //                    Stein alone, which cannot cover both
    //   Nachbarschaft    Versuch, of stone Anderer; Fall 0: Zelle1 would keep no place;
    //                    Fall 1: Zelle1 and Zelle2 would both need Stein; Fall 2: they would
    //                    both need the cell Zelle3
    //   Zahlzaehlung     Zahl; Stein and Anderer; Fall 0: the cells Grund can only take
    //                    these two; Fall 1: these two can only put Zahl on the cells Grund
    //   Zahlmenge        Zahl; Steine; Fall 0 and 1 as Zahlzaehlung's; Fall 2: the cells
    //                    Grund can only take Steine, among them the double Anderer, which
    //                    covers one of them at most
    //   Paritaet         Versuch, of stone Anderer; it would cut off a region of Groesse cells
    //   Kette            Versuch, of stone Anderer; forced would be Folge (in order, Anzahl
    //                    of them, the first few kept), until Zelle1 (if >= 0) or else Stein
    //                    has no place left
    //   Teilung          Fall 0: the places of Stein, Fall 1: the places at Zelle1, Groesse of
    //                    them, in FolgeLage[0 .. Groesse); after the place i the singles force
    //                    Vor[i] stones (the next of Folge and FolgeLage, from Groesse on) and
    //                    then Anderer at Versuch, which therefore lies there
    int Stein = -1, Anderer = -1;
    int Zelle1 = -1, Zelle2 = -1, Zelle3 = -1;
    int Zahl = -1, Fall = 0, Groesse = 0;
    Lage Versuch{};
    std::uint64_t Steine = 0;  // Zahlmenge: the stones, bit SatzIndex
    std::array<int, 3> Vor{};  // Teilung: the forced stones after each of its places
    std::array<int, 12> Folge{};
    std::array<Lage, 12> FolgeLage{};
    int FolgeAnzahl = 0;
    Maske Grund = 0;  // the cells the reason rests on
};

// How many things a use names: stones, cells, places and regions; the measure of how long
// its explanation is for a person. A chain counts its tried place, each forced stone and its
// end; a split its stone or cell, each of its places, each forced stone and the placement.
int Objekte(const Anwendung& anwendung);

// The next step a person can take, found as a person would find it: a stone's place after the
// shortest explanation that leaves a single, or, when no short one does, the shortest use of
// a rule that rules one place out (see Einstufung::Erklaeren).
struct Erklaerung {
    bool Gefunden = false;
    // The rule uses, in order; empty when a single is there. One use when Streichen.
    std::vector<Anwendung> Schritte;
    Regel Einzel = Regel::Keine;  // ZelleEinzeln or SteinEinzeln: how the place is left
    int Stein = -1;               // the stone (SatzIndex) and its place; when Streichen, the
    Lage Platz{};                 // place that goes and its stone
    int Einzelzelle = -1;         // ZelleEinzeln: the cell with one place left
    bool Streichen = false;       // a place that goes, not a stone laid
};

class Einstufung {
public:
    using Maske = loeser_intern::Maske;

    // The board of `loeser` with its fixed stones laid and the places it took away gone.
    // Keeps a view into `loeser`, which must outlive this object.
    // `kurzeKette`: the longest chain of grade 3 (see KurzeKette).
    explicit Einstufung(const Loeser& loeser, int kurzeKette = KurzeKette);

    // Takes one step with the easiest rule of grade <= bis that applies: the singles first,
    // then the grade 2 rules in the order of Regel, then Zahlmenge, then the chains that are
    // short, then (grade 4) the long ones.
    Schritt Naechster(int bis = HoechsteStufe);

    // The step a person takes next, without changing this object. A single when there is
    // one; else the fewest objects (Objekte) of one or two uses of the rules of grade 2 and
    // Zahlmenge after which a single is left; else the use of those rules with the fewest
    // objects that rules a place out, as a removal (Streichen); else the chain with the
    // fewest forced stones over every live place, as the place it leaves a single at when
    // one such chain is at most one stone longer, else as a removal; but a split (Teilung)
    // with fewer objects than that chain's explanation, as its placement, before it. Gefunden
    // false when none applies (or the board has no cover).
    Erklaerung Erklaeren() const;

    // Every cell covered.
    bool Fertig() const { return s_.frei == 0; }
    bool Offen(int stein) const { return (s_.offen >> stein & 1) != 0; }
    // The places left to an open stone, and the first of them in reading order.
    int PlatzAnzahl(int stein) const;
    Lage ErsterPlatz(int stein) const;

private:
    struct Stand {
        Maske frei = 0, waag = 0, senk = 0;  // free cells; anchors of places still possible
        std::uint64_t offen = 0;             // stones not laid
    };
    enum class Ergebnis { Nichts, Fortschritt, Widerspruch };

    Maske Waag(const Stand& t) const { return t.waag & t.frei & (t.frei >> 1); }
    Maske Senk(const Stand& t) const { return t.senk & t.frei & (t.frei >> w_); }
    int SteinVon(int anker, bool waagrecht) const { return b_.SteinAm(anker, waagrecht); }
    Maske Zellen(int anker, bool waagrecht) const;
    Maske Nachbarn(Maske m) const;
    Lage LageVon(int anker, bool waagrecht) const { return {{anker % w_, anker / w_}, waagrecht}; }

    void Legen(Stand& t, int anker, bool waagrecht) const;
    Ergebnis Einzeln(Stand& t, Schritt* schritt) const;
    // Every use of rule r on t, passed to je (which returns false to stop); the per-place
    // rules look only at the places in nurW / nurS. False when the rule finds that t has no
    // cover.
    template <typename Je>
    bool Finden(Regel r, const Stand& t, Maske nurW, Maske nurS, Je&& je) const;
    template <typename Je>
    bool Ueberschneidung(const Stand& t, Je&& je) const;
    template <typename Je>
    bool Doppelpaar(const Stand& t, Je&& je) const;
    template <typename Je>
    bool Zahlzaehlung(const Stand& t, Je&& je) const;
    bool Beruehrt(const Stand& t, int anker, bool waagrecht, Anwendung& a) const;
    bool ZweiZellenEinStein(const Stand& t, int anker, bool waagrecht, Anwendung& a) const;
    bool StoertNachbarn(const Stand& t, int anker, bool waagrecht, Anwendung& a) const;
    Maske UngeraderBereich(const Stand& t) const;
    bool FuehrtInWiderspruch(const Stand& vor, int anker, bool waagrecht, Anwendung* a) const;
    // A chain from the place that reaches its end with at most `tiefe` forced stones, trying
    // every single at every step (not only the first): into `a` as FuehrtInWiderspruch fills
    // it. The first order of singles found is kept.
    bool KetteSuchen(const Stand& vor, int anker, bool waagrecht, int tiefe, Anwendung& a) const;
    template <typename Je>
    bool Zahlmenge(const Stand& t, Je&& je) const;
    // The split with the fewest objects, fewer than `grenze`, into `a`.
    bool Teilen(const Stand& t, int grenze, Anwendung& a) const;
    Maske Kritisch(const Stand& t, bool waagrecht) const;
    static void Streichen(Stand& t, const Anwendung& a);

    LoeserFeld b_;
    int w_;
    int kurzeKette_;
    Stand s_;
    Maske nichtLinks_ = 0, nichtRechts_ = 0;
};

// The grade (1..bis) of the board of `loeser`, its fixed stones laid already, with the rules
// of grade <= bis (1..4), chains of grade 3 up to `kurzeKette` forced stones. Meant for a board
// with exactly one cover (check with Zaehlen(2) == 1 first). NurMitProbieren when those rules do
// not finish it, which is also the answer for a board with several covers, since no sound rule
// decides between them; 0 when the rules run into a contradiction, which happens only on a board
// with no cover.
int Einstufen(const Loeser& loeser, int bis = HoechsteStufe, int kurzeKette = KurzeKette);

// Whether size n (1..9) has tasks with one solution of grade `stufe` (1..4). The small sets
// are too small for the harder rules to be needed: size 1 has only grade 1, size 2 none above
// grade 2.
bool StufeMoeglich(int n, int stufe);

// The highest grade <= stufe that size n has (at least 1), for a choice a size cannot reach.
int ErreichbareStufe(int n, int stufe);

}  // namespace tavelo
