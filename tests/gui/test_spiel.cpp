// Playing through the widgets: pointer events go in at the window, as the window system delivers
// them, so that Qt's own routing (topmost control under the pointer, propagation of ignored
// events, mouse tracking, double-click detection) decides which handler runs. The decisions
// themselves are tested on the model; what only the widgets can show is tested here: which
// control receives a move or a press, that a double click starts no second click, and that the
// window draws what the model decided.
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Aufgabendatei.h"
#include "Hauptfixture.h"
#include "Spielzug.h"
#include "TAuswahl.h"
#include "TFeld.h"
#include "THauptfenster.h"
#include "TMarke.h"
#include "TStein.h"

using namespace tavelo;

namespace {

// A main window as the program entry makes it, with a task from a fixed seed, shown at its
// start size (client area 749 x 434, cell size 43 for the set of 6).
class Spielen : public HauptFixture {
protected:
    Spielen() : HauptFixture(777) {}
    void SetUp() override {
        NeuUndGezeigt();
        g = w.Layout().ZellGroesse;
        ASSERT_GE(g, 24);
    }

    QPoint InFenster(QWidget* teil, QPoint p) { return teil->mapTo(&w, p); }
    // The control the window system gives a pointer event at p (relative to `teil`).
    QWidget* Oben(QWidget* teil, QPoint p) { return w.childAt(InFenster(teil, p)); }
    // The tray stone that takes a pointer event at p (relative to the stone): the window gives
    // it to the client area, which hands it on to the topmost tray stone there.
    TStein* SteinOben(TStein* st, QPoint p) {
        if (Oben(st, p) != w.Klient()) return nullptr;
        return w.Klient()->SteinUnter(st->pos() + p);
    }

    void Bewege(QWidget* teil, QPoint p) { QTest::mouseMove(w.windowHandle(), InFenster(teil, p)); }
    void Klick(QWidget* teil, QPoint p, Qt::MouseButton k = Qt::LeftButton) {
        QTest::mouseClick(w.windowHandle(), k, {}, InFenster(teil, p));
    }
    void Doppelklick(QWidget* teil, QPoint p) {
        QTest::mouseDClick(w.windowHandle(), Qt::LeftButton, {}, InFenster(teil, p));
    }

    // A point of cell z in paint-box pixels that lies off its number marker (centred in the
    // cell) and off the overhang of the pictures of stones left of and below it.
    QPoint Zelle_(Zelle z) const { return {z.x * g + g / 4, z.y * g + g / 4}; }
    // True where the frame takes the pointer: over its rectangle (p in paint-box pixels). The
    // frame is drawn by the paint box, which hands it the events there.
    bool AufAuswahl(QPoint p) const {
        return !w.Auswahl()->isHidden() &&
               w.Auswahl()->geometry().contains(w.Feld()->mapToParent(p));
    }

    // The centre of the number marker of cell (x, y), or its box's last pixel, in paint-box
    // pixels.
    QPoint MarkenMitte(int x, int y, bool letztes = false) const {
        const QRect box = w.Marke(x, y)->geometry().translated(-w.Feld()->pos());
        return letztes ? box.bottomRight() : box.center();
    }

    // Brings the frame onto (anker, waagrecht) of free cells the way a player does: over the
    // board border on the side that gives the orientation (left: horizontal, above: vertical),
    // then straight onto the anchor cell, which becomes the anchor as the pointer arrives.
    void AuswahlAuf(Zelle anker, bool waagrecht) {
        const QPoint feld = w.Feld()->pos();
        // Half a cell out: clear of the pictures of stones in the top row, which reach above it.
        const QPoint rand = waagrecht ? QPoint(feld.x() - g / 2, feld.y() + g / 2)
                                      : QPoint(feld.x() + g / 2, feld.y() - g / 2);
        ASSERT_EQ(Oben(w.FeldRand(), rand), w.FeldRand());
        Bewege(w.FeldRand(), rand);
        ASSERT_EQ(Oben(w.Feld(), Zelle_(anker)), w.Feld());
        Bewege(w.Feld(), Zelle_(anker));
        ASSERT_TRUE(A().Sichtbar);
        ASSERT_EQ(A().FeldPos, anker);
        ASSERT_EQ(A().Waagrecht, waagrecht);
    }

    // Lays stone (a, b) on its solution place with a left click on the frame.
    void LegeAufLoesung(int a, int b) {
        const SteinDaten& d = S().Stein(a, b);
        AuswahlAuf(d.LoesungPos, d.LoesungWaagrecht);
        ASSERT_EQ(Oben(w.Feld(), Zelle_(d.LoesungPos)), w.Feld());
        ASSERT_TRUE(AufAuswahl(Zelle_(d.LoesungPos)));
        Klick(w.Feld(), Zelle_(d.LoesungPos));
        ASSERT_EQ(d.FeldPos, d.LoesungPos) << a << "-" << b;
    }

    // The frame control shows exactly what the model holds.
    void AuswahlWieModell() {
        EXPECT_EQ(w.Auswahl()->isVisible(), A().Sichtbar);
        if (A().Sichtbar) {
            EXPECT_EQ(w.Auswahl()->geometry(), w.AuswahlGrenzen(A().FeldPos, A().Waagrecht));
        }
    }

    int Hervorgehoben() {
        int n = 0;
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y) n += w.Marke(x, y)->Hervorgehoben() ? 1 : 0;
        return n;
    }

    int g = 0;
};

// A stone of the set, its solution place, and another free pair of neighbouring cells with the
// same two numbers.
struct ZweiterPlatz {
    Paar stein;
    Zelle anker;
    bool waagrecht;
};
std::optional<ZweiterPlatz> ZweitenPlatzFinden(const Spiel& s) {
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b) {
            const SteinDaten& d = s.Stein(a, b);
            const Zelle l1 = d.LoesungPos, l2 = ZweiteZelle(l1, d.LoesungWaagrecht);
            for (int x = 0; x < s.Spalten; ++x)
                for (int y = 0; y < s.Zeilen; ++y)
                    for (const bool wg : {true, false}) {
                        const Zelle p{x, y}, q = ZweiteZelle(p, wg);
                        if (!s.ImFeld(q)) continue;
                        // Both places must be disjoint, so the frame can stand on the other one
                        // while the stone lies on its own.
                        if (p == l1 || p == l2 || q == l1 || q == l2) continue;
                        const int u = s.Zahlen[p.x][p.y], v = s.Zahlen[q.x][q.y];
                        if ((u == a && v == b) || (u == b && v == a))
                            return ZweiterPlatz{{a, b}, p, wg};
                    }
        }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Following the pointer

TEST_F(Spielen, EnteringFromTheLeftShowsTheFrameWithThePointerCellAsItsLeftHalf) {
    EXPECT_TRUE(w.Auswahl()->isHidden());
    // Over the green background left of the board, over the border, onto cell (0, 2).
    Bewege(w.Klient(), {2, w.FeldRand()->y() + w.FeldRand()->height() / 2});
    EXPECT_FALSE(A().HatAnker());
    EXPECT_TRUE(A().Waagrecht);
    Bewege(w.FeldRand(), {w.Feld()->x() - 2, w.Feld()->y() + 2 * g + g / 2});
    EXPECT_FALSE(A().HatAnker());
    Bewege(w.Feld(), Zelle_({0, 2}));
    EXPECT_TRUE(w.Auswahl()->isVisible());
    EXPECT_EQ(A().FeldPos, (Zelle{0, 2}));
    EXPECT_TRUE(A().Waagrecht);
    // Etched outline over the two cells, leaving their top row and left column to the grid.
    const QPoint o = w.Feld()->pos() + QPoint(1, 1);
    EXPECT_EQ(w.Auswahl()->geometry(), QRect(o.x(), o.y() + 2 * g, 2 * g - 1, g - 1));

    // On along the row: the frame trails with the pointer on its right half.
    Bewege(w.Feld(), Zelle_({2, 2}));
    EXPECT_EQ(A().FeldPos, (Zelle{1, 2}));
    AuswahlWieModell();
}

// Moves that reach no handler: over a number marker, and over the visible frame. Were either
// passed on to the board frame, its leave handler would hide the frame and forget the anchor.
// A press decides who holds the pointer until the release: pressed on a number marker, the
// moves that follow stop there, also over the bare board; pressed on the board, they reach the
// board, also over a marker, and the frame follows them.
TEST_F(Spielen, APressOnAMarkerOrOnTheBoardHoldsThePointerUntilTheRelease) {
    struct Fall {
        const char* wo;
        QPoint druck;
        QPoint ziel;
        bool folgt;
    };
    const Zelle ziel{6, 3};
    const std::vector<Fall> faelle{
        {"pressed on a marker, moved over the board", MarkenMitte(5, 5), Zelle_(ziel), false},
        // A pixel of the grid line above a cell: a horizontal frame there leaves it to the
        // line, so the press meets the board itself.
        {"pressed on the board, moved over a marker",
         {4 * g + g / 4, 4 * g},
         MarkenMitte(6, 3),
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        AuswahlAuf({2, 1}, true);
        Bewege(w.Feld(), f.druck);
        ASSERT_EQ(Oben(w.Feld(), f.druck), w.Feld());
        const Zelle vorher = A().FeldPos;
        QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, InFenster(w.Feld(), f.druck));
        Bewege(w.Feld(), f.ziel);
        const AuswahlDaten danach = A();
        QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, InFenster(w.Feld(), f.ziel));
        const bool deckt = danach.FeldPos == ziel ||
                           (danach.Waagrecht && danach.FeldPos == Zelle{ziel.x - 1, ziel.y}) ||
                           (!danach.Waagrecht && danach.FeldPos == Zelle{ziel.x, ziel.y - 1});
        EXPECT_EQ(deckt, f.folgt);
        EXPECT_EQ(danach.FeldPos == vorher, !f.folgt);
        AuswahlWieModell();
    }
}

TEST_F(Spielen, MovesOverAMarkerOrTheVisibleFrameChangeNothing) {
    AuswahlAuf({0, 0}, true);
    const QRect vorher = w.Auswahl()->geometry();
    struct Fall {
        const char* wo;
        QWidget* teil;
        QPoint punkt;
        bool aufAuswahl;
    };
    const std::vector<Fall> faelle{
        {"number marker", w.Feld(), MarkenMitte(3, 4), false},
        {"number marker's last pixel", w.Feld(), MarkenMitte(3, 4, true), false},
        {"visible frame, right cell", w.Feld(), Zelle_({1, 0}), true},
        {"visible frame, its marker's place", w.Feld(), {g + g / 2, g / 2}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        ASSERT_EQ(Oben(f.teil, f.punkt), w.Feld());
        ASSERT_EQ(AufAuswahl(f.punkt), f.aufAuswahl);
        Bewege(f.teil, f.punkt);
        EXPECT_TRUE(w.Auswahl()->isVisible());
        EXPECT_TRUE(A().Sichtbar);
        EXPECT_EQ(A().FeldPos, (Zelle{0, 0}));
        EXPECT_TRUE(A().Waagrecht);
        EXPECT_EQ(w.Auswahl()->geometry(), vorher);
    }
}

TEST_F(Spielen, LeavingOverTheBorderForgetsTheAnchorAMoveOntoAStoneKeepsIt) {
    AuswahlAuf({2, 3}, false);
    // Onto a tray stone: hidden, anchor and orientation kept.
    TStein* st = w.Stein(0, 0);
    ASSERT_EQ(SteinOben(st, st->rect().center()), st);
    Bewege(st, st->rect().center());
    EXPECT_TRUE(w.Auswahl()->isHidden());
    EXPECT_EQ(A().FeldPos, (Zelle{2, 3}));
    EXPECT_FALSE(A().Waagrecht);
    // Over the border left of the board: hidden, no anchor, horizontal for the way back in.
    Bewege(w.FeldRand(), {w.Feld()->x() - 2, w.Feld()->y() + 3 * g});
    EXPECT_TRUE(w.Auswahl()->isHidden());
    EXPECT_FALSE(A().HatAnker());
    EXPECT_TRUE(A().Waagrecht);
}

// A right press on the left cell of a horizontal frame in the top left corner: up and left are
// off the board, down is free.
TEST_F(Spielen, RightPressOnTheFrameTurnsIt) {
    AuswahlAuf({0, 0}, true);
    QTest::mousePress(w.windowHandle(), Qt::RightButton, {}, InFenster(w.Feld(), Zelle_({0, 0})));
    QTest::mouseRelease(w.windowHandle(), Qt::RightButton, {}, InFenster(w.Feld(), Zelle_({0, 0})));
    EXPECT_EQ(A().FeldPos, (Zelle{0, 0}));
    EXPECT_FALSE(A().Waagrecht);
    const QPoint o = w.Feld()->pos() + QPoint(1, 1);
    EXPECT_EQ(w.Auswahl()->geometry(), QRect(o.x(), o.y(), g - 1, 2 * g - 1));
    EXPECT_TRUE(w.Auswahl()->isVisible());
    EXPECT_EQ(S().AnzRueck, 0);
}

// ---------------------------------------------------------------------------------------------
// Laying, moving, returning

TEST_F(Spielen, LeftClickOnTheFrameLaysTheFramedStone) {
    const SteinDaten& d = S().Stein(2, 5);
    AuswahlAuf(d.LoesungPos, d.LoesungWaagrecht);
    QSignalSpy hinweis(&w.Stein(2, 5)->Maus(), &tavelo::plattform::Zeiger::Klick);
    Klick(w.Feld(), Zelle_(d.LoesungPos));

    TStein* st = w.Stein(2, 5);
    EXPECT_EQ(d.FeldPos, d.LoesungPos);
    EXPECT_EQ(d.Waagrecht, d.LoesungWaagrecht);
    EXPECT_EQ(st->parentWidget(), w.FeldRand());
    const Zelle zweite = ZweiteZelle(d.FeldPos, d.Waagrecht);
    EXPECT_EQ(S().Belegung[d.FeldPos.x][d.FeldPos.y], &d);
    EXPECT_EQ(S().Belegung[zweite.x][zweite.y], &d);
    EXPECT_EQ(st->pos(), w.Feld()->pos() + QPoint(d.FeldPos.x * g, d.FeldPos.y * g - g / 6 - 1));
    // The frame is parked on the filled cells, hidden; the stone now takes the pointer there.
    EXPECT_TRUE(w.Auswahl()->isHidden());
    EXPECT_EQ(A().FeldPos, d.LoesungPos);
    EXPECT_EQ(Oben(w.Feld(), Zelle_(d.LoesungPos)), st);
    EXPECT_EQ(S().AnzRueck, 0);
    EXPECT_EQ(hinweis.count(), 0);
    EXPECT_TRUE(w.Tafeln().Geloest->isHidden());
}

// The first click lays the stone and hides the frame; the second press lands on the stone just
// laid and must start no click there (a click would show its hints).
TEST_F(Spielen, DoubleClickOnAFrameWhoseStoneIsInTheTrayLaysItOnceAndCountsNothing) {
    const SteinDaten& d = S().Stein(1, 4);
    AuswahlAuf(d.LoesungPos, d.LoesungWaagrecht);
    QSignalSpy klicks(&w.Stein(1, 4)->Maus(), &tavelo::plattform::Zeiger::Klick);
    QSignalSpy druecke(&w.Stein(1, 4)->Maus(), &tavelo::plattform::Zeiger::Druck);
    Doppelklick(w.Feld(), Zelle_(d.LoesungPos));

    EXPECT_EQ(d.FeldPos, d.LoesungPos);
    EXPECT_EQ(S().AnzRueck, 0);
    EXPECT_EQ(S().AnzSteine, 0);
    EXPECT_EQ(klicks.count(), 0);
    EXPECT_EQ(druecke.count(), 1);  // the second press, delivered once, to the new stone
    EXPECT_EQ(Hervorgehoben(), 0);
    EXPECT_TRUE(w.Auswahl()->isHidden());
}

TEST_F(Spielen, DoubleClickOnAFrameWhoseStoneLiesElsewhereMovesItAndCountsOne) {
    const std::optional<ZweiterPlatz> z = ZweitenPlatzFinden(S());
    ASSERT_TRUE(z) << "the task of this seed has no stone with a second place";
    const SteinDaten& d = S().Stein(z->stein.a, z->stein.b);
    LegeAufLoesung(z->stein.a, z->stein.b);
    const Zelle alt1 = d.FeldPos, alt2 = ZweiteZelle(alt1, d.Waagrecht);

    AuswahlAuf(z->anker, z->waagrecht);
    // A single click first: the stone lies elsewhere, so nothing happens.
    Klick(w.Feld(), Zelle_(z->anker));
    EXPECT_EQ(d.FeldPos, alt1);
    EXPECT_TRUE(w.Auswahl()->isVisible());
    EXPECT_EQ(S().AnzRueck, 0);

    Doppelklick(w.Feld(), Zelle_(z->anker));
    EXPECT_EQ(d.FeldPos, z->anker);
    EXPECT_EQ(d.Waagrecht, z->waagrecht);
    EXPECT_EQ(S().Belegung[alt1.x][alt1.y], nullptr);
    EXPECT_EQ(S().Belegung[alt2.x][alt2.y], nullptr);
    EXPECT_EQ(S().AnzRueck, 1);
    EXPECT_EQ(w.Stein(z->stein.a, z->stein.b)->pos(),
              w.Feld()->pos() + QPoint(z->anker.x * g, z->anker.y * g - g / 6 - 1));
    EXPECT_TRUE(w.Auswahl()->isHidden());
    EXPECT_TRUE(w.Tafeln().Geloest->isHidden());
}

TEST_F(Spielen, RightClickOnATrayStoneDoesNothing) {
    TStein* st = w.Stein(3, 6);
    const QPoint p = st->rect().center();
    ASSERT_EQ(SteinOben(st, p), st);
    const QPoint vorher = st->pos();
    Klick(st, p, Qt::RightButton);
    EXPECT_EQ(st->Daten().FeldPos, KeineZelle);
    EXPECT_EQ(st->parentWidget(), w.Klient());
    EXPECT_EQ(st->pos(), vorher);
    EXPECT_EQ(S().AnzRueck, 0);
    EXPECT_EQ(S().AnzSteine, 0);
    EXPECT_TRUE(w.Auswahl()->isHidden());
}

TEST_F(Spielen, RightClickOnABoardStoneReturnsItAndShowsTheFrameOnTheCellsItLeft) {
    LegeAufLoesung(0, 3);
    TStein* st = w.Stein(0, 3);
    const SteinDaten& d = st->Daten();
    const Zelle anker = d.FeldPos;
    const bool waagrecht = d.Waagrecht;
    QSignalSpy klicks(&st->Maus(), &tavelo::plattform::Zeiger::Klick);
    ASSERT_EQ(Oben(w.Feld(), Zelle_(anker)), st);
    Klick(w.Feld(), Zelle_(anker), Qt::RightButton);

    EXPECT_EQ(d.FeldPos, KeineZelle);
    EXPECT_EQ(st->parentWidget(), w.Klient());
    EXPECT_EQ(st->pos(), QPoint(d.VorratPos.x * g + w.Layout().VorratLinks,
                                d.VorratPos.y * 2 * g + w.Layout().VorratOben));
    EXPECT_EQ(S().AnzRueck, 1);
    EXPECT_EQ(klicks.count(), 0);
    EXPECT_TRUE(w.Auswahl()->isVisible());
    EXPECT_EQ(A().FeldPos, anker);
    EXPECT_EQ(A().Waagrecht, waagrecht);
    AuswahlWieModell();
    // The pointer now rests on the frame, which a left click there lays the stone again with.
    EXPECT_EQ(Oben(w.Feld(), Zelle_(anker)), w.Feld());
    EXPECT_TRUE(AufAuswahl(Zelle_(anker)));
    Klick(w.Feld(), Zelle_(anker));
    EXPECT_EQ(d.FeldPos, anker);
    EXPECT_EQ(S().AnzRueck, 1);
}

// Both presses of a right double click are presses: the first returns the stone and shows the
// frame where it lay, the second lands on that frame and turns it.
TEST_F(Spielen, RightDoubleClickOnABoardStoneReturnsItOnceAndTurnsTheFrame) {
    LegeAufLoesung(0, 0);
    const SteinDaten& d = S().Stein(0, 0);
    const Zelle anker = d.FeldPos;
    const bool waagrecht = d.Waagrecht;
    QTest::mouseDClick(w.windowHandle(), Qt::RightButton, {}, InFenster(w.Feld(), Zelle_(anker)));
    EXPECT_FALSE(d.AufDemFeld());
    EXPECT_EQ(S().AnzRueck, 1);
    EXPECT_TRUE(w.Auswahl()->isVisible());
    // Turned about the pointer cell (the stone's anchor cell) onto the empty board: the frame
    // stands elsewhere but still holds that cell.
    EXPECT_TRUE(A().FeldPos != anker || A().Waagrecht != waagrecht);
    EXPECT_TRUE(A().FeldPos == anker || ZweiteZelle(A().FeldPos, A().Waagrecht) == anker);
    AuswahlWieModell();
}

// The whole task through the pointer, with one of each aid that counts here, ends with the
// result panel over the tray showing the counters.
TEST_F(Spielen, AFullGameShowsTheResultPanelWithItsTexts) {
    // A stone hint from a tray stone (its solution place is free, so something lights up).
    TStein* hinweisStein = w.Stein(2, 2);
    Klick(hinweisStein, hinweisStein->rect().center());
    EXPECT_EQ(S().AnzSteine, 1);
    EXPECT_GT(Hervorgehoben(), 0);
    // A number hint from the keyboard.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(S().AnzAugen, 1);

    const Spiel& s = S();
    bool zurueck = false;
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b) {
            SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
            ASSERT_TRUE(w.Tafeln().Geloest->isHidden());
            LegeAufLoesung(a, b);
            if (!zurueck) {  // one correction: back into the tray and laid again
                zurueck = true;
                Klick(w.Feld(), Zelle_(s.Stein(a, b).FeldPos), Qt::RightButton);
                ASSERT_FALSE(s.Stein(a, b).AufDemFeld());
                LegeAufLoesung(a, b);
            }
        }

    EXPECT_TRUE(s.Fertig);
    EXPECT_TRUE(w.Tafeln().Geloest->isVisible());
    EXPECT_TRUE(w.Tafeln().Fertig->isHidden());
    EXPECT_EQ(w.Tafeln().GeloestLabel->text(), QStringLiteral("Aufgabe gelöst !"));
    EXPECT_TRUE(w.Tafeln().AusDateiLabel->isHidden());
    EXPECT_EQ(w.Tafeln().AnzSteineLabel->text(), QStringLiteral("1 mal Steine angezeigt"));
    EXPECT_EQ(w.Tafeln().AnzAugenLabel->text(), QStringLiteral("1 mal Augen angezeigt"));
    EXPECT_EQ(w.Tafeln().AnzZwischenLabel->text(), QStringLiteral("0 mal Zwischenstand geholt"));
    EXPECT_EQ(w.Tafeln().AnzRueckLabel->text(), QStringLiteral("1 mal Steine korrigiert"));
    for (QLabel* l : {w.Tafeln().AnzSteineLabel, w.Tafeln().AnzAugenLabel,
                      w.Tafeln().AnzZwischenLabel, w.Tafeln().AnzRueckLabel})
        EXPECT_EQ(l->width(), l->sizeHint().width()) << l->text().toStdString();
    // Above the tray stones: a control on the client area, which draws them under its controls.
    EXPECT_EQ(w.Tafeln().Geloest->parentWidget(), w.Klient());
    for (TStein* st : w.Klient()->Vorrat()) EXPECT_TRUE(st->ImVorrat() && st->isHidden());

    // Play is locked: a right click on a board stone returns nothing.
    Klick(w.Feld(), Zelle_({0, 0}), Qt::RightButton);
    EXPECT_TRUE(s.Belegung[0][0]->AufDemFeld());
    EXPECT_EQ(s.AnzRueck, 1);
}

// ---------------------------------------------------------------------------------------------
// Hints and highlights

TEST_F(Spielen, DigitShortcutsRunTheNumberHintAlsoWhileTheirItemIsHidden) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Fall {
        int ziffer;
        bool sichtbar;  // item shown for the set of 6
    };
    int zaehler = 0;
    for (const Fall f : {Fall{3, true}, Fall{8, false}, Fall{6, true}, Fall{9, false}}) {
        SCOPED_TRACE(f.ziffer);
        ASSERT_EQ(w.Menu().MenuFeld[f.ziffer]->isVisible(), f.sichtbar);
        QTest::keyClick(&w, static_cast<Qt::Key>(Qt::Key_0 + f.ziffer), Qt::ControlModifier);
        // Lit: exactly the board cells holding the digit (none for 8 and 9 in a set of 6).
        int lit = 0;
        for (int x = 0; x < S().Spalten; ++x)
            for (int y = 0; y < S().Zeilen; ++y) {
                EXPECT_EQ(w.Marke(x, y)->Hervorgehoben(), S().Zahlen[x][y] == f.ziffer);
                lit += S().Zahlen[x][y] == f.ziffer ? 1 : 0;
            }
        EXPECT_EQ(Hervorgehoben(), lit);
        if (f.ziffer > 6) {
            EXPECT_EQ(lit, 0);
        }
        // Counted only when it lit a cell: 8 and 9 show nothing in a set of 6.
        if (f.sichtbar) ++zaehler;
        EXPECT_EQ(S().AnzAugen, zaehler);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(w.Menu().MenuFeld[k]->isChecked(), k == f.ziffer) << k;
    }
}

TEST_F(Spielen, ClicksOnBackgroundAndBorderClearHighlightsClicksOnMarkerAndCellsDoNot) {
    struct Fall {
        const char* wo;
        QWidget* teil;
        QPoint punkt;
        QWidget* oben;
        bool loescht;
        Qt::MouseButton knopf = Qt::LeftButton;
    };
    const std::vector<Fall> faelle{
        {"number marker", w.Feld(), MarkenMitte(2, 2), w.Feld(), false},
        {"other number marker", w.Feld(), MarkenMitte(1, 1, true), w.Feld(), false},
        {"board cell", w.Feld(), Zelle_({4, 4}), w.Feld(), false},
        {"board border", w.FeldRand(), {3, 3}, w.FeldRand(), true},
        {"board border inside the bevel", w.FeldRand(), {10, 10}, w.FeldRand(), true},
        {"green background", w.Klient(), {3, 3}, w.Klient(), true},
        // A press with the right button is no click.
        {"right button on the background", w.Klient(), {5, 5}, w.Klient(), false, Qt::RightButton},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        w.Sitzung().Tun(&tavelo::Partie::ZahlZeigen, 1);
        ASSERT_GT(Hervorgehoben(), 0);
        ASSERT_EQ(Oben(f.teil, f.punkt), f.oben);
        Klick(f.teil, f.punkt, f.knopf);
        EXPECT_EQ(Hervorgehoben() == 0, f.loescht);
        // Clearing the highlights keeps the check mark.
        EXPECT_TRUE(w.Menu().MenuFeld[1]->isChecked());
    }
}

// Every lay-out of the stones hides the frame and forgets its anchor, so a command from the
// keyboard while the pointer rests on the frame leaves no frame over covered or vanished cells.
TEST_F(Spielen, EveryStoneLayoutHidesTheFrameAndForgetsItsAnchor) {
    struct Fall {
        const char* was;
        std::function<void()> tun;
    };
    const std::vector<Fall> faelle{
        {"Aufgabe wiederholen", [&] { w.Menu().MenuSpielWieder->trigger(); }},
        {"Neue Aufgabe", [&] { w.Menu().MenuSpielNeu->trigger(); }},
        {"resize",
         [&] {
             const int links = w.Layout().VorratLinks;
             w.resize(w.width() + 20, w.height() + 10);
             QApplication::processEvents();
             EXPECT_NE(w.Layout().VorratLinks, links) << "no layout ran";
         }},
        {"Neues Spiel mit 3", [&] { w.Menu().MenuMit[2]->trigger(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        g = w.Layout().ZellGroesse;
        AuswahlAuf({1, 1}, true);
        f.tun();
        EXPECT_TRUE(w.Auswahl()->isHidden());
        EXPECT_FALSE(A().Sichtbar);
        EXPECT_FALSE(A().HatAnker());
    }
}

// What the screen shows of `teil` (the window's backing store) and what its widgets draw when
// asked afresh, in one format: a picture that outlived the state it showed makes them differ.
QImage AufDemSchirm(QWidget* teil) {
    QApplication::processEvents();
    QWidget* fenster = teil->window();
    const QPoint p = teil->mapTo(fenster, QPoint(0, 0));
    return fenster->screen()
        ->grabWindow(fenster->winId(), p.x(), p.y(), teil->width(), teil->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
QImage Frisch(QWidget* teil) {
    return teil->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int GelbePixel(const QImage& bild, QRect r = {}) {
    if (r.isNull()) r = bild.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += bild.pixel(x, y) == qRgb(255, 255, 0);
    return n;
}

// Every command that starts a task or restores a position, and undo, leave on the screen exactly
// the board their state gives: no ruled-out mark and no highlight of the position before.
TEST_F(Spielen, TaskStartsHolenAndUndoLeaveNoPictureOfTheBoardBefore) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString datei = tmp.filePath(QStringLiteral("gleich.TVL"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(AufgabeAlsText(S())));
    }
    struct Fall {
        const char* was;
        std::function<void()> tun;
    };
    const std::vector<Fall> faelle{
        {"load a task of the same size", [&] { w.DateiOeffnen(datei); }},
        {"Neue Aufgabe", [&] { w.Menu().MenuSpielNeu->trigger(); }},
        {"Aufgabe wiederholen", [&] { w.Menu().MenuSpielWieder->trigger(); }},
        {"Holen", [&] { w.Menu().MenuZwischenHolen->trigger(); }},
        {"undo", [&] { w.Menu().MenuZugRueckgaengig->trigger(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        w.Menu().MenuZwischenAblegen->trigger();
        const std::optional<ZweiterPlatz> platz = ZweitenPlatzFinden(S());
        ASSERT_TRUE(platz);
        LegeAufLoesung(platz->stein.a, platz->stein.b);
        // A ruled-out mark on a free pair away from the stone, whose picture the stone's own
        // redrawing would repaint, and the highlight of every cell holding 1.
        const SteinDaten& gelegt = S().Stein(platz->stein.a, platz->stein.b);
        const Zelle s1 = gelegt.FeldPos, s2 = ZweiteZelle(s1, gelegt.Waagrecht);
        auto fern = [&](Zelle z) {
            return std::abs(z.x - s1.x) + std::abs(z.y - s1.y) > 3 &&
                   std::abs(z.x - s2.x) + std::abs(z.y - s2.y) > 3;
        };
        Zelle frei = KeineZelle;
        for (int y = 0; y < S().Zeilen && frei == KeineZelle; ++y)
            for (int x = 0; x + 1 < S().Spalten && frei == KeineZelle; ++x)
                if (!S().Belegung[x][y] && !S().Belegung[x + 1][y] && fern({x, y}) &&
                    fern({x + 1, y}))
                    frei = {x, y};
        ASSERT_NE(frei, KeineZelle);
        // Marks are the player's notes: one set in an earlier round stays.
        AuswahlAuf(frei, true);
        if (!S().AusschlussWaag[frei.x][frei.y]) w.Sitzung().Tun(&tavelo::Partie::PaarMarkieren);
        ASSERT_TRUE(S().AusschlussWaag[frei.x][frei.y]);
        // The pointer leaves the board, so the frame no longer lies over the mark: its hiding
        // would repaint the mark's cells whatever the command draws.
        Bewege(w.Klient(), QPoint(2, 2));
        ASSERT_TRUE(w.Auswahl()->isHidden());
        w.Sitzung().Tun(&tavelo::Partie::ZahlZeigen, 1);
        const QImage vorher = AufDemSchirm(w.FeldRand());
        ASSERT_GT(GelbePixel(vorher), 0);
        ASSERT_EQ(vorher, Frisch(w.FeldRand()));

        f.tun();
        EXPECT_EQ(AufDemSchirm(w.FeldRand()), Frisch(w.FeldRand()));
    }
}

// The client area draws the tray's stones itself: whatever takes a stone out of the tray, puts
// it back, marks it or changes the set leaves on the screen exactly what a fresh drawing gives.
TEST_F(Spielen, TheTrayOnTheScreenFollowsEveryStoneThatLeavesComesBackOrChanges) {
    const SteinDaten& d = S().Stein(2, 5);
    struct Fall {
        const char* was;
        std::function<void()> tun;
    };
    const std::vector<Fall> faelle{
        {"a stone laid from the tray", [&] { LegeAufLoesung(2, 5); }},
        {"taken back with a right click",
         [&] { Klick(w.Feld(), Zelle_(d.FeldPos), Qt::RightButton); }},
        {"undo lays it again", [&] { w.Menu().MenuZugRueckgaengig->trigger(); }},
        {"a hint", [&] { w.Menu().MenuZugTipp->trigger(); }},
        {"a click on a tray stone", [&] { Klick(w.Stein(0, 0), QPoint(3, 3)); }},
        {"a tray stone brought above the one it lies under",
         [&] {
             // The lowest shown stone that a later one overlaps.
             const std::vector<TStein*>& stapel = w.Klient()->Vorrat();
             TStein* unten = nullptr;
             for (std::size_t i = 0; i < stapel.size() && !unten; ++i)
                 for (std::size_t k = i + 1; k < stapel.size() && !unten; ++k)
                     if (stapel[i]->Sichtbar() && stapel[k]->Sichtbar() &&
                         stapel[i]->geometry().intersects(stapel[k]->geometry()))
                         unten = stapel[i];
             ASSERT_NE(unten, nullptr);
             TStein* const liste[] = {unten};
             w.Klient()->NachVorn(liste);
         }},
        {"Neues Spiel mit 3", [&] { w.Menu().MenuMit[2]->trigger(); }},
        {"Neues Spiel mit 9", [&] { w.Menu().MenuMit[8]->trigger(); }},
        {"another client size", [&] { w.resize(w.width() - 37, w.height() - 21); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QImage vorher = AufDemSchirm(w.Klient());
        ASSERT_EQ(vorher, Frisch(w.Klient()));
        f.tun();
        const QImage nachher = AufDemSchirm(w.Klient());
        EXPECT_NE(nachher, vorher) << "the case changes nothing on the client area";
        EXPECT_EQ(nachher, Frisch(w.Klient()));
    }
}

// The step hint lights the place of one stone. Laid there and taken back, the stone leaves its
// cells without the hint's yellow: the highlight went with the position it was given for.
TEST_F(Spielen, AStoneLaidOnTheHintsPlaceAndTakenBackLeavesNoYellow) {
    w.Menu().MenuZugTipp->trigger();
    ASSERT_FALSE(w.Tafeln().Tipp->isHidden());
    std::vector<Zelle> gelb;
    for (int x = 0; x < S().Spalten; ++x)
        for (int y = 0; y < S().Zeilen; ++y)
            if (w.Marke(x, y)->Hervorgehoben()) gelb.push_back({x, y});
    ASSERT_EQ(gelb.size(), 2u);
    const bool waagrecht = gelb[0].y == gelb[1].y;
    const int u = S().Zahlen[gelb[0].x][gelb[0].y], v = S().Zahlen[gelb[1].x][gelb[1].y];
    const SteinDaten& stein = S().Stein(std::min(u, v), std::max(u, v));
    ASSERT_FALSE(stein.AufDemFeld());

    AuswahlAuf(gelb[0], waagrecht);
    Klick(w.Feld(), Zelle_(gelb[0]));
    ASSERT_EQ(stein.FeldPos, gelb[0]);
    TStein* st = w.Stein(stein.Augen1, stein.Augen2);
    Klick(st, st->rect().center(), Qt::RightButton);
    ASSERT_FALSE(stein.AufDemFeld());

    const QImage bild = AufDemSchirm(w.FeldRand());
    for (const Zelle z : gelb) {
        SCOPED_TRACE(std::to_string(z.x) + "," + std::to_string(z.y));
        EXPECT_FALSE(w.Marke(z.x, z.y)->Hervorgehoben());
        EXPECT_EQ(GelbePixel(bild, QRect((z.x + 1) * g, (z.y + 1) * g, g, g)), 0);
    }
}

int FarbPixel(const QImage& bild, QRgb farbe, QRect r = {}) {
    if (r.isNull()) r = bild.rect();
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += bild.pixel(x, y) == farbe;
    return n;
}
constexpr QRgb Aqua = qRgb(0, 255, 255);
constexpr QRgb Gelb_ = qRgb(255, 255, 0);

// A hint that rests on other cells shows them aqua beside its yellow place, every other cell
// black; the next action that clears the hint's highlight (a stone laid, Escape, a task start)
// leaves neither colour on the board. A pointer move is no such action.
TEST_F(Spielen, TheHintsReasonCellsAreAquaBesideItsYellowPlaceUntilTheNextAction) {
    // Set of 3, nothing laid: 2|2 can only lie at A1-B1, since at B3-C3 it would touch every
    // place of 0|2 (cells A3 to D3).
    const Befund b = AufgabePruefen("aeAccCDACaDdaBaaBcCd\r\n");
    ASSERT_EQ(b.art, Befundart::InOrdnung) << b.grund;
    const std::vector<Zelle> gelb{{0, 0}, {1, 0}}, grund{{0, 2}, {1, 2}, {2, 2}, {3, 2}};
    struct Fall {
        const char* was;
        std::function<void()> tun;
    };
    const std::vector<Fall> faelle{
        {"the hinted stone laid", [&] { LegeAufLoesung(2, 2); }},
        {"Escape", [&] { QTest::keyClick(&w, Qt::Key_Escape); }},
        {"Aufgabe wiederholen", [&] { w.Menu().MenuSpielWieder->trigger(); }},
    };
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        w.Sitzung().Tun(&tavelo::Partie::Laden, b.aufgabe);
        g = w.Layout().ZellGroesse;
        QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
        ASSERT_FALSE(w.Tafeln().Tipp->isHidden());
        const auto pruefen = [&](bool an) {
            const QImage bild = AufDemSchirm(w.FeldRand());
            for (int x = 0; x < S().Spalten; ++x)
                for (int y = 0; y < S().Zeilen; ++y) {
                    SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                    const QRect zelle((x + 1) * g, (y + 1) * g, g, g);
                    const bool istGelb = an && std::ranges::count(gelb, Zelle{x, y}) > 0;
                    const bool istGrund = an && std::ranges::count(grund, Zelle{x, y}) > 0;
                    EXPECT_EQ(FarbPixel(bild, Gelb_, zelle) > 0, istGelb);
                    EXPECT_EQ(FarbPixel(bild, Aqua, zelle) > 0, istGrund);
                    EXPECT_EQ(w.Marke(x, y)->Anzeige(), istGelb    ? TMarke::Farbe::Gelb
                                                        : istGrund ? TMarke::Farbe::Grund
                                                                   : TMarke::Farbe::Schwarz);
                }
        };
        pruefen(true);
        Bewege(w.Feld(), Zelle_({2, 3}));
        pruefen(true);
        f.tun();
        pruefen(false);
    }
}

// "liegt falsch": the lit cells lie under the stone, so the stone itself is marked (its edges
// yellow) until the next action that clears the hint's highlight; the other stones stay plain.
TEST_F(Spielen, AWrongStoneHintMarksTheStoneUntilTheNextAction) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    struct Fall {
        const char* was;
        std::function<void(TStein*)> tun;
        bool liegt;  // the stone still lies where it lay
    };
    const std::vector<Fall> faelle{
        {"Escape", [&](TStein*) { QTest::keyClick(&w, Qt::Key_Escape); }, true},
        {"a click on the window background", [&](TStein*) { Klick(w.Klient(), QPoint(3, 3)); },
         true},
        {"the stone taken back",
         [&](TStein* st) { Klick(st, st->rect().center(), Qt::RightButton); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // A task with one solution, and one stone on another place of its numbers.
        w.Menu().MenuStufe[1]->trigger();
        const std::optional<ZweiterPlatz> platz = ZweitenPlatzFinden(S());
        ASSERT_TRUE(platz);
        AuswahlAuf(platz->anker, platz->waagrecht);
        Klick(w.Feld(), Zelle_(platz->anker));
        const SteinDaten& d = S().Stein(platz->stein.a, platz->stein.b);
        ASSERT_EQ(d.FeldPos, platz->anker);
        TStein* st = w.Stein(platz->stein.a, platz->stein.b);
        ASSERT_EQ(FarbPixel(AufDemSchirm(st), Gelb_), 0);

        QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
        ASSERT_NE(w.Tafeln().TippLabel->text().indexOf(QStringLiteral("liegt falsch")), -1)
            << w.Tafeln().TippLabel->text().toStdString();
        for (int a = 0; a <= S().MaxAugen; ++a)
            for (int b = a; b <= S().MaxAugen; ++b)
                EXPECT_EQ(w.Stein(a, b)->Markiert(), w.Stein(a, b) == st) << a << "|" << b;
        EXPECT_GT(FarbPixel(AufDemSchirm(st), Gelb_), 0);
        Bewege(w.Feld(), QPoint(2, 2));
        EXPECT_TRUE(st->Markiert()) << "a pointer move is no action";

        f.tun(st);
        EXPECT_FALSE(st->Markiert());
        EXPECT_EQ(d.FeldPos == platz->anker, f.liegt);
        EXPECT_EQ(FarbPixel(AufDemSchirm(st), Gelb_), 0);
        EXPECT_EQ(Hervorgehoben(), 0);
    }
}

// Escape in the main window clears the lit numbers and the hint, as a click on the window
// background does; the check mark of "Felder zeigen mit" stays, as it does for the click.
TEST_F(Spielen, EscapeClearsTheHighlightsAndTheHint) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_5, Qt::ControlModifier);
    ASSERT_GT(Hervorgehoben(), 0);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(Hervorgehoben(), 0);
    EXPECT_TRUE(w.Menu().MenuFeld[5]->isChecked());
    EXPECT_EQ(GelbePixel(AufDemSchirm(w.FeldRand())), 0);

    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(w.Tafeln().Tipp->isHidden());
    ASSERT_GT(Hervorgehoben(), 0);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.Tafeln().Tipp->isHidden());
    EXPECT_EQ(Hervorgehoben(), 0);
    EXPECT_EQ(S().AnzTipp, 1);
}

// The window decides how soon the frame reaches the screen: a pointer move paints it before its
// handler returns, so the frame keeps up with the pointer; an arrow key leaves it to the next
// paint of the event loop.
TEST_F(Spielen, APointerMovePaintsTheFrameAtOnceAKeyWithTheNextPaint) {
    struct Zaehler : QObject {
        int n = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            n += e->type() == QEvent::Paint;
            return false;
        }
    } malen;
    w.FeldRand()->installEventFilter(&malen);
    AuswahlAuf({0, 0}, true);
    QApplication::processEvents();
    ASSERT_EQ(Oben(w.Feld(), Zelle_({2, 1})), w.Feld());

    malen.n = 0;
    emit static_cast<TFeld*>(w.Feld())->Maus().Bewegung(Zelle_({2, 1}));
    ASSERT_NE(A().FeldPos, (Zelle{0, 0}));
    EXPECT_GT(malen.n, 0) << "painted inside the pointer handler";
    QApplication::processEvents();

    const Zelle vorher = A().FeldPos;
    malen.n = 0;
    w.Sitzung().Tun(&tavelo::Partie::AuswahlSchieben, Richtung::Runter);
    ASSERT_NE(A().FeldPos, vorher);
    EXPECT_EQ(malen.n, 0) << "a key waits for the event loop";
    QApplication::processEvents();
    EXPECT_GT(malen.n, 0);
    w.FeldRand()->removeEventFilter(&malen);
}

// The frame's moves repaint only the cells it leaves and enters, each with the cells' fill, the
// grid lines through them and their digits: what the screen then shows is what a full repaint
// draws, along a walk that also brings the frame to the board's edges and corners.
TEST_F(Spielen, FrameMovesLeaveOnScreenWhatAFullRepaintShows) {
    AuswahlAuf({1, 2}, true);
    for (Zelle z : {Zelle{3, 2}, Zelle{0, 0}, Zelle{1, 0}, Zelle{0, 1},
                    Zelle{S().Spalten - 1, S().Zeilen - 1}, Zelle{0, S().Zeilen - 1}}) {
        Bewege(w.Feld(), Zelle_(z));
        ASSERT_TRUE(A().Sichtbar);
    }
    EXPECT_EQ(AufDemSchirm(w.FeldRand()), Frisch(w.FeldRand()));
}

// The frame's moves copy the board beneath them from a picture of the last full drawing: a
// change of what the board shows between moves (highlights, a ruled-out pair) must reach the
// screen all the same, whether it was painted before the next move or is painted with it.
TEST_F(Spielen, FrameMovesAfterAChangeOfTheBoardShowWhatAFullRepaintShows) {
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        bool vorherGemalt;
    };
    const std::vector<Fall> faelle{
        {"highlight, painted with the move",
         [&] { w.Sitzung().Tun(&tavelo::Partie::ZahlZeigen, S().Zahlen[2][2]); }, false},
        {"highlight, painted before",
         [&] { w.Sitzung().Tun(&tavelo::Partie::ZahlZeigen, S().Zahlen[3][2]); }, true},
        {"highlights cleared", [&] { w.Sitzung().Tun(&tavelo::Partie::MarkenLoeschen); }, false},
        {"ruled-out pair", [&] { w.Sitzung().Tun(&tavelo::Partie::PaarMarkieren); }, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        AuswahlAuf({1, 2}, true);
        // A walk that builds the picture, over the cells the change touches.
        for (Zelle z : {Zelle{2, 2}, Zelle{3, 3}, Zelle{2, 3}}) Bewege(w.Feld(), Zelle_(z));
        f.aendern();
        if (f.vorherGemalt) QApplication::processEvents();
        for (Zelle z : {Zelle{2, 2}, Zelle{3, 2}, Zelle{2, 1}, Zelle{4, 2}})
            Bewege(w.Feld(), Zelle_(z));
        EXPECT_EQ(AufDemSchirm(w.FeldRand()), Frisch(w.FeldRand()));
    }
}

// A resize that keeps the cell size shows the board's content and the tray as before, only
// elsewhere: its repaint draws them into the window's new backing store and keeps the pictures
// that repaints of the whole window at one size copy. The screen must show what a drawing of
// the board and of the tray gives: at a cell size seen for the second and third time, for a
// smaller board and tray drawn into the room of larger ones, and after a change that comes
// with the next repaint, a resize's or one at the same size that would copy a kept picture.
TEST_F(Spielen, AResizeThatKeepsTheCellSizeShowsWhatTheDrawingOfBoardAndTrayGives) {
    QMenuBar* leiste = w.menuBar();
    // The client area at cell size `zelle`, 2 * `mehr` pixels higher than the least it needs:
    // board and tray move by a pixel with every step.
    auto klient = [&](int zelle, int mehr) {
        const int b = zelle * (S().Spalten + S().VorratSpalten + 5) + 3;
        const int h = zelle * (S().Zeilen + 2) + 3 + 2 * mehr;
        w.resize(b, h + leiste->height());
    };
    // The tray's stones in the client area, with some of the fill around them.
    auto vorrat = [&] {
        QRect r;
        for (const TStein* s : w.Klient()->Vorrat())
            if (s->Sichtbar()) r |= s->geometry();
        return r.adjusted(-3, -3, 3, 3);
    };
    struct Bilder {
        QImage feld, vorrat;
        bool operator==(const Bilder&) const = default;
    };
    auto schirm = [&] {
        return Bilder{AufDemSchirm(w.FeldRand()), AufDemSchirm(w.Klient()).copy(vorrat())};
    };
    // Board and tray drawn anew: a repaint of part of each comes first, after which the next
    // full repaint draws the cells, lines, digits and stones themselves.
    auto gezeichnet = [&] {
        w.Feld()->update(QRect(1, 1, 1, 1));
        w.Klient()->update(QRect(vorrat().center(), QSize(1, 1)));
        QApplication::processEvents();
        return Bilder{Frisch(w.FeldRand()), Frisch(w.Klient()).copy(vorrat())};
    };
    // Digits drawn as runs of glyphs (at 60 and 57) and marker by marker (the fixture's size),
    // each board and tray smaller than the one before.
    const std::vector<int> groessen{60, 57, g};
    for (const int zelle : groessen) {
        SCOPED_TRACE(zelle);
        klient(zelle, 0);
        const Bilder erst = schirm();
        ASSERT_EQ(w.Layout().ZellGroesse, zelle);
        for (const int mehr : {1, 2}) {
            klient(zelle, mehr);
            EXPECT_TRUE(schirm() == erst) << mehr;
            ASSERT_EQ(w.Layout().ZellGroesse, zelle);
        }
        EXPECT_TRUE(erst == gezeichnet());
    }
    // Changes of what board and tray show, each coming with a resize's repaint.
    struct Fall {
        const char* was;
        std::function<void()> aendern;
    };
    auto markieren = [&] {
        AuswahlAuf({2, 1}, true);
        w.Sitzung().Tun(&tavelo::Partie::PaarMarkieren);
    };
    const std::vector<Fall> faelle{
        {"highlight", [&] { w.Sitzung().Tun(&tavelo::Partie::ZahlZeigen, S().Zahlen[1][1]); }},
        {"ruled-out pair", markieren},
        {"ruled-out pair taken back", markieren},
        {"a stone laid from the tray", [&] { LegeAufLoesung(1, 4); }},
        {"the stone back in the tray", [&] { w.Menu().MenuZugRueckgaengig->trigger(); }},
        {"another task", [&] { w.Menu().MenuSpielNeu->trigger(); }},
    };
    // The whole window repainted at its size, as after a dialog over it closed.
    auto ganzNeu = [&] {
        for (QWidget* k : w.findChildren<QWidget*>())
            if (k->testAttribute(Qt::WA_OpaquePaintEvent)) k->update();
        w.repaint();
    };
    int mehr = 0;
    for (const int zelle : {groessen[1], groessen[2]}) {
        g = zelle;
        for (const bool mitGroesse : {true, false})
            for (const Fall& f : faelle) {
                SCOPED_TRACE(std::string(f.was) + " at " + std::to_string(zelle) +
                             (mitGroesse ? ", resized" : ", same size"));
                klient(zelle, ++mehr % 3);
                const Bilder vorher = gezeichnet();
                // Twice repainted whole at one size: the second makes the pictures; the resize
                // after them draws anew and keeps them for the change to meet.
                for (int i = 0; i < 2; ++i) ganzNeu();
                klient(zelle, ++mehr % 3);
                ASSERT_TRUE(schirm() == vorher);
                f.aendern();
                if (mitGroesse)
                    klient(zelle, ++mehr % 3);
                else
                    ganzNeu();
                const Bilder nachher = schirm();
                ASSERT_EQ(w.Layout().ZellGroesse, zelle);
                EXPECT_FALSE(nachher == vorher);
                // Repainted whole twice more at this size: the second copies a picture, which
                // must show the change.
                for (int i = 0; i < 2; ++i) ganzNeu();
                EXPECT_TRUE(schirm() == nachher);
                EXPECT_TRUE(nachher == gezeichnet());
            }
    }
}

// The frame's picture: a shadow outline around [0, w-2] x [0, h-2] and, where that leaves it,
// a light one around [1, w-1] x [1, h-1]; everything else shows what lies beneath. Sizes of a
// stone's frame either way, and the smallest ones, where the outlines overlap.
TEST(Auswahlbild, AnEtchedOutlineOfShadowAndLight) {
    const QRgb grund = qRgb(128, 128, 0), schatten = qRgb(128, 128, 128),
               licht = qRgb(255, 255, 255);
    auto rand = [](int x, int y, int x1, int y1, int x2, int y2) {
        return x >= x1 && x <= x2 && y >= y1 && y <= y2 &&
               (x == x1 || x == x2 || y == y1 || y == y2);
    };
    for (QSize groesse : {QSize(73, 36), QSize(36, 73), QSize(3, 3), QSize(2, 2), QSize(2, 5)}) {
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(grund);
        {
            QPainter p(&bild);
            TAuswahl::Malen(p, QRect(QPoint(0, 0), groesse));
        }
        const int w = groesse.width(), h = groesse.height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const QRgb soll = rand(x, y, 0, 0, w - 2, h - 2)   ? schatten
                                  : rand(x, y, 1, 1, w - 1, h - 1) ? licht
                                                                   : grund;
                ASSERT_EQ(bild.pixel(x, y), soll) << w << "x" << h << " at " << x << "," << y;
            }
    }
}

}  // namespace

// Undo from the menu with the pointer off the board: the stone goes back and no frame is left
// on its cells. A new window size keeps the highlights lit.
TEST_F(Spielen, UndoWithThePointerAwayLeavesNoFrameAndAResizeKeepsTheHighlights) {
    NeuUndGezeigt();
    const tavelo::SteinDaten& d = S().Stein(2, 5);
    AuswahlAuf(d.LoesungPos, d.LoesungWaagrecht);
    w.Sitzung().Tun(&tavelo::Partie::Legen);
    ASSERT_TRUE(d.AufDemFeld());
    Bewege(w.Klient(), QPoint(2, 2));
    ASSERT_TRUE(w.Auswahl()->isHidden());
    w.Menu().MenuZugRueckgaengig->trigger();
    EXPECT_FALSE(d.AufDemFeld());
    EXPECT_TRUE(w.Auswahl()->isHidden());

    w.Sitzung().Tun(&tavelo::Partie::ZahlZeigen, 3);
    const int gelb = Gelb();
    ASSERT_GT(gelb, 0);
    Klient(600, 380);
    EXPECT_EQ(Gelb(), gelb);
    EXPECT_TRUE(w.Menu().MenuFeld[3]->isChecked());
}
