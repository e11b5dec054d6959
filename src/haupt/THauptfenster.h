// The main window: menu, board frame with its paint box, number markers, tray, result panels.
//
// The game lives in the session host (Sitzung), owned here: every input becomes one of its
// commands, and the Aenderung it hands back through Sitzung::Geaendert is drawn by Zeigen, the
// one routine that changes what the window shows. The window decides nothing of the game; the
// controls only draw what they are given and report their pointer events through their Zeiger.
// Closing the window closes the session: later commands are ignored.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <array>
#include <optional>

#include "Anordnung.h"
#include "Ergebnistafel.h"
#include "Flaeche.h"
#include "Menue.h"
#include "Sitzung.h"
#include "StatistikAnsicht.h"
#include "TKlient.h"
#include "TRand.h"
#include "Zugang.h"

class Dialoge;
class TAuswahl;
class TFeld;
class TMarke;
class TMitte;
class TStein;

class THauptfenster : public QMainWindow {
    Q_OBJECT
public:
    // Builds every component and the session host, starts the first task (set size 6, a clock
    // seed, the difficulty last chosen) and lays it out for the start-up client size. `uhr`
    // measures the play time (a steady clock without one).
    explicit THauptfenster(tavelo::Uhr uhr = {});
    ~THauptfenster() override;

    using Menue = ::Menue;
    const Menue& Menu() const { return menu_; }
    ::Sitzung& Sitzung() { return sitzung_; }
    const ::Sitzung& Sitzung() const { return sitzung_; }
    // The pixels of the current layout.
    const Anordnung& Layout() const { return layout_; }

    // Components. The client area holds the board frame and the result panels and draws the
    // tray stones; the hint's panel is a strip below it.
    TKlient* Klient() const { return klient_; }
    // The board's frame, with the coordinates in its border.
    TRand* FeldRand() const { return feldRand_; }
    TFlaeche* Feld() const;
    const Ergebnistafeln& Tafeln() const { return tafeln_; }
    // Game objects; null after closing. Stein(a, b) == Stein(b, a).
    TAuswahl* Auswahl() const { return auswahl_; }
    TStein* Stein(int a, int b) const { return steine_[a][b]; }
    TMarke* Marke(int spalte, int zeile) const;

    // Where the open dialog opens first: the program's folder (without a trailing separator)
    // or the installed task folder; the save dialog: the program's folder too when it holds
    // the task files (a build tree), otherwise the user's documents.
    const QString& DialogOrdner() const { return dialogOrdner_; }
    const QString& SpeichernOrdner() const { return speichernOrdner_; }
    // The dialogs the file commands and messages ask through: the program's own Qt dialogs
    // unless others are handed in (a test's, which must outlive the window); nullptr returns
    // to the own.
    void DialogeSetzen(Dialoge* dialoge) { dialoge_ = dialoge; }
    Dialoge& Dialogfenster();
    // The window "Statistik" while it is open, nullptr otherwise.
    StatistikAnsicht* StatistikFenster() const { return statistikFenster_; }

    // The commands that need the window: its dialogs, the clipboard, the side windows.
    void Ausfuehren(Fensterbefehl befehl);
    // Loads the task file `name` as "Laden aus Datei ..." loads the file chosen, with the same
    // messages: the file named on the command line.
    void DateiOeffnen(const QString& name);
    // Tells the player once what reading the data files at start found; the program calls it
    // once the window is shown.
    void StartMeldungen();

    // Brings every widget in line with what the change names; no rule of play is applied here.
    // With `auswahlSofort` the frame's change is painted before returning: what a pointer move
    // asks for, so the frame keeps up with the pointer without the event loop running inside a
    // handler. Otherwise it comes with the window's next paint.
    void Zeigen(const tavelo::Aenderung& aenderung, bool auswahlSofort = false);
    // Bounds, relative to the board frame, of a selection frame anchored at `anker` in the
    // current layout.
    QRect AuswahlGrenzen(tavelo::Zelle anker, bool waagrecht) const;
    // A new client size: everything is placed for it and the stones are laid out again, while
    // Fertig, the result panel, the stones' places and the highlights stay.
    void FormResize();

    // Before showing, the smallest size of the client area (which the program sets after
    // building the window) reaches the window's own.
    void setVisible(bool sichtbar) override;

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
    void Verbinden();
    void SteineBauen();
    void LayoutBerechnen();
    void SichtbarZeigen(const tavelo::Aufbau& aufbau);
    // Marks the stone named, takes the mark off every other.
    void SteinMarkieren(const std::optional<tavelo::Paar>& stein);
    void MenueZeigen(const tavelo::Menuezustand& m);
    // The hint's sentence in a strip below the client area, as wide as the window: the window
    // grows by the strip while it shows (unless maximised or full screen), so the board and the
    // tray keep their places and nothing of them is covered.
    void TippZeigen(const std::string& satz);
    void TippWeg();
    // Grows the window by `um` pixels (shrinks for a negative value) where it can, and places
    // the client area and the strip in the central widget.
    void SteinZeichnen(TStein& stein);
    void NachVornBringen(const tavelo::NachVorn& liste);
    void StueckeFreigeben();
    void StatistikOeffnen();
    // "Kontrastreiche Farben": its check mark and colours as the settings keep them, and the
    // choice toggled by the item.
    void KontrastEinrichten();
    void KontrastUmschalten();
    void FarbenZeigen(bool kontrast);
    // The highlight of a board cell's digit, as a screen reader is told it.
    zugang::Licht ZellLicht(tavelo::Zelle z) const;

    ::Sitzung sitzung_;
    Anordnung layout_;
    QString dialogOrdner_;
    QString speichernOrdner_;
    Dialoge* dialoge_ = nullptr;  // nullptr: the program's own, made on first use
    QPointer<StatistikAnsicht> statistikFenster_;

    Menue menu_;
    // What the menus show since the last change that altered them; none before the first.
    std::optional<tavelo::Menuezustand> menueGezeigt_;
    // Whether the session was last told that the board is on the screen.
    std::optional<bool> brettGemeldet_;
    TMitte* mitte_ = nullptr;  // the central widget: the client area and the hint's strip
    TKlient* klient_ = nullptr;
    TRand* feldRand_ = nullptr;
    TFeld* feld_ = nullptr;
    Ergebnistafeln tafeln_;

    TAuswahl* auswahl_ = nullptr;
    std::array<std::array<TStein*, tavelo::TabellenGroesse>, tavelo::TabellenGroesse> steine_{};
};
