// The step hint on the board: its place and its reason filled, a chain's parts told apart, the
// coordinates in the board's frame, the frame put on a place that goes, all through a new size.
#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Aufgabencode.h"
#include "Ausschluss.h"
#include "Eindeutig.h"
#include "Einstellungen.h"
#include "Hauptfixture.h"
#include "Tipp.h"
#include "TRand.h"
#include "TStein.h"

using namespace tavelo;

namespace {

constexpr QRgb Navy = qRgb(0, 0, 128), Lila = qRgb(128, 0, 128), Tuerkis = qRgb(0, 128, 128),
               Rot = qRgb(255, 0, 0), Weiss = qRgb(255, 255, 255);

QImage AufDemSchirm(QWidget* teil) {
    QApplication::processEvents();
    QWidget* fenster = teil->window();
    const QPoint p = teil->mapTo(fenster, QPoint(0, 0));
    return fenster->screen()
        ->grabWindow(fenster->winId(), p.x(), p.y(), teil->width(), teil->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int Pixel(const QImage& bild, QRgb farbe, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += bild.pixel(x, y) == farbe;
    return n;
}

}  // namespace

class Tippbild : public HauptFixture {
protected:
    Tippbild() : HauptFixture(5) {}
    void SetUp() override {
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    }

    // A graded task of size n from its seed, loaded as the player would paste its code.
    void Laden(int n, int stufe, std::uint64_t saat) {
        Spiel s;
        s.MaxAugen = n;
        SpielVorbereiten(s);
        ASSERT_EQ(AufgabeMitStufeErzeugen(s, saat, stufe), stufe);
        const Codebefund b = AufgabeAusCode(AufgabeAlsCode(s));
        ASSERT_TRUE(b.aufgabe) << b.fehler;
        w.Sitzung().Tun(&Partie::Laden, *b.aufgabe);
        g = w.Layout().ZellGroesse;
    }

    // Follows the hints with the frame, the clicks' commands and the mark key, until the hint
    // for the position is one `gesucht` wants; that one is not taken.
    Tipp FolgenBis(const std::function<bool(const Tipp&)>& gesucht) {
        for (int i = 0; i < 200; ++i) {
            const Tipp t = TippBerechnen(S());
            if (gesucht(t) || t.Art != TippArt::Regel) return t;
            AuswahlAuf(t.Platz.Anker, t.Platz.Waagrecht);
            w.Sitzung().Tun(t.Schritt == TippSchritt::Streichen ? &Partie::PaarMarkieren
                                                                : &Partie::Legen);
        }
        return {};
    }

    // The inside of cell z in the board frame's pixels, clear of the grid lines.
    QRect Innen(Zelle z) const { return QRect((z.x + 1) * g + 1, (z.y + 1) * g + 1, g - 1, g - 1); }

    int g = 0;
};

// A chain's hint: its place navy, the reason's cells purple, the tried place teal inside a
// white outline, each forced stone purple across the grid line between its cells, the cell
// left without a stone red (or the stone left without a place marked), every other free cell
// without any of these; the board's frame carries the coordinates. A new size down to the
// smallest client area draws it all again; Escape takes it all away.
TEST_F(Tippbild, AChainsPartsAreFilledOutlinedAndJoinedAndStayThroughANewSize) {
    Laden(8, 4, 29);
    const Tipp t = FolgenBis([](const Tipp& x) { return !x.Versuch.empty(); });
    ASSERT_FALSE(t.Versuch.empty()) << "a chain on the way";
    w.Sitzung().Tun(&Partie::TippGeben);
    w.Sitzung().Tun(&Partie::UeberStein);  // the frame away, the hint stays
    ASSERT_FALSE(w.Tafeln().Tipp->isHidden());

    const auto pruefen = [&](bool an) {
        const QImage bild = AufDemSchirm(w.FeldRand());
        const int viel = (g - 1) * (g - 1) / 3;
        for (int x = 0; x < S().Spalten; ++x)
            for (int y = 0; y < S().Zeilen; ++y) {
                if (S().Belegung[x][y]) continue;
                const Zelle z{x, y};
                SCOPED_TRACE(ZellName(z));
                const QRect r = Innen(z);
                // A place that goes may be the tried place itself: then it is drawn as that.
                const bool versuch = an && std::ranges::count(t.Versuch, z) > 0;
                const bool platz = an && t.Marken[x][y] && !versuch;
                const bool ohne = an && z == t.OhneStein;
                const bool grund = an && t.GrundMarken[x][y] && !versuch && !ohne;
                EXPECT_EQ(Pixel(bild, Navy, r) > viel, platz);
                EXPECT_EQ(Pixel(bild, Lila, r) > viel, grund);
                EXPECT_EQ(Pixel(bild, Tuerkis, r) > viel / 2, versuch);
                // White shows elsewhere only where a laid stone's picture reaches over.
                if (versuch) {
                    EXPECT_GT(Pixel(bild, Weiss, r), 0) << "the outline";
                }
                EXPECT_EQ(Pixel(bild, Rot, r) > viel, ohne);
            }
        // Forced stones read as stones: the line between their cells in their fill.
        for (std::size_t i = 0; an && i + 1 < t.Gezwungen.size(); i += 2) {
            const Zelle p = t.Gezwungen[i], q = t.Gezwungen[i + 1];
            const QPoint linie = p.y == q.y ? QPoint((q.x + 1) * g, (p.y + 1) * g + g / 4)
                                            : QPoint((p.x + 1) * g + g / 4, (q.y + 1) * g);
            EXPECT_EQ(bild.pixel(linie), Lila) << ZellName(p) << ZellName(q);
        }
        if (t.OhnePlatz != KeinPaar) {
            EXPECT_EQ(w.Stein(t.OhnePlatz.a, t.OhnePlatz.b)->Markiert(), an);
        }
        // The coordinates: white in the top border over column A and beside row 1, clear of
        // the frame's bevel.
        EXPECT_EQ(w.FeldRand()->KoordinatenAn(), an);
        EXPECT_EQ(Pixel(bild, Weiss, w.FeldRand()->SpaltenKasten(0).adjusted(0, 5, 0, 0)) > 0, an);
        EXPECT_EQ(Pixel(bild, Weiss, w.FeldRand()->ZeilenKasten(0).adjusted(5, 0, 0, 0)) > 0, an);
    };
    ASSERT_TRUE(NenntZellen(t.Satz)) << t.Satz;
    {
        SCOPED_TRACE("start size");
        pruefen(true);
    }
    // The window made smaller as the player would, the hint's strip below the client area:
    // narrower first, which wraps the sentence anew, then lower.
    const QSize klein(26 * 24, 13 * 24);
    w.resize(klein.width(), w.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Klient()->width() == klein.width(); }));
    w.resize(klein.width(), w.height() - w.Klient()->height() + klein.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Klient()->size() == klein; }));
    g = w.Layout().ZellGroesse;
    ASSERT_EQ(g, 26);
    {
        SCOPED_TRACE("smallest client area");
        pruefen(true);
        EXPECT_FALSE(w.Tafeln().Tipp->isHidden()) << "the sentence stays beside its picture";
    }
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    {
        SCOPED_TRACE("Escape");
        pruefen(false);
        EXPECT_EQ(w.Klient()->size(), klein) << "the window shrank back by the strip alone";
    }
}

// "Koordinaten zeigen" in the menu "Zug": off at first, then the frame labelled with no hint
// shown, kept in the settings for the next start, and off again with a second choice.
TEST_F(Tippbild, CoordinatesOnRequestAreKeptForTheNextStart) {
    QAction* punkt = w.Menu().MenuZugKoordinaten;
    EXPECT_FALSE(punkt->isChecked());
    EXPECT_FALSE(w.FeldRand()->KoordinatenAn());
    punkt->trigger();
    EXPECT_TRUE(punkt->isChecked());
    EXPECT_TRUE(w.FeldRand()->KoordinatenAn());
    const int g = w.Layout().ZellGroesse;
    const QImage bild = AufDemSchirm(w.FeldRand());
    for (int k = 0; k < S().Spalten; ++k)
        EXPECT_GT(Pixel(bild, Weiss, w.FeldRand()->SpaltenKasten(k).adjusted(0, 5, 0, 0)), 0) << k;
    for (int k = 0; k < S().Zeilen; ++k)
        EXPECT_GT(Pixel(bild, Weiss, w.FeldRand()->ZeilenKasten(k).adjusted(5, 0, 0, 0)), 0) << k;
    EXPECT_EQ(w.FeldRand()->SpaltenKasten(0), QRect(g, 0, g, g));
    EXPECT_TRUE(plattform::Einstellungen()->value("Spiel/Koordinaten").toBool());
    // A hint and its end leave them on.
    w.Sitzung().Tun(&Partie::TippGeben);
    w.Sitzung().Tun(&Partie::MarkenLoeschen);
    EXPECT_TRUE(w.FeldRand()->KoordinatenAn());
    {
        THauptfenster neu;
        EXPECT_TRUE(neu.Menu().MenuZugKoordinaten->isChecked());
        EXPECT_TRUE(neu.FeldRand()->KoordinatenAn());
    }
    punkt->trigger();
    EXPECT_FALSE(punkt->isChecked());
    EXPECT_FALSE(w.FeldRand()->KoordinatenAn());
    EXPECT_FALSE(plattform::Einstellungen()->value("Spiel/Koordinaten").toBool());
}

// A place that goes: lit, counted as a hint, and the frame put on it, so that the mark key
// marks it; the next hint builds on the mark.
TEST_F(Tippbild, APlaceThatGoesGetsTheFrameAndTheMarkKeyMarksIt) {
    Laden(6, 3, 1);
    const Tipp t = FolgenBis([](const Tipp& x) { return x.Schritt == TippSchritt::Streichen; });
    ASSERT_EQ(t.Schritt, TippSchritt::Streichen) << "a place that goes on the way";
    const int vorher = S().AnzTipp;
    w.Sitzung().Tun(&Partie::TippGeben);
    EXPECT_EQ(S().AnzTipp, vorher + 1);
    EXPECT_TRUE(A().Sichtbar);
    EXPECT_EQ(A().FeldPos, t.Platz.Anker);
    EXPECT_EQ(A().Waagrecht, t.Platz.Waagrecht);
    EXPECT_TRUE(w.Tafeln().TippLabel->text().endsWith(QStringLiteral("markiert ihn.")))
        << w.Tafeln().TippLabel->text().toStdString();
    for (const Zelle z : t.Zellen) EXPECT_EQ(w.Marke(z.x, z.y)->Anzeige(), TMarke::Farbe::Gelb);
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_M);
    EXPECT_TRUE(AusschlussSichtbar(S(), t.Platz.Anker, t.Platz.Waagrecht));
    const Tipp danach = TippBerechnen(S());
    EXPECT_FALSE(danach.Platz == t.Platz && danach.Schritt == TippSchritt::Streichen);
}
