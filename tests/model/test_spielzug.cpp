// The decisions of play without any window: where the frame goes, what a click, a double click
// and a right click on a stone do, and which markers the hints light.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "Auswahl.h"
#include "Generator.h"
#include "Hinweise.h"
#include "Spielzug.h"

using namespace tavelo;
using namespace tavelo::intern;

namespace {

constexpr int G = 10;  // cell size of the fixtures; cell (c, r) spans pixels c*G .. c*G+9

// A prepared board of set size n with cell size G, nothing laid, frame as after creation.
struct Feld {
    Spiel s;
    AuswahlDaten a;
    SteinDaten fremd;  // an occupant for cells that only need to be covered
    int g = G;         // cell size in pixels

    explicit Feld(int n) {
        s.MaxAugen = n;
        SpielVorbereiten(s);
    }
    void Decken(std::initializer_list<Zelle> zellen) {
        for (Zelle z : zellen) s.Belegung[z.x][z.y] = &fremd;
    }
    // Every board cell covered except the given ones.
    void NurFrei(std::initializer_list<Zelle> frei) {
        for (int x = 0; x < s.Spalten; ++x)
            for (int y = 0; y < s.Zeilen; ++y) s.Belegung[x][y] = &fremd;
        for (Zelle z : frei) s.Belegung[z.x][z.y] = nullptr;
    }
    AuswahlBild Ueber(Zelle p) { return ZeigerAufFeld(s, a, g, p.x * G + G / 2, p.y * G + G / 2); }
    void Zeigen(Zelle anker, bool waagrecht) {
        ASSERT_TRUE(a.Setzen(s, anker.x, anker.y, waagrecht));
        a.Sichtbar = true;
    }
};

bool Gleich(const AuswahlDaten& a, Zelle p, bool w, bool sichtbar) {
    return a.FeldPos == p && a.Waagrecht == w && a.Sichtbar == sichtbar;
}

}  // namespace

TEST(Auswahl, SettingChecksOnlyTheFramesAxisAndFreeCells) {
    struct Fall {
        const char* name;
        Zelle anker;
        bool waagrecht;
        bool angenommen;
    };
    // Board 3 x 4 (set size 2); (1, 2) is covered.
    const Fall faelle[] = {
        {"waagrecht links aussen", {-1, 0}, true, false},
        {"waagrecht erste Spalte", {0, 0}, true, true},
        {"waagrecht vorletzte Spalte", {1, 3}, true, true},
        {"waagrecht letzte Spalte", {2, 0}, true, false},
        {"waagrecht Anker bedeckt", {1, 2}, true, false},
        {"waagrecht zweite Zelle bedeckt", {0, 2}, true, false},
        {"senkrecht oben aussen", {0, -1}, false, false},
        {"senkrecht vorletzte Zeile", {2, 2}, false, true},
        {"senkrecht letzte Zeile", {0, 3}, false, false},
        {"senkrecht zweite Zelle bedeckt", {1, 1}, false, false},
        {"senkrecht Anker bedeckt", {1, 2}, false, false},
    };
    for (const Fall& f : faelle) {
        Feld b(2);
        b.Decken({{1, 2}});
        b.a.FeldPos = {2, 2};
        b.a.Waagrecht = !f.waagrecht;
        EXPECT_EQ(b.a.Setzen(b.s, f.anker.x, f.anker.y, f.waagrecht), f.angenommen) << f.name;
        if (f.angenommen)
            EXPECT_TRUE(Gleich(b.a, f.anker, f.waagrecht, false)) << f.name;
        else
            EXPECT_TRUE(Gleich(b.a, {2, 2}, !f.waagrecht, false)) << f.name;
    }
}

TEST(Auswahl, BoundsLeaveTopRowAndLeftColumnFree) {
    // Cell size 37 with the paint box at 37 in the board panel.
    EXPECT_EQ(AuswahlGrenzen(37, 37, {0, 0}, true), (Rechteck{38, 38, 73, 36}));
    EXPECT_EQ(AuswahlGrenzen(37, 37, {2, 3}, false), (Rechteck{112, 149, 36, 73}));
    EXPECT_EQ(AuswahlGrenzen(28, 28, {8, 10}, true), (Rechteck{253, 309, 55, 27}));
}

TEST(Auswahl, FromTheLeftOntoTheBoardHorizontalWithPointerLeft) {
    Feld b(3);
    const AuswahlBild weg = FeldVerlassen(b.a, 5, 25, Rechteck{G, G, 4 * G + 1, 5 * G + 1});
    EXPECT_FALSE(weg.Sichtbar);
    EXPECT_TRUE(Gleich(b.a, KeineZelle, true, false));
    const AuswahlBild r = b.Ueber({0, 2});
    EXPECT_TRUE(r.Sichtbar && r.Versetzt);
    EXPECT_TRUE(Gleich(b.a, {0, 2}, true, true));
    EXPECT_EQ(r.FeldPos, (Zelle{0, 2}));
}

TEST(Auswahl, FrameTrailsThePointer) {
    struct Schritt {
        Zelle zeiger;
        Zelle anker;  // frame afterwards
        bool waagrecht;
        bool versetzt;  // the frame moved
    };
    struct Fall {
        const char* name;
        bool waagrecht;  // orientation on entering
        std::vector<Schritt> weg;
    };
    const Fall faelle[] = {
        {"nach rechts und zurueck",
         true,
         {{{0, 1}, {0, 1}, true, true},
          {{1, 1}, {0, 1}, true, false},  // inside the frame: nothing
          {{2, 1}, {1, 1}, true, true},   // pointer on the right half
          {{3, 1}, {2, 1}, true, true},
          {{2, 1}, {2, 1}, true, false},
          {{1, 1}, {1, 1}, true, true},  // back left: pointer on the left half
          {{0, 1}, {0, 1}, true, true}}},
        {"nach unten und zurueck",
         false,
         {{{2, 0}, {2, 0}, false, true},
          {{2, 1}, {2, 0}, false, false},
          {{2, 2}, {2, 1}, false, true},
          {{2, 4}, {2, 3}, false, true},  // a jump: still the lower half
          {{2, 2}, {2, 2}, false, true},
          {{2, 0}, {2, 0}, false, true}}},
        {"quer zur Richtung",
         true,
         {{{1, 1}, {1, 1}, true, true},
          {{1, 2}, {1, 2}, true, true},  // below the anchor: stays horizontal, left half
          {{0, 3}, {0, 3}, true, true}}},
    };
    for (const Fall& f : faelle) {
        Feld b(3);  // 4 x 5, empty
        b.a.FeldPos = KeineZelle;
        b.a.Waagrecht = f.waagrecht;
        for (const Schritt& st : f.weg) {
            const AuswahlBild r = b.Ueber(st.zeiger);
            EXPECT_TRUE(Gleich(b.a, st.anker, st.waagrecht, true))
                << f.name << " at (" << st.zeiger.x << "," << st.zeiger.y << ")";
            EXPECT_EQ(r.Versetzt, st.versetzt) << f.name;
        }
    }
}

TEST(Auswahl, GridLinesInTheFrameChangeNothing) {
    Feld b(3);
    b.Zeigen({1, 1}, true);
    // The pixels the frame leaves to the paint box: its top row and its left column.
    for (auto [x, y] : {std::pair{10, 10}, {10, 15}, {15, 10}, {25, 10}, {20, 10}}) {
        const AuswahlBild r = ZeigerAufFeld(b.s, b.a, b.g, x, y);
        EXPECT_FALSE(r.Versetzt) << x << "," << y;
        EXPECT_TRUE(Gleich(b.a, {1, 1}, true, true));
    }
}

TEST(Auswahl, SingleHole) {
    // Free: the hole (1, 1) and the pair (0, 3)-(1, 3).
    Feld b(2);
    b.NurFrei({{1, 1}, {0, 3}, {1, 3}});
    b.Zeigen({0, 3}, true);

    AuswahlBild r = b.Ueber({1, 1});
    EXPECT_TRUE(Gleich(b.a, {0, 3}, true, true)) << "visible frame stays";
    EXPECT_FALSE(r.Versetzt);

    UeberStein(b.a);
    r = b.Ueber({1, 1});
    EXPECT_TRUE(Gleich(b.a, {0, 3}, true, false)) << "hidden frame stays hidden";

    FeldVerlassen(b.a, 0, 0, Rechteck{G, 0, 50, 60});
    r = b.Ueber({1, 1});
    EXPECT_TRUE(Gleich(b.a, {1, 1}, true, false)) << "absent anchor becomes the hole";
    EXPECT_FALSE(r.Sichtbar);
}

TEST(Auswahl, LastColumnWithoutAnchor) {
    struct Fall {
        const char* name;
        std::vector<Zelle> bedeckt;
        Zelle anker;
        bool waagrecht;
        bool sichtbar;
    };
    // Board 4 x 5; the pointer comes back onto (3, 2) with no anchor, horizontal.
    const Fall faelle[] = {
        {"links frei", {}, {2, 2}, true, true},
        {"links bedeckt, unten frei", {{2, 2}}, {3, 2}, false, true},
        {"links und unten bedeckt", {{2, 2}, {3, 3}}, {3, 1}, false, true},
        {"alles bedeckt", {{2, 2}, {3, 3}, {3, 1}}, {3, 2}, true, false},
    };
    for (const Fall& f : faelle) {
        Feld b(3);
        for (Zelle z : f.bedeckt) b.Decken({z});
        FeldVerlassen(b.a, 500, 20, Rechteck{G, G, 60, 70});
        b.Ueber({3, 2});
        EXPECT_TRUE(Gleich(b.a, f.anker, f.waagrecht, f.sichtbar)) << f.name;
    }
}

TEST(Auswahl, EdgePixelsAndPointerOutside) {
    struct Fall {
        const char* name;
        int x, y;
        bool gilt;    // the move is taken
        Zelle zelle;  // as this cell
    };
    // Board 4 x 5 with cell size 10: paint box 41 x 51.
    const Fall faelle[] = {
        {"letzte Pixelspalte", 40, 15, true, {3, 1}},
        {"letzte Pixelzeile", 15, 50, true, {1, 4}},
        {"Ecke unten rechts", 40, 50, true, {3, 4}},
        {"links knapp ausserhalb", -1, 15, false, {}},
        {"links weit ausserhalb", -25, 15, false, {}},
        {"oben ausserhalb", 15, -3, false, {}},
        {"rechts ausserhalb", 41, 15, false, {}},
        {"unten weit ausserhalb", 15, 400, false, {}},
    };
    for (const Fall& f : faelle) {
        Feld b(3);
        b.a.FeldPos = KeineZelle;
        b.a.Waagrecht = false;
        const AuswahlBild r = ZeigerAufFeld(b.s, b.a, b.g, f.x, f.y);
        EXPECT_EQ(r.Versetzt, f.gilt) << f.name;
        if (!f.gilt) {
            EXPECT_TRUE(Gleich(b.a, KeineZelle, false, false)) << f.name;
            continue;
        }
        // A vertical frame keeps the pointer cell, on the board, as one of its halves.
        EXPECT_TRUE(b.a.Sichtbar) << f.name;
        const Zelle p = b.a.FeldPos, q = ZweiteZelle(p, b.a.Waagrecht);
        EXPECT_TRUE(p == f.zelle || q == f.zelle) << f.name;
        EXPECT_TRUE(b.s.ImFeld(p) && b.s.ImFeld(q)) << f.name;
    }
}

TEST(Auswahl, LockedCoveredOrWithoutCellSize) {
    Feld b(3);
    b.Zeigen({0, 0}, true);
    b.Decken({{2, 2}});

    AuswahlBild r = b.Ueber({2, 2});
    EXPECT_FALSE(r.Versetzt) << "covered cell";
    EXPECT_TRUE(Gleich(b.a, {0, 0}, true, true));

    b.s.Fertig = true;
    r = b.Ueber({3, 4});
    EXPECT_FALSE(r.Versetzt) << "Fertig";
    EXPECT_TRUE(Gleich(b.a, {0, 0}, true, true));
    AuswahlDrehenAm(b.s, b.a, b.g, 3, 3);
    EXPECT_TRUE(Gleich(b.a, {0, 0}, true, true)) << "no turn while Fertig";
    UeberStein(b.a);
    EXPECT_FALSE(b.a.Sichtbar) << "the stone handler still hides";
    b.s.Fertig = false;
    b.Zeigen({0, 0}, true);

    b.g = 0;
    r = ZeigerAufFeld(b.s, b.a, b.g, 0, 0);
    EXPECT_FALSE(r.Versetzt);
    AuswahlDrehenAm(b.s, b.a, b.g, 0, 0);
    EXPECT_TRUE(Gleich(b.a, {0, 0}, true, true)) << "cell size 0";
}

TEST(Auswahl, LeavingSetsOrientationBySide) {
    struct Fall {
        int x;
        bool waagrecht;
    };
    const Rechteck um{37, 31, 334, 371};
    const Fall faelle[] = {{-5, true},   {0, true},    {37, true},  {38, false},
                           {200, false}, {370, false}, {371, true}, {749, true}};
    for (const Fall& f : faelle)
        for (int weg = 0; weg < 2; ++weg) {
            AuswahlDaten a;
            a.Sichtbar = true;
            a.Waagrecht = !f.waagrecht;
            const AuswahlBild r = weg ? FeldVerlassen(a, f.x, 5, um) : FeldVerlassen(a, f.x, 5, um);
            EXPECT_TRUE(Gleich(a, KeineZelle, f.waagrecht, false)) << f.x;
            EXPECT_FALSE(r.Sichtbar || r.Versetzt);
        }
}

TEST(Auswahl, OverAStoneHidesAnchorStays) {
    Feld b(3);
    b.Zeigen({1, 2}, false);
    const AuswahlBild r = UeberStein(b.a);
    EXPECT_FALSE(r.Sichtbar);
    EXPECT_TRUE(Gleich(b.a, {1, 2}, false, false));
    // Back from the stone onto the frame's lower cell: the tries start from the old place.
    b.Ueber({1, 3});
    EXPECT_TRUE(Gleich(b.a, {1, 2}, false, true));
}

TEST(Auswahl, TurnsCounterClockwise) {
    struct Fall {
        const char* name;
        Zelle anker;
        bool waagrecht;
        bool zweiteZelle;  // pointer on the right / lower cell
        std::vector<Zelle> bedeckt;
        Zelle neuAnker;
        bool neuWaagrecht;
        bool gedreht;
    };
    // Board 4 x 5.
    const Fall faelle[] = {
        {"oben links: hoch abgewiesen, dann links", {1, 0}, true, false, {}, {0, 0}, true, true},
        {"oben links: hoch, links abgewiesen, dann runter",
         {1, 0},
         true,
         false,
         {{0, 0}},
         {1, 0},
         false,
         true},
        {"waagrecht rechts: runter", {1, 1}, true, true, {}, {2, 1}, false, true},
        {"waagrecht rechts: runter bedeckt, rechts",
         {1, 1},
         true,
         true,
         {{2, 2}},
         {2, 1},
         true,
         true},
        {"waagrecht rechts: nur hoch", {1, 1}, true, true, {{2, 2}, {3, 1}}, {2, 0}, false, true},
        {"senkrecht oben: rechts", {1, 1}, false, false, {}, {1, 1}, true, true},
        {"senkrecht oben: nur links", {1, 1}, false, false, {{2, 1}, {1, 0}}, {0, 1}, true, true},
        {"senkrecht unten: links", {1, 1}, false, true, {}, {0, 2}, true, true},
        {"senkrecht unten letzte Zeile: alles abgewiesen",
         {3, 3},
         false,
         true,
         {{2, 4}},
         {3, 3},
         false,
         false},
        {"nichts frei", {1, 1}, true, false, {{1, 0}, {0, 1}, {1, 2}}, {1, 1}, true, false},
    };
    for (const Fall& f : faelle) {
        Feld b(3);
        for (Zelle z : f.bedeckt) b.Decken({z});
        b.Zeigen(f.anker, f.waagrecht);
        const Zelle p = f.zweiteZelle ? ZweiteZelle(f.anker, f.waagrecht) : f.anker;
        const int entlang = f.zweiteZelle ? G + 3 : 3;
        const AuswahlBild r = f.waagrecht ? AuswahlDrehenAm(b.s, b.a, b.g, entlang, 4)
                                          : AuswahlDrehenAm(b.s, b.a, b.g, 4, entlang);
        EXPECT_EQ(r.Versetzt, f.gedreht) << f.name;
        EXPECT_TRUE(Gleich(b.a, f.neuAnker, f.neuWaagrecht, true)) << f.name;
        const Zelle q = ZweiteZelle(b.a.FeldPos, b.a.Waagrecht);
        EXPECT_TRUE(b.a.FeldPos == p || q == p) << f.name << ": pointer cell left the frame";
    }
}

TEST(Auswahl, OnlyPressesOnTheFramesCellsTurn) {
    Feld b(3);
    b.Zeigen({1, 1}, true);
    // Presses that the window reports outside the frame's two cells are no turn.
    for (int x : {-1, 2 * G, 3 * G}) {
        AuswahlDrehenAm(b.s, b.a, b.g, x, 3);
        EXPECT_TRUE(Gleich(b.a, {1, 1}, true, true)) << x;
    }
    UeberStein(b.a);
    AuswahlDrehenAm(b.s, b.a, b.g, 3, 3);
    EXPECT_TRUE(Gleich(b.a, {1, 1}, true, false)) << "a hidden frame is not turned";
}

TEST(Auswahl, LastRowWithoutAnchor) {
    struct Fall {
        const char* name;
        std::vector<Zelle> bedeckt;
        Zelle anker;
        bool waagrecht;
    };
    // Board 4 x 5; the pointer comes back onto (1, 4) from below, vertical, no anchor.
    const Fall faelle[] = {
        {"oben frei", {}, {1, 3}, false},
        {"oben bedeckt: waagrecht, Zeiger links", {{1, 3}}, {1, 4}, true},
        {"oben und rechts bedeckt", {{1, 3}, {2, 4}}, {0, 4}, true},
    };
    for (const Fall& f : faelle) {
        Feld b(3);
        for (Zelle z : f.bedeckt) b.Decken({z});
        FeldVerlassen(b.a, 2 * G, 7 * G, Rechteck{G, G, 4 * G + 1, 5 * G + 1});
        ASSERT_FALSE(b.a.Waagrecht);
        b.Ueber({1, 4});
        EXPECT_TRUE(Gleich(b.a, f.anker, f.waagrecht, true)) << f.name;
    }
}

// ---------------------------------------------------------------------------------------------

namespace {

// Board 3 x 4 (set size 2) with hand-made numbers:
//   0 0 1
//   2 1 1
//   2 0 2
//   1 2 0
struct Handbrett {
    Spiel s;
    AuswahlDaten a;
    Handbrett() {
        s.MaxAugen = 2;
        SpielVorbereiten(s);
        const int zahlen[4][3] = {{0, 0, 1}, {2, 1, 1}, {2, 0, 2}, {1, 2, 0}};
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 3; ++x) s.Zahlen[x][y] = zahlen[y][x];
        s.Zahlen[5][7] = 1;  // left over from a larger set, outside the board
    }
    void Zeigen(Zelle anker, bool waagrecht) {
        ASSERT_TRUE(a.Setzen(s, anker.x, anker.y, waagrecht));
        a.Sichtbar = true;
    }
};

std::vector<std::pair<int, int>> Lit(const Hinweis& h) {
    std::vector<std::pair<int, int>> v;
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y)
            if (h.Marken[x][y]) v.emplace_back(x, y);
    return v;
}

using Liste = std::vector<std::pair<int, int>>;

}  // namespace

TEST(Steinlage, OntoTheBoardAndIntoTheTray) {
    Spiel s;
    s.MaxAugen = 6;
    SpielVorbereiten(s);
    SteinDaten& st = s.Stein(2, 5);
    AufsFeldSetzen(st, 2, 3, true, s.Belegung);
    EXPECT_EQ(s.Belegung[2][3], &st);
    EXPECT_EQ(s.Belegung[3][3], &st);

    AufsFeldSetzen(st, 2, 3, true, s.Belegung);  // own place: same two cells
    EXPECT_EQ(s.Belegung[2][3], &st);
    EXPECT_EQ(s.Belegung[3][3], &st);

    AufsFeldSetzen(st, 5, 0, false, s.Belegung);
    EXPECT_EQ(s.Belegung[2][3], nullptr);
    EXPECT_EQ(s.Belegung[3][3], nullptr);
    EXPECT_EQ(s.Belegung[5][0], &st);
    EXPECT_EQ(s.Belegung[5][1], &st);
    EXPECT_EQ(st.FeldPos, (Zelle{5, 0}));
    EXPECT_FALSE(st.Waagrecht);

    // From vertical onto a horizontal place that shares a cell with the old one.
    AufsFeldSetzen(st, 4, 1, true, s.Belegung);
    EXPECT_EQ(s.Belegung[5][0], nullptr);
    EXPECT_EQ(s.Belegung[4][1], &st);
    EXPECT_EQ(s.Belegung[5][1], &st);

    InDenVorratSetzen(st, s.Belegung);
    EXPECT_EQ(st.FeldPos, KeineZelle);
    EXPECT_FALSE(st.Waagrecht);
    for (const auto& spalte : s.Belegung)
        for (SteinDaten* z : spalte) EXPECT_EQ(z, nullptr);

    SteinDaten& anderer = s.Stein(0, 0);
    AufsFeldSetzen(anderer, 0, 0, true, s.Belegung);
    InDenVorratSetzen(st, s.Belegung);  // already in the tray: grid untouched
    EXPECT_EQ(s.Belegung[0][0], &anderer);
    EXPECT_EQ(s.Belegung[1][0], &anderer);
}

namespace {

// A generated task of set size n, laid out, cell size G.
struct Aufgabe {
    Spiel s;
    AuswahlDaten a;
    explicit Aufgabe(int n, std::uint64_t saat = 7) {
        s.MaxAugen = n;
        SpielVorbereiten(s);
        Zufall z(saat);
        AufgabeErzeugen(s, std::ref(z));

        SteineAuslegenModell(s, a);
    }
    // The player brings the frame onto the solution place of stone (a, b): the pointer comes
    // in from the side that gives the solution's orientation, onto its anchor cell.
    void AuswahlAufLoesung(int a_, int b_) {
        const SteinDaten& st = s.Stein(a_, b_);
        const Zelle p = st.LoesungPos;
        FeldVerlassen(a, st.LoesungWaagrecht ? -1 : G + 1, 0, Rechteck{0, 0, 10 * G, 11 * G});
        ZeigerAufFeld(s, a, G, p.x * G + 5, p.y * G + 5);
        ASSERT_TRUE(Gleich(a, p, st.LoesungWaagrecht, true)) << a_ << "-" << b_;
    }
    void Legen(int a_, int b_) {
        AuswahlAufLoesung(a_, b_);
        ASSERT_EQ(intern::Legen(s, a).Art, ZugArt::Gelegt) << a_ << "-" << b_;
    }
};

}  // namespace

TEST(Spielzug, ClickLaysTheFramedStoneFromTheTray) {
    Aufgabe t(4);
    t.AuswahlAufLoesung(1, 3);
    const Zelle p = t.a.FeldPos;
    const bool w = t.a.Waagrecht;
    const Zug z = Legen(t.s, t.a);
    ASSERT_EQ(z.Art, ZugArt::Gelegt);
    EXPECT_EQ(z.Stein, (Paar{1, 3}));
    const SteinDaten& st = t.s.Stein(1, 3);
    EXPECT_EQ(st.FeldPos, p);
    EXPECT_EQ(st.Waagrecht, w);
    EXPECT_EQ(t.s.Belegung[p.x][p.y], &st);
    const Zelle q = ZweiteZelle(p, w);
    EXPECT_EQ(t.s.Belegung[q.x][q.y], &st);
    EXPECT_FALSE(z.Auswahl.Sichtbar);
    EXPECT_TRUE(Gleich(t.a, p, w, false)) << "parked on the filled cells";
    ASSERT_EQ(z.Stapel.anzahl, 1);
    EXPECT_EQ(z.Stapel.steine[0], (Paar{1, 3}));
    EXPECT_FALSE(z.Geloest);
    EXPECT_EQ(t.s.AnzRueck + t.s.AnzSteine + t.s.AnzAugen + t.s.AnzZwischen, 0);
}

TEST(Spielzug, LayingRestacksTheBoardFromTheAnchor) {
    // 2-2 upright on (0, 1)-(0, 2), 1-1 upright on (2, 0)-(2, 1); 0-0 laid on (0, 0)-(1, 0).
    // From its anchor the walk reaches 0-0 (level 1), through the free (1, 1) 2-2 with level 1,
    // and again from 0-0's bottom side with level 2; 1-1, right of the new stone, is not
    // reached. So 0-0 first, 2-2 in front of it, 1-1 left where it was.
    Handbrett b;
    AufsFeldSetzen(b.s.Stein(2, 2), 0, 1, false, b.s.Belegung);
    AufsFeldSetzen(b.s.Stein(1, 1), 2, 0, false, b.s.Belegung);
    b.Zeigen({0, 0}, true);
    const Zug z = Legen(b.s, b.a);
    ASSERT_EQ(z.Art, ZugArt::Gelegt);
    EXPECT_EQ(std::vector<Paar>(z.Stapel.begin(), z.Stapel.end()),
              (std::vector<Paar>{{0, 0}, {2, 2}}));
    EXPECT_EQ(b.s.Stein(0, 0).Ebene, 1);
    EXPECT_EQ(b.s.Stein(2, 2).Ebene, 2);
    EXPECT_EQ(b.s.Stein(1, 1).Ebene, 0);
}

TEST(Spielzug, PairInEitherOrderAndDouble) {
    Aufgabe t(5, 11);
    int umgekehrt = 0;
    for (int a = 0; a <= 5; ++a)
        for (int b = a; b <= 5; ++b) {
            t.AuswahlAufLoesung(a, b);
            const Zelle p = t.a.FeldPos;
            if (t.s.Zahlen[p.x][p.y] > a) ++umgekehrt;  // larger number under the anchor
            const Zug z = Legen(t.s, t.a);
            ASSERT_EQ(z.Art, ZugArt::Gelegt) << a << "-" << b;
            EXPECT_EQ(z.Stein, (Paar{a, b}));
        }
    EXPECT_GT(umgekehrt, 0) << "the seed should give some reversed pairs";
    EXPECT_TRUE(t.s.Fertig);
}

TEST(Spielzug, ClickOnALaidStoneDoesNothingDoubleClickMoves) {
    Handbrett b;
    SteinDaten& st = b.s.Stein(0, 1);
    AufsFeldSetzen(st, 1, 0, true, b.s.Belegung);
    b.Zeigen({1, 1}, false);  // numbers 1 over 0: stone 0-1 again

    const Zug klick = Legen(b.s, b.a);
    EXPECT_EQ(klick.Art, ZugArt::Keiner);
    EXPECT_TRUE(klick.Auswahl.Sichtbar) << "an ignored click leaves the frame shown";
    EXPECT_EQ(st.FeldPos, (Zelle{1, 0}));
    EXPECT_EQ(b.s.AnzRueck, 0);

    const Zug doppelt = Verschieben(b.s, b.a);
    ASSERT_EQ(doppelt.Art, ZugArt::Verschoben);
    EXPECT_EQ(doppelt.Stein, (Paar{0, 1}));
    EXPECT_EQ(st.FeldPos, (Zelle{1, 1}));
    EXPECT_FALSE(st.Waagrecht);
    EXPECT_EQ(b.s.Belegung[1][0], nullptr);
    EXPECT_EQ(b.s.Belegung[2][0], nullptr);
    EXPECT_EQ(b.s.Belegung[1][1], &st);
    EXPECT_EQ(b.s.Belegung[1][2], &st);
    EXPECT_EQ(b.s.AnzRueck, 1);
    EXPECT_FALSE(doppelt.Geloest);
    EXPECT_FALSE(b.s.Fertig);
    EXPECT_FALSE(doppelt.Auswahl.Sichtbar);
    EXPECT_TRUE(Gleich(b.a, {1, 1}, false, false));
    ASSERT_EQ(doppelt.Stapel.anzahl, 1);
    EXPECT_EQ(doppelt.Stapel.steine[0], (Paar{0, 1}));
}

TEST(Spielzug, DoubleClickOnATrayStoneLaysOnce) {
    Aufgabe t(3);
    t.AuswahlAufLoesung(1, 1);
    // Press, click (lays, hides the frame), then the second press lands on the new stone: the
    // window never delivers the frame's double click. Even if it did, nothing would move.
    ASSERT_EQ(Legen(t.s, t.a).Art, ZugArt::Gelegt);
    EXPECT_FALSE(t.a.Sichtbar);
    EXPECT_EQ(Verschieben(t.s, t.a).Art, ZugArt::Keiner);
    EXPECT_EQ(t.s.AnzRueck, 0);
    // A double click while the framed stone is still in the tray does nothing either.
    t.AuswahlAufLoesung(0, 3);
    EXPECT_EQ(Verschieben(t.s, t.a).Art, ZugArt::Keiner);
    EXPECT_FALSE(t.s.Stein(0, 3).AufDemFeld());
}

TEST(Spielzug, RightClickTakesBackAndShowsTheFrame) {
    Aufgabe t(4);
    t.Legen(2, 4);
    SteinDaten& st = t.s.Stein(2, 4);
    const Zelle p = st.FeldPos;
    const bool w = st.Waagrecht;
    UeberStein(t.a);

    EXPECT_TRUE(st.AufDemFeld());

    const Zug z = Zuruecknehmen(t.s, t.a, st);
    ASSERT_EQ(z.Art, ZugArt::Zurueck);
    EXPECT_EQ(z.Stein, (Paar{2, 4}));
    EXPECT_FALSE(st.AufDemFeld());
    EXPECT_EQ(t.s.Belegung[p.x][p.y], nullptr);
    const Zelle q = ZweiteZelle(p, w);
    EXPECT_EQ(t.s.Belegung[q.x][q.y], nullptr);
    EXPECT_EQ(t.s.AnzRueck, 1);
    EXPECT_TRUE(z.Auswahl.Sichtbar && z.Auswahl.Versetzt);
    EXPECT_TRUE(Gleich(t.a, p, w, true));
    // Tray of set size 4, slot rows from the top:
    //   00 01 02 03 04 ..
    //   11 12 13 14 .. 44
    //   22 23 24 .. 33 34
    // 2-4 in slot (2, 2) is raised first, then, column by column to the left, the stones from
    // its row down.
    EXPECT_EQ(std::vector<Paar>(z.Stapel.begin(), z.Stapel.end()),
              (std::vector<Paar>{{2, 4}, {2, 3}, {2, 2}}));

    EXPECT_EQ(Zuruecknehmen(t.s, t.a, st).Art, ZugArt::Keiner) << "stone in the tray";
    EXPECT_EQ(t.s.AnzRueck, 1);
}

TEST(Spielzug, LastStoneSolvesTheTask) {
    struct Fall {
        const char* name;
        int steine, augen, zwischen, rueck;
        bool ausDatei;
        const char* texte[4];
    };
    // One case a row.
    // clang-format off
    const Fall faelle[] = {
        {"ohne Hilfen", 0, 0, 0, 0, false,
         {"0 mal Steine angezeigt", "0 mal Augen angezeigt", "0 mal Zwischenstand geholt",
          "0 mal Steine korrigiert"}},
        {"mit Hilfen aus Datei", 3, 12, 1, 27, true,
         {"3 mal Steine angezeigt", "12 mal Augen angezeigt", "1 mal Zwischenstand geholt",
          "27 mal Steine korrigiert"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        Aufgabe t(2);
        t.s.AnzSteine = f.steine;
        t.s.AnzAugen = f.augen;
        t.s.AnzZwischen = f.zwischen;
        t.s.AnzRueck = f.rueck;
        t.s.AusDatei = f.ausDatei;
        const Paar alle[] = {{0, 0}, {0, 1}, {0, 2}, {1, 1}, {1, 2}};
        for (Paar p : alle) {
            t.Legen(p.a, p.b);
            EXPECT_FALSE(t.s.Fertig) << f.name;
        }
        t.AuswahlAufLoesung(2, 2);
        const Zug z = Legen(t.s, t.a);
        ASSERT_EQ(z.Art, ZugArt::Gelegt) << f.name;
        EXPECT_TRUE(z.Geloest) << f.name;
        EXPECT_TRUE(t.s.Fertig) << f.name;
        EXPECT_EQ(z.Tafel.AusDateiSichtbar, f.ausDatei) << f.name;
        EXPECT_EQ(z.Tafel.AnzSteine, f.texte[0]);
        EXPECT_EQ(z.Tafel.AnzAugen, f.texte[1]);
        EXPECT_EQ(z.Tafel.AnzZwischen, f.texte[2]);
        EXPECT_EQ(z.Tafel.AnzRueck, f.texte[3]);

        // Locked until the next lay-out: no return, no move, no turn, no following.
        SteinDaten& st = t.s.Stein(0, 1);
        EXPECT_EQ(Zuruecknehmen(t.s, t.a, st).Art, ZugArt::Keiner);
        t.a.Sichtbar = true;  // even a frame still on the screen does nothing
        EXPECT_EQ(Legen(t.s, t.a).Art, ZugArt::Keiner);
        EXPECT_EQ(Verschieben(t.s, t.a).Art, ZugArt::Keiner);
        EXPECT_EQ(t.s.AnzRueck, f.rueck);
        EXPECT_TRUE(st.AufDemFeld());

        const Auslegung l = SteineAuslegenModell(t.s, t.a);
        EXPECT_FALSE(t.s.Fertig);
        EXPECT_FALSE(l.Auswahl.Sichtbar);
        EXPECT_EQ(Zuruecknehmen(t.s, t.a, st).Art, ZugArt::Zurueck);
    }
}

TEST(Spielzug, FrameOnCoveredCellsLaysNothing) {
    // A frame that a re-lay left standing over stones, or off a smaller board, must not lay.
    Aufgabe t(3);
    t.AuswahlAufLoesung(0, 0);
    const Zelle p = t.a.FeldPos;
    AufsFeldSetzen(t.s.Stein(0, 0), p.x, p.y, t.a.Waagrecht, t.s.Belegung);  // e.g. "Holen"
    EXPECT_EQ(Legen(t.s, t.a).Art, ZugArt::Keiner);
    EXPECT_EQ(Verschieben(t.s, t.a).Art, ZugArt::Keiner);
    EXPECT_EQ(t.s.AnzRueck, 0);

    // Lower half below the last row, over a number a larger set left there, that with the
    // number above would name a stone still in the tray.
    const int unten = t.s.Zeilen - 1;
    const int x = t.s.Belegung[0][unten] ? 2 : 0;  // a free cell in the last row
    const int u = t.s.Zahlen[x][unten];
    t.s.Zahlen[x][unten + 1] = u == 0 ? 1 : u;
    ASSERT_FALSE(t.s.Belegung[x][unten]);
    ASSERT_FALSE(t.s.Steine[u][t.s.Zahlen[x][unten + 1]]->AufDemFeld());
    t.a.FeldPos = {x, unten};
    t.a.Waagrecht = false;
    EXPECT_EQ(Legen(t.s, t.a).Art, ZugArt::Keiner);

    // A hidden frame on free cells: not clickable.
    SteinDaten& frei = t.s.Stein(1, 2);
    ASSERT_TRUE(t.a.Setzen(t.s, frei.LoesungPos.x, frei.LoesungPos.y, frei.LoesungWaagrecht));
    t.a.Sichtbar = false;
    EXPECT_EQ(Legen(t.s, t.a).Art, ZugArt::Keiner);
    EXPECT_FALSE(frei.AufDemFeld());

    const Auslegung l = SteineAuslegenModell(t.s, t.a);
    EXPECT_TRUE(Gleich(t.a, KeineZelle, true, false));
    EXPECT_FALSE(l.Auswahl.Sichtbar);
    EXPECT_EQ(l.Feld.anzahl, 1);
    EXPECT_EQ(l.Vorrat.anzahl, SteinAnzahl(3) - 1);
}

// ---------------------------------------------------------------------------------------------

TEST(Hinweise, StoneShowsFreePairs) {
    struct Fall {
        const char* name;
        Paar stein;
        Liste erwartet;
        bool elfLiegt = false;
    };
    const Fall faelle[] = {
        {"0-1 rechts und unten", {0, 1}, {{1, 0}, {1, 1}, {1, 2}, {2, 0}}},
        {"Doppelstein 1-1", {1, 1}, {{1, 1}, {2, 0}, {2, 1}}},
        {"Doppelstein 2-2", {2, 2}, {{0, 1}, {0, 2}}},
        {"1-2 beide Reihenfolgen",
         {1, 2},
         {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 3}, {2, 1}, {2, 2}}},
        {"0-1 neben einem Stein", {0, 1}, {{1, 0}, {1, 1}, {1, 2}}, true},
    };
    for (const Fall& f : faelle) {
        Handbrett b;
        // 1-1 upright on (2, 0)-(2, 1): the free (1, 0) loses its right partner.
        if (f.elfLiegt) AufsFeldSetzen(b.s.Stein(1, 1), 2, 0, false, b.s.Belegung);
        const Hinweis h = WoPasst(b.s, b.s.Stein(f.stein.a, f.stein.b));
        EXPECT_TRUE(h.Anwenden) << f.name;
        EXPECT_EQ(h.Haken, -1) << f.name;
        EXPECT_EQ(Lit(h), f.erwartet) << f.name;
        EXPECT_EQ(b.s.AnzSteine, 1) << f.name;
    }
}

TEST(Hinweise, OwnPlaceNotLitAndFittingNowhereNotCounted) {
    Handbrett b;
    AufsFeldSetzen(b.s.Stein(0, 1), 1, 0, true, b.s.Belegung);
    Hinweis h = WoPasst(b.s, b.s.Stein(0, 1));
    EXPECT_EQ(Lit(h), (Liste{{1, 1}, {1, 2}})) << "own place and pairs through it are not lit";
    h = WoPasst(b.s, b.s.Stein(0, 1));
    EXPECT_EQ(Lit(h), (Liste{{1, 1}, {1, 2}}));
    EXPECT_EQ(b.s.AnzSteine, 2) << "twice counts two";

    AufsFeldSetzen(b.s.Stein(2, 2), 0, 1, false, b.s.Belegung);
    h = WoPasst(b.s, b.s.Stein(2, 2));
    EXPECT_TRUE(h.Anwenden) << "earlier highlights are cleared";
    EXPECT_TRUE(Lit(h).empty());
    EXPECT_EQ(b.s.AnzSteine, 2) << "nothing lit, nothing counted";

    b.s.Fertig = true;
    h = WoPasst(b.s, b.s.Stein(0, 0));
    EXPECT_FALSE(h.Anwenden);
    EXPECT_EQ(b.s.AnzSteine, 2);
}

TEST(Hinweise, ShowsANumber) {
    struct Fall {
        int n;
        Liste erwartet;
        bool gezaehlt;  // false: a number not on the board, which lights nothing
    };
    const Fall faelle[] = {
        {0, {{0, 0}, {1, 0}, {1, 2}, {2, 3}}, true},
        {1, {{0, 3}, {1, 1}, {2, 0}, {2, 1}, {5, 7}}, true},  // the hidden marker follows Zahlen
        {3, {}, false},
        {7, {}, false},  // although a cell off the board still holds 7
    };
    Handbrett b;
    b.s.Zahlen[6][9] = 7;
    int zaehler = 0;
    for (const Fall& f : faelle)
        for (bool fertig : {false, true}) {
            // Cells beyond this small board keep their initial 0; leave them out of the check.
            b.s.Fertig = fertig;
            const Hinweis h = ZahlZeigen(b.s, f.n);
            if (f.gezaehlt) ++zaehler;
            EXPECT_EQ(b.s.AnzAugen, zaehler) << f.n;
            EXPECT_TRUE(h.Anwenden);
            EXPECT_EQ(h.Haken, f.n);
            Liste brett;
            for (auto [x, y] : Lit(h))
                if ((x < b.s.Spalten && y < b.s.Zeilen) || (x == 5 && y == 7))
                    brett.emplace_back(x, y);
            EXPECT_EQ(brett, f.erwartet) << f.n;
            for (int x = 0; x < GitterSpalten; ++x)
                for (int y = 0; y < GitterZeilen; ++y)
                    EXPECT_EQ(h.Marken[x][y], b.s.Zahlen[x][y] == f.n);
        }
}
