// The solving aids in the window: difficulty menu, the step hint with its panel and count,
// the ruled-out marks, and the submenus' check marks.
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Ausschluss.h"
#include "Drucken.h"
#include "Einstellungen.h"
#include "Einstufung.h"
#include "Hauptfixture.h"
#include "Loeser.h"
#include "Menuestil.h"
#include "Plattform.h"
#include "Spielzug.h"
#include "TAuswahl.h"
#include "THauptfenster.h"
#include "TMarke.h"
#include "TStein.h"

using namespace tavelo;

namespace {

class Hilfen : public HauptFixture {
protected:
    Hilfen() : HauptFixture(424242) {}
    void SetUp() override { Klient(749, 434); }
};

// The difficulty is the player's choice: a size that cannot reach it gets tasks of the highest
// grade it can (which the print heading names), while the check mark stays on the choice, so
// the way back to a larger size brings the chosen grade back.
TEST_F(Hilfen, TheChosenDifficultyStaysThroughASizeThatCannotReachIt) {
    const auto& m = w.Menu();
    // Zufällig at start, every grade reachable with six.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(m.MenuStufe[k]->isChecked(), k == 0) << k;
        EXPECT_TRUE(m.MenuStufe[k]->isEnabled()) << k;
    }
    m.MenuStufe[2]->trigger();
    struct Fall {
        int groesse, aufgabe;
        const char* kopf;
        std::array<bool, 4> an;
    };
    for (const Fall f : {Fall{1, 1, "Schwierigkeit: leicht", {true, true, false, false}},
                         Fall{2, 2, "Schwierigkeit: mittel", {true, true, true, false}},
                         Fall{6, 2, "Schwierigkeit: mittel", {true, true, true, true}}}) {
        SCOPED_TRACE(f.groesse);
        m.MenuMit[f.groesse - 1]->trigger();
        EXPECT_EQ(w.Sitzung().Partie().Stufe(), 2) << "the choice";
        EXPECT_EQ(w.Sitzung().Partie().AufgabenStufe(), f.aufgabe);
        ASSERT_EQ(LoesungenZaehlen(S(), false, 2), 1u);
        EXPECT_EQ(Einstufen(Loeser::AusSpiel(S(), false)), f.aufgabe);
        EXPECT_EQ(DruckKopf(S()).value(2), QString::fromUtf8(f.kopf));
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(m.MenuStufe[k]->isChecked(), k == 2) << k;
            EXPECT_EQ(m.MenuStufe[k]->isEnabled(), f.an[k]) << k;
        }
    }
}

// Choosing a difficulty starts a task of it at once, as "Neues Spiel mit" does; choosing the
// checked item again starts another.
TEST_F(Hilfen, ChoosingADifficultyStartsANewTaskOfIt) {
    const auto& m = w.Menu();
    LegeLoesung({0, 0});
    w.Sitzung().Tun(&tavelo::Partie::ZahlZeigen, 3);
    for (const int stufe : {3, 3, 1, 0}) {
        SCOPED_TRACE(stufe);
        const Zahlengitter vorher = S().Zahlen;
        m.MenuStufe[stufe]->trigger();
        EXPECT_NE(S().Zahlen, vorher) << "new numbers";
        EXPECT_FALSE(S().Stein(0, 0).AufDemFeld());
        EXPECT_EQ(Gelb(), 0);
        EXPECT_EQ(S().MaxAugen, 6);
        if (stufe > 0) {
            ASSERT_EQ(LoesungenZaehlen(S(), false, 2), 1u);
            EXPECT_EQ(Einstufen(Loeser::AusSpiel(S(), false)), stufe);
        }
        EXPECT_TRUE(m.MenuStufe[stufe]->isChecked());
        LegeLoesung({0, 0});
    }
}

// The difficulty chosen is what the next start begins with (its first task of that grade, the
// set size 6 as always); a missing or damaged entry of the settings file begins with
// "Zufällig". The file is the test program's own (see test_haupt_main.cpp).
TEST(Schwierigkeit, TheChoiceIsReadAtTheNextStart) {
    const auto einstellungen = plattform::Einstellungen();
    einstellungen->clear();
    {
        THauptfenster w;
        EXPECT_EQ(w.Sitzung().Partie().Stufe(), 0);
        w.Menu().MenuMit[3]->trigger();
        w.Menu().MenuStufe[3]->trigger();
    }
    {
        THauptfenster w;
        EXPECT_EQ(w.Sitzung().Partie().Stufe(), 3);
        EXPECT_TRUE(w.Menu().MenuStufe[3]->isChecked());
        EXPECT_FALSE(w.Menu().MenuStufe[0]->isChecked());
        EXPECT_EQ(w.Sitzung().Zustand().MaxAugen, 6);
        ASSERT_EQ(LoesungenZaehlen(w.Sitzung().Zustand(), false, 2), 1u);
        EXPECT_EQ(Einstufen(Loeser::AusSpiel(w.Sitzung().Zustand(), false)), 3);
    }
    for (const QVariant& kaputt :
         {QVariant(), QVariant(QStringLiteral("schwer")), QVariant(7), QVariant(-1)}) {
        SCOPED_TRACE(kaputt.toString().toStdString());
        einstellungen->clear();
        if (kaputt.isValid())
            einstellungen->setValue(QStringLiteral("Spiel/Schwierigkeit"), kaputt);
        einstellungen->sync();
        THauptfenster w;
        EXPECT_EQ(w.Sitzung().Partie().Stufe(), 0);
        EXPECT_TRUE(w.Menu().MenuStufe[0]->isChecked());
    }
    einstellungen->clear();
}

TEST_F(Hilfen, AGradedTaskHasExactlyOneSolutionOfThatGrade) {
    const auto& m = w.Menu();
    struct Fall {
        int groesse, stufe;
    };
    for (const Fall f : {Fall{6, 1}, Fall{6, 2}, Fall{6, 3}, Fall{4, 2}, Fall{9, 3}}) {
        SCOPED_TRACE(std::to_string(f.groesse) + " / " + std::to_string(f.stufe));
        m.MenuStufe[f.stufe]->trigger();
        m.MenuMit[f.groesse - 1]->trigger();
        ASSERT_EQ(S().MaxAugen, f.groesse);
        EXPECT_EQ(LoesungenZaehlen(S(), false, 2), 1u);
        EXPECT_EQ(Einstufen(Loeser::AusSpiel(S(), false)), f.stufe);
        // "Neue Aufgabe" as well.
        m.MenuSpielNeu->trigger();
        EXPECT_EQ(LoesungenZaehlen(S(), false, 2), 1u);
        EXPECT_EQ(Einstufen(Loeser::AusSpiel(S(), false)), f.stufe);
    }
}

TEST_F(Hilfen, CtrlTShowsTheHintPanelLightsItsCellsCountsAndGoesOnTheNextAction) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QSize klient = w.Klient()->size();
    const int hoehe = w.height();
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(S().AnzTipp, 1);
    ASSERT_FALSE(w.Tafeln().Tipp->isHidden());
    EXPECT_FALSE(w.Tafeln().TippLabel->text().isEmpty());
    EXPECT_EQ(Gelb(), 2) << "one stone's place is lit";
    // Below the client area, which keeps its size: the window grew by the strip.
    EXPECT_EQ(w.Klient()->size(), klient);
    EXPECT_EQ(w.Tafeln().Tipp->geometry(),
              QRect(0, klient.height(), w.centralWidget()->width(), w.Tafeln().Tipp->height()));
    EXPECT_EQ(w.centralWidget()->height(), klient.height() + w.Tafeln().Tipp->height());
    // A shortcut is an action too.
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(w.Tafeln().Tipp->isHidden());
    EXPECT_EQ(w.height(), hoehe) << "the window shrinks back";
    EXPECT_EQ(w.Klient()->size(), klient);
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    ASSERT_FALSE(w.Tafeln().Tipp->isHidden());
    EXPECT_EQ(S().AnzTipp, 2);
    // The pointer moving over the window, the board and a stone is no action: the sentence
    // stays readable after "Tipp" was chosen with the mouse.
    QTest::mouseMove(w.Klient(), QPoint(3, 3));
    QTest::mouseMove(w.Feld(), QPoint(w.Layout().ZellGroesse / 2, w.Layout().ZellGroesse / 2));
    QTest::mouseMove(w.Stein(0, 0), QPoint(2, 2));
    EXPECT_FALSE(w.Tafeln().Tipp->isHidden());
    // The next action takes the panel away; the highlight stays until cleared as usual.
    QTest::mouseClick(w.Klient(), Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_TRUE(w.Tafeln().Tipp->isHidden());
    EXPECT_EQ(Gelb(), 0);
}

TEST_F(Hilfen, TheResultPanelShowsTheHintLineOnlyWhenHintsWereTaken) {
    for (const bool mitTipp : {false, true}) {
        SCOPED_TRACE(mitTipp);
        w.Menu().MenuSpielWieder->trigger();
        if (mitTipp) w.Sitzung().Tun(&tavelo::Partie::TippGeben);
        std::vector<Paar> alle;
        for (int a = 0; a <= S().MaxAugen; ++a)
            for (int b = a; b <= S().MaxAugen; ++b) alle.push_back({a, b});
        for (std::size_t i = 0; i + 1 < alle.size(); ++i) {
            const SteinDaten& d = S().Stein(alle[i].a, alle[i].b);
            if (!d.AufDemFeld()) LegeLoesung(alle[i]);
        }
        // The hint may have been about the last stone; lay whichever is still in the tray last.
        Paar rest = alle.back();
        for (const Paar p : alle)
            if (!S().Stein(p.a, p.b).AufDemFeld()) rest = p;
        const SteinDaten& d = S().Stein(rest.a, rest.b);
        AuswahlAuf(d.LoesungPos, d.LoesungWaagrecht);
        w.Sitzung().Tun(&tavelo::Partie::Legen);
        ASSERT_TRUE(S().Fertig);
        ASSERT_FALSE(w.Tafeln().Geloest->isHidden());
        EXPECT_EQ(w.Tafeln().AnzTippLabel->isHidden(), !mitTipp);
        // The time line below it in both cases.
        EXPECT_EQ(w.Tafeln().Geloest->height(), mitTipp ? 225 : 201);
        if (mitTipp) {
            EXPECT_EQ(w.Tafeln().AnzTippLabel->text(), QStringLiteral("1 mal Tipp genommen"));
        }
    }
}

TEST_F(Hilfen, CtrlClickOnTheFrameMarksThePairAndLaysNothing) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The frame on the first free horizontal pair.
    AuswahlAuf({0, 0}, true);
    const QImage vorher = w.Feld()->grab().toImage();
    // A point inside the frame, in the paint box that hands the frame its events.
    const QPoint aufAuswahl = w.Auswahl()->pos() - w.Feld()->pos() + QPoint(5, 5);
    QTest::mouseClick(w.Feld(), Qt::LeftButton, Qt::ControlModifier, aufAuswahl);
    EXPECT_TRUE(S().AusschlussWaag[0][0]);
    EXPECT_FALSE(S().Stein(std::min(S().Zahlen[0][0], S().Zahlen[1][0]),
                           std::max(S().Zahlen[0][0], S().Zahlen[1][0]))
                     .AufDemFeld());
    // The bar across the grid line between the two cells.
    const QImage nachher = w.Feld()->grab().toImage();
    const int g = w.Layout().ZellGroesse;
    EXPECT_NE(vorher.pixelColor(g - g / 8, g / 2), nachher.pixelColor(g - g / 8, g / 2));
    // Again: unmarked.
    QTest::mouseClick(w.Feld(), Qt::LeftButton, Qt::ControlModifier, aufAuswahl);
    EXPECT_FALSE(S().AusschlussWaag[0][0]);
    EXPECT_EQ(w.Feld()->grab().toImage(), vorher);
    // A task start clears the marks.
    QTest::mouseClick(w.Feld(), Qt::LeftButton, Qt::ControlModifier, aufAuswahl);
    w.Menu().MenuSpielWieder->trigger();
    EXPECT_FALSE(S().AusschlussWaag[0][0]);
}

TEST(Menuestil, ChosenItemGetsACheckMarkTheOthersNothing) {
    struct Fall {
        QStyleOptionMenuItem::CheckType vorher;
        bool checked;
        QStyleOptionMenuItem::CheckType nachher;
    };
    for (const Fall f :
         {Fall{QStyleOptionMenuItem::Exclusive, true, QStyleOptionMenuItem::NonExclusive},
          Fall{QStyleOptionMenuItem::Exclusive, false, QStyleOptionMenuItem::NotCheckable},
          Fall{QStyleOptionMenuItem::NonExclusive, true, QStyleOptionMenuItem::NonExclusive},
          Fall{QStyleOptionMenuItem::NonExclusive, false, QStyleOptionMenuItem::NotCheckable},
          Fall{QStyleOptionMenuItem::NotCheckable, false, QStyleOptionMenuItem::NotCheckable}}) {
        QStyleOptionMenuItem o;
        o.checkType = f.vorher;
        o.checked = f.checked;
        plattform::HakenMenues::Haken(o);
        EXPECT_EQ(o.checkType, f.nachher);
    }
    // The submenus are drawn with it.
    THauptfenster w;
    for (QMenu* m : {w.Menu().MenuSpielMit, w.Menu().MenuSpielStufe, w.Menu().MenuSpielFeld})
        EXPECT_NE(dynamic_cast<plattform::HakenMenues*>(m->style()), nullptr);
}

}  // namespace
