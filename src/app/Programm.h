// The program entry's steps once the application object exists: Qt's German texts, then the
// windows in their order of creation: the main window, the solution window; the help window
// when it is first asked for. The caller shows the main window and runs the event loop; the
// program ends with the main window, whatever side window is open.
#pragma once

#include <QApplication>
#include <QTranslator>

#include <memory>

#include "THauptfenster.h"
#include "THilfeFenster.h"
#include "TLoesungsFenster.h"

class Programm {
public:
    explicit Programm(QApplication& app);
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    THauptfenster& Haupt() { return *haupt_; }
    TLoesungsFenster& Loesung() { return *loesung_; }
    // The help window, created on the first call (a help item chosen, or a caller asking), so
    // that a start-up builds none of its pages.
    THilfeFenster& Hilfe();
    // Whether the help window has been built yet.
    bool HilfeGebaut() const { return hilfe_ != nullptr; }

private:
    // Declared in creation order; destroyed in reverse, the main window after its side windows,
    // the texts last.
    std::unique_ptr<QTranslator> deutsch_;
    std::unique_ptr<THauptfenster> haupt_;
    std::unique_ptr<TLoesungsFenster> loesung_;
    std::unique_ptr<THilfeFenster> hilfe_;
};

// The main window's smallest client size: a set of 9 gets cells of 24 pixels there, 26
// columns (board, tray and margins) by 13 rows, whose numbers are 8 pixels high.
inline constexpr QSize KleinsterKlient{26 * 24, 13 * 24};

// What the solution window needs to know of the main window `w` as it stands now.
Hauptgeometrie GeometrieVon(const THauptfenster& w);
