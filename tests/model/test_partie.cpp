// The session: what each kind of command names in its change, so that the window, which draws
// only what a change names, leaves nothing of an earlier picture behind.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Aufgabendatei.h"
#include "Partie.h"
#include "PartieZugang.h"

using namespace tavelo;

namespace {

// A session of set size 3 with a task from a fixed seed, the board on the screen.
struct Sitzung {
    Partie p{Zufall(4711)};
    Sitzung() {
        p.NeuesSpielMit(3);
        p.FeldAufSchirm(true);
    }
    const Spiel& s() const { return p.Zustand(); }
    // Frame on the solution place of stone (a, b), then laid; the frame is set up even while
    // the session closes, so that only Legen decides.
    Aenderung Lege(Paar st) {
        const SteinDaten& d = s().Stein(st.a, st.b);
        AuswahlDaten& a = PartieZugang::Auswahl(p);
        EXPECT_TRUE(a.Setzen(s(), d.LoesungPos.x, d.LoesungPos.y, d.LoesungWaagrecht));
        a.Sichtbar = true;
        return p.Legen();
    }
    static bool KeineMarken(const Aenderung& a) {
        if (!a.Marken) return false;
        for (const auto& spalte : *a.Marken)
            for (bool m : spalte)
                if (m) return false;
        return true;
    }
};

// Every task start, a load and Holen redraw all they touch: markers, numbers, the board with
// its ruled-out marks, every stone, no highlight, no result panel; the history is gone.
TEST(Partie, TaskStartsLoadingAndHolenNameEverythingTheyTouch) {
    struct Fall {
        const char* was;
        std::function<Aenderung(Sitzung&)> tun;
        bool aufbau, auslegen;
    };
    const std::vector<Fall> faelle{
        {"Neue Aufgabe", [](Sitzung& t) { return t.p.NeueAufgabe(); }, true, false},
        {"Neues Spiel mit 4", [](Sitzung& t) { return t.p.NeuesSpielMit(4); }, true, true},
        {"Aufgabe wiederholen", [](Sitzung& t) { return t.p.Wiederholen(); }, true, false},
        {"load",
         [](Sitzung& t) {
             const Befund b = AufgabePruefen(AufgabeAlsText(t.s()));
             EXPECT_EQ(b.art, Befundart::InOrdnung);
             return t.p.Laden(b.aufgabe);
         },
         true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Sitzung t;
        t.Lege({0, 1});
        t.p.Ablegen();
        ASSERT_TRUE(t.Lege({2, 3}).SteinBewegt);
        t.p.ZahlZeigen(1);
        bool gesetzt = false;
        for (int y = 0; y < t.s().Zeilen && !gesetzt; ++y)
            for (int x = 0; x + 1 < t.s().Spalten && !gesetzt; ++x)
                gesetzt = t.p.AuswahlAuf({x, y}, true).Auswahl.Sichtbar;
        ASSERT_TRUE(gesetzt);
        ASSERT_TRUE(t.p.PaarMarkieren().FeldMalen);
        t.p.LoesungZeigen();

        const Aenderung a = f.tun(t);
        EXPECT_EQ(a.Aufgebaut.has_value(), f.aufbau);
        EXPECT_EQ(a.Zahlen, f.aufbau);
        EXPECT_EQ(a.Auslegen, f.auslegen);
        EXPECT_TRUE(a.SteineNeu);
        EXPECT_TRUE(a.FeldMalen);
        EXPECT_TRUE(a.Marken);
        EXPECT_TRUE(Sitzung::KeineMarken(a));
        EXPECT_EQ(a.Panel, Tafel::Keine);
        EXPECT_TRUE(a.TippSatz.empty());
        EXPECT_FALSE(a.Auswahl.Sichtbar);
        EXPECT_FALSE(t.s().Fertig);
        EXPECT_FALSE(a.Menue.Rueckgaengig);
        EXPECT_FALSE(a.Menue.Wiederherstellen);
        EXPECT_EQ(a.Menue.MaxAugen, t.s().MaxAugen);
    }
}

// A laid stone is drawn with its stacking, the menus say what undo can do, and the highlights
// of the aids stay; the step hint's highlight goes with the first stone moved after it.
TEST(Partie, AMoveNamesItsStoneAndClearsOnlyTheStepHintsHighlight) {
    Sitzung t;
    t.p.ZahlZeigen(2);
    const Aenderung gelegt = t.Lege({0, 0});
    ASSERT_TRUE(gelegt.SteinBewegt);
    EXPECT_EQ(gelegt.SteinBewegt->Stein, (Paar{0, 0}));
    EXPECT_GT(gelegt.SteinBewegt->Stapel.anzahl, 0);
    EXPECT_FALSE(gelegt.Marken) << "the number highlight stays";
    EXPECT_TRUE(gelegt.Menue.Rueckgaengig);

    const Aenderung tipp = t.p.TippGeben();
    ASSERT_FALSE(tipp.TippSatz.empty());
    ASSERT_TRUE(tipp.Marken);
    EXPECT_FALSE(Sitzung::KeineMarken(tipp));
    const Aenderung zurueck = t.p.Rueckgaengig();
    ASSERT_TRUE(zurueck.SteinBewegt);
    EXPECT_TRUE(zurueck.Marken);
    EXPECT_TRUE(Sitzung::KeineMarken(zurueck));
    EXPECT_TRUE(zurueck.TippSatz.empty()) << "the hint panel goes";
    EXPECT_TRUE(zurueck.Menue.Wiederherstellen);
    // Only once: the next stone moved leaves whatever highlight came after.
    t.p.ZahlZeigen(1);
    EXPECT_FALSE(t.p.Wiederherstellen().Marken);
}

// Once closing, the commands that change play are ignored.
TEST(Partie, AClosingSessionIgnoresPlay) {
    Sitzung t;
    const std::string vorher = AufgabeAlsText(t.s());
    const int augen = t.s().AnzAugen;
    t.p.Schliessen();
    for (const auto& tun : std::vector<std::function<Aenderung()>>{
             [&] { return t.p.NeueAufgabe(); }, [&] { return t.p.NeuesSpielMit(5); },
             [&] { return t.p.Wiederholen(); },
             [&] {
                 return t.Lege({0, 0});
             },
             [&] { return t.p.ZahlZeigen(1); }, [&] { return t.p.NeueGroesse(); }}) {
        const Aenderung a = tun();
        EXPECT_FALSE(a.Aufgebaut || a.SteineNeu || a.SteinBewegt || a.Marken);
    }
    EXPECT_EQ(AufgabeAlsText(t.s()), vorher);
    EXPECT_EQ(t.s().AnzAugen, augen);
}

}  // namespace
