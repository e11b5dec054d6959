// What a screen reader reads, asked in process as the accessibility bridge asks: the board as
// a table of named cells, the frame as the focus, the stones as buttons, the panels as alerts.
// The offscreen platform has no accessibility bridge, so no events are sent here; the test on
// the real bus (tests/xvfb) hears them.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hauptfixture.h"
#include "Tipp.h"
#include "TStein.h"
#include "Zugang.h"

using namespace tavelo;

namespace {

class Zugang : public HauptFixture {
protected:
    Zugang() : HauptFixture(4711) { zugang::Einrichten(); }
    void SetUp() override { NeuUndGezeigt(); }

    QAccessibleInterface* Brett() { return QAccessible::queryAccessibleInterface(w.Feld()); }
    QAccessibleInterface* Zelle_(Zelle z) {
        QAccessibleTableInterface* t = Brett()->tableInterface();
        return t ? t->cellAt(z.y, z.x) : nullptr;
    }
    QString Name(Zelle z) { return Zelle_(z)->text(QAccessible::Name); }
    QString Nummer(Zelle z) { return QString::number(S().Zahlen[z.x][z.y]); }
    QAccessibleInterface* Stein(Paar p) {
        return QAccessible::queryAccessibleInterface(w.Stein(p.a, p.b));
    }
};

TEST_F(Zugang, TheBoardIsATableOfItsCellsNamedAsTheHintNamesThem) {
    // A set whose board is not square, so a swapped width and height shows.
    w.Menu().MenuMit[3]->trigger();
    ASSERT_NE(S().Spalten, S().Zeilen);
    QAccessibleInterface* b = Brett();
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->role(), QAccessible::Table);
    EXPECT_EQ(b->text(QAccessible::Name), QStringLiteral("Spielbrett"));
    QAccessibleTableInterface* t = b->tableInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->columnCount(), S().Spalten);
    EXPECT_EQ(t->rowCount(), S().Zeilen);
    // The cells and, last, the frame.
    EXPECT_EQ(b->childCount(), S().Spalten * S().Zeilen + 1);
    const Zelle ecke{S().Spalten - 1, S().Zeilen - 1};
    QAccessibleInterface* c = Zelle_(ecke);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->role(), QAccessible::Cell);
    EXPECT_EQ(c->text(QAccessible::Name).section(u':', 0, 0),
              QString::fromStdString(ZellName(ecke)));
    EXPECT_EQ(c->tableCellInterface()->columnIndex(), ecke.x);
    EXPECT_EQ(c->tableCellInterface()->rowIndex(), ecke.y);
    EXPECT_EQ(b->indexOfChild(c), ecke.y * S().Spalten + ecke.x);
    EXPECT_EQ(b->child(ecke.y * S().Spalten + ecke.x), c);
    EXPECT_EQ(t->cellAt(S().Zeilen, 0), nullptr);
    // The point in the middle of a cell is that cell.
    EXPECT_EQ(b->childAt(c->rect().center().x(), c->rect().center().y()), c);
}

TEST_F(Zugang, CellTextsFollowALayAMarkAHintAndAnUndo) {
    const Paar p{0, 1};
    const SteinDaten& d = S().Stein(p.a, p.b);
    const Zelle a = d.LoesungPos, b = ZweiteZelle(a, d.LoesungWaagrecht);
    const QString na = QString::fromStdString(ZellName(a)),
                  nb = QString::fromStdString(ZellName(b));
    // A free pair elsewhere to mark: the first one in reading order outside the stone's place.
    Zelle m{-1, -1};
    for (int y = 0; y < S().Zeilen && m.x < 0; ++y)
        for (int x = 0; x + 1 < S().Spalten && m.x < 0; ++x)
            if (!(Zelle{x, y} == a || Zelle{x, y} == b || Zelle{x + 1, y} == a ||
                  Zelle{x + 1, y} == b))
                m = {x, y};
    ASSERT_GE(m.x, 0);
    const Zelle m2{m.x + 1, m.y};
    const QString nm = QString::fromStdString(ZellName(m)),
                  nm2 = QString::fromStdString(ZellName(m2));
    EXPECT_EQ(Name(a), na + ": " + Nummer(a) + ", frei");

    struct Schritt {
        const char* was;
        std::function<void()> tun;
        std::vector<std::pair<Zelle, QString>> namen;
    };
    const QString stein = QStringLiteral("Stein 0|1");
    const std::vector<Schritt> schritte{
        {"lay",
         [&] { LegeLoesung(p); },
         {{a, na + ": " + Nummer(a) + ", belegt von " + stein},
          {b, nb + ": " + Nummer(b) + ", belegt von " + stein}}},
        {"mark",
         [&] {
             AuswahlAuf(m, true);
             w.Sitzung().Tun(&Partie::PaarMarkieren);
         },
         {{m, nm + ": " + Nummer(m) + ", frei, kein Stein mit " + nm2},
          {m2, nm2 + ": " + Nummer(m2) + ", frei, kein Stein mit " + nm}}},
        {"number highlight",
         [&] { w.Sitzung().Tun(&Partie::ZahlZeigen, S().Zahlen[m.x][m.y]); },
         {{m,
           nm + ": " + Nummer(m) + ", frei, kein Stein mit " + nm2 + ", als Zahl hervorgehoben"}}},
        {"undo",
         [&] { w.Sitzung().Tun(&Partie::Rueckgaengig); },
         {{a, na + ": " + Nummer(a) + ", frei"}, {b, nb + ": " + Nummer(b) + ", frei"}}},
    };
    for (const Schritt& s : schritte) {
        s.tun();
        for (const auto& [z, name] : s.namen) {
            EXPECT_EQ(Name(z), name) << s.was;
            EXPECT_EQ(Zelle_(z)->text(QAccessible::Value), Nummer(z)) << s.was;
            EXPECT_EQ(Zelle_(z)->text(QAccessible::Description), name.section(": ", 1)) << s.was;
        }
    }

    // The step hint: every cell it lights reads so, every cell of its reason too.
    w.Sitzung().Tun(&Partie::TippGeben);
    int ort = 0, grund = 0;
    for (int x = 0; x < S().Spalten; ++x)
        for (int y = 0; y < S().Zeilen; ++y) {
            const TMarke::Farbe f = w.Marke(x, y)->Anzeige();
            const QString n = Name({x, y});
            EXPECT_EQ(n.endsWith(", vom Tipp hervorgehoben"), f == TMarke::Farbe::Gelb)
                << n.toStdString();
            EXPECT_EQ(n.endsWith(", Grund des Tipps"), f == TMarke::Farbe::Grund)
                << n.toStdString();
            ort += f == TMarke::Farbe::Gelb;
            grund += f == TMarke::Farbe::Grund;
        }
    EXPECT_GT(ort, 0);
    (void)grund;  // a hint may rest on no other cell
    // A new layout draws the same highlights again, still the hint's.
    Klient(820, 480);
    for (int x = 0; x < S().Spalten; ++x)
        for (int y = 0; y < S().Zeilen; ++y)
            if (w.Marke(x, y)->Anzeige() == TMarke::Farbe::Gelb) {
                EXPECT_TRUE(Name({x, y}).endsWith(", vom Tipp hervorgehoben"))
                    << Name({x, y}).toStdString();
            }
}

TEST_F(Zugang, TheFrameIsTheFocusAndFollowsTheKeys) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Right);
    ASSERT_TRUE(A().Sichtbar);
    QAccessibleInterface* auswahl = Brett()->focusChild();
    ASSERT_NE(auswahl, nullptr);
    auto erwartet = [&] {
        const Zelle p = A().FeldPos, q = ZweiteZelle(p, A().Waagrecht);
        const int u = S().Zahlen[p.x][p.y], v = S().Zahlen[q.x][q.y];
        const SteinDaten& st = S().Stein(std::min(u, v), std::max(u, v));
        return QStringLiteral("Rahmen auf %1 und %2: %3 und %4, %5 %6|%7")
            .arg(QString::fromStdString(ZellName(p)), QString::fromStdString(ZellName(q)))
            .arg(u)
            .arg(v)
            .arg(st.AufDemFeld() ? "kein Stein frei für" : "passt zu")
            .arg(std::min(u, v))
            .arg(std::max(u, v));
    };
    EXPECT_EQ(auswahl->text(QAccessible::Name), erwartet());
    EXPECT_TRUE(auswahl->state().focused);
    EXPECT_FALSE(auswahl->state().invisible);
    // Its cells are the table's selection.
    const QList<QAccessibleInterface*> gewaehlt = Brett()->tableInterface()->selectedCells();
    ASSERT_EQ(gewaehlt.size(), 2);
    EXPECT_EQ(gewaehlt[0], Zelle_(A().FeldPos));
    EXPECT_TRUE(gewaehlt[0]->state().selected);

    // A move and a turn are each a new focus with the new name.
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Space}) {
        const Zelle vorher = A().FeldPos;
        const bool waagrecht = A().Waagrecht;
        QTest::keyClick(&w, k);
        ASSERT_TRUE(!(A().FeldPos == vorher) || A().Waagrecht != waagrecht);
        EXPECT_EQ(Brett()->focusChild(), auswahl);
        EXPECT_EQ(auswahl->text(QAccessible::Name), erwartet());
        EXPECT_TRUE(Zelle_(A().FeldPos)->state().selected);
        EXPECT_FALSE(Zelle_(vorher)->state().selected && !(vorher == A().FeldPos) &&
                     !(vorher == ZweiteZelle(A().FeldPos, A().Waagrecht)));
    }
    // Laying the framed stone: its cells say who covers them; the frame, still there, names
    // a stone that is no longer free.
    const Zelle p = A().FeldPos;
    QTest::keyClick(&w, Qt::Key_Return);
    ASSERT_TRUE(S().Belegung[p.x][p.y]);
    EXPECT_NE(Name(p).indexOf(", belegt von Stein "), -1);
    if (A().Sichtbar) {
        EXPECT_EQ(auswahl->text(QAccessible::Name), erwartet());
    } else {
        EXPECT_TRUE(auswahl->state().invisible);
    }
}

TEST_F(Zugang, StonesAreButtonsNamedByPlaceWhosePressShowsWhereTheyFit) {
    const Paar p{2, 5};
    QAccessibleInterface* s = Stein(p);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->role(), QAccessible::Button);
    EXPECT_EQ(s->text(QAccessible::Name), QStringLiteral("Stein 2|5, im Vorrat"));
    // Drawn by the tray, not a shown control, and still read as showing.
    EXPECT_FALSE(s->state().invisible);
    EXPECT_TRUE(Stein({7, 7})->state().invisible);  // not in the set of six

    const SteinDaten& d = S().Stein(p.a, p.b);
    LegeLoesung(p);
    const QString auf =
        QStringLiteral("Stein 2|5, liegt auf %1 und %2")
            .arg(QString::fromStdString(ZellName(d.FeldPos)),
                 QString::fromStdString(ZellName(ZweiteZelle(d.FeldPos, d.Waagrecht))));
    EXPECT_EQ(Stein(p)->text(QAccessible::Name), auf);
    w.Sitzung().Tun(&Partie::Zuruecknehmen, p);
    EXPECT_EQ(Stein(p)->text(QAccessible::Name), QStringLiteral("Stein 2|5, im Vorrat"));

    // The default action lights where the stone fits, as a click does, and counts as one.
    QAccessibleActionInterface* a = Stein(p)->actionInterface();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    const int vorher = S().AnzSteine;
    a->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_GT(Gelb(), 0);
    EXPECT_EQ(S().AnzSteine, vorher + 1);
    EXPECT_TRUE(Name(d.LoesungPos).endsWith(", hier passt der Stein"));

    // A stone of the solution window is read the same way and offers no action.
    SteinDaten loesung{};
    loesung.Augen1 = 1;
    loesung.Augen2 = 3;
    loesung.FeldPos = {2, 1};
    QWidget eltern;
    TStein fest(loesung, &eltern, false);
    QAccessibleInterface* f = QAccessible::queryAccessibleInterface(&fest);
    EXPECT_EQ(f->text(QAccessible::Name), QStringLiteral("Stein 1|3, liegt auf C2 und C3"));
    EXPECT_TRUE(f->actionInterface()->actionNames().isEmpty());
}

TEST_F(Zugang, PanelsAreAlertsNamedByTheirShownText) {
    w.Menu().MenuZugTipp->trigger();
    QAccessibleInterface* tipp = QAccessible::queryAccessibleInterface(w.Tafeln().Tipp);
    ASSERT_FALSE(w.Tafeln().Tipp->isHidden());
    EXPECT_EQ(tipp->role(), QAccessible::AlertMessage);
    EXPECT_EQ(tipp->text(QAccessible::Name), w.Tafeln().TippLabel->text());

    w.Menu().MenuSpielLoesung->trigger();
    QAccessibleInterface* fertig = QAccessible::queryAccessibleInterface(w.Tafeln().Fertig);
    EXPECT_EQ(fertig->role(), QAccessible::AlertMessage);
    EXPECT_EQ(fertig->text(QAccessible::Name),
              QStringLiteral("Aufgabe beendet Starte neu über das Menü „Spiel“"));

    // The result panel leaves out the lines it does not show (no hint taken: no hint count).
    w.Menu().MenuSpielNeu->trigger();
    for (int a = 0; a <= S().MaxAugen; ++a)
        for (int b = a; b <= S().MaxAugen; ++b) LegeLoesung({a, b});
    ASSERT_FALSE(w.Tafeln().Geloest->isHidden());
    const QString geloest =
        QAccessible::queryAccessibleInterface(w.Tafeln().Geloest)->text(QAccessible::Name);
    EXPECT_TRUE(geloest.startsWith(w.Tafeln().GeloestLabel->text())) << geloest.toStdString();
    EXPECT_NE(geloest.indexOf(w.Tafeln().AnzRueckLabel->text()), -1);
    ASSERT_TRUE(w.Tafeln().AnzTippLabel->isHidden());
    EXPECT_EQ(geloest.indexOf(QStringLiteral("Tipp")), -1) << geloest.toStdString();
}

}  // namespace
