// The main window as the tests of the main window use it: built as the program builds it, the
// random source then given a fixed seed so that the tasks of a test are reproducible. The
// game's settings file (in the test program's own configuration folder, see
// test_haupt_main.cpp) is emptied before the window is built and after it is gone, so no
// difficulty chosen in one test starts the next one's tasks.
#pragma once

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>

#include "Einstellungen.h"
#include "PartieZugang.h"
#include "THauptfenster.h"
#include "TMarke.h"

class HauptFixture : public ::testing::Test {
protected:
    explicit HauptFixture(std::uint64_t saat) {
        w.Sitzung().Zufallsquelle() = tavelo::Zufall(saat);
    }

    // The session's state, writable for setting up a position.
    tavelo::Spiel& S() { return tavelo::PartieZugang::Zustand(P()); }
    tavelo::Partie& P() { return tavelo::PartieZugang::Von(w.Sitzung()); }
    const tavelo::AuswahlDaten& A() { return w.Sitzung().Partie().Auswahl(); }

    // Lays the window out for a client area of cw x ch, as a resize of the window would.
    void Klient(int cw, int ch) {
        w.Klient()->resize(cw, ch);
        w.FormResize();
    }

    // Shown at its start size (client area 749 x 434) with a new task of the seed.
    void NeuUndGezeigt() {
        w.Menu().MenuSpielNeu->trigger();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        ASSERT_GT(w.Layout().ZellGroesse, 0);
    }

    // Puts the frame on (anker, waagrecht) as the player would aim it, and shows it.
    void AuswahlAuf(tavelo::Zelle anker, bool waagrecht) {
        w.Sitzung().Tun(&tavelo::Partie::AuswahlAuf, anker, waagrecht);
        ASSERT_TRUE(A().Sichtbar && A().FeldPos == anker && A().Waagrecht == waagrecht);
    }

    // Lays stone (a, b) from the tray on its solution place through the session; a stone that
    // lies there already stays.
    void LegeLoesung(tavelo::Paar p) {
        const tavelo::SteinDaten& d = S().Stein(p.a, p.b);
        if (d.FeldPos == d.LoesungPos) return;
        AuswahlAuf(d.LoesungPos, d.LoesungWaagrecht);
        w.Sitzung().Tun(&tavelo::Partie::Legen);
        ASSERT_EQ(d.FeldPos, d.LoesungPos) << p.a << "-" << p.b;
    }

    // Markers lit yellow.
    int Gelb() {
        int n = 0;
        for (int x = 0; x < tavelo::GitterSpalten; ++x)
            for (int y = 0; y < tavelo::GitterZeilen; ++y)
                n += w.Marke(x, y)->Anzeige() == TMarke::Farbe::Gelb;
        return n;
    }

    struct OhneEinstellungen {
        OhneEinstellungen() { tavelo::plattform::Einstellungen()->clear(); }
        ~OhneEinstellungen() { tavelo::plattform::Einstellungen()->clear(); }
    };
    OhneEinstellungen ohneEinstellungen_;  // built before the window, gone after it
    THauptfenster w;
};
