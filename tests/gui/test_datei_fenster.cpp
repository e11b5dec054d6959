// The program entry with its three windows: the side windows created after the main window,
// "Lösung zeigen" and the help menu showing them, and the program ending with the main window
// while side windows are open.
#include <QApplication>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

#include "Programm.h"
#include "TMarke.h"
#include "TStein.h"

namespace {

QApplication& App() { return *static_cast<QApplication*>(QCoreApplication::instance()); }

class Fenster : public ::testing::Test {
protected:
    void SetUp() override {
        p.Haupt().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&p.Haupt()));
        ASSERT_GT(p.Haupt().Layout().ZellGroesse, 0);
    }
    Programm p{App()};
};

TEST_F(Fenster, SideWindowsExistHiddenAfterTheMainWindow) {
    EXPECT_FALSE(p.Loesung().isVisible());
    EXPECT_TRUE(p.Loesung().isWindow());
    // The help window is built when first asked for, then kept.
    EXPECT_FALSE(p.HilfeGebaut());
    THilfeFenster& hilfe = p.Hilfe();
    EXPECT_TRUE(p.HilfeGebaut());
    EXPECT_EQ(&p.Hilfe(), &hilfe);
    EXPECT_FALSE(hilfe.isVisible());
    EXPECT_TRUE(hilfe.isWindow());
}

TEST_F(Fenster, ShowSolutionShowsTheSolutionWindowBesideTheBoardAndLocksPlay) {
    THauptfenster& w = p.Haupt();
    w.Tafeln().Geloest->show();
    w.Menu().MenuSpielLoesung->trigger();
    TLoesungsFenster& l = p.Loesung();
    ASSERT_TRUE(l.isVisible());
    EXPECT_TRUE(w.Sitzung().Zustand().Fertig);
    EXPECT_TRUE(w.Tafeln().Geloest->isHidden());
    EXPECT_FALSE(w.Tafeln().Fertig->isHidden());

    // The main window's geometry as it stands: the client area has the size of the main board
    // frame, the board lies where it lies there, and the window is centred on the tray strip.
    const int g = w.Layout().ZellGroesse;
    EXPECT_EQ(l.size(), w.FeldRand()->size());
    EXPECT_EQ(l.Feld()->geometry(), QRect(QPoint(g, g), w.Feld()->size()));
    const QPoint sx = w.Klient()->mapToGlobal(QPoint(0, 0));
    const QRect aussen = l.frameGeometry();
    EXPECT_EQ(
        aussen.left(),
        (w.Klient()->width() + w.FeldRand()->x() + w.FeldRand()->width() - aussen.width()) / 2 +
            sx.x());
    EXPECT_EQ(aussen.top(), (w.Klient()->height() - aussen.height()) / 2 + sx.y());

    int steine = 0;
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b) steine += l.LoesungsStein(a, b) ? 1 : 0;
    EXPECT_EQ(steine, 28);
    // The main board's stones stay where they were.
    EXPECT_EQ(w.Stein(0, 0)->parentWidget(), w.Klient());
}

// The play time stands still while the solution is shown and runs on once its window has
// gone: "Holen" unlocks play again after the solution was shown.
TEST_F(Fenster, ThePlayTimeStandsStillWhileTheSolutionWindowIsOpen) {
    THauptfenster& w = p.Haupt();
    ASSERT_TRUE(w.Sitzung().Partie().Zeit().Laeuft());
    w.Menu().MenuSpielLoesung->trigger();
    ASSERT_TRUE(p.Loesung().isVisible());
    EXPECT_FALSE(w.Sitzung().Partie().Zeit().Laeuft());
    p.Loesung().close();
    EXPECT_TRUE(w.Sitzung().Partie().Zeit().Laeuft());
}

// The solution window keeps its designed place beside the board when the main window moves
// and when it changes size (the game stays locked); at a new size it is built anew for the new
// cell size.
TEST_F(Fenster, TheSolutionWindowKeepsItsPlaceWhenTheMainWindowMovesOrChangesSize) {
    THauptfenster& w = p.Haupt();
    TLoesungsFenster& l = p.Loesung();
    const auto AmPlatz = [&] {
        const QPoint sx = w.Klient()->mapToGlobal(QPoint(0, 0));
        const QRect aussen = l.frameGeometry();
        const int g = w.Layout().ZellGroesse;
        EXPECT_TRUE(l.isVisible());
        EXPECT_EQ(l.size(), w.FeldRand()->size());
        EXPECT_EQ(l.Feld()->geometry(), QRect(QPoint(g, g), w.Feld()->size()));
        EXPECT_EQ(
            aussen.left(),
            (w.Klient()->width() + w.FeldRand()->x() + w.FeldRand()->width() - aussen.width()) / 2 +
                sx.x());
        EXPECT_EQ(aussen.top(), (w.Klient()->height() - aussen.height()) / 2 + sx.y());
        const TStein* stein = l.LoesungsStein(0, 0);
        ASSERT_NE(stein, nullptr);
        EXPECT_EQ(stein->Bild().width(), 2 * g + g / 6 + 1 - (stein->Daten().Waagrecht ? 0 : g))
            << "the stones are drawn at the main board's cell size";
    };
    w.Menu().MenuSpielLoesung->trigger();
    ASSERT_TRUE(l.isVisible());
    AmPlatz();
    for (const QPoint schritt : {QPoint(40, 30), QPoint(-25, 12)}) {
        SCOPED_TRACE(schritt.x());
        const QPoint ziel = w.pos() + schritt;
        w.move(ziel);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.pos() == ziel; }));
        AmPlatz();
    }
    const int g = w.Layout().ZellGroesse;
    w.resize(w.width() + 120, w.height() + 90);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Layout().ZellGroesse != g; }));
    EXPECT_TRUE(w.Sitzung().Zustand().Fertig) << "a new size keeps the game locked";
    AmPlatz();
}

// Every window opens wholly on its screen (the offscreen screen is 800 pixels wide, less than
// the main window's designed place needs): the main window moved in at its designed size,
// which fits, the help window at its designed place, which fits. The main window stops at its
// smallest client size.
TEST_F(Fenster, WindowsOpenWhollyOnTheirScreenAtTheirDesignedSize) {
    THauptfenster& w = p.Haupt();
    const QRect frei = w.screen()->availableGeometry();
    ASSERT_LT(frei.right() + 1, 196 + 757) << "a screen on which the designed place does not fit";
    const QRect haupt = w.frameGeometry();
    EXPECT_TRUE(frei.contains(haupt));
    EXPECT_EQ(w.Klient()->size(), QSize(749, 434)) << "the designed client size fits";
    EXPECT_EQ(haupt.right(), frei.right()) << "moved left just as far as needed";

    p.Haupt().Menu().MenuHilfeRegel->trigger();
    THilfeFenster& h = p.Hilfe();
    ASSERT_TRUE(h.isVisible());
    const QRect hilfe = h.frameGeometry();
    EXPECT_TRUE(frei.contains(hilfe));
    EXPECT_EQ(h.size(), QSize(548, 369));
    ASSERT_TRUE(frei.contains(QRect(QPoint(217, 241), hilfe.size())));
    EXPECT_EQ(hilfe.topLeft(), QPoint(217, 241)) << "the designed place, which fits";

    w.resize(200, 150);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Klient()->size(), KleinsterKlient);
    w.Menu().MenuMit[8]->trigger();
    EXPECT_EQ(w.Layout().ZellGroesse, 24) << "a set of 9: cells of 24 pixels";
}

TEST_F(Fenster, HelpItemsOpenTheirPages) {
    const THauptfenster::Menue& m = p.Haupt().Menu();
    const QAction* punkte[] = {m.MenuHilfeRegel,      m.MenuHilfeBedienung, m.MenuHilfeTricks,
                               m.MenuHilfeEinstellen, m.MenuHilfeMenu,      m.MenuHilfeInfo};
    // The first item chosen builds the help window.
    EXPECT_FALSE(p.HilfeGebaut());
    // In reverse as well, so a page is not just the one left selected.
    for (int k : {5, 0, 3, 1, 4, 2}) {
        SCOPED_TRACE(punkte[k]->text().toStdString());
        const_cast<QAction*>(punkte[k])->trigger();
        ASSERT_TRUE(p.HilfeGebaut());
        EXPECT_TRUE(p.Hilfe().isVisible());
        EXPECT_EQ(p.Hilfe().Reiter()->currentIndex(), k);
    }
    // The help window does not touch the game.
    EXPECT_FALSE(p.Haupt().Sitzung().Zustand().Fertig);
}

// Closing the main window ends the event loop although both side windows are open.
TEST_F(Fenster, ClosingTheMainWindowEndsTheProgramWithSideWindowsOpen) {
    bool zuLange = false;
    QTimer::singleShot(0, [&] {
        p.Haupt().Menu().MenuHilfeRegel->trigger();
        p.Haupt().Menu().MenuSpielLoesung->trigger();
        ASSERT_TRUE(p.Hilfe().isVisible());
        ASSERT_TRUE(p.Loesung().isVisible());
        p.Haupt().close();
    });
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        zuLange = true;
        QCoreApplication::exit(1);
    });
    wache.start(10000);
    EXPECT_EQ(App().exec(), 0);
    EXPECT_FALSE(zuLange);
    EXPECT_TRUE(p.Haupt().Sitzung().Partie().Schliesst());
}

// Escape in a side window with the focus closes that window; the main window's own Escape (which
// clears its highlights) does not act there.
TEST_F(Fenster, EscapeClosesTheSideWindowWithTheFocusAndLeavesTheMainWindowAlone) {
    THauptfenster& w = p.Haupt();
    const auto gelb = [&] {
        int n = 0;
        for (int x = 0; x < tavelo::GitterSpalten; ++x)
            for (int y = 0; y < tavelo::GitterZeilen; ++y) n += w.Marke(x, y)->Hervorgehoben();
        return n;
    };
    w.Sitzung().Tun(&tavelo::Partie::ZahlZeigen, 2);
    ASSERT_GT(gelb(), 0);
    const int vorher = gelb();
    struct Fall {
        const char* was;
        std::function<QWidget&()> zeigen;
    };
    for (const Fall& f : {Fall{"help",
                               [&]() -> QWidget& {
                                   w.Menu().MenuHilfeRegel->trigger();
                                   return p.Hilfe();
                               }},
                          Fall{"solution", [&]() -> QWidget& {
                                   w.Menu().MenuSpielLoesung->trigger();
                                   return p.Loesung();
                               }}}) {
        SCOPED_TRACE(f.was);
        QWidget& seite = f.zeigen();
        ASSERT_TRUE(seite.isVisible());
        seite.activateWindow();
        seite.windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &seite; }));
        QWidget* fokus = QApplication::focusWidget();
        QTest::keyClick(fokus && fokus->window() == &seite ? fokus : &seite, Qt::Key_Escape);
        EXPECT_FALSE(seite.isVisible());
        EXPECT_EQ(gelb(), vorher);
    }
}

}  // namespace
