// The host of one game session on the Qt side: it owns the session (tavelo::Partie), the
// player's statistics, the saved last game and the settings the game keeps, runs every command
// of the window, turns the outcomes the session reports (begun, solved, solution shown, taken
// up, replaced) into counts and files, and hands the window the change to draw through
// Geaendert, one per command. The window never reaches the session but through here.
//
// What the player must be told (a damaged file, a code that does not read) comes as Meldung.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

#include "Partie.h"
#include "Spieldatei.h"
#include "Statistik.h"

class Sitzung : public QObject {
    Q_OBJECT
public:
    // Reads the statistics, looks at the saved game in the player's data folder and takes the
    // difficulty and the coordinates last chosen from the settings; no task yet. `uhr` measures the
    // play time (a steady clock without one).
    explicit Sitzung(tavelo::Uhr uhr = {}, QObject* eltern = nullptr);

    const tavelo::Partie& Partie() const { return partie_; }
    const tavelo::Spiel& Zustand() const { return partie_.Zustand(); }
    // The random source of the task starts: seeded from the clock, tests give it a seed.
    tavelo::Zufall& Zufallsquelle() { return partie_.Zufallsquelle(); }
    tavelo::Statistik& Statistiken() { return statistik_; }
    // The date "Aufgabe des Tages" takes: the player's calendar day unless a test sets another.
    void HeuteSetzen(std::function<tavelo::Datum()> heute) { heute_ = std::move(heute); }
    // What reading the files at start found that the player must be told, each once.
    QStringList StartMeldungen() const;

    // Runs one session command and hands on its change; `sofort` is passed with it for the
    // pointer's commands, whose frame must reach the screen before the handler returns.
    template <class... P, class... A>
    void Tun(tavelo::Aenderung (tavelo::Partie::*befehl)(P...), A&&... argumente) {
        Weiter((partie_.*befehl)(std::forward<A>(argumente)...), false);
    }
    void Tun(tavelo::Aenderung (tavelo::Partie::*befehl)() const) {
        Weiter((partie_.*befehl)(), false);
    }
    template <class... P, class... A>
    void Sofort(tavelo::Aenderung (tavelo::Partie::*befehl)(P...), A&&... argumente) {
        Weiter((partie_.*befehl)(std::forward<A>(argumente)...), true);
    }

    // Commands that need more than the session: the settings, the data folder, the calendar.
    void StufeWaehlen(int stufe);           // and keeps the choice for the next start
    void KoordinatenWaehlen(bool ja);       // "Koordinaten zeigen", kept the same way
    void Tagesaufgabe();                    // the task of today
    void Fortsetzen();                      // "Letztes Spiel fortsetzen"
    void CodeOeffnen(const QString& text);  // a task code or a task file's text
    // Keeps the game for "Letztes Spiel fortsetzen" when the program ends: an open game the
    // player acted on is written; an untouched one only when no other game waits there; a
    // finished one leaves the file as it is (its own saved copy went when it ended).
    void Merken();

signals:
    void Geaendert(const tavelo::Aenderung& aenderung, bool sofort);
    void Meldung(const QString& text);

private:
    friend struct tavelo::PartieZugang;  // the tests' set-up of positions
    void Weiter(tavelo::Aenderung a, bool sofort);
    // Whether a saved game other than the one being played waits.
    bool Waehlbar() const;
    // Keeps the game `text` in the file of the game being played, or else in the first file
    // (not in `nicht`). A file another instance wrote meanwhile is first moved to the other one.
    bool Ablegen(const std::string& text, tavelo::Spieldatei* nicht = nullptr);
    tavelo::Spieldatei& Andere(tavelo::Spieldatei& d) { return &d == &datei_ ? neben_ : datei_; }
    // Tells the player once per run and file that `was` could not be saved, and why.
    void Gescheitert(const QString& was, const QString& pfad, const QString& grund);

    tavelo::Partie partie_;
    tavelo::Statistik statistik_;
    // The saved games: the last one kept, and a second one when two instances kept theirs.
    tavelo::Spieldatei datei_;
    tavelo::Spieldatei neben_;
    std::function<tavelo::Datum()> heute_;
    // The file that holds the game being played (it was taken up from there), so it goes when
    // that game ends; nullptr when none does.
    tavelo::Spieldatei* laufend_ = nullptr;
    QSet<QString> gemeldet_;  // the files whose failed write the player was told of
};
