// The solution window: its geometry next to the main window, its own stones on their
// solution places, their lifetime over show and close, closing on deactivation, and what it
// does with a damaged solution.
#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "Generator.h"
#include "Spiel.h"
#include "TLoesungsFenster.h"
#include "TStein.h"
#include "Zufall.h"

namespace {

using tavelo::Zelle;

// A generated task of set size n at cell size g, and the main window's geometry as its
// layout would give it (board frame one cell from the left, paint box at (g, g) inside).
struct Aufgabe {
    tavelo::Spiel spiel;
    Hauptgeometrie haupt;

    Aufgabe(int n, int g, std::uint64_t saat = 7) {
        spiel.MaxAugen = n;
        tavelo::SpielVorbereiten(spiel);
        tavelo::Zufall zufall(saat);
        tavelo::AufgabeErzeugen(spiel, [&](int k) { return zufall.Ueber(k); });
        haupt.ZellGroesse = g;
        const int w = spiel.Spalten * g + 1;
        const int h = spiel.Zeilen * g + 1;
        haupt.Client = QSize(749, 434);
        haupt.ClientAufSchirm = QPoint(120, 80);
        haupt.FeldRandLinks = g;
        haupt.FeldRandBreite = w + 2 * g;
        haupt.Feld = QSize(w, h);
        haupt.FeldLinksOben = QPoint(g, g);
    }
};

int SteineAufDemRand(const TLoesungsFenster& f) {
    return static_cast<int>(f.FeldRand()->findChildren<TStein*>(Qt::FindDirectChildrenOnly).size());
}

bool WirdAktiv(QWidget& w) {
    w.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; });
}

TEST(LoesungsFenster, GeometryAtSize6AndCell30) {
    Aufgabe t(6, 30);
    ASSERT_EQ(t.haupt.Feld, QSize(211, 241));
    TLoesungsFenster fenster;
    fenster.Zeigen(t.spiel, t.haupt);
    ASSERT_TRUE(fenster.isVisible());

    EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8("Tavelo-Lösung"));
    EXPECT_EQ(fenster.size(), QSize(271, 301));
    EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
    EXPECT_EQ(fenster.FeldRand()->geometry(), QRect(0, 0, 271, 301));
    EXPECT_EQ(fenster.Feld()->geometry(), QRect(30, 30, 211, 241));
    EXPECT_EQ(SteineAufDemRand(fenster), 28);

    // Centred with its outer size on the strip right of the main board frame, and vertically
    // on the main client area.
    const QRect aussen = fenster.frameGeometry();
    EXPECT_EQ(aussen.left(), (749 + 30 + 271 - aussen.width()) / 2 + 120);
    EXPECT_EQ(aussen.top(), (434 - aussen.height()) / 2 + 80);

    const Qt::WindowFlags f = fenster.windowFlags();
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(f & Qt::CustomizeWindowHint);
    EXPECT_FALSE(
        f & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint));
}

TEST(LoesungsFenster, StonesLieOnTheirSolutionPlacesWithTheNumbersBeneath) {
    Aufgabe t(6, 30);
    const int g = 30;
    TLoesungsFenster fenster;
    fenster.Zeigen(t.spiel, t.haupt);
    const tavelo::Belegungsgitter& gitter = fenster.LoesungsBelegung();

    int mitUngleichenZahlen = 0;
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b) {
            SCOPED_TRACE(std::to_string(a) + "," + std::to_string(b));
            const tavelo::SteinDaten& haupt = t.spiel.Stein(a, b);
            TStein* stein = fenster.LoesungsStein(a, b);
            ASSERT_NE(stein, nullptr);
            EXPECT_EQ(stein->parentWidget(), fenster.FeldRand());
            EXPECT_TRUE(stein->isVisible());
            EXPECT_NE(&stein->Daten(), &haupt);
            EXPECT_EQ(stein->Daten().FeldPos, haupt.LoesungPos);
            EXPECT_EQ(stein->Daten().Waagrecht, haupt.LoesungWaagrecht);

            const Zelle anker = haupt.LoesungPos;
            const Zelle zweite = tavelo::ZweiteZelle(anker, haupt.LoesungWaagrecht);
            EXPECT_EQ(gitter[anker.x][anker.y], &stein->Daten());
            EXPECT_EQ(gitter[zweite.x][zweite.y], &stein->Daten());

            const int links = anker.x * g + g;
            const int oben = anker.y * g + g - g / 6 - 1;
            const QSize groesse = haupt.LoesungWaagrecht ? QSize(66, 36) : QSize(36, 66);
            EXPECT_EQ(stein->geometry(), QRect(QPoint(links, oben), groesse));

            // The picture is that of a stone drawn with the board's numbers under its anchor
            // and second cell, in this order.
            const int p1 = t.spiel.Zahlen[anker.x][anker.y];
            const int p2 = t.spiel.Zahlen[zweite.x][zweite.y];
            tavelo::SteinDaten vorlageDaten;
            TStein vorlage(vorlageDaten, nullptr, false);
            vorlage.Zeichnen(g, links, oben, p1, p2, haupt.LoesungWaagrecht);
            EXPECT_EQ(stein->Bild(), vorlage.Bild());
            if (p1 != p2) {
                ++mitUngleichenZahlen;
                vorlage.Zeichnen(g, links, oben, p2, p1, haupt.LoesungWaagrecht);
                EXPECT_NE(stein->Bild(), vorlage.Bild());
            }
        }
    EXPECT_GT(mitUngleichenZahlen, 0);

    // The main board stays as it was: its stones in the tray, its grid empty.
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b) EXPECT_EQ(t.spiel.Stein(a, b).FeldPos, tavelo::KeineZelle);
    for (const auto& spalte : t.spiel.Belegung)
        for (const tavelo::SteinDaten* s : spalte) EXPECT_EQ(s, nullptr);
}

// A stone further left or lower on the board overlaps its neighbours' pictures and must lie
// above them: the stacking walk's levels give the order of the stones among their siblings.
TEST(LoesungsFenster, StonesAreStackedByTheirLevel) {
    Aufgabe t(6, 30, 11);
    TLoesungsFenster fenster;
    fenster.Zeigen(t.spiel, t.haupt);
    const QObjectList kinder = fenster.FeldRand()->children();
    int verglichen = 0;
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            for (int c = 0; c <= 6; ++c)
                for (int d = c; d <= 6; ++d) {
                    TStein* s = fenster.LoesungsStein(a, b);
                    TStein* u = fenster.LoesungsStein(c, d);
                    ASSERT_GT(s->Daten().Ebene, 0);
                    if (s->Daten().Ebene < u->Daten().Ebene) {
                        EXPECT_LT(kinder.indexOf(s), kinder.indexOf(u));
                        ++verglichen;
                    }
                }
    EXPECT_GT(verglichen, 0);
}

TEST(LoesungsFenster, EveryShowingBuildsFreshStonesAndClosingFreesThem) {
    struct Fall {
        int n;
        int g;
        int steine;
    };
    Aufgabe erste(6, 30);
    TLoesungsFenster fenster;
    fenster.Zeigen(erste.spiel, erste.haupt);
    ASSERT_EQ(SteineAufDemRand(fenster), 28);

    QPointer<TStein> alt = fenster.LoesungsStein(2, 5);
    for (Fall f : {Fall{6, 30, 28}, Fall{9, 20, 55}, Fall{1, 50, 3}}) {
        SCOPED_TRACE(f.n);
        fenster.close();
        EXPECT_FALSE(fenster.isVisible());
        EXPECT_TRUE(alt.isNull());
        EXPECT_EQ(SteineAufDemRand(fenster), 0);
        EXPECT_EQ(fenster.LoesungsStein(0, 0), nullptr);

        Aufgabe t(f.n, f.g, 100 + f.n);
        fenster.Zeigen(t.spiel, t.haupt);
        EXPECT_EQ(SteineAufDemRand(fenster), f.steine);
        EXPECT_EQ(fenster.size(), t.haupt.Feld + QSize(2 * f.g, 2 * f.g));
        // Every cell of the board is covered by a stone of this show.
        for (int x = 0; x < t.spiel.Spalten; ++x)
            for (int y = 0; y < t.spiel.Zeilen; ++y) {
                const tavelo::SteinDaten* s = fenster.LoesungsBelegung()[x][y];
                ASSERT_NE(s, nullptr);
                EXPECT_EQ(&fenster.LoesungsStein(s->Augen1, s->Augen2)->Daten(), s);
            }
        alt = fenster.LoesungsStein(0, f.n);
    }
}

TEST(LoesungsFenster, EscClosesItAndFreesItsStones) {
    Aufgabe t(6, 30);
    TLoesungsFenster fenster;
    fenster.Zeigen(t.spiel, t.haupt);
    QTest::keyClick(&fenster, Qt::Key_Space);
    EXPECT_TRUE(fenster.isVisible());
    QPointer<TStein> stein = fenster.LoesungsStein(0, 0);
    QTest::keyClick(&fenster, Qt::Key_Escape);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_TRUE(stein.isNull());
}

TEST(LoesungsFenster, ShowingWhileTheWindowIsOpenRebuildsWithoutLeftovers) {
    Aufgabe t(6, 30);
    TLoesungsFenster fenster;
    fenster.Zeigen(t.spiel, t.haupt);
    QPointer<TStein> alt = fenster.LoesungsStein(0, 0);
    fenster.Zeigen(t.spiel, t.haupt);
    EXPECT_TRUE(alt.isNull());
    EXPECT_EQ(SteineAufDemRand(fenster), 28);
}

TEST(LoesungsFenster, ActivatingAnotherWindowClosesIt) {
    QWidget haupt;
    haupt.resize(300, 200);
    haupt.show();
    ASSERT_TRUE(WirdAktiv(haupt));

    Aufgabe t(6, 30);
    TLoesungsFenster fenster;
    fenster.Zeigen(t.spiel, t.haupt);
    // Showing it while the main window is active does not close it; it takes the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.isActiveWindow(); }));
    EXPECT_TRUE(fenster.isVisible());
    QPointer<TStein> stein = fenster.LoesungsStein(3, 4);

    ASSERT_TRUE(WirdAktiv(haupt));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster.isVisible(); }));
    EXPECT_TRUE(stein.isNull());
    EXPECT_EQ(SteineAufDemRand(fenster), 0);

    // It can be shown again afterwards.
    fenster.Zeigen(t.spiel, t.haupt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.isActiveWindow(); }));
    EXPECT_EQ(SteineAufDemRand(fenster), 28);
}

// Losing the focus to another program is no reason to close; coming back through the main
// window is.
TEST(LoesungsFenster, StaysOpenWhenAnotherProgramBecomesActive) {
    QWidget haupt;
    haupt.resize(300, 200);
    haupt.show();
    ASSERT_TRUE(WirdAktiv(haupt));
    Aufgabe t(6, 30);
    TLoesungsFenster fenster;
    fenster.Zeigen(t.spiel, t.haupt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster.isActiveWindow(); }));

    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QApplication::setActiveWindow(nullptr);
    QT_WARNING_POP
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(SteineAufDemRand(fenster), 28);

    ASSERT_TRUE(WirdAktiv(haupt));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster.isVisible(); }));
}

TEST(LoesungsFenster, AClickOnASolutionStoneDoesNothing) {
    Aufgabe t(6, 30);
    TLoesungsFenster fenster;
    fenster.Zeigen(t.spiel, t.haupt);
    TStein* stein = fenster.LoesungsStein(2, 5);
    ASSERT_NE(stein, nullptr);
    const QRect vorher = stein->geometry();
    const tavelo::Belegungsgitter gitterVorher = fenster.LoesungsBelegung();
    QSignalSpy klick(&stein->Maus(), &tavelo::plattform::Zeiger::Klick);
    QSignalSpy druck(&stein->Maus(), &tavelo::plattform::Zeiger::Druck);

    const QPoint mitte = stein->rect().center();
    QTest::mouseClick(stein, Qt::LeftButton, {}, mitte);
    QTest::mouseClick(stein, Qt::RightButton, {}, mitte);
    QTest::mouseDClick(stein, Qt::LeftButton, {}, mitte);

    EXPECT_EQ(klick.count(), 0);
    EXPECT_EQ(druck.count(), 0);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(stein->geometry(), vorher);
    EXPECT_EQ(fenster.LoesungsBelegung(), gitterVorher);
}

TEST(LoesungsFenster, BoardAndFrameArePainted) {
    Aufgabe t(6, 30);
    TLoesungsFenster fenster;
    fenster.Zeigen(t.spiel, t.haupt);
    const QImage bild = fenster.FeldRand()->grab().toImage();
    ASSERT_EQ(bild.size(), QSize(271, 301));
    const QColor grau(128, 128, 128), weiss(255, 255, 255), maroon(128, 0, 0), oliv(128, 128, 0);
    // Lowered bevel: dark top and left, light bottom and right, then maroon.
    EXPECT_EQ(bild.pixelColor(0, 100), grau);
    EXPECT_EQ(bild.pixelColor(3, 100), grau);
    EXPECT_EQ(bild.pixelColor(100, 3), grau);
    EXPECT_EQ(bild.pixelColor(270, 100), weiss);
    EXPECT_EQ(bild.pixelColor(100, 297), weiss);
    EXPECT_EQ(bild.pixelColor(4, 100), maroon);
    EXPECT_EQ(bild.pixelColor(266, 100), maroon);
    // The two leftmost picture columns of a stone are see-through: the unpainted left
    // column of the board stays maroon, the next one is olive.
    EXPECT_EQ(bild.pixelColor(30, 45), maroon);
    EXPECT_EQ(bild.pixelColor(31, 45), oliv);
}

struct Schaden {
    const char* name;
    Zelle platz;
    bool waagrecht;
};

void PrintTo(const Schaden& s, std::ostream* aus) { *aus << s.name; }

class LoesungsFensterSchaden : public ::testing::TestWithParam<Schaden> {};

// A stone whose solution place is not on the board with both cells is left out; the others
// are shown, and nothing outside the grids is touched.
TEST_P(LoesungsFensterSchaden, StoneWithoutAValidPlaceIsMissing) {
    Aufgabe t(6, 30);
    TLoesungsFenster fenster;
    // A sound show first, so that stale entries of the grid would show up.
    fenster.Zeigen(t.spiel, t.haupt);
    fenster.close();
    t.spiel.Stein(2, 5).LoesungPos = GetParam().platz;
    t.spiel.Stein(2, 5).LoesungWaagrecht = GetParam().waagrecht;
    fenster.Zeigen(t.spiel, t.haupt);
    EXPECT_EQ(fenster.LoesungsStein(2, 5), nullptr);
    EXPECT_EQ(SteineAufDemRand(fenster), 27);
    for (const auto& spalte : fenster.LoesungsBelegung())
        for (const tavelo::SteinDaten* s : spalte)
            if (s) {
                EXPECT_FALSE(s->Augen1 == 2 && s->Augen2 == 5);
            }
    fenster.close();
    EXPECT_EQ(SteineAufDemRand(fenster), 0);
}

INSTANTIATE_TEST_SUITE_P(Plaetze, LoesungsFensterSchaden,
                         ::testing::Values(Schaden{"AusserhalbDesBretts", {-1, -1}, false},
                                           Schaden{"ZweiteZelleRechtsDraussen", {6, 0}, true},
                                           Schaden{"ZweiteZelleUntenDraussen", {0, 7}, false},
                                           Schaden{"HinterDemGitter", {40, 3}, true},
                                           Schaden{"NegativeZeile", {2, -1}, false}),
                         [](const ::testing::TestParamInfo<Schaden>& info) {
                             return info.param.name;
                         });

}  // namespace
