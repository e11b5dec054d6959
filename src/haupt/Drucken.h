// The printed task: what "Drucken ..." puts on a page. No printer is needed to call it; the
// painter may draw on a printer, a PDF writer or an image.
#pragma once

#include <QPainter>
#include <QRect>
#include <QString>
#include <QWidget>

#include "Spiel.h"

class Dialoge;

// The heading lines of the print: the title, the set size and the number of stones, and for a
// task with exactly one solution its grade ("Schwierigkeit: mittel"); a task with several
// solutions says so instead.
QStringList DruckKopf(const tavelo::Spiel& spiel);

// Draws the task of `spiel` into `seite` (device pixels of the painter): the heading lines at
// the top, below them the board's numbers on a grid of square cells as large as the rest of
// the page allows, centred. With `mitSteinen` each stone lying on the board is drawn as a
// rounded outline around its two cells, so the print can be continued on paper. The game is
// only read.
void AufgabeDrucken(QPainter& maler, QRect seite, const tavelo::Spiel& spiel, bool mitSteinen);

// Whether a stone lies on the board: the print dialog then offers the stones checked.
bool SteineGelegt(const tavelo::Spiel& spiel);

// "Drucken ...": the print dialog over `eltern` (from the module tavelo-drucken, Druckdialog.h),
// with the laid stones as an option when there are any, then the page on the chosen printer. A
// printer that cannot be drawn on gets the message "Die Aufgabe kann nicht gedruckt werden"
// through `dialoge`, a module that does not load a message that says why.
void MitDruckdialogDrucken(QWidget* eltern, const tavelo::Spiel& spiel, Dialoge& dialoge);
