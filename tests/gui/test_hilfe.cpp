// The help window: pages reached from the menu and from the tabs, its geometry, its place
// on reopening, and the page texts themselves.
#include <QLabel>
#include <QSignalSpy>
#include <QStringList>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "HilfeTexte.h"
#include "THilfeFenster.h"

namespace {

void TabKlicken(QTabBar* reiter, int tab) {
    QTest::mouseClick(reiter, Qt::LeftButton, {}, reiter->tabRect(tab).center());
}

// The six tabs, left to right.
const QStringList TabTitel{"Regeln",
                           "Bedienung",
                           "Hilfestellungen",
                           "Starten, Laden, Speichern",
                           QString::fromUtf8("Menü „Spiel“"),
                           "Information"};

// The items of the menu "Spiel", in menu order, as captioned there.
const QStringList SpielMenu{"&Neue Aufgabe",
                            "Neues Spiel &mit",
                            "Aufgabe &wiederholen",
                            "&Laden aus Datei ...",
                            "&Speichern in Datei ...",
                            "&Ablegen",
                            "&Holen",
                            "&Felder zeigen mit",
                            QString::fromUtf8("Lösung &zeigen"),
                            "&Ende"};

QString OhneKuerzel(QString caption) { return caption.remove('&').remove(" ...").trimmed(); }

QString Zitat(const QString& t) { return QString::fromUtf8("„") + t + QString::fromUtf8("“"); }

TEST(HilfeFenster, ShowingAPageSelectsItsTabWithoutTheChangeHandler) {
    THilfeFenster fenster;
    EXPECT_FALSE(fenster.isVisible());
    QSignalSpy wechsel(fenster.Reiter(), &QTabBar::currentChanged);
    // The menu's pages in an order that changes the tab every time.
    for (int seite : {4, 0, 5, 1, 3, 2}) {
        SCOPED_TRACE(seite);
        fenster.SeiteZeigen(seite);
        EXPECT_TRUE(fenster.isVisible());
        EXPECT_EQ(fenster.Reiter()->currentIndex(), seite);
        EXPECT_EQ(fenster.Inhalt()->text(), tavelo::HilfeSeitenText(seite));
    }
    EXPECT_EQ(wechsel.count(), 0);
}

TEST(HilfeFenster, ATabThePlayerPicksShowsItsPage) {
    THilfeFenster fenster;
    fenster.SeiteZeigen(0);
    for (int tab : {3, 5, 1}) {
        SCOPED_TRACE(tab);
        TabKlicken(fenster.Reiter(), tab);
        EXPECT_EQ(fenster.Reiter()->currentIndex(), tab);
        EXPECT_EQ(fenster.Inhalt()->text(), tavelo::HilfeSeitenText(tab));
    }
}

TEST(HilfeFenster, MenuItemAfterATabChoiceShowsItsOwnPage) {
    struct Fall {
        int tab;
        int seite;
    };
    THilfeFenster fenster;
    fenster.SeiteZeigen(0);
    // Including the case where the player's tab already is the menu's page.
    for (Fall f : {Fall{2, 4}, Fall{5, 0}, Fall{1, 1}, Fall{4, 3}}) {
        SCOPED_TRACE(std::to_string(f.tab) + " -> " + std::to_string(f.seite));
        TabKlicken(fenster.Reiter(), f.tab);
        ASSERT_EQ(fenster.Reiter()->currentIndex(), f.tab);
        fenster.SeiteZeigen(f.seite);
        EXPECT_EQ(fenster.Reiter()->currentIndex(), f.seite);
        EXPECT_EQ(fenster.Inhalt()->text(), tavelo::HilfeSeitenText(f.seite));
    }
}

TEST(HilfeFenster, WindowAndControls) {
    THilfeFenster fenster;
    fenster.SeiteZeigen(3);
    EXPECT_EQ(fenster.windowTitle(), QString::fromUtf8("Tavelo - Hilfe"));
    EXPECT_EQ(fenster.size(), QSize(548, 369));
    EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
    EXPECT_EQ(fenster.pos(), QPoint(217, 241));
    const Qt::WindowFlags f = fenster.windowFlags();
    EXPECT_TRUE(f & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(f & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(f & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(fenster.isModal());
    EXPECT_EQ(fenster.font().pixelSize(), 11);

    EXPECT_EQ(fenster.TabControl()->geometry(), QRect(0, 0, 548, 369));
    EXPECT_EQ(fenster.Inhalt()->parentWidget(), fenster.TabControl());
    EXPECT_EQ(fenster.Inhalt()->geometry(), QRect(8, 28, 532, 333));
    EXPECT_TRUE(fenster.Inhalt()->wordWrap());
    EXPECT_EQ(fenster.Inhalt()->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(fenster.Inhalt()->frameShadow(), QFrame::Sunken);

    ASSERT_EQ(fenster.Reiter()->count(), 6);
    int breite = 0;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(fenster.Reiter()->tabText(i), TabTitel[i]);
        breite += fenster.Reiter()->tabRect(i).width();
    }
    // All six tabs are visible at once, without scrolling the tab row.
    EXPECT_LE(breite, fenster.TabControl()->width());
    EXPECT_LE(fenster.Reiter()->height(), 28);
}

TEST(HilfeFenster, OpensAtTheSamePlaceAfterClosing) {
    THilfeFenster fenster;
    fenster.SeiteZeigen(1);
    fenster.move(300, 280);
    ASSERT_EQ(fenster.pos(), QPoint(300, 280));
    fenster.close();
    EXPECT_FALSE(fenster.isVisible());
    fenster.SeiteZeigen(2);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.pos(), QPoint(300, 280));
    EXPECT_EQ(fenster.Reiter()->currentIndex(), 2);
}

TEST(HilfeFenster, EscClosesItAndOtherKeysDoNot) {
    THilfeFenster fenster;
    fenster.SeiteZeigen(0);
    QTest::keyClick(&fenster, Qt::Key_A);
    QTest::keyClick(&fenster, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(fenster.isVisible());
    // From the tab row, which has the focus after a tab was chosen.
    QTest::keyClick(fenster.Reiter(), Qt::Key_Escape);
    EXPECT_FALSE(fenster.isVisible());
}

TEST(HilfeFenster, UnknownPageChangesNothing) {
    THilfeFenster fenster;
    fenster.SeiteZeigen(2);
    for (int seite : {-1, 6}) {
        fenster.SeiteZeigen(seite);
        EXPECT_EQ(fenster.Reiter()->currentIndex(), 2);
        EXPECT_EQ(fenster.Inhalt()->text(), tavelo::HilfeSeitenText(2));
    }
    EXPECT_TRUE(tavelo::HilfeSeitenText(6).isEmpty());
}

TEST(HilfeTexte, LinesEndWithCrAndParagraphsWithABlankLine) {
    for (int seite = 0; seite < tavelo::HilfeSeiten; ++seite) {
        SCOPED_TRACE(seite);
        const std::string roh = tavelo::HilfeTexte[seite];
        EXPECT_EQ(roh.find('\n'), std::string::npos);
        EXPECT_EQ(roh.find("\r\r\r"), std::string::npos);
        EXPECT_NE(roh.back(), '\r');
        const QString gezeigt = tavelo::HilfeSeitenText(seite);
        EXPECT_FALSE(gezeigt.contains('\r'));
        EXPECT_EQ(gezeigt.count('\n'),
                  static_cast<qsizetype>(std::count(roh.begin(), roh.end(), '\r')));
    }
}

TEST(HilfeTexte, InformationPageHasFiveLines) {
    const QStringList zeilen = QString::fromUtf8(tavelo::HilfeTexte[5]).split('\r');
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0], QStringLiteral("Version: " TAVELO_VERSION));
    EXPECT_TRUE(zeilen[1].startsWith("Autor: "));
    EXPECT_TRUE(zeilen[2].startsWith("EMail: "));
    EXPECT_TRUE(zeilen[2].contains('@'));
    EXPECT_TRUE(zeilen[3].isEmpty());
    EXPECT_TRUE(zeilen[4].contains("Rechte"));
}

// The pages name what the player has to find there. The expectations come from what the rest
// of the game defines, not from the page texts: the tab titles the pages refer to, the menu's
// captions, the set sizes and their stone counts, the task files that ship with the game.
TEST(HilfeTexte, PagesReferToTheRightTabs) {
    struct Fall {
        int seite;
        std::vector<int> verweise;  // tabs the page sends the player to
    };
    for (const Fall& f : {Fall{0, {1, 2, 3}}, Fall{1, {2}}, Fall{2, {1, 3}}}) {
        const QString text = tavelo::HilfeSeitenText(f.seite);
        for (int tab : f.verweise)
            EXPECT_TRUE(text.contains(Zitat(TabTitel[tab])))
                << "Seite " << f.seite << " -> " << TabTitel[tab].toStdString();
    }
}

TEST(HilfeTexte, MenuPageHasOneLinePerItemInMenuOrder) {
    const QStringList absaetze = tavelo::HilfeSeitenText(4).split(QChar('\n'), Qt::SkipEmptyParts);
    // The items of "Spiel" in menu order, the difficulty submenu after "Neues Spiel mit".
    QStringList punkte = SpielMenu;
    punkte.insert(2, "Schwierig&keit");
    punkte.insert(3, "Aufgabe des &Tages");
    punkte.insert(5, "Letztes Spiel &fortsetzen");
    punkte.insert(8, "Aufgabe &kopieren");
    punkte.insert(9, QString::fromUtf8("Aufgabe &einfügen"));
    punkte.insert(10, "&Drucken ...");
    punkte.insert(15, "Kontrastreiche Far&ben");
    punkte.insert(16, "&Statistik ...");
    ASSERT_EQ(absaetze.size(), punkte.size());
    for (int i = 0; i < punkte.size(); ++i)
        EXPECT_TRUE(absaetze[i].startsWith(OhneKuerzel(punkte[i])))
            << i << ": " << absaetze[i].left(40).toStdString();
    // The save dialog's default extension.
    EXPECT_TRUE(absaetze[7].contains(Zitat(".TVL")));
}

TEST(HilfeTexte, AidsNameMenuItemsAndKeys) {
    const QString text = tavelo::HilfeSeitenText(2);
    for (const QString& punkt : {SpielMenu[5], SpielMenu[6], SpielMenu[7], SpielMenu[8]})
        EXPECT_TRUE(text.contains(Zitat(OhneKuerzel(punkt)))) << punkt.toStdString();
    // Ctrl+A and Ctrl+H, Ctrl+digit: the key as German keyboards label it.
    for (const char* taste : {"Strg", "A", "H"}) EXPECT_TRUE(text.contains(Zitat(taste))) << taste;
}

TEST(HilfeTexte, StartPageNamesSizesStonesAndShippedTasks) {
    const QString text = tavelo::HilfeSeitenText(3);
    auto steine = [](int n) { return (n + 1) * (n + 2) / 2; };
    EXPECT_TRUE(text.contains(QString("Größe %1").arg(6))) << "the start-up set size";
    EXPECT_TRUE(text.contains(QString("%1 bis %2").arg(1).arg(9)));
    for (int n : {1, 9}) EXPECT_TRUE(text.contains(QString("%1 Steine").arg(steine(n)))) << n;
    for (const QString& punkt :
         {SpielMenu[1], SpielMenu[2], SpielMenu[0], SpielMenu[4], SpielMenu[3]})
        EXPECT_TRUE(text.contains(Zitat(OhneKuerzel(punkt)))) << punkt.toStdString();

    // The files of the smallest and the largest set, as they ship in the source tree's task
    // folder; a file's set size follows from the length of its first line, (n+1)(n+2).
    const std::filesystem::path ordner = TAVELO_AUFGABEN;
    std::map<int, std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(ordner)) {
        if (e.path().extension() != ".TVL") continue;
        std::ifstream datei(e.path(), std::ios::binary);
        std::string zeile;
        std::getline(datei, zeile);
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        for (int n = 1; n <= 9; ++n)
            if (static_cast<int>(zeile.size()) == (n + 1) * (n + 2)) namen[n] = e.path().filename();
    }
    ASSERT_EQ(namen.size(), 9u) << ordner;
    for (int n : {1, 9})
        EXPECT_TRUE(text.contains(Zitat(QString::fromStdString(namen[n])))) << namen[n];
}

TEST(HilfeTexte, RulesAndControlsDescribeTheGame) {
    // What the rules and the controls must get across, in the game's own terms.
    const std::vector<std::pair<int, std::vector<const char*>>> begriffe = {
        {0, {"waagrecht oder senkrecht", "mindestens eine"}},
        {1, {"weißer Rahmen", "rechten Maustaste", "linken Maustaste", "Doppelklick", "Vorrat"}},
        {2, {"gezählt", "gelb", "mehrere"}},
        {3, {"Dateidialog", "einzige Lösung"}},
    };
    for (const auto& [seite, woerter] : begriffe) {
        const QString text = tavelo::HilfeSeitenText(seite);
        for (const char* w : woerter)
            EXPECT_TRUE(text.contains(QString::fromUtf8(w))) << "Seite " << seite << ": " << w;
    }
}

// What the game does where an earlier wording said otherwise: a task file named on the
// command line starts the game; the right button turns the frame through four places about
// the pointed cell (counter-clockwise), leaving the board sets its orientation for the return;
// saving keeps the stones laid; the menu "Zug" and its items are named.
TEST(HilfeTexte, PagesSayWhatTheGameDoes) {
    struct Fall {
        int seite;
        const char* nicht;                 // a claim the game does not keep
        std::vector<const char*> woerter;  // what the page says instead
    };
    const Fall faelle[] = {
        {3, "immer ein neues Zahlenfeld", {"Größe 6", "beim Aufruf eine Tavelo-Datei"}},
        {1,
         "von waagrecht nach senkrecht und zurück",
         {"rechts, oben, links, unten", "Verlässt der Zeiger das Feld", "senkrecht"}},
        {1, nullptr, {"Menü „Zug“", "„Rückgängig“", "„Wiederherstellen“", "„Tipp“"}},
        {4, nullptr, {"Speichern in Datei ...: Zahlenfeld, Größe und gelegte Steine"}},
        {3, nullptr, {"samt den schon gelegten Steinen"}},
    };
    for (const Fall& f : faelle) {
        const QString text = tavelo::HilfeSeitenText(f.seite);
        if (f.nicht) {
            EXPECT_FALSE(text.contains(QString::fromUtf8(f.nicht))) << f.seite << ": " << f.nicht;
        }
        for (const char* w : f.woerter)
            EXPECT_TRUE(text.contains(QString::fromUtf8(w))) << "Seite " << f.seite << ": " << w;
    }
}

TEST(HilfeTexte, EveryPageFitsIntoTheTextFieldWithoutScrolling) {
    THilfeFenster fenster;
    for (int seite = 0; seite < tavelo::HilfeSeiten; ++seite) {
        SCOPED_TRACE(seite);
        fenster.SeiteZeigen(seite);
        QLabel* inhalt = fenster.Inhalt();
        EXPECT_LE(inhalt->heightForWidth(inhalt->width()), inhalt->height());
    }
}

}  // namespace
