// What a task's commands mean for it as a whole (begun, solved, solution shown, taken up,
// replaced) and the counting rules that add those outcomes up, without a window or a file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Partie.h"
#include "Spielstand.h"
#include "Stellung.h"
#include "Zaehlung.h"

using namespace tavelo;

namespace {

// A session of set size 3 on a fixed seed; what it reports is added to `tabelle` as the host
// adds it.
struct Lauf {
    Statistiktabelle& tabelle;
    Zaehlung& zaehlung;
    Partie p{Zufall(4711)};
    Aenderung letzte;

    Lauf(Statistiktabelle& t, Zaehlung& z) : tabelle(t), zaehlung(z) {
        Tun(p.NeuesSpielMit(3));
        p.FeldAufSchirm(true);
    }
    Aenderung Tun(Aenderung a) {
        zaehlung.Eintragen(tabelle, a.Ergebnis);
        return letzte = std::move(a);
    }
    const Spiel& s() const { return p.Zustand(); }
    // Stone (a, b) laid on its solution place, as the player frames it and clicks.
    Aenderung Lege(Paar st) {
        const SteinDaten& d = s().Stein(st.a, st.b);
        if (d.AufDemFeld()) Tun(p.Zuruecknehmen(st));
        Tun(p.AuswahlAuf(d.LoesungPos, d.LoesungWaagrecht));
        return Tun(p.Legen());
    }
    void Loesen() {
        for (int a = 0; a <= 3; ++a)
            for (int b = a; b <= 3; ++b)
                if (s().Stein(a, b).FeldPos != s().Stein(a, b).LoesungPos) Lege({a, b});
    }
    // A pair with both cells free, framed and marked as holding no stone.
    Aenderung Markiere() {
        for (int y = 0; y < s().Zeilen; ++y)
            for (int x = 0; x + 1 < s().Spalten; ++x)
                if (p.AuswahlAuf({x, y}, true).Auswahl.Sichtbar) return Tun(p.PaarMarkieren());
        ADD_FAILURE() << "no free pair";
        return {};
    }
    int Auf() const {
        int n = 0;
        for (int a = 0; a <= 3; ++a)
            for (int b = a; b <= 3; ++b) n += s().Stein(a, b).AufDemFeld();
        return n;
    }
};

const StatistikEintrag& Zeile(const Statistiktabelle& t) { return t[3 - 1][0]; }

// Begun counts at the player's first act on a task, once; solved once per task, never after
// the solution was shown; a game taken up again is a continuation; a replaced game the player
// acted on goes with the change.
TEST(Ausgang, CountingRules) {
    struct Fall {
        const char* was;
        std::function<void(Lauf&, Statistiktabelle&, Zaehlung&)> tun;
        int begonnen, geloest;
    };
    const std::vector<Fall> faelle{
        {"a task start alone", [](Lauf& l, auto&, auto&) { l.Tun(l.p.NeueAufgabe()); }, 0, 0},
        {"the first stone laid",
         [](Lauf& l, auto&, auto&) {
             l.Lege({0, 1});
         },
         1, 0},
        {"two stones: begun once",
         [](Lauf& l, auto&, auto&) {
             l.Lege({0, 1});
             l.Lege({2, 3});
         },
         1, 0},
        {"an aid", [](Lauf& l, auto&, auto&) { l.Tun(l.p.ZahlZeigen(1)); }, 1, 0},
        {"a mark", [](Lauf& l, auto&, auto&) { l.Markiere(); }, 1, 0},
        {"the frame moved only",
         [](Lauf& l, auto&, auto&) {
             l.Tun(l.p.AuswahlAuf({0, 0}, false));
         },
         0, 0},
        {"solved", [](Lauf& l, auto&, auto&) { l.Loesen(); }, 1, 1},
        {"the solution shown",
         [](Lauf& l, auto&, auto&) {
             l.Tun(l.p.LoesungZeigen());
             EXPECT_TRUE(l.letzte.Ergebnis.LoesungGezeigt);
         },
         1, 0},
        {"solved, Holen, solved again: counted once",
         [](Lauf& l, auto&, auto&) {
             l.Lege({0, 0});
             l.Tun(l.p.Ablegen());
             l.Loesen();
             l.Tun(l.p.Holen());
             EXPECT_FALSE(l.s().Fertig);
             l.Loesen();
             EXPECT_EQ(l.letzte.Panel, Tafel::Geloest);
             EXPECT_FALSE(l.letzte.Ergebnis.Geloest);
         },
         1, 1},
        {"taken up and solved: a continuation",
         [](Lauf& l, Statistiktabelle& t, Zaehlung& z) {
             l.Lege({0, 1});
             const std::string text = *l.p.Spielstand();
             Lauf weiter(t, z);
             std::string fehler;
             const auto a = weiter.p.Fortsetzen(text, fehler);
             ASSERT_TRUE(a) << fehler;
             EXPECT_TRUE(a->Ergebnis.Fortgesetzt);
             EXPECT_FALSE(a->Ergebnis.Begonnen);
             weiter.Tun(*a);
             weiter.Loesen();
         },
         1, 1},
        {"an untouched game taken up: begun by its first act",
         [](Lauf& l, Statistiktabelle& t, Zaehlung& z) {
             const std::string text = *l.p.Spielstand();
             Lauf weiter(t, z);
             std::string fehler;
             weiter.Tun(*weiter.p.Fortsetzen(text, fehler));
             EXPECT_FALSE(weiter.p.Begonnen());
             weiter.Lege({1, 1});
         },
         1, 0},
        {"the table emptied while a task runs: its solve no longer counts",
         [](Lauf& l, Statistiktabelle& t, Zaehlung& z) {
             l.Lege({0, 1});
             z.Leeren(t);
             l.Loesen();
         },
         0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Statistiktabelle t{};
        Zaehlung z;
        Lauf l(t, z);
        f.tun(l, t, z);
        EXPECT_EQ(Zeile(t).begonnen, f.begonnen);
        EXPECT_EQ(Zeile(t).geloest, f.geloest);
    }
}

// A task start replaces a game the player acted on and had not finished: the change carries
// the game's text, which reads back to that game; an untouched or finished game is not carried.
TEST(Ausgang, AReplacedGameGoesWithTheChange) {
    struct Fall {
        const char* was;
        std::function<void(Lauf&)> vorher;
        bool mit;
    };
    const std::vector<Fall> faelle{
        {"untouched", [](Lauf&) {}, false},
        {"a stone laid",
         [](Lauf& l) {
             l.Lege({0, 1});
         },
         true},
        {"solved", [](Lauf& l) { l.Loesen(); }, false},
        {"its solution shown", [](Lauf& l) { l.Tun(l.p.LoesungZeigen()); }, false},
    };
    const std::vector<std::pair<const char*, std::function<Aenderung(Partie&)>>> starts{
        {"Neue Aufgabe", [](Partie& p) { return p.NeueAufgabe(); }},
        {"Neues Spiel mit", [](Partie& p) { return p.NeuesSpielMit(5); }},
        {"Aufgabe wiederholen", [](Partie& p) { return p.Wiederholen(); }},
        {"Aufgabe des Tages",
         [](Partie& p) { return p.Tagesaufgabe(std::chrono::year{2027} / 1 / 4); }},
    };
    for (const Fall& f : faelle)
        for (const auto& [name, start] : starts) {
            SCOPED_TRACE(std::string(f.was) + ", " + name);
            Statistiktabelle t{};
            Zaehlung z;
            Lauf l(t, z);
            f.vorher(l);
            const Zahlengitter zahlen = l.s().Zahlen;
            const Aenderung a = start(l.p);
            ASSERT_EQ(a.Ergebnis.Ersetzt.has_value(), f.mit);
            EXPECT_FALSE(l.p.Begonnen());
            if (!f.mit) continue;
            Partie zurueck;
            std::string fehler;
            ASSERT_TRUE(zurueck.Fortsetzen(*a.Ergebnis.Ersetzt, fehler)) << fehler;
            EXPECT_EQ(zurueck.Zustand().Zahlen, zahlen);
            EXPECT_TRUE(zurueck.Zustand().Stein(0, 1).AufDemFeld());
        }
}

// Once the solution was shown the task is over: "Ablegen" and "Holen" do nothing and are
// disabled, "Tipp" says so and counts nothing. After a real solve "Holen" restores the stored
// placement and unlocks play, "Ablegen" stores, "Tipp" has nothing to say.
TEST(Ausgang, StoreAndHintAfterTheSolutionWasShownOrTheTaskSolved) {
    for (const bool gezeigt : {true, false}) {
        SCOPED_TRACE(gezeigt ? "solution shown" : "solved");
        Statistiktabelle t{};
        Zaehlung z;
        Lauf l(t, z);
        l.Lege({0, 1});
        l.Tun(l.p.Ablegen());
        const std::string gespeichert = l.s().Zwischenstand;
        if (gezeigt)
            l.Tun(l.p.LoesungZeigen());
        else
            l.Loesen();
        EXPECT_EQ(l.letzte.Menue.Zwischen, !gezeigt);
        const int tipps = l.s().AnzTipp;

        const Aenderung tipp = l.Tun(l.p.TippGeben());
        EXPECT_EQ(l.s().AnzTipp, tipps);
        if (gezeigt)
            EXPECT_NE(tipp.TippSatz.find("beendet"), std::string::npos) << tipp.TippSatz;
        else
            EXPECT_TRUE(tipp.TippSatz.empty()) << tipp.TippSatz;

        l.Tun(l.p.Ablegen());
        EXPECT_EQ(l.s().Zwischenstand == gespeichert, gezeigt);

        const Aenderung holen = l.Tun(l.p.Holen());
        EXPECT_EQ(holen.SteineNeu.has_value(), !gezeigt);
        EXPECT_EQ(l.s().Fertig, gezeigt);
        EXPECT_EQ(l.s().AnzZwischen, gezeigt ? 0 : 1);
        EXPECT_EQ(l.Auf(), gezeigt ? 1 : 10);
        // A new task ends the lock.
        EXPECT_TRUE(l.Tun(l.p.Wiederholen()).Menue.Zwischen);
    }
}

// "Holen" is one step of the history: undo brings back the placement before it, redo the
// restored one, each counted once; the ruled-out marks stay; the step survives the saved game.
TEST(Ausgang, HolenIsOneStepOfTheHistoryAndKeepsTheMarks) {
    Statistiktabelle t{};
    Zaehlung z;
    Lauf l(t, z);
    l.Lege({0, 1});
    l.Tun(l.p.Ablegen());
    const std::string abgelegt = StellungAlsText(l.s(), true);
    l.Tun(l.p.Zuruecknehmen({0, 1}));
    l.Lege({2, 3});
    l.Lege({1, 1});
    const std::string vorHolen = StellungAlsText(l.s(), true);
    l.Markiere();
    const Zellmarken marken = l.s().AusschlussWaag;

    const Aenderung holen = l.Tun(l.p.Holen());
    EXPECT_EQ(StellungAlsText(l.s(), true), abgelegt);
    EXPECT_EQ(l.s().AusschlussWaag, marken);
    EXPECT_TRUE(holen.Menue.Rueckgaengig);
    const int rueck = l.s().AnzRueck;

    // Through the saved game and back, as an ended and resumed game would be.
    std::string fehler;
    Partie weiter;
    ASSERT_TRUE(weiter.Fortsetzen(*l.p.Spielstand(), fehler)) << fehler;
    for (Partie* p : {&l.p, &weiter}) {
        const Aenderung zurueck = p->Rueckgaengig();
        EXPECT_TRUE(zurueck.SteineNeu);
        EXPECT_EQ(StellungAlsText(p->Zustand(), true), vorHolen);
        EXPECT_EQ(p->Zustand().AnzRueck, rueck + 1);
        EXPECT_EQ(p->Zustand().AusschlussWaag, marken);
        p->Wiederherstellen();
        EXPECT_EQ(StellungAlsText(p->Zustand(), true), abgelegt);
        EXPECT_EQ(p->Zustand().AnzZwischen, 2);
        // Back over the Holen and the lays before it.
        p->Rueckgaengig();
        EXPECT_TRUE(p->Rueckgaengig().SteinBewegt);
        EXPECT_EQ(p->Zustand().Stein(1, 1).FeldPos, KeineZelle);
    }
}

// Undo and redo from the keyboard or the menu with the pointer off the board leave the frame
// away; with the frame on the board the freed cells are framed, as a take-back by hand does.
TEST(Ausgang, UndoLeavesTheFrameAwayWhileThePointerIsOffTheBoard) {
    for (const bool weg : {true, false}) {
        SCOPED_TRACE(weg ? "pointer away" : "frame on the board");
        Statistiktabelle t{};
        Zaehlung z;
        Lauf l(t, z);
        l.Lege({0, 1});
        if (weg) l.Tun(l.p.FeldVerlassen(-5, -5, {0, 0, 100, 100}));
        const Aenderung a = l.Tun(l.p.Rueckgaengig());
        ASSERT_FALSE(l.s().Stein(0, 1).AufDemFeld());
        EXPECT_EQ(a.Auswahl.Sichtbar, !weg);
        EXPECT_EQ(l.p.Auswahl().Sichtbar, !weg);
        EXPECT_EQ(l.Tun(l.p.Wiederherstellen()).Auswahl.Sichtbar, false);
    }
}

// The highlights are the session's: a new layout draws them again, the step hint's reason
// and its marked stone included.
TEST(Ausgang, ANewLayoutKeepsTheHighlights) {
    Statistiktabelle t{};
    Zaehlung z;
    Lauf l(t, z);
    const Aenderung zahl = l.Tun(l.p.ZahlZeigen(2));
    ASSERT_TRUE(zahl.Marken);
    const Aenderung neu = l.Tun(l.p.NeueGroesse());
    ASSERT_TRUE(neu.Marken);
    EXPECT_EQ(*neu.Marken, *zahl.Marken);

    const Aenderung tipp = l.Tun(l.p.TippGeben());
    ASSERT_TRUE(tipp.Marken);
    const Aenderung danach = l.Tun(l.p.NeueGroesse());
    EXPECT_EQ(*danach.Marken, *tipp.Marken);
    EXPECT_EQ(danach.GrundMarken, tipp.GrundMarken);
    EXPECT_EQ(danach.SteinMarkiert, tipp.SteinMarkiert);
    // Cleared highlights stay cleared.
    l.Tun(l.p.MarkenLoeschen());
    EXPECT_EQ(*l.Tun(l.p.NeueGroesse()).Marken, Zellmarken{});
}

}  // namespace
