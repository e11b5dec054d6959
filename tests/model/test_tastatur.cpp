// Keyboard play: key sequences through the model's decisions, with the frame, the board and
// the counters they must leave.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Handbretter.h"
#include "Tastatur.h"

using namespace tavelo;
using namespace tavelo::test;

namespace {

enum Taste { Li, Re, Ho, Ru, Leer, Ein, UmEin, Rueck };

Zug Druecken(Handbrett& b, Taste t) {
    auto rahmen = [&](AuswahlBild r) {
        Zug z;
        z.Auswahl = r;
        return z;
    };
    switch (t) {
        case Li: return rahmen(Pfeiltaste(b.s, b.a, Richtung::Links, b.g > 0));
        case Re: return rahmen(Pfeiltaste(b.s, b.a, Richtung::Rechts, b.g > 0));
        case Ho: return rahmen(Pfeiltaste(b.s, b.a, Richtung::Hoch, b.g > 0));
        case Ru: return rahmen(Pfeiltaste(b.s, b.a, Richtung::Runter, b.g > 0));
        case Leer: return rahmen(Leertaste(b.s, b.a, b.g > 0));
        case Ein: return Eingabetaste(b.s, b.a, b.v, false);
        case UmEin: return Eingabetaste(b.s, b.a, b.v, true);
        case Rueck: return Ruecktaste(b.s, b.a, b.v);
    }
    return {};
}

struct Lage {
    Zelle anker;
    bool waagrecht;
    bool sichtbar;
};

::testing::AssertionResult Ist(const AuswahlDaten& a, Lage l) {
    if (a.FeldPos == l.anker && a.Waagrecht == l.waagrecht && a.Sichtbar == l.sichtbar)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "frame at (" << a.FeldPos.x << "," << a.FeldPos.y << ") "
           << (a.Waagrecht ? "horizontal" : "vertical") << (a.Sichtbar ? " shown" : " hidden")
           << ", expected (" << l.anker.x << "," << l.anker.y << ") "
           << (l.waagrecht ? "horizontal" : "vertical") << (l.sichtbar ? " shown" : " hidden");
}

}  // namespace

// Board 4 x 5 (set size 3); "start" is the frame before the first key, KeineZelle = no anchor.
TEST(Tastatur, ArrowsAndSpaceMoveTheFrame) {
    struct Fall {
        const char* name;
        std::vector<Zelle> bedeckt;
        Lage start;
        std::vector<std::pair<Taste, Lage>> tasten;  // each key and the frame after it
    };
    const Fall faelle[] = {
        {"ohne Anker: erstes freies Feld, waagrecht",
         {},
         {KeineZelle, true, false},
         {{Ru, {{0, 0}, true, true}}}},
        {"ohne Anker: erstes freies Feld, senkrecht",
         {},
         {KeineZelle, false, false},
         {{Li, {{0, 0}, false, true}}}},
        {"ohne Anker: Loch und bedeckte Felder uebersprungen",
         {{0, 0}, {1, 0}, {3, 0}, {2, 1}},
         {KeineZelle, true, false},
         {{Re, {{0, 1}, true, true}}}},
        {"ohne Anker: eigene Richtung hat keinen Platz",
         {{1, 0}},
         {KeineZelle, true, false},
         {{Ho, {{0, 0}, false, true}}}},
        {"entlang nach rechts bis zum Rand",
         {},
         {{0, 1}, true, true},
         {{Re, {{1, 1}, true, true}}, {Re, {{2, 1}, true, true}}, {Re, {{2, 1}, true, true}}}},
        {"links, hoch, runter bis zum Rand",
         {},
         {{1, 2}, true, true},
         {{Li, {{0, 2}, true, true}},
          {Li, {{0, 2}, true, true}},
          {Ho, {{0, 1}, true, true}},
          {Ru, {{0, 2}, true, true}},
          {Ru, {{0, 3}, true, true}},
          {Ru, {{0, 4}, true, true}},
          {Ru, {{0, 4}, true, true}}}},
        {"senkrecht quer und entlang",
         {},
         {{1, 1}, false, true},
         {{Re, {{2, 1}, false, true}},
          {Re, {{3, 1}, false, true}},
          {Re, {{3, 1}, false, true}},
          {Ru, {{3, 2}, false, true}},
          {Ru, {{3, 3}, false, true}},
          {Ru, {{3, 3}, false, true}},
          {Ho, {{3, 2}, false, true}}}},
        {"ueber einen Stein, dann gedreht, weil die Richtung keinen Platz hat",
         {{2, 2}},
         {{0, 2}, true, true},
         {{Re, {{3, 2}, false, true}}}},
        {"senkrecht ueber zwei Felder nach unten",
         {{1, 2}, {1, 3}},
         {{1, 0}, false, true},
         {{Ru, {{1, 4}, true, true}}}},
        {"hinter dem Stein nur ein Loch: bleibt",
         {{2, 1}, {3, 0}, {3, 2}},
         {{0, 1}, true, true},
         {{Re, {{0, 1}, true, true}}}},
        {"geparkt auf dem gelegten Stein: vom Platz aus",
         {{1, 1}, {2, 1}},
         {{1, 1}, true, false},
         {{Ru, {{1, 2}, true, true}}}},
        {"geparkt, in der Richtung nichts: erstes freies Feld",
         {{0, 0}, {1, 0}},
         {{0, 0}, true, false},
         {{Ho, {{2, 0}, true, true}}}},
        {"Leertaste wechselt die Richtung, die Ankerzelle bleibt im Rahmen",
         {},
         {{1, 1}, true, true},
         {{Leer, {{1, 0}, false, true}},
          {Leer, {{1, 0}, true, true}},
          {Leer, {{0, 0}, true, true}},
          {Leer, {{0, 0}, false, true}}}},
        {"Leertaste ohne freien Platz",
         {{1, 0}, {0, 1}, {1, 2}},
         {{1, 1}, true, true},
         {{Leer, {{1, 1}, true, true}}}},
        {"Leertaste bei verborgenem Rahmen",
         {},
         {{1, 1}, true, false},
         {{Leer, {{1, 1}, true, false}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Handbrett b(3);
        for (Zelle z : f.bedeckt) b.Decken(z);
        b.a.FeldPos = f.start.anker;
        b.a.Waagrecht = f.start.waagrecht;
        b.a.Sichtbar = f.start.sichtbar;
        int k = 0;
        for (const auto& [taste, lage] : f.tasten) {
            const AuswahlDaten vorher = b.a;
            const AuswahlBild r = Druecken(b, taste).Auswahl;
            EXPECT_TRUE(Ist(b.a, lage)) << "key " << k;
            EXPECT_EQ(r.Sichtbar, b.a.Sichtbar);
            EXPECT_EQ(r.FeldPos, b.a.FeldPos);
            EXPECT_EQ(r.Versetzt, vorher.FeldPos != b.a.FeldPos ||
                                      vorher.Waagrecht != b.a.Waagrecht ||
                                      vorher.Sichtbar != b.a.Sichtbar)
                << "key " << k;
            ++k;
        }
    }
}

TEST(Tastatur, NothingWhileLockedWithoutCellSizeOrOnAFullBoard) {
    struct Fall {
        const char* name;
        bool fertig;
        int zellGroesse;
        bool voll;
    };
    for (const Fall f : {Fall{"Fertig", true, G, false}, Fall{"Feldgroesse 0", false, 0, false},
                         Fall{"kein freies Paar", false, G, true}}) {
        for (Taste t : {Li, Re, Ho, Ru, Leer}) {
            SCOPED_TRACE(std::string(f.name) + ", key " + std::to_string(t));
            Handbrett b(2);
            if (f.voll)
                for (int x = 0; x < 3; ++x)
                    for (int y = 0; y < 4; ++y)
                        if (x != 1 || y != 2) b.Decken({x, y});  // (1, 2) a single hole
            b.s.Fertig = f.fertig;
            b.g = f.zellGroesse;
            for (const Lage start : {Lage{KeineZelle, true, false}, Lage{{0, 1}, false, true}}) {
                if (f.voll && start.sichtbar) continue;  // no free pair to show it on
                b.a.FeldPos = start.anker;
                b.a.Waagrecht = start.waagrecht;
                b.a.Sichtbar = start.sichtbar;
                const AuswahlBild r = Druecken(b, t).Auswahl;
                EXPECT_TRUE(Ist(b.a, start));
                EXPECT_FALSE(r.Versetzt);
            }
        }
    }
}

// The whole task of set size 1 played from the keyboard, with a mistake put right on the way.
TEST(Tastatur, TaskPlayedToTheEndWithTheKeyboard) {
    struct Schritt {
        Taste taste;
        ZugArt art;
        Lage rahmen;
        const char* bild;
        int rueck;
    };
    const Schritt schritte[] = {
        {Ein, ZugArt::Keiner, {KeineZelle, true, false}, ".. ..|.. ..|.. ..", 0},
        {Re, ZugArt::Keiner, {{0, 0}, true, true}, ".. ..|.. ..|.. ..", 0},
        {Ein, ZugArt::Gelegt, {{0, 0}, true, false}, "01 01|.. ..|.. ..", 0},
        {Ein, ZugArt::Keiner, {{0, 0}, true, false}, "01 01|.. ..|.. ..", 0},
        // Down from the parked frame: the free row below, numbers 1 0 again: stone 0-1, which
        // lies elsewhere. Return does nothing, Shift+Return moves it here.
        {Ru, ZugArt::Keiner, {{0, 1}, true, true}, "01 01|.. ..|.. ..", 0},
        {Ein, ZugArt::Keiner, {{0, 1}, true, true}, "01 01|.. ..|.. ..", 0},
        {UmEin, ZugArt::Verschoben, {{0, 1}, true, false}, ".. ..|01 01|.. ..", 1},
        {UmEin, ZugArt::Keiner, {{0, 1}, true, false}, ".. ..|01 01|.. ..", 1},
        // The frame is parked on the stone just moved: Backspace takes that one back.
        {Rueck, ZugArt::Zurueck, {{0, 1}, true, true}, ".. ..|.. ..|.. ..", 2},
        {Rueck, ZugArt::Keiner, {{0, 1}, true, true}, ".. ..|.. ..|.. ..", 2},
        {Leer, ZugArt::Keiner, {{0, 0}, false, true}, ".. ..|.. ..|.. ..", 2},
        // Shift+Return on a stone still in the tray: a move only, so nothing.
        {UmEin, ZugArt::Keiner, {{0, 0}, false, true}, ".. ..|.. ..|.. ..", 2},
        {Ein, ZugArt::Gelegt, {{0, 0}, false, false}, "11 ..|11 ..|.. ..", 2},
        // Below the parked vertical frame: (0, 2) free, no room upright, so horizontal.
        {Ru, ZugArt::Keiner, {{0, 2}, true, true}, "11 ..|11 ..|.. ..", 2},
        {Ein, ZugArt::Gelegt, {{0, 2}, true, false}, "11 ..|11 ..|01 01", 2},
        // Up: all covered; the hidden frame comes up on the first free pair, (1, 0) upright.
        {Ho, ZugArt::Keiner, {{1, 0}, false, true}, "11 ..|11 ..|01 01", 2},
        {Ein, ZugArt::Gelegt, {{1, 0}, false, false}, "11 00|11 00|01 01", 2},
        // Solved: every key rests.
        {Rueck, ZugArt::Keiner, {{1, 0}, false, false}, "11 00|11 00|01 01", 2},
        {Li, ZugArt::Keiner, {{1, 0}, false, false}, "11 00|11 00|01 01", 2},
    };
    Handbrett b(1);
    int k = 0;
    for (const Schritt& st : schritte) {
        SCOPED_TRACE("step " + std::to_string(k++));
        const bool warFertig = b.s.Fertig;
        const Zug z = Druecken(b, st.taste);
        EXPECT_EQ(z.Art, st.art);
        EXPECT_TRUE(Ist(b.a, st.rahmen));
        EXPECT_EQ(b.Bild(), st.bild);
        EXPECT_EQ(b.s.AnzRueck, st.rueck);
        EXPECT_EQ(z.Geloest, !warFertig && b.s.Fertig);
    }
    EXPECT_TRUE(b.s.Fertig);
    EXPECT_EQ(b.v.Stand(), 6u) << "three lays, a move, a take-back and a lay recorded";
}

TEST(Tastatur, BackspaceTakesBackTheNewestNeighbour) {
    // Set size 2; the vertical frame on (1, 1)-(1, 2) has 0-0 above it, 2-2 on its left and 1-1
    // on its right, all laid in the order given (by the player, so the history knows it, or
    // as "Holen" puts them, so it does not).
    struct Fall {
        const char* name;
        std::vector<Paar> folge;
        bool verlauf;
        Paar erwartet;
        const char* bild;
    };
    const Fall faelle[] = {
        {"22 zuletzt",
         {{0, 0}, {1, 1}, {2, 2}},
         true,
         {2, 2},
         "00 00 11|.. .. 11|.. .. ..|.. .. .."},
        {"11 zuletzt",
         {{2, 2}, {0, 0}, {1, 1}},
         true,
         {1, 1},
         "00 00 ..|22 .. ..|22 .. ..|.. .. .."},
        {"ohne Verlauf: erster in Lesefolge",
         {{2, 2}, {0, 0}, {1, 1}},
         false,
         {0, 0},
         ".. .. 11|22 .. 11|22 .. ..|.. .. .."},
    };
    const struct {
        Paar stein;
        Zelle anker;
        bool waagrecht;
    } plaetze[] = {{{0, 0}, {0, 0}, true}, {{1, 1}, {2, 0}, false}, {{2, 2}, {0, 1}, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Handbrett b(2);
        for (Paar p : f.folge)
            for (const auto& pl : plaetze)
                if (pl.stein == p) {
                    if (f.verlauf) {
                        b.AuswahlBild(pl.anker, pl.waagrecht);
                        ASSERT_EQ(Eingabetaste(b.s, b.a, b.v, false).Art, ZugArt::Gelegt);
                    } else {
                        AufsFeldSetzen(b.s.Stein(p.a, p.b), pl.anker.x, pl.anker.y, pl.waagrecht,
                                       b.s.Belegung);
                    }
                }
        b.AuswahlBild({1, 1}, false);
        ASSERT_TRUE(b.a.Sichtbar);
        const Zug z = Ruecktaste(b.s, b.a, b.v);
        ASSERT_EQ(z.Art, ZugArt::Zurueck);
        EXPECT_EQ(z.Stein, f.erwartet);
        EXPECT_EQ(b.Bild(), f.bild);
        EXPECT_EQ(b.s.AnzRueck, 1);
        const SteinDaten& st = b.s.Stein(f.erwartet.a, f.erwartet.b);
        EXPECT_FALSE(st.AufDemFeld());
        EXPECT_EQ(b.v.Stand(), f.verlauf ? 4u : 1u);
    }
}

TEST(Tastatur, BackspaceWithoutAnchorOrNeighboursDoesNothing) {
    Handbrett b(2);
    AufsFeldSetzen(b.s.Stein(0, 0), 0, 0, true, b.s.Belegung);
    EXPECT_EQ(Ruecktaste(b.s, b.a, b.v).Art, ZugArt::Keiner) << "no anchor";
    b.AuswahlBild({1, 2}, true);  // touches nothing: 0-0 lies on (0, 0)-(1, 0)
    EXPECT_EQ(Ruecktaste(b.s, b.a, b.v).Art, ZugArt::Keiner) << "no stone touching";
    EXPECT_EQ(b.s.AnzRueck, 0);
    EXPECT_TRUE(b.s.Stein(0, 0).AufDemFeld());
    EXPECT_EQ(b.v.Stand(), 0u);
}

// "?" lights where the framed stone fits, as a click on that stone does, and counts it; "M"
// marks the framed pair as a Ctrl click does. Board of set size 2 (see Handbretter.h).
TEST(Tastatur, QuestionMarkAndMActAsClickAndCtrlClick) {
    Handbrett b(2);
    // Hidden frame: neither key does anything.
    EXPECT_FALSE(Fragezeichen(b.s, b.a).Anwenden);
    EXPECT_FALSE(Markentaste(b.s, b.a));
    EXPECT_EQ(b.s.AnzSteine, 0);

    // The frame on (0, 0)-(1, 0): 0 0, the stone 0-0. It fits on the free pairs holding 0 and 0
    // only: (0, 0)-(1, 0); the 0s at (1, 2) and (2, 3) have no 0 beside them.
    b.AuswahlBild({0, 0}, true);
    const Hinweis h = Fragezeichen(b.s, b.a);
    ASSERT_TRUE(h.Anwenden);
    int lit = 0;
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y) lit += h.Marken[x][y] ? 1 : 0;
    EXPECT_EQ(lit, 2);
    EXPECT_TRUE(h.Marken[0][0] && h.Marken[1][0]);
    EXPECT_EQ(b.s.AnzSteine, 1);
    const Hinweis klick = WoPasst(b.s, b.s.Stein(0, 0));
    EXPECT_EQ(klick.Marken, h.Marken);

    EXPECT_TRUE(Markentaste(b.s, b.a));
    EXPECT_TRUE(b.s.AusschlussWaag[0][0]);
    EXPECT_TRUE(Markentaste(b.s, b.a));
    EXPECT_FALSE(b.s.AusschlussWaag[0][0]);

    // Fertig: no hint, nothing counted.
    b.s.Fertig = true;
    EXPECT_FALSE(Fragezeichen(b.s, b.a).Anwenden);
    EXPECT_EQ(b.s.AnzSteine, 2);
}
