// The solution window: a copy of the main board on which every stone of the set lies at its
// solution place. It is shown over the tray of the main window and closes itself as soon as
// another window of the program becomes active. It builds its own stones on every show and
// frees them when it closes; the main window's stones and occupancy stay untouched.
#pragma once

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <array>

#include "Flaeche.h"
#include "Spiel.h"

class TStein;

// What the solution window needs to know about the main window, in logical pixels. The
// main window fills it in when it asks for the solution.
struct Hauptgeometrie {
    QSize Client;            // size of the main window's client area
    QPoint ClientAufSchirm;  // screen position of the client area's top-left corner
    int FeldRandLinks = 0;   // left of the main board frame in the client area
    int FeldRandBreite = 0;  // width of the main board frame
    QSize Feld;              // size of the main board's paint box
    QPoint FeldLinksOben;    // top-left of that paint box inside the main board frame
    int ZellGroesse = 0;     // pixels per board cell
};

class TLoesungsFenster : public QWidget {
    Q_OBJECT
public:
    // `eltern` may be the main window: the solution window stays a window of its own (a
    // dialog above it), and Qt then closes it together with the main window.
    explicit TLoesungsFenster(QWidget* eltern = nullptr);
    ~TLoesungsFenster() override;

    // Shows the solution of `spiel` at the main window's cell size, lined up with the main
    // window described by `haupt`: the client area gets the size of the main board frame,
    // the window is centred on the tray strip right of that frame and vertically on the main
    // client area. Reads the set size, dimensions, numbers and each stone's solution place;
    // changes nothing in `spiel`, which is read only during this call. A stone whose solution
    // place does not lie on the board with both cells is left out. Called while the window
    // is already shown, it rebuilds its stones for the current state.
    void Zeigen(const tavelo::Spiel& spiel, const Hauptgeometrie& haupt);

    // The main window moved or changed its client size, and now is as `haupt` says; `spiel` is
    // its game, laid out for that size. The window keeps its designed place beside the board:
    // a move takes it along, a new size builds it anew at the new cell size, as a show would,
    // without taking the focus. A new size keeps the game locked and "Aufgabe beendet" up, so
    // the solution still belongs beside it. Does nothing while the window is hidden, and keeps
    // the window as it is while the main board has no cell size (a minimised window).
    void HauptfensterGeaendert(const tavelo::Spiel& spiel, const Hauptgeometrie& haupt);

    QWidget* FeldRand() const { return feldRand_; }
    QWidget* Feld() const { return feld_; }
    // The window's own stone for the pair a <= b, nullptr while the window is closed or when
    // the stone was left out.
    TStein* LoesungsStein(int a, int b) const { return loesungsSteine_[a][b]; }
    const tavelo::Belegungsgitter& LoesungsBelegung() const { return loesungsBelegung_; }

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Esc closes the window, as it does a dialog.
    void keyPressEvent(QKeyEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

private:
    void FormCreate();
    void FormShow(const tavelo::Spiel& spiel);
    void FormDeactivate();
    void FormClose();

    // Moves the window to its place for its current outer size.
    void Positionieren();
    // Closes the window when another window of the program has become active since this one
    // was active.
    void AktivierungPruefen();

    TFlaeche* feldRand_;
    QWidget* feld_;
    Hauptgeometrie haupt_;
    QSize aussen_;           // outer size Positionieren last worked with
    bool warAktiv_ = false;  // this window has been the active window since its show

    // The stones' game fields live here for the whole run; a TStein refers to its entry.
    std::array<tavelo::SteinDaten, tavelo::AlleSteine> daten_{};
    tavelo::SteinTabelle tabelle_{};  // [a][b] and [b][a] point to the same entry
    std::array<std::array<TStein*, tavelo::TabellenGroesse>, tavelo::TabellenGroesse>
        loesungsSteine_{};
    tavelo::Belegungsgitter loesungsBelegung_{};
};
