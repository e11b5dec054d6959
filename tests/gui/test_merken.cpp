// What the game keeps and shares, through the main window: task codes on the clipboard, the
// task of the day, the play time on the result panel, the statistics, and the game kept at the
// end and taken up again. Each test gets a data folder of its own and a clock it moves itself.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Ablage.h"
#include "Aufgabencode.h"
#include "Dialoge.h"
#include "Einstellungen.h"
#include "PartieZugang.h"
#include "Sitzung.h"
#include "Spielstand.h"
#include "Statistik.h"
#include "StatistikAnsicht.h"
#include "Tagesaufgabe.h"
#include "THauptfenster.h"
#include "TMarke.h"
#include "TStein.h"

using namespace tavelo;

namespace {

// Answers no file dialog; keeps the messages shown.
class Probedialoge : public Dialoge {
public:
    std::optional<QString> SpeichernName(const QString&) override { return std::nullopt; }
    std::optional<QString> LadenName(const QString&) override { return std::nullopt; }
    void Fehler(const QString& text) override { fehler << text; }
    QStringList fehler;
};

// The player's data folder pointed at a fresh temporary folder before any window reads it.
struct EigenerOrdner {
    EigenerOrdner() { qputenv("XDG_DATA_HOME", ordner.path().toUtf8()); }
    QTemporaryDir ordner;
};

class Merken : public ::testing::Test {
protected:
    Merken() { Fenster(); }

    // A new main window on the same data folder and clock (the old one is destroyed first).
    THauptfenster& Fenster() {
        w.reset();
        w = std::make_unique<THauptfenster>([this] { return std::chrono::milliseconds(jetzt); });
        w->Sitzung().Zufallsquelle() = Zufall(20261230);
        w->DialogeSetzen(&dialoge);
        w->Klient()->resize(749, 434);
        w->FormResize();
        return *w;
    }

    Spiel& S() { return PartieZugang::Zustand(PartieZugang::Von(w->Sitzung())); }

    void AuswahlAuf(Zelle anker, bool waagrecht) {
        AuswahlDaten& a = tavelo::PartieZugang::Auswahl(tavelo::PartieZugang::Von(w->Sitzung()));
        ASSERT_TRUE(a.Setzen(S(), anker.x, anker.y, waagrecht));
        a.Sichtbar = true;
        w->Sitzung().Tun(&tavelo::Partie::Stand);
    }

    // Lays the stones of the set, in set order from the `ab`-th on, on their solution places
    // through the frame, as the player would; `bis` stones in all (-1: every stone).
    void LegeLoesungen(int ab = 0, int bis = -1) {
        int k = 0;
        for (int a = 0; a <= S().MaxAugen; ++a)
            for (int b = a; b <= S().MaxAugen; ++b, ++k) {
                if (k < ab || (bis >= 0 && k >= bis)) continue;
                const SteinDaten& d = S().Stein(a, b);
                if (d.FeldPos == d.LoesungPos && d.Waagrecht == d.LoesungWaagrecht) continue;
                // A stone elsewhere goes back first, so the frame finds its cells free.
                if (d.AufDemFeld()) w->Sitzung().Tun(&tavelo::Partie::Zuruecknehmen, Paar{a, b});
                AuswahlAuf(d.LoesungPos, d.LoesungWaagrecht);
                w->Sitzung().Tun(&tavelo::Partie::Legen);
            }
    }

    QString Datei(const char* name) { return DatenDatei(name); }
    static QByteArray Inhalt(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    EigenerOrdner ordner;
    // Each case starts without the settings an earlier one left (the remembered difficulty).
    struct OhneEinstellungen {
        OhneEinstellungen() { plattform::Einstellungen()->clear(); }
        ~OhneEinstellungen() { plattform::Einstellungen()->clear(); }
    } ohneEinstellungen;
    std::int64_t jetzt = 1000;
    Probedialoge dialoge;
    std::unique_ptr<THauptfenster> w;
};

// ---------------------------------------------------------------------------------------------
// Task codes

TEST_F(Merken, CopyAndPasteCarryTheTaskThroughTheClipboard) {
    const Zahlengitter zahlen = S().Zahlen;
    w->Menu().MenuSpielKopieren->trigger();
    const QString code = QGuiApplication::clipboard()->text();
    // Exactly the code, with nothing around it: other programs of this puzzle read it as is.
    EXPECT_EQ(code.toStdString(), AufgabeAlsCode(S()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^6:[0-6]{56}$")).match(code).hasMatch())
        << code.toStdString();

    // Another task of another size, with a stone laid and an aid taken.
    w->Menu().MenuMit[2]->trigger();
    LegeLoesungen(0, 1);
    w->Menu().MenuFeld[1]->trigger();
    ASSERT_EQ(S().AnzAugen, 1);

    w->Menu().MenuSpielEinfuegen->trigger();
    EXPECT_TRUE(dialoge.fehler.isEmpty()) << dialoge.fehler.join('\n').toStdString();
    EXPECT_EQ(S().MaxAugen, 6);
    EXPECT_TRUE(w->Menu().MenuMit[5]->isChecked());
    EXPECT_EQ(S().Zahlen, zahlen);
    EXPECT_EQ(w->Marke(6, 7)->text(), QString::number(zahlen[6][7]));
    EXPECT_EQ(S().AnzAugen, 0);
    EXPECT_FALSE(S().Fertig);
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b) EXPECT_FALSE(S().Stein(a, b).AufDemFeld()) << a << b;
    // The solver's cover stands as the solution: laying it solves the board.
    LegeLoesungen();
    EXPECT_FALSE(w->Tafeln().Geloest->isHidden());
}

TEST_F(Merken, ACodeThatDoesNotReadShowsItsMessageAndChangesNothing) {
    struct Fall {
        const char* name;
        QString text;
        std::string meldung;  // empty: any message
    };
    const std::vector<Fall> faelle{
        {"too short", QStringLiteral("6:0123"), {}},
        {"number above the set", QStringLiteral("1:000112"), {}},
        {"not coverable", QStringLiteral("1:000000"), std::string(NichtBelegbar)},
        {"no code at all", QStringLiteral("Hallo"), {}},
        {"empty clipboard", QString(), {}},
    };
    LegeLoesungen(0, 2);
    const Zahlengitter zahlen = S().Zahlen;
    const Zelle liegt = S().Stein(0, 0).FeldPos;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dialoge.fehler.clear();
        QGuiApplication::clipboard()->setText(f.text);
        w->Menu().MenuSpielEinfuegen->trigger();
        ASSERT_EQ(dialoge.fehler.size(), 1);
        EXPECT_FALSE(dialoge.fehler.front().isEmpty());
        if (!f.meldung.empty()) {
            EXPECT_EQ(dialoge.fehler.front().toStdString(), f.meldung);
        }
        EXPECT_EQ(S().MaxAugen, 6);
        EXPECT_EQ(S().Zahlen, zahlen);
        EXPECT_EQ(S().Stein(0, 0).FeldPos, liegt);
    }
}

// ---------------------------------------------------------------------------------------------
// The task of the day

TEST_F(Merken, TheDayTaskItemStartsTheTaskOfTheInjectedDateWithItsTitle) {
    w->Sitzung().HeuteSetzen([] { return std::chrono::year{2026} / 12 / 30; });
    w->Menu().MenuStufe[2]->trigger();
    w->Menu().MenuSpielTag->trigger();
    EXPECT_EQ(w->windowTitle(),
              QString::fromUtf8("Tavelo allein – Aufgabe des Tages vom 30.12.2026"));

    Spiel erwartet;
    erwartet.MaxAugen = 6;
    SpielVorbereiten(erwartet);
    EXPECT_EQ(TagesaufgabeErzeugen(erwartet, (std::chrono::year{2026} / 12 / 30), 2), 2);
    EXPECT_EQ(S().Zahlen, erwartet.Zahlen);
    // The same date again gives the same task; another date another.
    w->Menu().MenuSpielTag->trigger();
    EXPECT_EQ(S().Zahlen, erwartet.Zahlen);
    w->Sitzung().HeuteSetzen([] { return std::chrono::year{2026} / 12 / 31; });
    w->Menu().MenuSpielTag->trigger();
    EXPECT_NE(S().Zahlen, erwartet.Zahlen);
    EXPECT_EQ(w->windowTitle(),
              QString::fromUtf8("Tavelo allein – Aufgabe des Tages vom 31.12.2026"));

    // Solved, the result panel names the day too; its lines stay inside the panel.
    LegeLoesungen();
    ASSERT_FALSE(w->Tafeln().Geloest->isHidden());
    EXPECT_FALSE(w->Tafeln().TagLabel->isHidden());
    EXPECT_EQ(w->Tafeln().TagLabel->text(), QStringLiteral("Aufgabe des Tages 31.12.2026"));
    EXPECT_LE(w->Tafeln().TagLabel->geometry().bottom(), w->Tafeln().Geloest->height() - 3);
    EXPECT_LE(w->Tafeln().TagLabel->geometry().right(), w->Tafeln().Geloest->width() - 3);
    EXPECT_GE(w->Tafeln().TagLabel->y(), w->Tafeln().ZeitLabel->geometry().bottom());

    // The next other task start brings the designed title back.
    w->Menu().MenuSpielNeu->trigger();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavelo allein"));
    LegeLoesungen();
    EXPECT_TRUE(w->Tafeln().TagLabel->isHidden());
}

// ---------------------------------------------------------------------------------------------
// Play time and statistics

TEST_F(Merken, TheTimeLineShowsOnSolvingAndTheTimeStandsStillWhileMinimised) {
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->Menu().MenuSpielNeu->trigger();
    jetzt += 60'000;
    w->setWindowState(Qt::WindowMinimized);
    jetzt += 100'000;  // not counted
    w->setWindowState(Qt::WindowNoState);
    jetzt += 187'000;
    LegeLoesungen();
    ASSERT_FALSE(w->Tafeln().Geloest->isHidden());
    EXPECT_EQ(w->Sitzung().Partie().Zeit().Dauer().count(), 247'000);
    EXPECT_FALSE(w->Tafeln().ZeitLabel->isHidden());
    EXPECT_EQ(w->Tafeln().ZeitLabel->text(), QString::fromUtf8("in 4:07 min gelöst"));
    EXPECT_TRUE(w->Tafeln().AnzTippLabel->isHidden());
    // The panel grows by the one line and holds it.
    EXPECT_EQ(w->Tafeln().Geloest->height(), 201);
    EXPECT_LE(w->Tafeln().ZeitLabel->geometry().bottom(), w->Tafeln().Geloest->height() - 3);
    // Solved, the time stops.
    jetzt += 50'000;
    EXPECT_EQ(w->Sitzung().Partie().Zeit().Dauer().count(), 247'000);

    const StatistikEintrag& e = w->Sitzung().Statistiken().Eintrag(6, 0);
    EXPECT_EQ(e.geloest, 1);
    EXPECT_EQ(e.bestzeit, 247'000);
}

TEST_F(Merken, StatisticsCountStartsSolvesAndShownSolutionsAndShowTheChosenRow) {
    // The first task of the window counts as begun once the player acts on it, not before.
    EXPECT_EQ(w->Sitzung().Statistiken().Eintrag(6, 0).begonnen, 0);
    jetzt += 90'000;
    LegeLoesungen();  // solved without aids
    w->Menu().MenuSpielWieder->trigger();
    w->Menu().MenuSpielLoesung->trigger();  // begun by showing the solution, not solved
    w->Menu().MenuMit[2]->trigger();
    w->Menu().MenuStufe[1]->trigger();  // starts a task of grade 1 at once
    jetzt += 30'000;
    w->Menu().MenuZugTipp->trigger();
    ASSERT_EQ(S().AnzTipp, 1);
    LegeLoesungen();  // solved with one aid

    const StatistikEintrag& sechs = w->Sitzung().Statistiken().Eintrag(6, 0);
    EXPECT_EQ(sechs.begonnen, 2);
    EXPECT_EQ(sechs.geloest, 1);
    EXPECT_EQ(sechs.ohneHilfe, 1);
    EXPECT_EQ(sechs.zeiten, (std::vector<std::int64_t>{90'000}));
    // Size 3: the random task of the size change, left untouched, then one of grade 1.
    EXPECT_EQ(w->Sitzung().Statistiken().Eintrag(3, 0).begonnen, 0);
    const StatistikEintrag& drei = w->Sitzung().Statistiken().Eintrag(3, 1);
    EXPECT_EQ(drei.begonnen, 1);
    EXPECT_EQ(drei.geloest, 1);
    EXPECT_EQ(drei.ohneHilfe, 0);
    EXPECT_EQ(drei.wenigsteHilfen, 1);
    EXPECT_EQ(drei.zeiten, (std::vector<std::int64_t>{30'000}));

    // The same counts stand in the file.
    Statistik gelesen(Statistik::StandardPfad());
    EXPECT_EQ(gelesen.Laden(), Statistik::Zustand::Geladen);
    EXPECT_EQ(gelesen.Eintrag(6, 0), sechs);
    EXPECT_EQ(gelesen.Eintrag(3, 1), drei);

    w->Menu().MenuSpielStatistik->trigger();
    StatistikAnsicht* f = w->StatistikFenster();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Groesse(), 3);
    EXPECT_EQ(f->Stufe(), 1);
    f->close();
}

TEST_F(Merken, ADamagedStatisticsFileIsToldOnceAtTheStart) {
    w.reset();
    QFile datei(Statistik::StandardPfad());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("{kaputt");
    datei.close();
    Fenster();
    w->StartMeldungen();
    ASSERT_EQ(dialoge.fehler.size(), 1);
    EXPECT_TRUE(dialoge.fehler.front().contains(QString::fromUtf8("beschädigt")));
    EXPECT_EQ(w->Sitzung().Statistiken().Stand(), Statistik::Zustand::Beiseitegelegt);
    EXPECT_TRUE(QFile::exists(w->Sitzung().Statistiken().Beiseite()));
    // Started afresh; the window's first task is not begun before the player acts on it.
    EXPECT_EQ(w->Sitzung().Statistiken().Eintrag(6, 0), StatistikEintrag{});
}

// ---------------------------------------------------------------------------------------------
// Ending and taking the game up again

TEST_F(Merken, AGameEndedOpenIsTakenUpAgainExactlyAsItWas) {
    EXPECT_FALSE(w->Menu().MenuSpielFortsetzen->isEnabled());
    w->Menu().MenuMit[4]->trigger();
    w->Menu().MenuStufe[2]->trigger();
    w->Sitzung().HeuteSetzen([] { return std::chrono::year{2026} / 12 / 30; });
    w->Menu().MenuSpielTag->trigger();
    LegeLoesungen(0, 4);
    w->Menu().MenuZwischenAblegen->trigger();
    LegeLoesungen(4, 6);
    // A stone taken back, a pair marked, a hint taken, a number shown.
    w->Sitzung().Tun(&tavelo::Partie::Zuruecknehmen, Paar{0, 0});
    AuswahlAuf(S().Stein(0, 0).LoesungPos, !S().Stein(0, 0).LoesungWaagrecht);
    w->Sitzung().Tun(&tavelo::Partie::PaarMarkieren);
    w->Menu().MenuZugTipp->trigger();
    w->Menu().MenuFeld[2]->trigger();
    LegeLoesungen(6, 8);
    jetzt += 123'000;

    const Spiel& s = S();
    const std::string code = AufgabeAlsCode(s);
    struct Platz {
        Zelle feld;
        bool waagrecht;
    };
    std::vector<Platz> steine;
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b)
            steine.push_back(Platz{s.Stein(a, b).FeldPos, s.Stein(a, b).Waagrecht});
    const std::array<int, 5> zaehler{s.AnzSteine, s.AnzAugen, s.AnzZwischen, s.AnzRueck, s.AnzTipp};
    const std::string zwischen = s.Zwischenstand;
    const Zellmarken waag = s.AusschlussWaag;
    const Zellmarken senk = s.AusschlussSenk;
    const std::vector<Verlagerung> verlauf(w->Sitzung().Partie().ZugVerlauf().Eintraege().begin(),
                                           w->Sitzung().Partie().ZugVerlauf().Eintraege().end());
    const std::size_t stand = w->Sitzung().Partie().ZugVerlauf().Stand();
    const int begonnen = w->Sitzung().Statistiken().Eintrag(5, 2).begonnen;
    ASSERT_GT(zaehler[3], 0);
    ASSERT_GT(zaehler[4], 0);
    ASSERT_FALSE(zwischen.empty());

    w->Menu().MenuSpielEnde->trigger();
    ASSERT_TRUE(QFile::exists(Datei(FortsetzungsName)));

    // A new run: a new task of size 6, as always, and the item enabled.
    jetzt = 5'000'000;
    Fenster();
    EXPECT_EQ(S().MaxAugen, 6);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Tavelo allein"));
    ASSERT_TRUE(w->Menu().MenuSpielFortsetzen->isEnabled());
    w->Menu().MenuSpielFortsetzen->trigger();
    EXPECT_TRUE(dialoge.fehler.isEmpty()) << dialoge.fehler.join('\n').toStdString();

    EXPECT_EQ(AufgabeAlsCode(S()), code);
    EXPECT_EQ(S().MaxAugen, 5);
    EXPECT_EQ(w->Sitzung().Partie().Stufe(), 2);
    EXPECT_TRUE(w->Menu().MenuStufe[2]->isChecked());
    EXPECT_TRUE(w->Menu().MenuMit[4]->isChecked());
    int k = 0;
    for (int a = 0; a <= 5; ++a)
        for (int b = a; b <= 5; ++b, ++k) {
            SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
            const SteinDaten& d = S().Stein(a, b);
            EXPECT_EQ(d.FeldPos, steine[k].feld);
            if (d.AufDemFeld()) {
                EXPECT_EQ(d.Waagrecht, steine[k].waagrecht);
                EXPECT_EQ(w->Stein(a, b)->parentWidget(), w->FeldRand());
            }
        }
    EXPECT_EQ((std::array<int, 5>{S().AnzSteine, S().AnzAugen, S().AnzZwischen, S().AnzRueck,
                                  S().AnzTipp}),
              zaehler);
    EXPECT_EQ(S().Zwischenstand, zwischen);
    EXPECT_EQ(S().AusschlussWaag, waag);
    EXPECT_EQ(S().AusschlussSenk, senk);
    EXPECT_EQ(std::vector<Verlagerung>(w->Sitzung().Partie().ZugVerlauf().Eintraege().begin(),
                                       w->Sitzung().Partie().ZugVerlauf().Eintraege().end()),
              verlauf);
    EXPECT_EQ(w->Sitzung().Partie().ZugVerlauf().Stand(), stand);
    EXPECT_EQ(w->Sitzung().Partie().Zeit().Dauer().count(), 123'000);
    EXPECT_EQ(w->windowTitle(),
              QString::fromUtf8("Tavelo allein – Aufgabe des Tages vom 30.12.2026"));
    // A continuation, not a new start; and the item goes, this being that game now.
    EXPECT_EQ(w->Sitzung().Statistiken().Eintrag(5, 2).begonnen, begonnen);
    EXPECT_FALSE(w->Menu().MenuSpielFortsetzen->isEnabled());

    // An undo takes back the last move before the end.
    const Verlagerung letzte = verlauf[stand - 1];
    ASSERT_TRUE(w->Menu().MenuZugRueckgaengig->isEnabled());
    w->Menu().MenuZugRueckgaengig->trigger();
    const SteinDaten& d = S().Stein(letzte.Stein.a, letzte.Stein.b);
    EXPECT_EQ(d.FeldPos, letzte.Von);
    EXPECT_EQ(w->Sitzung().Partie().ZugVerlauf().Stand(), stand - 1);

    // Played to the end, the game is kept no longer.
    LegeLoesungen();
    ASSERT_FALSE(w->Tafeln().Geloest->isHidden());
    w->close();
    EXPECT_FALSE(QFile::exists(Datei(FortsetzungsName)));
    Fenster();
    EXPECT_FALSE(w->Menu().MenuSpielFortsetzen->isEnabled());
}

// A run that only looked at its new task and ended keeps the game saved before.
TEST_F(Merken, AnUntouchedTaskLeavesTheSavedGameForTheNextRun) {
    LegeLoesungen(0, 3);
    const Zahlengitter zahlen = S().Zahlen;
    w->close();
    Fenster();
    ASSERT_TRUE(w->Menu().MenuSpielFortsetzen->isEnabled());
    ASSERT_NE(S().Zahlen, zahlen);
    w->close();
    Fenster();
    ASSERT_TRUE(w->Menu().MenuSpielFortsetzen->isEnabled());
    w->Menu().MenuSpielFortsetzen->trigger();
    EXPECT_EQ(S().Zahlen, zahlen);
    EXPECT_EQ(w->Sitzung().Partie().ZugVerlauf().Stand(), 3u);
    // Once a move is made in a new task, that task is the one kept.
    Fenster();
    LegeLoesungen(0, 1);
    const Zahlengitter neu = S().Zahlen;
    w->close();
    Fenster();
    w->Menu().MenuSpielFortsetzen->trigger();
    EXPECT_EQ(S().Zahlen, neu);
}

// The saved copy of a game goes once that game ends with its solution shown; a game kept there
// from before stays when another task ends so.
TEST_F(Merken, AGameWhoseSolutionWasShownIsNotKept) {
    w->close();
    ASSERT_TRUE(QFile::exists(Datei(FortsetzungsName)));
    Fenster();
    w->Menu().MenuSpielFortsetzen->trigger();
    LegeLoesungen(0, 1);
    w->Menu().MenuSpielLoesung->trigger();
    EXPECT_FALSE(QFile::exists(Datei(FortsetzungsName)));
    w->close();
    EXPECT_FALSE(QFile::exists(Datei(FortsetzungsName)));

    Fenster();
    LegeLoesungen(0, 1);
    w->close();
    ASSERT_TRUE(QFile::exists(Datei(FortsetzungsName)));
    const QByteArray gemerkt = Inhalt(Datei(FortsetzungsName));
    Fenster();
    w->Menu().MenuSpielNeu->trigger();
    LegeLoesungen(0, 1);
    w->Menu().MenuSpielLoesung->trigger();
    w->close();
    EXPECT_EQ(Inhalt(Datei(FortsetzungsName)), gemerkt);
}

TEST_F(Merken, ADamagedResumeFileIsSetAsideAndTheItemStaysDisabled) {
    w->close();
    const QString pfad = Datei(FortsetzungsName);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
    QByteArray text = datei.readAll();
    text[text.size() / 2] = text[text.size() / 2] == '0' ? '1' : '0';
    datei.seek(0);
    datei.write(text);
    datei.close();

    Fenster();
    EXPECT_FALSE(w->Menu().MenuSpielFortsetzen->isEnabled());
    EXPECT_FALSE(QFile::exists(pfad));
    const QStringList beiseite =
        QDir(QFileInfo(pfad).absolutePath())
            .entryList({QStringLiteral("letztes-spiel.txt.beschaedigt-*")});
    ASSERT_EQ(beiseite.size(), 1);
    EXPECT_TRUE(dialoge.fehler.isEmpty());
    EXPECT_EQ(S().MaxAugen, 6);
    // Told once, as a damaged statistics file is, with the name it is kept under.
    w->StartMeldungen();
    ASSERT_EQ(dialoge.fehler.size(), 1);
    EXPECT_TRUE(dialoge.fehler.front().contains(QString::fromUtf8("beschädigt")));
    EXPECT_TRUE(dialoge.fehler.front().contains(beiseite.front()))
        << dialoge.fehler.front().toStdString();
}

// A game with stones on the board that a task start replaces is kept as the saved game, so
// "Letztes Spiel fortsetzen" brings it back exactly; the game it replaces in turn is kept then.
TEST_F(Merken, AReplacedGameComesBackThroughLetztesSpielFortsetzen) {
    const std::vector<std::pair<const char*, std::function<void()>>> starts{
        {"Neue Aufgabe", [&] { w->Menu().MenuSpielNeu->trigger(); }},
        {"Neues Spiel mit", [&] { w->Menu().MenuMit[4]->trigger(); }},
        {"Aufgabe des Tages", [&] { w->Menu().MenuSpielTag->trigger(); }},
        {"a code pasted",
         [&] {
             QGuiApplication::clipboard()->setText(QString::fromStdString(AufgabeAlsCode(S())));
             w->Menu().MenuSpielEinfuegen->trigger();
         }},
    };
    for (const auto& [name, start] : starts) {
        SCOPED_TRACE(name);
        Fenster();
        w->Menu().MenuSpielNeu->trigger();
        LegeLoesungen(0, 2);
        const Zahlengitter zahlen = S().Zahlen;
        const std::size_t zuege = w->Sitzung().Partie().ZugVerlauf().Stand();
        start();
        ASSERT_TRUE(w->Menu().MenuSpielFortsetzen->isEnabled());
        LegeLoesungen(0, 1);
        const Zahlengitter zweite = S().Zahlen;
        w->Menu().MenuSpielFortsetzen->trigger();
        EXPECT_EQ(S().Zahlen, zahlen);
        EXPECT_EQ(w->Sitzung().Partie().ZugVerlauf().Stand(), zuege);
        EXPECT_TRUE(dialoge.fehler.isEmpty()) << dialoge.fehler.join("\n").toStdString();
        // The game it replaced waits in its place.
        ASSERT_TRUE(w->Menu().MenuSpielFortsetzen->isEnabled());
        w->Menu().MenuSpielFortsetzen->trigger();
        EXPECT_EQ(S().Zahlen, zweite);
    }
}

// A saved game of a later version is no damage: it stays byte for byte, the item is greyed, the
// player is told once at the start, and ending with a game of this run open does not write
// over it. Written there while this run plays, the item's choice tells and keeps it too.
TEST_F(Merken, ASavedGameOfALaterVersionIsKeptAndTold) {
    w.reset();
    const QString pfad = Datei(FortsetzungsName);
    const QByteArray spaeter = "Tavelo-Spielstand 2\nfarbe blau\npruefsumme sha256:00\n";
    ASSERT_TRUE(AtomarSchreiben(pfad, spaeter));
    Fenster();
    EXPECT_FALSE(w->Menu().MenuSpielFortsetzen->isEnabled());
    w->StartMeldungen();
    ASSERT_EQ(dialoge.fehler.size(), 1);
    EXPECT_TRUE(dialoge.fehler.front().contains(QStringLiteral("neueren Version")))
        << dialoge.fehler.front().toStdString();
    LegeLoesungen(0, 2);
    w->close();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), spaeter);
    datei.close();
    EXPECT_EQ(
        QDir(QFileInfo(pfad).absolutePath()).entryList({QStringLiteral("letztes-spiel.txt*")}),
        QStringList{QStringLiteral("letztes-spiel.txt")});

    // A game of this version is kept, then replaced by a later version's while the next run
    // plays: choosing the item says why it cannot go on, and the file stays.
    ASSERT_TRUE(QFile::remove(pfad));
    Fenster();
    LegeLoesungen(0, 1);
    w->close();
    Fenster();
    dialoge.fehler.clear();
    ASSERT_TRUE(w->Menu().MenuSpielFortsetzen->isEnabled());
    ASSERT_TRUE(AtomarSchreiben(pfad, spaeter));
    w->Menu().MenuSpielFortsetzen->trigger();
    ASSERT_EQ(dialoge.fehler.size(), 1);
    EXPECT_TRUE(dialoge.fehler.front().contains(QStringLiteral("neueren Version")))
        << dialoge.fehler.front().toStdString();
    EXPECT_FALSE(w->Menu().MenuSpielFortsetzen->isEnabled());
    LegeLoesungen(0, 1);
    w->close();
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), spaeter);
}

}  // namespace

namespace {

// A stone laid on its solution place through the host, as the player would.
void LegeEinen(::Sitzung& s, Paar p) {
    const SteinDaten& d = s.Zustand().Stein(p.a, p.b);
    s.Tun(&Partie::AuswahlAuf, d.LoesungPos, d.LoesungWaagrecht);
    s.Tun(&Partie::Legen);
}

// Two instances on one data folder, each with a game in progress, both ending: neither game is
// lost. The last to end keeps its game in the first file and the other's in the second;
// "Letztes Spiel fortsetzen" brings the newer first, then the other, and swaps them after.
TEST_F(Merken, TwoInstancesEndingWithOpenGamesKeepBoth) {
    w.reset();
    Zahlengitter erstes, zweites;
    {
        ::Sitzung a, b;
        a.Zufallsquelle() = Zufall(1);
        b.Zufallsquelle() = Zufall(2);
        a.Tun(&Partie::NeueAufgabe);
        b.Tun(&Partie::NeueAufgabe);
        LegeEinen(a, {0, 0});
        LegeEinen(b, {1, 1});
        erstes = a.Zustand().Zahlen;
        zweites = b.Zustand().Zahlen;
        ASSERT_NE(erstes, zweites);
        a.Merken();
        b.Merken();
    }
    ASSERT_TRUE(QFile::exists(Datei(ZweitesSpielName)));
    Fenster();
    const auto fortsetzen = [&] {
        EXPECT_TRUE(w->Menu().MenuSpielFortsetzen->isEnabled());
        w->Menu().MenuSpielFortsetzen->trigger();
        return S().Zahlen;
    };
    EXPECT_EQ(fortsetzen(), zweites);
    EXPECT_TRUE(S().Stein(1, 1).AufDemFeld());
    EXPECT_EQ(fortsetzen(), erstes);
    EXPECT_TRUE(S().Stein(0, 0).AufDemFeld());
    EXPECT_EQ(fortsetzen(), zweites);
    EXPECT_TRUE(dialoge.fehler.isEmpty()) << dialoge.fehler.join(u'\n').toStdString();
}

// A write that fails is told once per run and file, naming the file and the reason, and play
// goes on: here the saved game's name is taken by a folder, so keeping a replaced game and
// the game at the end both fail.
TEST_F(Merken, AFailedWriteIsToldOncePerFile) {
    w.reset();
    ASSERT_TRUE(QDir().mkpath(Datei(FortsetzungsName)));
    Fenster();
    LegeLoesungen(0, 1);
    w->Menu().MenuSpielNeu->trigger();
    ASSERT_EQ(dialoge.fehler.size(), 1);
    EXPECT_TRUE(dialoge.fehler.front().contains(QDir::toNativeSeparators(Datei(FortsetzungsName))))
        << dialoge.fehler.front().toStdString();
    EXPECT_TRUE(dialoge.fehler.front().contains(QStringLiteral("nicht speichern")));
    LegeLoesungen(0, 1);
    w->Menu().MenuSpielNeu->trigger();
    LegeLoesungen(0, 1);
    w->close();
    EXPECT_EQ(dialoge.fehler.size(), 1);
    EXPECT_TRUE(QFileInfo(Datei(FortsetzungsName)).isDir());
}

// The statistics file refused by the disk (a file size limit of 0, in a child process, with
// SIGXFSZ ignored as the game does): the first count that fails to reach it is told, with the
// system's reason, and only once.
TEST_F(Merken, AStatisticsWriteRefusedByTheDiskIsToldOnce) {
    w.reset();
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit null{0, 0};
        setrlimit(RLIMIT_FSIZE, &null);
        int meldungen = 0;  // those naming the statistics file; the saved game's is another
        {
            ::Sitzung s;
            QObject::connect(&s, &::Sitzung::Meldung, [&](const QString& text) {
                meldungen += text.contains(QDir::toNativeSeparators(Statistik::StandardPfad()));
            });
            s.Tun(&Partie::NeueAufgabe);
            LegeEinen(s, {0, 0});
            s.Tun(&Partie::NeueAufgabe);
            LegeEinen(s, {0, 0});
        }
        _exit(meldungen == 1 ? 0 : 10 + meldungen);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "messages: " << WEXITSTATUS(status) - 10;
}

}  // namespace

namespace {

// The statistics file damaged while the game runs: the next count sets it aside and the player
// is told, once, as at the start.
TEST_F(Merken, AStatisticsFileDamagedDuringTheRunIsTold) {
    LegeLoesungen(0, 1);
    ASSERT_TRUE(QFile::exists(Statistik::StandardPfad()));
    QFile datei(Statistik::StandardPfad());
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write("{kaputt");
    datei.close();
    w->Menu().MenuSpielNeu->trigger();
    LegeLoesungen(0, 1);
    ASSERT_EQ(dialoge.fehler.size(), 1) << dialoge.fehler.join(u'\n').toStdString();
    EXPECT_TRUE(dialoge.fehler.front().contains(QString::fromUtf8("beschädigt")));
    w->Menu().MenuSpielNeu->trigger();
    LegeLoesungen(0, 1);
    EXPECT_EQ(dialoge.fehler.size(), 1);
}

}  // namespace
