// What a screen reader reads: accessible objects for the painted parts of the game. The board's
// paint box is a table of its cells, with the selection frame as the object that has the
// focus; each stone is a button whose action is "where does it fit"; the result panels and the
// hint's panel are alerts that announce themselves when they show.
//
// Qt makes these objects only when an assistive technology asks for them (through the factory
// Einrichten installs), so a game played without one pays nothing beyond the registration
// below and one early return per drawn change. Everything here reads the game through const
// references and writes nothing; the one action, a stone's press, goes the way a click on the
// stone goes.
#pragma once

#include <QString>

#include <functional>

#include "Auswahl.h"
#include "Partie.h"
#include "Spiel.h"

class QWidget;

namespace zugang {

// The highlight of one cell's digit as the board shows it.
enum class Licht { Aus, Ort, Grund };

// What the board's objects read. `spiel`, `auswahl` and `g` (the cell size in pixels) must
// outlive the paint box; `licht` gives the highlight the digit of a board cell is drawn in.
struct Brettquelle {
    const tavelo::Spiel& spiel;
    const tavelo::AuswahlDaten& auswahl;
    const int& g;
    std::function<Licht(tavelo::Zelle)> licht;
};

// Installs the factory of the game's accessible objects; more calls do nothing. The program
// calls it before building its windows.
void Einrichten();

// Makes `feld`, the board's paint box, the table of cells read from `quelle`, and gives its
// parent, the board frame, its name. What it keeps goes with `feld`.
void BrettAnmelden(QWidget* feld, Brettquelle quelle);

// Makes `tafel` an alert whose name is the text of its shown labels: it announces itself when
// it shows, and again when its text changes while it stays shown.
void MeldungAnmelden(QWidget* tafel);

// The window has drawn `aenderung` on the board of `feld`: the frame's move or turn goes to
// the screen reader as a move of the focus, changed cells and frame texts as name changes, a
// changed panel text as a new announcement. Records why the digits are lit (the hint, a number
// or a stone), which the cells' texts say.
void Gezeigt(QWidget* feld, const tavelo::Aenderung& aenderung);

// The texts the objects read out, for a board of `spiel`.
// "C4": column letter, row number from 1, as the hint names cells.
QString ZellName(tavelo::Zelle z);
// "Stein 2|5, im Vorrat" or "Stein 2|5, liegt auf C4 und D4".
QString SteinText(const tavelo::SteinDaten& stein);
// "Rahmen auf C4 und D4: 3 und 5, passt zu 3|5" or "..., kein Stein frei für 3|5"; for a
// hidden frame "Rahmen nicht auf dem Brett".
QString AuswahlText(const tavelo::Spiel& spiel, const tavelo::AuswahlDaten& auswahl);

}  // namespace zugang
