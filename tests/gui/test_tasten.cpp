// Keyboard play and undo/redo through the window: the keys reach the same decisions as the
// pointer, and what comes back is drawn the same way.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

#include "Hauptfixture.h"
#include "Spielzug.h"
#include "TAuswahl.h"
#include "THauptfenster.h"
#include "TMarke.h"
#include "TStein.h"

using namespace tavelo;

namespace {

class Tasten : public HauptFixture {
protected:
    Tasten() : HauptFixture(31337) {}
    void SetUp() override {
        NeuUndGezeigt();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    void Taste(Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(&w, k, m); }
    int Belegt() {
        int n = 0;
        for (int x = 0; x < S().Spalten; ++x)
            for (int y = 0; y < S().Zeilen; ++y) n += S().Belegung[x][y] ? 1 : 0;
        return n;
    }
    // The stone the frame shows now.
    SteinDaten& Umrahmt() {
        const Zelle p = A().FeldPos, q = ZweiteZelle(p, A().Waagrecht);
        const int u = S().Zahlen[p.x][p.y], v = S().Zahlen[q.x][q.y];
        return S().Stein(std::min(u, v), std::max(u, v));
    }
};

TEST_F(Tasten, ArrowsShowAndMoveTheFrameSpaceTurnsIt) {
    ASSERT_FALSE(A().Sichtbar);
    Taste(Qt::Key_Right);
    // A hidden frame without anchor appears on the first free cell, drawn where the model says.
    ASSERT_TRUE(A().Sichtbar);
    EXPECT_EQ(A().FeldPos, (Zelle{0, 0}));
    EXPECT_FALSE(w.Auswahl()->isHidden());
    EXPECT_EQ(w.Auswahl()->geometry(), w.AuswahlGrenzen(A().FeldPos, A().Waagrecht));
    const Zelle vorher = A().FeldPos;
    Taste(Qt::Key_Down);
    EXPECT_EQ(A().FeldPos.y, vorher.y + 1);
    EXPECT_EQ(w.Auswahl()->geometry(), w.AuswahlGrenzen(A().FeldPos, A().Waagrecht));
    const bool waagrecht = A().Waagrecht;
    Taste(Qt::Key_Space);
    EXPECT_NE(A().Waagrecht, waagrecht);
    EXPECT_EQ(w.Auswahl()->geometry(), w.AuswahlGrenzen(A().FeldPos, A().Waagrecht));
}

TEST_F(Tasten, ReturnLaysBackspaceTakesBackUndoAndRedoWithTheirCounts) {
    Taste(Qt::Key_Right);
    ASSERT_TRUE(A().Sichtbar);
    SteinDaten& stein = Umrahmt();
    TStein* widget = w.Stein(stein.Augen1, stein.Augen2);
    Taste(Qt::Key_Return);
    EXPECT_TRUE(stein.AufDemFeld());
    EXPECT_EQ(widget->parentWidget(), w.FeldRand());
    EXPECT_EQ(Belegt(), 2);
    EXPECT_EQ(S().AnzRueck, 0);

    // Backspace: the stone on the frame's cells goes back, counted as a right click.
    Taste(Qt::Key_Backspace);
    EXPECT_FALSE(stein.AufDemFeld());
    EXPECT_EQ(widget->parentWidget(), w.Klient());
    EXPECT_EQ(S().AnzRueck, 1);

    // Undo the return: laid again, counted nothing; undo the lay: taken back, counted one.
    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(stein.AufDemFeld());
    EXPECT_EQ(widget->parentWidget(), w.FeldRand());
    EXPECT_EQ(S().AnzRueck, 1);
    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(stein.AufDemFeld());
    EXPECT_EQ(S().AnzRueck, 2);
    // Redo by either shortcut.
    Taste(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(stein.AufDemFeld());
    EXPECT_EQ(S().AnzRueck, 2);
    Taste(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(stein.AufDemFeld());
    EXPECT_EQ(S().AnzRueck, 3);

    // A task start clears the history: nothing to undo.
    Taste(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(stein.AufDemFeld());
    w.Menu().MenuSpielWieder->trigger();
    EXPECT_FALSE(w.Sitzung().Partie().ZugVerlauf().KannRueckgaengig(S()));
    Taste(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Belegt(), 0);
}

TEST_F(Tasten, QuestionMarkShowsWhereTheFramedStoneFitsAndMMarksThePair) {
    Taste(Qt::Key_Right);
    ASSERT_TRUE(A().Sichtbar);
    Taste(Qt::Key_Question);
    EXPECT_EQ(S().AnzSteine, 1);
    int gelb = 0;
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y) gelb += w.Marke(x, y)->Hervorgehoben() ? 1 : 0;
    EXPECT_GE(gelb, 2) << "at least the framed pair itself";
    EXPECT_TRUE(w.Marke(A().FeldPos.x, A().FeldPos.y)->Hervorgehoben());
    Taste(Qt::Key_M);
    EXPECT_TRUE(A().Waagrecht ? S().AusschlussWaag[A().FeldPos.x][A().FeldPos.y]
                              : S().AusschlussSenk[A().FeldPos.x][A().FeldPos.y]);
    EXPECT_EQ(Belegt(), 0) << "marking lays nothing";
}

TEST_F(Tasten, AfterTheSolutionIsShownKeysAndUndoDoNothing) {
    Taste(Qt::Key_Right);
    Taste(Qt::Key_Return);
    ASSERT_EQ(Belegt(), 2);
    w.Sitzung().Tun(&tavelo::Partie::LoesungZeigen);
    ASSERT_TRUE(S().Fertig);
    for (const auto& [taste, mod] :
         {std::pair{Qt::Key_Backspace, Qt::KeyboardModifiers{}},
          std::pair{Qt::Key_Z, Qt::KeyboardModifiers{Qt::ControlModifier}},
          std::pair{Qt::Key_Right, Qt::KeyboardModifiers{}},
          std::pair{Qt::Key_Return, Qt::KeyboardModifiers{}}}) {
        SCOPED_TRACE(taste);
        Taste(taste, mod);
        EXPECT_EQ(Belegt(), 2);
        EXPECT_EQ(S().AnzRueck, 0);
    }
}

}  // namespace
