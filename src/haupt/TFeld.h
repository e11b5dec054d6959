// The board's paint box: olive cells with the inner grid lines, read from the game it is given,
// and the number markers over them. The top pixel row and the left pixel column stay
// unpainted, so the board frame shows there.
#pragma once

#include <vector>

#include "Auswahl.h"
#include "Flaeche.h"
#include "Spiel.h"
#include "TMarke.h"

class TFeld : public TFlaeche {
public:
    // `spiel` and `g` (the cell size in pixels of the current layout) must outlive the paint
    // box; both are only read.
    TFeld(QWidget* eltern, const tavelo::Spiel& spiel, const int& g);

    // All but the top row and the left column, which the board frame shows.
    QRect Deckend() const override { return rect().adjusted(1, 1, 0, 0); }

    // The board cell under pixel p of the paint box; KeineZelle off the board. The last pixel
    // column and row belong to the last column and row.
    tavelo::Zelle ZelleUnter(QPoint p) const;

    // The number marker of every grid cell, hidden until shown; their boxes are in the board
    // frame's coordinates. A pointer event over a shown marker's box stops there, as at a
    // label lying right above this box: a move without a button, a press and what follows it
    // until the last button is up, never reach Maus(). nullptr after MarkenFreigeben.
    TMarke* Marke(int spalte, int zeile);
    // The shown marker whose box holds pixel p of this box, or nullptr.
    const TMarke* MarkeUnter(QPoint p) const;
    // Frees the markers (the game's objects go when the window closes).
    void MarkenFreigeben();

protected:
    void Malen(QPainter& maler) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FeldPaint(QPainter& maler);

    const tavelo::Spiel& spiel_;
    const int& g_;
    std::vector<TMarke> marken_;  // column by column, GitterZeilen to a column
    bool markeHaelt_ = false;     // a press began on a marker: its events stop here
};
