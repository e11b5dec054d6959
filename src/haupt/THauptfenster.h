// The main window: menu, board frame with its paint box, number markers, tray, result panels.
//
// The game lives in one session (tavelo::Partie) owned here. Every input becomes one session
// command, and the Aenderung it returns is drawn by Zeigen, the one routine that changes what
// the window shows. The controls only draw what they are given and report their pointer events
// through their Zeiger. Closing the window closes the session: later commands are ignored.
#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Anordnung.h"
#include "Ergebnistafel.h"
#include "Flaeche.h"
#include "Menue.h"
#include "Partie.h"
#include "Statistik.h"
#include "StatistikAnsicht.h"
#include "Tagesaufgabe.h"
#include "TKlient.h"

class Dialoge;
class TAuswahl;
class TFeld;
class TMarke;
class TStein;

class THauptfenster : public QMainWindow {
    Q_OBJECT
public:
    // Builds every component, reads the statistics and looks for a game to resume in the
    // player's data folder, starts the first task (set size 6, a clock seed, the difficulty last
    // chosen as the game's settings file keeps it) and lays it out for the start-up client size.
    // `uhr` measures the play time (a steady clock without one).
    explicit THauptfenster(tavelo::Uhr uhr = {});
    ~THauptfenster() override;

    using Menue = ::Menue;
    const Menue& Menu() const { return menu_; }

    // The session: the state read by the solution window and the tests, and the commands.
    tavelo::Partie& Sitzung() { return partie_; }
    const tavelo::Spiel& Zustand() const { return partie_.Zustand(); }
    tavelo::Zufall& Zufallsquelle() { return partie_.Zufallsquelle(); }
    int Stufe() const { return partie_.Stufe(); }
    const tavelo::AuswahlDaten& AuswahlZustand() const { return partie_.Auswahl(); }
    const tavelo::Verlauf& ZugVerlauf() const { return partie_.ZugVerlauf(); }
    // The pixels of the current layout.
    const Anordnung& Layout() const { return layout_; }

    // Components. The client area (central widget) holds the board frame and the result panels
    // and draws the tray stones.
    TKlient* Klient() const { return klient_; }
    TFlaeche* FeldRand() const { return feldRand_; }
    TFlaeche* Feld() const;
    TFlaeche* GeloestPanel() const { return tafeln_.Geloest; }
    TFlaeche* FertigPanel() const { return tafeln_.Fertig; }
    QLabel* GeloestLabel() const { return tafeln_.GeloestLabel; }
    QLabel* AusDateiLabel() const { return tafeln_.AusDateiLabel; }
    QLabel* AnzSteineLabel() const { return tafeln_.AnzSteineLabel; }
    QLabel* AnzAugenLabel() const { return tafeln_.AnzAugenLabel; }
    QLabel* AnzZwischenLabel() const { return tafeln_.AnzZwischenLabel; }
    QLabel* AnzRueckLabel() const { return tafeln_.AnzRueckLabel; }
    QLabel* FertigLabel() const { return tafeln_.FertigLabel; }
    QLabel* FertigLabel1() const { return tafeln_.FertigLabel1; }
    QLabel* FertigLabel2() const { return tafeln_.FertigLabel2; }
    QLabel* AnzTippLabel() const { return tafeln_.AnzTippLabel; }
    QLabel* ZeitLabel() const { return tafeln_.ZeitLabel; }
    QLabel* TagLabel() const { return tafeln_.TagLabel; }
    // The step hint's sentence, in a panel of the result panels' look over the tray.
    TFlaeche* TippPanel() const { return tafeln_.Tipp; }
    QLabel* TippLabel() const { return tafeln_.TippLabel; }

    // Game objects; null after closing. Stein(a, b) == Stein(b, a).
    TAuswahl* Auswahl() const { return auswahl_; }
    TStein* Stein(int a, int b) const { return steine_[a][b]; }
    TMarke* Marke(int spalte, int zeile) const;

    // The folder of the program file, without a trailing separator: where the file dialogs
    // open first.
    const QString& DialogOrdner() const { return dialogOrdner_; }
    // Where the save dialog opens first: the program's folder too when it holds the task files
    // (a build tree); for an installed game, whose folder is system-wide, the user's documents.
    const QString& SpeichernOrdner() const { return speichernOrdner_; }

    // The dialogs the file commands ask through: the program's own Qt dialogs unless others
    // are handed in (a test's, which must outlive the window); nullptr returns to the own.
    void DialogeSetzen(Dialoge* dialoge) { dialoge_ = dialoge; }
    Dialoge& Dialogfenster();

    // The date "Aufgabe des Tages" takes: the player's calendar day unless a test sets another.
    void HeuteSetzen(std::function<tavelo::Datum()> heute) { heute_ = std::move(heute); }
    // The player's statistics, read at creation.
    tavelo::Statistik& Statistiken() { return *statistik_; }
    // The window "Statistik" while it is open, nullptr otherwise.
    StatistikAnsicht* StatistikFenster() const { return statistikFenster_; }
    // Tells the player once what reading the statistics found (a damaged file set aside); the
    // program calls it once the window is shown.
    void StartMeldungen();
    // Keeps the game for "Letztes Spiel fortsetzen": an open task is written to the data
    // folder; a solved one, or one whose solution was shown, removes the file; an untouched
    // task leaves a saved game that can still be taken up as it is. Run when the window closes
    // and when the desktop session ends.
    void SpielMerken();

    // Brings every widget in line with what the change names; no rule of play is applied here.
    // With `rahmenSofort` the frame's change is painted before returning: what a pointer move
    // asks for, so the frame keeps up with the pointer without the event loop running inside a
    // handler. Otherwise it comes with the window's next paint.
    void Zeigen(const tavelo::Aenderung& aenderung, bool rahmenSofort = false);
    // Runs a session command without arguments and draws what it changed: what a menu row or a
    // key without a handler of its own calls.
    void Ausfuehren(tavelo::Aenderung (tavelo::Partie::*befehl)());

    // Bounds, relative to the board frame, of a selection frame anchored at `anker` in the
    // current layout.
    QRect AuswahlGrenzen(tavelo::Zelle anker, bool waagrecht) const;
    void MarkeHervorheben(TMarke* marke, bool an);
    // The hint panel goes on the next action, a menu opened included.
    void TippWeg();

    // A new client size: everything is placed for it and the stones are laid out again, while
    // Fertig, the result panel shown and the stones' places stay.
    void FormResize();
    void FormClose();

    // Menu handlers.
    void MenuSpielNeuClick();
    void MenuMitClick(int n);
    void MenuStufeClick(int stufe);
    void MenuSpielWiederClick();
    void MenuSpielLadenClick();
    // Loads the task file `name` as "Laden aus Datei ..." loads the file chosen, with the same
    // messages: the file named on the command line.
    void DateiOeffnen(const QString& name);
    // Starts the task of a code (or a task file's text) as loading a file does; a code that
    // does not read shows its message and changes nothing. "Aufgabe einfügen" and the command
    // line.
    void CodeOeffnen(const QString& text);
    void MenuSpielTagClick();
    void MenuSpielFortsetzenClick();
    void MenuSpielKopierenClick();
    void MenuSpielEinfuegenClick();
    void MenuSpielStatistikClick();
    void MenuSpielSpeichernClick();
    // Prints the task through the print dialog (see Drucken.h for the page).
    void MenuSpielDruckenClick();
    void MenuZwischenAblegenClick();
    void MenuZwischenHolenClick();
    void MenuFeldClick(int k);
    void MenuSpielLoesungClick();
    void MenuSpielEndeClick();
    void MenuZugRueckgaengigClick();
    void MenuZugWiederherstellenClick();
    void MenuZugTippClick();
    void MenuHilfeClick(int seite);

    // Keys on the board.
    void PfeilTaste(tavelo::Richtung richtung);
    void EingabeTaste(bool umschalt);

    // Pointer handlers of the window's own surfaces. x, y relative to the surface named.
    void FormClick();
    void FeldRandClick();
    void FormMouseMove(int x, int y);
    void FeldRandMouseMove(int x, int y);
    void FeldMouseMove(int x, int y);

    // Pointer handlers of the main window's stones.
    void SteinMouseMove(TStein* stein);
    void SteinClick(TStein* stein);
    void SteinMouseDown(TStein* stein, Qt::MouseButton knopf);

    // Pointer handlers of the selection frame. x, y relative to the frame. Ctrl + left click
    // marks or unmarks the framed pair as holding no stone.
    void AMouseDown(Qt::MouseButton knopf, int x, int y);
    void AClick(Qt::KeyboardModifiers tasten = {});
    void ADblClick();

signals:
    // The window has closed: the program ends with it.
    void Geschlossen();
    // "Lösung zeigen" asks for the solution window over the tray; the game is locked already.
    void LoesungVerlangt();
    // A help menu item asks for help page 0..5.
    void HilfeVerlangt(int seite);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void SteineBauen();
    void DialogOrdnerWaehlen();
    void LayoutBerechnen();
    void ZahlenZeigen();
    void SichtbarZeigen(const tavelo::Aufbau& aufbau);
    // Yellow where `marken` lights, aqua where only `grund` does, black elsewhere.
    void MarkenZeigen(const tavelo::Zellmarken& marken, const tavelo::Zellmarken& grund);
    // Marks the stone named, takes the mark off every other.
    void SteinMarkieren(const std::optional<tavelo::Paar>& stein);
    void MenueZeigen(const tavelo::Menuezustand& m);
    void TippZeigen(const std::string& satz);
    void SteinZeichnen(TStein& stein);
    void NachVornBringen(const tavelo::NachVorn& liste);
    void StueckeFreigeben();
    void FortsetzungPruefen();

    tavelo::Partie partie_;
    Anordnung layout_;
    QString dialogOrdner_;
    QString speichernOrdner_;
    Dialoge* dialoge_ = nullptr;  // nullptr: the program's own, made on first use
    std::function<tavelo::Datum()> heute_;
    std::unique_ptr<tavelo::Statistik> statistik_;
    QPointer<StatistikAnsicht> statistikFenster_;
    // The saved game was written by a later version: kept as it is, never written over in this
    // run, and told about once at start.
    bool gemerktesNeuer_ = false;

    Menue menu_;
    // What the menus show since the last change that altered them; none before the first.
    std::optional<tavelo::Menuezustand> menueGezeigt_;
    TKlient* klient_ = nullptr;
    TFlaeche* feldRand_ = nullptr;
    TFeld* feld_ = nullptr;
    Ergebnistafeln tafeln_;

    TAuswahl* auswahl_ = nullptr;
    std::array<std::array<TStein*, tavelo::TabellenGroesse>, tavelo::TabellenGroesse> steine_{};
};
