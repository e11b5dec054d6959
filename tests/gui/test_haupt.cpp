// The main window: creation and release of the game objects, the fixed components and the
// menu, the layout for given client sizes, the board painting, the markers, the stone layout
// with its stacking, and the task starts from the menu.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "Hauptfixture.h"
#include "PartieZugang.h"
#include "Plattform.h"
#include "Schrift.h"
#include "Spielzeit.h"
#include "Stapel.h"
#include "StapelWoertlich.h"
#include "TAuswahl.h"
#include "THauptfenster.h"
#include "TMarke.h"
#include "TStein.h"

using namespace tavelo;
using tavelo::plattform::clBlack;
using tavelo::plattform::clOlive;
using tavelo::plattform::clYellow;

namespace {

class Haupt : public HauptFixture {
protected:
    Haupt() : HauptFixture(20240611) {}

    void SetzeMaxAugen(int n) { w.Menu().MenuMit[n - 1]->trigger(); }

    int SichtbareSteine() {
        int n = 0;
        for (int a = 0; a <= 9; ++a)
            for (int b = a; b <= 9; ++b) n += w.Stein(a, b)->Sichtbar() ? 1 : 0;
        return n;
    }

    // Every stone of the set in its tray slot, shown there by the client area.
    void AlleImVorrat() {
        const tavelo::Spiel& s =
            tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
        const std::vector<TStein*>& vorrat = w.Klient()->Vorrat();
        for (int a = 0; a <= s.MaxAugen; ++a)
            for (int b = a; b <= s.MaxAugen; ++b) {
                SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
                TStein* st = w.Stein(a, b);
                EXPECT_EQ(st->Daten().FeldPos, KeineZelle);
                EXPECT_EQ(st->parentWidget(), w.Klient());
                EXPECT_TRUE(st->ImVorrat());
                EXPECT_TRUE(st->Sichtbar());
                EXPECT_NE(std::find(vorrat.begin(), vorrat.end(), st), vorrat.end());
            }
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y) EXPECT_EQ(s.Belegung[x][y], nullptr);
    }

    // Puts the stones (a, b) on their solution places, as the player would.
    void LegeLoesung(std::initializer_list<Paar> paare) {
        for (Paar p : paare) HauptFixture::LegeLoesung(p);
    }
};

// ---------------------------------------------------------------------------------------------
// Creation

TEST_F(Haupt, CreationBuildsTheGameObjectsAndStartsATaskOfSixWithoutLayout) {
    const tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    EXPECT_FALSE(w.Sitzung().Partie().Schliesst());
    EXPECT_EQ(s.MaxAugen, 6);
    EXPECT_EQ(s.Spalten, 7);
    EXPECT_EQ(s.Zeilen, 8);
    // Until the window system reports a size there is no layout.
    EXPECT_EQ(w.Layout().ZellGroesse, 0);
    EXPECT_EQ(w.Layout().VorratLinks, 0);
    EXPECT_EQ(w.Layout().VorratOben, 0);

    std::vector<TStein*> alle;
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b) {
            ASSERT_NE(w.Stein(a, b), nullptr);
            EXPECT_EQ(w.Stein(a, b), w.Stein(b, a));
            EXPECT_EQ(&w.Stein(a, b)->Daten(), s.Steine[a][b]);
            if (a <= b) alle.push_back(w.Stein(a, b));
        }
    std::sort(alle.begin(), alle.end());
    EXPECT_EQ(std::unique(alle.begin(), alle.end()) - alle.begin(), 55);
    EXPECT_EQ(w.Stein(2, 5)->Daten().Augen1, 2);
    EXPECT_EQ(w.Stein(2, 5)->Daten().Augen2, 5);
    EXPECT_EQ(SichtbareSteine(), 28);
    AlleImVorrat();

    ASSERT_NE(w.Auswahl(), nullptr);
    EXPECT_TRUE(w.Auswahl()->isHidden());
    EXPECT_TRUE(w.Sitzung().Partie().Auswahl().Waagrecht);
    // Created anchored at (0, 0); the first stone layout forgets the anchor.
    EXPECT_EQ(w.Sitzung().Partie().Auswahl().FeldPos, KeineZelle);

    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            TMarke* m = w.Marke(x, y);
            ASSERT_NE(m, nullptr);
            const bool imFeld = x < 7 && y < 8;
            EXPECT_EQ(m->isHidden(), !imFeld);
            EXPECT_FALSE(m->Hervorgehoben());
            if (imFeld) {
                EXPECT_EQ(m->text(), QString::number(s.Zahlen[x][y]));
            }
        }

    EXPECT_EQ(w.DialogOrdner(), QCoreApplication::applicationDirPath());
    EXPECT_FALSE(w.DialogOrdner().endsWith('/'));
}

// The result panels have fixed sizes, so their texts must fit the dialog face: the fixed boxes hold
// their texts, and the counter labels with three-digit counts still end inside the panel.
TEST_F(Haupt, ResultTextsFitTheirBoxesAndPanels) {
    for (QLabel* l : {w.Tafeln().GeloestLabel, w.Tafeln().FertigLabel, w.Tafeln().FertigLabel1,
                      w.Tafeln().FertigLabel2}) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->width());
    }
    const QString laengste[] = {"999 mal Steine angezeigt", "999 mal Augen angezeigt",
                                "999 mal Zwischenstand geholt", "999 mal Steine korrigiert",
                                "Stellung aus Datei geholt"};
    for (const QString& text : laengste) {
        SCOPED_TRACE(text.toStdString());
        w.Tafeln().AnzZwischenLabel->setText(text);
        w.Tafeln().AnzZwischenLabel->adjustSize();
        EXPECT_LE(w.Tafeln().AnzZwischenLabel->geometry().right(), w.Tafeln().Geloest->width() - 3);
    }
    // With every line that shows only when it applies: the hint count, the longest play time
    // below 1000 hours, the day of the widest date; the panel holds them all.
    Ergebnistafel texte = ErgebnisTexte(w.Sitzung().Zustand());
    texte.AusDateiSichtbar = true;
    texte.AnzTipp = "999 mal Tipp genommen";
    texte.Zeit = GeloestZeitZeile(
        std::chrono::milliseconds(((999 * 60 + 59) * 60 + 59) * std::int64_t{1000}));
    texte.Tag = "Aufgabe des Tages 28.08.2028";
    Aenderung a = w.Sitzung().Partie().Stand();
    a.Panel = Tafel::Geloest;
    a.Texte = texte;
    w.Zeigen(a);
    for (QLabel* l : {w.Tafeln().AnzTippLabel, w.Tafeln().ZeitLabel, w.Tafeln().TagLabel}) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_FALSE(l->isHidden());
        EXPECT_LE(l->geometry().right(), w.Tafeln().Geloest->width() - 3);
        EXPECT_LE(l->geometry().bottom(), w.Tafeln().Geloest->height() - 3);
        EXPECT_GE(l->y(), w.Tafeln().AnzRueckLabel->geometry().bottom());
    }
    EXPECT_EQ(w.Tafeln().Geloest->height(), 177 + 3 * 24);
    // Its line is sized only when the panel shows (nothing measures it at the start), and then
    // holds its whole text.
    const QLabel* ausDatei = w.Tafeln().AusDateiLabel;
    EXPECT_FALSE(ausDatei->isHidden());
    EXPECT_GE(ausDatei->width(), ausDatei->fontMetrics().horizontalAdvance(ausDatei->text()));
    EXPECT_LE(ausDatei->geometry().right(), w.Tafeln().Geloest->width() - 3);
    EXPECT_LT(w.Tafeln().AnzTippLabel->geometry().bottom(), w.Tafeln().ZeitLabel->y());
    EXPECT_LT(w.Tafeln().ZeitLabel->geometry().bottom(), w.Tafeln().TagLabel->y());
}

// The hint's strip lies below the client area and grows with its sentence: the longest the
// hint words (two steps, each of the longest kind, with the names of a set of 9; every rule
// over several steps; a wrong stone) show whole at the smallest client size and larger ones,
// for the sets whose tray is narrowest and widest. The window grows by the strip, so the
// client area keeps its size, and the strip covers no tray stone and no board cell; the window
// shrinks back when the hint goes.
TEST_F(Haupt, TheLongestHintSentencesFitTheStripBelowTheClientAreaCoveringNothing) {
    const std::string zaehlung =
        "Die Zellen H10, I10 und J11 mit der 9 können nur noch die Steine 8|9 und 9|9 aufnehmen, "
        "und die beiden tragen die 9 genau dreimal; also legen sie ihre 9 auf keine andere "
        "Zelle.";
    const std::string kette =
        "Läge der Stein 8|9 auf I10 und J10, müssten 7|9, 6|9, 5|9, 4|9, 3|9, 2|9 und 12 weitere "
        "folgen, und dann bliebe für den Stein 8|8 kein Platz.";
    const std::vector<std::string> saetze{
        "Die 9 auf J11 kann nur noch der Stein 8|9 bedecken. Zuerst: " + zaehlung +
            " Dann: " + zaehlung,
        "Die 9 auf J11 kann nur noch der Stein 8|9 bedecken. Zuerst: " + zaehlung +
            " Dann: " + kette,
        "Die 9 auf J11 kann nur noch der Stein 8|9 bedecken, nachdem über mehrere Schritte Plätze "
        "weggefallen sind (Überschneidung, Berührung, Doppelpaar, Zellpaar, Nachbarschaft, "
        "Zahlzählung, Parität, Kette).",
        "Diese Stellung lässt sich nicht vollenden: Der Stein 8|9 passt nicht zu den anderen "
        "gelegten Steinen.",
    };
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    for (const int n : {1, 6, 9}) {
        w.Menu().MenuMit[n - 1]->trigger();
        for (const QSize klient :
             {QSize(26 * 24, 13 * 24), QSize(749, 434), QSize(1000, 312), QSize(26 * 24, 600)}) {
            const int rand = w.height() - w.centralWidget()->height();
            w.resize(klient.width(), klient.height() + rand);
            ASSERT_TRUE(QTest::qWaitFor([&] { return w.Klient()->size() == klient; }));
            const int fensterHoehe = w.height();
            for (const std::string& satz : saetze) {
                SCOPED_TRACE(std::to_string(n) + " " + std::to_string(klient.width()) + "x" +
                             std::to_string(klient.height()) + " " + satz.substr(0, 40));
                tavelo::Aenderung a = w.Sitzung().Partie().Stand();
                a.TippSatz = satz;
                w.Zeigen(a);
                const QLabel* l = w.Tafeln().TippLabel;
                ASSERT_FALSE(w.Tafeln().Tipp->isHidden());
                EXPECT_EQ(l->text().toStdString(), satz);
                ASSERT_TRUE(QTest::qWaitFor([&] {
                    return w.centralWidget()->height() ==
                           klient.height() + w.Tafeln().Tipp->height();
                }));
                EXPECT_EQ(w.Klient()->size(), klient);
                const QRect tafel = w.Tafeln().Tipp->geometry();
                EXPECT_TRUE(w.centralWidget()->rect().contains(tafel));
                EXPECT_GE(l->height(), l->heightForWidth(l->width()));
                EXPECT_TRUE(w.Tafeln().Tipp->rect().contains(l->geometry()));
                // Nothing of the tray or the board lies under it.
                const auto inMitte = [&](const QWidget* x) {
                    return QRect(x->mapTo(w.centralWidget(), QPoint(0, 0)), x->size());
                };
                // The frame may reach a pixel past the client area, which clips it.
                EXPECT_FALSE(tafel.intersects(inMitte(w.Feld())));
                EXPECT_FALSE(tafel.intersects(inMitte(w.FeldRand()) & w.Klient()->geometry()));
                for (int p = 0; p <= n; ++p)
                    for (int q = p; q <= n; ++q) {
                        const TStein* st = w.Stein(p, q);
                        ASSERT_TRUE(st->ImVorrat());
                        EXPECT_FALSE(tafel.intersects(st->geometry().translated(w.Klient()->pos())))
                            << p << "|" << q;
                    }
                a.TippSatz.clear();
                w.Zeigen(a);
                EXPECT_TRUE(w.Tafeln().Tipp->isHidden());
                ASSERT_TRUE(QTest::qWaitFor([&] { return w.height() == fensterHoehe; }));
                EXPECT_EQ(w.Klient()->size(), klient);
            }
        }
    }
}

// The menu as a table of captions; "-" is a separator, ">" opens a submenu.
std::vector<QString> Eintraege(QMenu* menu) {
    std::vector<QString> r;
    for (QAction* a : menu->actions())
        r.push_back(a->isSeparator() ? QStringLiteral("-")
                                     : (a->menu() ? QStringLiteral(">") : QString()) + a->text());
    return r;
}

TEST_F(Haupt, MenuCaptionsShortcutsAndCheckMarks) {
    const auto& m = w.Menu();
    std::vector<QString> leiste;
    for (QAction* a : w.menuBar()->actions()) leiste.push_back(a->text());
    EXPECT_EQ(leiste, (std::vector<QString>{"&Spiel", "&Zug", "&Hilfe"}));

    EXPECT_EQ(Eintraege(m.MenuSpiel), (std::vector<QString>{"&Neue Aufgabe",
                                                            ">Neues Spiel &mit",
                                                            ">Schwierig&keit",
                                                            "Aufgabe des &Tages",
                                                            "Aufgabe &wiederholen",
                                                            "Letztes Spiel fo&rtsetzen",
                                                            "-",
                                                            "&Laden aus Datei ...",
                                                            "&Speichern in Datei ...",
                                                            "Aufgabe k&opieren",
                                                            "Aufgabe einfü&gen",
                                                            "&Drucken ...",
                                                            "-",
                                                            "&Ablegen",
                                                            "&Holen",
                                                            "-",
                                                            ">&Felder zeigen mit",
                                                            "Lösung &zeigen",
                                                            "Kontrastreiche Far&ben",
                                                            "-",
                                                            "Stat&istik ...",
                                                            "&Ende"}));
    // One accelerator letter per item of a menu, or the key only moves between the items that
    // share it (Alt+S, E would no longer end the game).
    for (QMenu* menue : {m.MenuSpiel, m.MenuZug, m.MenuHilfe}) {
        std::vector<QChar> buchstaben;
        for (const QAction* a : menue->actions()) {
            const qsizetype k = a->text().indexOf(u'&');
            if (k >= 0) buchstaben.push_back(a->text().at(k + 1).toLower());
        }
        std::sort(buchstaben.begin(), buchstaben.end());
        EXPECT_EQ(std::adjacent_find(buchstaben.begin(), buchstaben.end()), buchstaben.end())
            << menue->title().toStdString();
    }
    EXPECT_EQ(Eintraege(m.MenuHilfe),
              (std::vector<QString>{"&Regeln", "&Bedienung", "&Hilfestellungen",
                                    "&Starten, Laden, Speichern", "-", "&Menü „Spiel“", "-",
                                    "&Information"}));

    EXPECT_EQ(Eintraege(m.MenuSpielStufe),
              (std::vector<QString>{"&Zufällig", "&Leicht", "&Mittel", "&Schwer", "S&ehr schwer"}));
    EXPECT_EQ(Eintraege(m.MenuZug),
              (std::vector<QString>{QString::fromUtf8("&Rückgängig"), "&Wiederherstellen", "-",
                                    "&Tipp", "&Koordinaten zeigen"}));
    EXPECT_TRUE(m.MenuZugKoordinaten->isCheckable());
    EXPECT_FALSE(m.MenuZugKoordinaten->isChecked()) << "off by default";
    EXPECT_EQ(m.MenuZugRueckgaengig->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Today's keys first; the desktop's standard keys for the same action may follow.
    EXPECT_EQ(m.MenuZugWiederherstellen->shortcuts().mid(0, 2),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    EXPECT_EQ(m.MenuZugTipp->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

    EXPECT_EQ(m.MenuZwischenAblegen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    EXPECT_EQ(m.MenuZwischenHolen->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    // With Qt's German texts loaded the modifier reads "Strg".
    EXPECT_EQ(m.MenuZwischenAblegen->shortcut().toString(QKeySequence::NativeText), "Strg+A");
    // The standard shortcuts of the items the design leaves without one.
    const std::vector<std::pair<QAction*, QString>> standard = {
        {m.MenuSpielNeu, "Strg+N"},       {m.MenuSpielLaden, "Strg+O"},
        {m.MenuSpielSpeichern, "Strg+S"}, {m.MenuSpielDrucken, "Strg+P"},
        {m.MenuSpielEnde, "Strg+Q"},      {m.MenuHilfeRegel, "F1"},
        {m.MenuSpielKopieren, "Strg+C"},  {m.MenuSpielEinfuegen, "Strg+V"}};
    for (const auto& [aktion, text] : standard) {
        SCOPED_TRACE(aktion->text().toStdString());
        EXPECT_EQ(aktion->shortcut().toString(QKeySequence::NativeText), text);
    }
    for (QAction* ohne :
         {m.MenuSpielWieder, m.MenuSpielLoesung, m.MenuHilfeBedienung, m.MenuHilfeInfo})
        EXPECT_TRUE(ohne->shortcut().isEmpty());

    for (int k = 0; k < 9; ++k) {
        EXPECT_EQ(m.MenuMit[k]->text(), QStringLiteral("&%1").arg(k + 1));
        EXPECT_TRUE(m.MenuMit[k]->isCheckable());
        EXPECT_EQ(m.MenuMit[k]->isChecked(), k == 5);
    }
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        // The item shows its shortcut but does not own it: a hidden item's shortcut would be off.
        EXPECT_EQ(m.MenuFeld[k]->text(), QStringLiteral("&%1\tStrg+%1").arg(k));
        EXPECT_TRUE(m.MenuFeld[k]->shortcut().isEmpty());
        EXPECT_EQ(m.FeldKuerzel[k]->key(), QKeySequence(Qt::CTRL | (Qt::Key_0 + k)));
        EXPECT_EQ(m.MenuFeld[k]->isVisible(), k <= 6);
        EXPECT_FALSE(m.MenuFeld[k]->isChecked());
    }
}

// ---------------------------------------------------------------------------------------------
// Layout

struct Layout {
    const char* name;
    int n, cw, ch;
    int g;
    QRect feldRand, feld, marke0, markeLetzte;
    int schrift;
    int vorratLinks, vorratOben;
    QPoint geloest, fertig;
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class Layouts : public Haupt, public ::testing::WithParamInterface<Layout> {};

TEST_P(Layouts, FormResizePlacesEverything) {
    const Layout& l = GetParam();
    if (l.n != 6) SetzeMaxAugen(l.n);
    Klient(l.cw, l.ch);
    const tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    EXPECT_EQ(w.Layout().ZellGroesse, l.g);
    EXPECT_EQ(w.FeldRand()->geometry(), l.feldRand);
    EXPECT_EQ(w.Feld()->geometry(), l.feld);
    EXPECT_EQ(w.Marke(0, 0)->geometry(), l.marke0);
    EXPECT_EQ(w.Marke(s.Spalten - 1, s.Zeilen - 1)->geometry(), l.markeLetzte);
    EXPECT_EQ(w.Marke(0, 0)->SchriftHoehe(), l.schrift);
    if (l.schrift > 0) {
        const int zelle = QFontMetrics(w.Marke(0, 0)->font()).height();
        EXPECT_NEAR(zelle, l.schrift, 1);
    } else {
        EXPECT_EQ(w.Marke(0, 0)->font().pixelSize(), 1);  // Qt takes no pixel size 0
    }
    EXPECT_EQ(w.Layout().VorratLinks, l.vorratLinks);
    EXPECT_EQ(w.Layout().VorratOben, l.vorratOben);
    EXPECT_EQ(w.Tafeln().Geloest->pos(), l.geloest);
    EXPECT_EQ(w.Tafeln().Fertig->pos(), l.fertig);
    EXPECT_EQ(w.Tafeln().Geloest->size(), QSize(193, 177));
    EXPECT_EQ(w.Tafeln().Fertig->size(), QSize(208, 105));

    // The tray stones stand in their slots for the new cell size.
    const SteinDaten& d = s.Stein(0, s.MaxAugen);
    EXPECT_EQ(w.Stein(0, s.MaxAugen)->pos(),
              QPoint(w.Layout().VorratLinks + d.VorratPos.x * l.g,
                     w.Layout().VorratOben + 2 * d.VorratPos.y * l.g));
}

// One layout a row.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Beispiele, Layouts,
    ::testing::Values(
        Layout{"N6_749x434", 6, 749, 434, 37, {37, 31, 334, 371}, {37, 37, 260, 297},
               {50, 49, 13, 13}, {272, 308, 13, 13}, 12, 410, 63, {410, 128}, {410, 164}},
        Layout{"N9_749x434", 9, 749, 434, 28, {28, 34, 337, 365}, {28, 28, 281, 309},
               {38, 37, 10, 10}, {290, 317, 10, 10}, 9, 409, 45, {409, 128}, {409, 164}},
        Layout{"N1_749x434", 1, 749, 434, 74, {74, 31, 297, 371}, {74, 74, 149, 223},
               {99, 98, 25, 25}, {173, 246, 25, 25}, 24, 441, 57, {441, 128}, {441, 164}},
        // Panels above the client area: (60 - 177) div 2 is -58, truncated toward zero.
        Layout{"N6_100x60", 6, 100, 60, 5, {5, 4, 46, 51}, {5, 5, 36, 41}, {7, 6, 2, 2},
               {37, 41, 2, 2}, 1, 55, 10, {55, -58}, {55, -22}},
        // Too narrow for one pixel per cell: G = 0; (0 - 1) div 2 is 0.
        Layout{"N6_19x434", 6, 19, 434, 0, {0, 216, 1, 1}, {0, 0, 1, 1}, {1, 0, 1, 1},
               {1, 0, 1, 1}, 0, 19, 217, {19, 128}, {19, 164}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(Haupt, LayoutDoesNothingWhileClosing) {
    Klient(749, 434);
    const QRect rand = w.FeldRand()->geometry();
    const QPoint marke = w.Marke(0, 0)->pos();
    w.Sitzung().Tun(&tavelo::Partie::Schliessen);
    Klient(100, 60);
    EXPECT_EQ(w.Layout().ZellGroesse, 37);
    EXPECT_EQ(w.Layout().VorratLinks, 410);
    EXPECT_EQ(w.FeldRand()->geometry(), rand);
    EXPECT_EQ(w.Marke(0, 0)->pos(), marke);
}

TEST_F(Haupt, LayoutLeavesTheMarkersOffTheBoardAlone) {
    SetzeMaxAugen(9);
    Klient(749, 434);
    const QRect aussen = w.Marke(10, 11)->geometry();
    SetzeMaxAugen(3);
    EXPECT_EQ(w.Marke(10, 11)->geometry(), aussen);  // off the board: left where it was
    EXPECT_TRUE(w.Marke(9, 10)->isHidden());
}

// The first layout comes when the window system reports the size of the shown window: the
// client area is 749 x 434 below the menu bar.
TEST_F(Haupt, FirstLayoutWhenTheWindowIsShown) {
    EXPECT_EQ(w.Layout().ZellGroesse, 0);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(w.Klient()->size(), QSize(749, 434));
    EXPECT_EQ(w.Layout().ZellGroesse, 37);
    EXPECT_EQ(w.FeldRand()->geometry(), QRect(37, 31, 334, 371));

    // A resize of the window lays out again, for the new client size.
    w.resize(1000, w.height() + 100);
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.Klient()->size() == QSize(1000, 534); }));
    EXPECT_EQ(w.Layout().ZellGroesse, std::min(1000 / 20, 534 / 10));
}

// ---------------------------------------------------------------------------------------------
// Board painting

TEST_F(Haupt, BoardPaintingLeavesTopRowAndLeftColumnAndDrawsOnlyInnerGridLines) {
    Klient(749, 434);  // G 37, Feld 260 x 297 at (37, 37) in the board frame
    // The picture of the board as it shows inside its frame, without the digits over it.
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y) w.Marke(x, y)->hide();
    const QImage bild = w.FeldRand()->grab(w.Feld()->geometry()).toImage();
    ASSERT_EQ(bild.size(), QSize(260, 297));
    const int g = 37, spalten = 7, zeilen = 8;
    auto istLinieX = [&](int x) { return x > 0 && x % g == 0; };
    auto istLinieY = [&](int y) { return y > 0 && y % g == 0; };
    int falsch = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            // Lines k*G for k = 1 .. count-1, each ending before Spalten*G resp. Zeilen*G.
            const bool linie = (istLinieY(y) && y < zeilen * g && x < spalten * g) ||
                               (istLinieX(x) && x < spalten * g && y < zeilen * g);
            QColor soll;
            if (linie)
                soll = clBlack;
            else if (x == 0 || y == 0)
                soll = tavelo::plattform::clMaroon;  // unpainted: the frame shows through
            else
                soll = clOlive;
            if (c.rgb() != soll.rgb() && ++falsch <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " is " << c.name().toStdString()
                              << ", expected " << soll.name().toStdString();
        }
    EXPECT_EQ(falsch, 0);
    // No outer line: the closing column and row (x = 259, y = 296) are olive.
    EXPECT_EQ(bild.pixelColor(259, 100), clOlive);
    EXPECT_EQ(bild.pixelColor(100, 296), clOlive);
    EXPECT_EQ(bild.pixelColor(0, 37), clBlack);  // a grid line starts in the left column
    EXPECT_EQ(bild.pixelColor(37, 0), clBlack);
}

// A repaint of part of the board (as a moved frame asks for) gives there the pixels of a whole
// repaint: grid lines at the area's edges, digits cut by its edges, a marker whose box only
// touches it. Areas in the board frame's coordinates; G 37, the board at (37, 37).
TEST_F(Haupt, PartOfTheBoardRepaintedShowsWhatTheWholeShows) {
    Klient(749, 434);
    const QRect feld = w.Feld()->geometry();
    const QImage ganz = w.FeldRand()->grab(feld).toImage();
    const QRect faelle[] = {
        {37 + 74, 37 + 74, 37, 37},  // one cell, a line on its top and left edge
        {37 + 75, 37 + 75, 36, 36},  // the same without those lines
        {37 + 74, 37 + 60, 1, 40},   // one pixel column, along a vertical line
        {37 + 50, 37 + 111, 60, 1},  // one pixel row, along a horizontal line
        {37 + 40, 37 + 40, 90, 50},  // across lines and digits
        {37 + 30, 37 + 10, 100, 5},  // through the middle of the top row's digits
        {37 + 255, 37 + 290, 5, 7},  // the last column and row, no line
    };
    for (const QRect& bereich : faelle) {
        SCOPED_TRACE(testing::Message() << bereich.x() << "," << bereich.y() << " "
                                        << bereich.width() << "x" << bereich.height());
        // Only the area painted; everything else keeps the white.
        QImage teil(ganz.size(), QImage::Format_RGB32);
        teil.fill(Qt::white);
        const QRect r = bereich.translated(-feld.topLeft());
        w.FeldRand()->render(&teil, r.topLeft(), QRegion(bereich), QWidget::DrawChildren);
        int falsch = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (teil.pixel(x, y) != ganz.pixel(x, y) && ++falsch <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y;
        EXPECT_EQ(falsch, 0);
    }
}

// ---------------------------------------------------------------------------------------------
// Markers

TEST_F(Haupt, MarkersShowTheNumbersAndHighlightInYellow) {
    tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    s.Zahlen[3][5] = 4;
    Aenderung neu = w.Sitzung().Partie().Stand();
    neu.Zahlen = true;
    w.Zeigen(neu);
    EXPECT_EQ(w.Marke(3, 5)->text(), "4");

    TMarke* m = w.Marke(2, 2);
    m->FarbeSetzen(TMarke::Farbe::Gelb);
    EXPECT_TRUE(m->Hervorgehoben());
    EXPECT_EQ(m->Farbwert(), clYellow);
    // A hidden marker off the board is cleared as well, so it never shows up yellow later.
    TMarke* aussen = w.Marke(10, 11);
    aussen->FarbeSetzen(TMarke::Farbe::Gelb);
    w.Sitzung().Tun(&tavelo::Partie::MarkenLoeschen);
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y) {
            EXPECT_FALSE(w.Marke(x, y)->Hervorgehoben());
            EXPECT_EQ(w.Marke(x, y)->Farbwert(), clBlack);
        }
}

// The board box draws the markers from a layout kept per face and digit; the pixels must be
// those the label's own paint gives, for every digit, black and yellow, over the cell sizes a
// window shows (narrow boxes that clip the digit included) and at pixel ratios 1, 1.25 and 2.
// The board box draws the digits of one colour in one run of glyphs: each must come out as its
// marker alone draws it, in every colour, at set sizes 3 and 9 and several cell sizes.
TEST_F(Haupt, TheBoardDrawsEveryDigitAsItsMarkerAloneWould) {
    for (const auto& [n, breite, hoehe] :
         {std::tuple{9, 1600, 1000}, std::tuple{9, 749, 434}, std::tuple{3, 749, 434}}) {
        SetzeMaxAugen(n);
        Klient(breite, hoehe);
        const tavelo::Spiel& s =
            tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
        Zellmarken gelb{}, grund{};
        for (int x = 0; x < s.Spalten; ++x)
            for (int y = 0; y < s.Zeilen; ++y) {
                gelb[x][y] = (x + y) % 3 == 1;
                grund[x][y] = (x + y) % 3 == 2;
            }
        Aenderung a = w.Sitzung().Partie().Stand();
        a.Marken = gelb;
        a.GrundMarken = grund;
        w.Zeigen(a);
        const QImage feld = w.Feld()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int falsch = 0;
        for (int x = 0; x < s.Spalten; ++x)
            for (int y = 0; y < s.Zeilen; ++y) {
                const TMarke* m = w.Marke(x, y);
                const QRect box = m->geometry().translated(-w.Feld()->pos());
                QImage allein(box.size(), QImage::Format_RGB32);
                allein.fill(clOlive);
                {
                    QPainter p(&allein);
                    m->Malen(p, QPoint(0, 0));
                }
                if (feld.copy(box) != allein && ++falsch <= 3)
                    ADD_FAILURE() << "set " << n << ", " << breite << "x" << hoehe << ", cell " << x
                                  << "," << y;
            }
        EXPECT_EQ(falsch, 0);
    }
}

TEST_F(Haupt, MarkerDrawnByTheBoardMatchesTheLabelsOwnPainting) {
    TMarke* m = w.Marke(0, 0);
    int falsch = 0;
    for (const qreal dpr : {1.0, 1.25, 2.0})
        for (int zelle = 3; zelle <= 120; zelle += (zelle < 40 ? 1 : 7))
            for (const bool gelb : {false, true}) {
                m->SchriftHoeheSetzen(zelle / 3);
                m->resize(zelle / 3 + 1, zelle / 3 + 1);
                m->FarbeSetzen(gelb ? TMarke::Farbe::Gelb : TMarke::Farbe::Schwarz);
                QLabel label;
                // The label as any label paints: with fallback faces for missing glyphs, which
                // the marker's own face leaves out.
                QFont schrift = m->font();
                schrift.setStyleStrategy(QFont::PreferDefault);
                label.setFont(schrift);
                QPalette farben = label.palette();
                farben.setColor(QPalette::WindowText, m->Farbwert());
                label.setPalette(farben);
                label.setAlignment(TMarke::Ausrichtung);
                label.setAutoFillBackground(false);
                label.resize(m->size());
                for (int ziffer = 0; ziffer <= 9; ++ziffer) {
                    const QString t = QString::number(ziffer);
                    m->setText(t);
                    label.setText(t);
                    const QSize pixel = (QSizeF(m->size()) * dpr).toSize();
                    QImage soll(pixel, QImage::Format_RGB32), ist(pixel, QImage::Format_RGB32);
                    for (QImage* b : {&soll, &ist}) {
                        b->setDevicePixelRatio(dpr);
                        b->fill(clOlive);
                    }
                    label.render(&soll, QPoint(), QRegion(), QWidget::DrawChildren);
                    {
                        QPainter p(&ist);
                        m->Malen(p, QPoint(0, 0));
                    }
                    if (soll != ist && ++falsch <= 5)
                        ADD_FAILURE() << "digit " << ziffer << ", cell " << zelle << ", ratio "
                                      << dpr << (gelb ? ", yellow" : ", black");
                }
            }
    EXPECT_EQ(falsch, 0);
}

// The digits stay black whatever the desktop's palette (a dark theme has light text), also when
// it changes after the last MarkenNormal, and on markers that were never highlighted.
TEST_F(Haupt, MarkersStayBlackUnderADesktopPaletteWithLightText) {
    w.Marke(1, 1)->FarbeSetzen(TMarke::Farbe::Gelb);
    w.Sitzung().Tun(&tavelo::Partie::MarkenLoeschen);
    struct Zurueck {
        QPalette vorher = QApplication::palette();
        ~Zurueck() { QApplication::setPalette(vorher); }
    } zurueck;
    QPalette hell = zurueck.vorher;
    hell.setColor(QPalette::WindowText, Qt::white);
    QApplication::setPalette(hell);
    w.show();  // a widget takes up a changed palette once it is shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(w.Klient()->palette().color(QPalette::WindowText), Qt::white);
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y)
            EXPECT_EQ(w.Marke(x, y)->Farbwert(), clBlack) << x << "," << y;
}

TEST(MarkeSchrift, PixelSizeGivesTheFullCellNearestTheRequestedHeight) {
    for (int zelle = 1; zelle <= 60; ++zelle) {
        SCOPED_TRACE(zelle);
        const int p = TMarke::PixelGroesseFuer(zelle);
        const int h = QFontMetrics(DialogSchrift(p, true)).height();
        // No other pixel size comes nearer.
        for (int q = std::max(1, p - 3); q <= p + 3; ++q)
            EXPECT_LE(std::abs(h - zelle),
                      std::abs(QFontMetrics(DialogSchrift(q, true)).height() - zelle));
    }
    EXPECT_EQ(TMarke::PixelGroesseFuer(0), 1);
    EXPECT_EQ(TMarke::PixelGroesseFuer(-3), 1);
}

// ---------------------------------------------------------------------------------------------
// Stone layout and stacking

TEST_F(Haupt, StoneLayoutRestacksTrayInListOrderAndKeepsPanelsOnTop) {
    Klient(749, 434);
    const tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    // The tray of the set of 6 (slot columns 0..7, rows 0..3) is brought to the front column
    // by column from the right, each column top down: the order worked out by hand from the
    // slots of the set.
    const std::vector<Paar> reihenfolge{{6, 6}, {5, 6}, {4, 6}, {0, 6}, {5, 5}, {4, 5}, {0, 5},
                                        {1, 6}, {4, 4}, {0, 4}, {1, 5}, {2, 6}, {0, 3}, {1, 4},
                                        {2, 5}, {3, 6}, {0, 2}, {1, 3}, {2, 4}, {3, 5}, {0, 1},
                                        {1, 2}, {2, 3}, {3, 4}, {0, 0}, {1, 1}, {2, 2}, {3, 3}};
    ASSERT_EQ(s.MaxAugen, 6);
    std::vector<TStein*> soll;
    for (Paar p : reihenfolge) soll.push_back(w.Stein(p.a, p.b));
    EXPECT_EQ(w.Klient()->Vorrat(), soll);
    // Drawn by the client area, so under the panels and every other control on it; where two
    // stones overlap, the pointer goes to the one drawn later.
    for (TStein* st : soll) EXPECT_TRUE(st->ImVorrat() && st->isHidden());
    int ueberlappt = 0;
    for (std::size_t i = 0; i < soll.size(); ++i)
        for (std::size_t j = i + 1; j < soll.size(); ++j) {
            const QRect beide = soll[i]->geometry() & soll[j]->geometry();
            if (beide.isEmpty()) continue;
            ++ueberlappt;
            // The last stone of the hand-worked order that lies there, j or one further on.
            const TStein* oben = soll[j];
            for (std::size_t k = j + 1; k < soll.size(); ++k)
                if (soll[k]->geometry().contains(beide.center())) oben = soll[k];
            EXPECT_EQ(w.Klient()->SteinUnter(beide.center()), oben);
        }
    EXPECT_GT(ueberlappt, 0) << "neighbours in a row overlap by their base";
}

TEST_F(Haupt, AResizeRedrawsBoardStonesInPlaceAndTheStoneLayoutUnlocks) {
    Klient(749, 434);
    tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    LegeLoesung({{0, 0}, {2, 5}, {6, 6}});
    s.Fertig = true;
    w.Tafeln().Geloest->show();
    w.Marke(1, 1)->FarbeSetzen(TMarke::Farbe::Gelb);

    Klient(500, 300);  // a resize re-lays the stones at the new size and keeps the state of play
    const int g = w.Layout().ZellGroesse;
    ASSERT_EQ(g, std::min(500 / 20, 300 / 10));
    EXPECT_TRUE(s.Fertig);
    EXPECT_FALSE(w.Tafeln().Geloest->isHidden());
    EXPECT_FALSE(w.Marke(1, 1)->Hervorgehoben());
    for (Paar p : {Paar{0, 0}, Paar{2, 5}, Paar{6, 6}}) {
        const SteinDaten& d = s.Stein(p.a, p.b);
        TStein* st = w.Stein(p.a, p.b);
        EXPECT_EQ(d.FeldPos, d.LoesungPos);
        EXPECT_EQ(st->parentWidget(), w.FeldRand());
        EXPECT_EQ(st->pos(), QPoint(d.FeldPos.x * g + g, d.FeldPos.y * g + g - g / 6 - 1));
        EXPECT_EQ(s.Belegung[d.FeldPos.x][d.FeldPos.y], &d);
    }
    // Board stones end up above the frame, in the board's stacking order as the literal walk
    // of the rules gives it.
    std::vector<QObject*> soll;
    for (Paar p : woertlich::SteineStapeln(s, s.Steine, s.Spalten - 1, 0, s.Belegung).nachVorn)
        soll.push_back(w.Stein(p.a, p.b));
    std::vector<QObject*> ist;
    for (QObject* k : w.FeldRand()->children())
        if (qobject_cast<TStein*>(k)) ist.push_back(k);
    EXPECT_EQ(ist, soll);

    // The stone layout of a task start, a loaded task or Holen unlocks play.
    w.Menu().MenuSpielWieder->trigger();
    EXPECT_FALSE(s.Fertig);
    EXPECT_TRUE(w.Tafeln().Geloest->isHidden());
    EXPECT_TRUE(w.Tafeln().Fertig->isHidden());
}

// ---------------------------------------------------------------------------------------------
// Task starts from the menu

TEST_F(Haupt, NewGameWithNineAndOne) {
    Klient(749, 434);
    tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    s.AnzSteine = s.AnzAugen = s.AnzRueck = s.AnzZwischen = 3;
    SetzeMaxAugen(9);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(w.Menu().MenuMit[k]->isChecked(), k == 8);
    EXPECT_EQ(s.MaxAugen, 9);
    EXPECT_EQ(s.Spalten, 10);
    EXPECT_EQ(s.Zeilen, 11);
    EXPECT_EQ(w.Layout().ZellGroesse, 28);
    EXPECT_EQ(w.FeldRand()->geometry(), QRect(28, 34, 337, 365));
    EXPECT_EQ(SichtbareSteine(), 55);
    AlleImVorrat();
    EXPECT_EQ(s.AnzSteine + s.AnzAugen + s.AnzRueck + s.AnzZwischen, 0);
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(w.Menu().MenuFeld[k]->isVisible());
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 11; ++y) {
            EXPECT_FALSE(w.Marke(x, y)->isHidden());
            EXPECT_EQ(w.Marke(x, y)->text(), QString::number(s.Zahlen[x][y]));
        }

    SetzeMaxAugen(1);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(w.Menu().MenuMit[k]->isChecked(), k == 0);
    EXPECT_EQ(w.Layout().ZellGroesse, 74);
    EXPECT_EQ(SichtbareSteine(), 3);
    AlleImVorrat();
    for (int k = 0; k < 10; ++k) EXPECT_EQ(w.Menu().MenuFeld[k]->isVisible(), k <= 1);
    EXPECT_FALSE(w.Marke(1, 2)->isHidden());
    EXPECT_TRUE(w.Marke(2, 0)->isHidden());
    EXPECT_TRUE(w.Marke(0, 3)->isHidden());
}

TEST_F(Haupt, NewTaskAndTheCheckedSizeAgainGiveNewNumbers) {
    Klient(749, 434);
    const tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    const Zahlengitter vorher = s.Zahlen;
    w.Menu().MenuSpielNeu->trigger();
    EXPECT_NE(s.Zahlen, vorher);
    EXPECT_EQ(s.MaxAugen, 6);
    const Zahlengitter zweite = s.Zahlen;
    SetzeMaxAugen(6);  // already checked: still a new task
    EXPECT_NE(s.Zahlen, zweite);
    EXPECT_TRUE(w.Menu().MenuMit[5]->isChecked());
    EXPECT_EQ(w.Marke(4, 4)->text(), QString::number(s.Zahlen[4][4]));
}

TEST_F(Haupt, RepeatTaskKeepsNumbersAndReturnsEveryStone) {
    Klient(749, 434);
    tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    LegeLoesung({{0, 1}, {3, 4}, {5, 6}});
    s.AnzRueck = 2;
    s.AnzZwischen = 1;
    s.AusDatei = true;
    s.Zwischenstand = "abc";
    s.Fertig = true;
    w.Tafeln().Geloest->show();
    const Zahlengitter zahlen = s.Zahlen;
    const Zelle loesung = s.Stein(3, 4).LoesungPos;

    w.Menu().MenuSpielWieder->trigger();
    EXPECT_EQ(s.Zahlen, zahlen);
    EXPECT_EQ(s.Stein(3, 4).LoesungPos, loesung);
    AlleImVorrat();
    EXPECT_EQ(s.AnzRueck + s.AnzZwischen, 0);
    EXPECT_FALSE(s.AusDatei);
    EXPECT_TRUE(s.Zwischenstand.empty());
    EXPECT_FALSE(s.Fertig);
    EXPECT_TRUE(w.Tafeln().Geloest->isHidden());
}

TEST_F(Haupt, ShowSolutionLocksPlayAndAResizeKeepsItLocked) {
    Klient(749, 434);
    tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    w.Tafeln().Geloest->show();
    w.Menu().MenuSpielLoesung->trigger();
    EXPECT_TRUE(s.Fertig);
    EXPECT_TRUE(w.Tafeln().Geloest->isHidden());
    EXPECT_FALSE(w.Tafeln().Fertig->isHidden());
    // A new size lays everything out again, but play stays over: the panel moves along.
    Klient(900, 520);
    EXPECT_TRUE(s.Fertig);
    EXPECT_FALSE(w.Tafeln().Fertig->isHidden());
    EXPECT_EQ(w.Tafeln().Fertig->pos(), QPoint(w.Layout().VorratLinks, (520 - 105) / 2));
    // A task start unlocks.
    w.Menu().MenuSpielWieder->trigger();
    EXPECT_FALSE(s.Fertig);
    EXPECT_TRUE(w.Tafeln().Fertig->isHidden());
}

TEST_F(Haupt, ASolvedGameKeepsItsResultPanelWhenResized) {
    Klient(749, 434);
    tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    std::vector<Paar> alle;
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b) alle.push_back({a, b});
    // Every stone but one through the session, the last one by a click on the frame.
    for (std::size_t i = 0; i + 1 < alle.size(); ++i) HauptFixture::LegeLoesung(alle[i]);
    const SteinDaten& letzter = s.Stein(alle.back().a, alle.back().b);
    AuswahlAuf(letzter.LoesungPos, letzter.LoesungWaagrecht);
    w.Sitzung().Tun(&tavelo::Partie::Legen);
    ASSERT_TRUE(s.Fertig);
    ASSERT_FALSE(w.Tafeln().Geloest->isHidden());
    const QString zeile = w.Tafeln().AnzRueckLabel->text();
    Klient(640, 400);
    EXPECT_TRUE(s.Fertig);
    EXPECT_FALSE(w.Tafeln().Geloest->isHidden());
    // Four counters and the time line.
    EXPECT_EQ(w.Tafeln().Geloest->pos(), QPoint(w.Layout().VorratLinks, (400 - 201) / 2));
    EXPECT_EQ(w.Tafeln().AnzRueckLabel->text(), zeile);
    EXPECT_EQ(w.Stein(alle.back().a, alle.back().b)->parentWidget(), w.FeldRand());
}

// Minimising and restoring lays the window out again, as any change of its client size does
// (some window systems report a zero size while minimised), and like any resize it
// keeps the state of play.
TEST_F(Haupt, RestoringTheMinimisedWindowLaysItOutAgainAndKeepsPlayLocked) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    w.Menu().MenuSpielLoesung->trigger();
    ASSERT_TRUE(s.Fertig);
    w.setWindowState(Qt::WindowMinimized);
    w.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(s.Fertig);
    EXPECT_FALSE(w.Tafeln().Fertig->isHidden());
    EXPECT_EQ(w.Layout().ZellGroesse, 37);
}

// Ctrl+8 acts while item 8 is hidden (set size 6).
// ---------------------------------------------------------------------------------------------
// Closing

TEST_F(Haupt, EndClosesFreesEveryStoneAndMarkerOnceAndBlocksLaterCommands) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    LegeLoesung({{0, 0}, {1, 2}});
    w.Auswahl()->Zeigen(AuswahlBild{true, true, {0, 0}, true}, w.AuswahlGrenzen({0, 0}, true),
                        false);
    ASSERT_TRUE(w.Auswahl()->isVisible());
    QSignalSpy zu(&w, &THauptfenster::Geschlossen);
    std::vector<QPointer<QWidget>> stuecke;
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b) stuecke.emplace_back(w.Stein(a, b));

    w.Menu().MenuSpielEnde->trigger();
    EXPECT_EQ(zu.count(), 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(w.Sitzung().Partie().Schliesst());
    EXPECT_TRUE(w.Sitzung().Zustand().Fertig);
    EXPECT_TRUE(w.Auswahl()->isHidden());
    for (const auto& p : stuecke) EXPECT_TRUE(p.isNull());
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y) EXPECT_EQ(w.Marke(x, y), nullptr);
    for (int a = 0; a <= 9; ++a)
        for (int b = 0; b <= 9; ++b) EXPECT_EQ(w.Stein(a, b), nullptr);

    // Nothing runs on the freed objects any more: no layout, no task start.
    const int g = w.Layout().ZellGroesse;
    Klient(300, 200);
    w.Menu().MenuSpielNeu->trigger();
    w.Menu().MenuMit[2]->trigger();
    w.Menu().MenuSpielWieder->trigger();
    w.Sitzung().Tun(&tavelo::Partie::MarkenLoeschen);
    EXPECT_EQ(w.Layout().ZellGroesse, g);
    EXPECT_EQ(w.Sitzung().Zustand().MaxAugen, 6);
}

}  // namespace
