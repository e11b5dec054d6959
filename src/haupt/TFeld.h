// The board's paint box: olive cells with the inner grid lines, read from the game it is given.
// The top pixel row and the left pixel column stay unpainted, so the board frame shows there.
#pragma once

#include <QPointer>

#include <vector>

#include "Auswahl.h"
#include "Flaeche.h"
#include "Spiel.h"

class TMarke;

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

protected:
    void Malen(QPainter& maler) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FeldPaint(QPainter& maler);
    // The number markers among the board frame's children.
    const std::vector<QPointer<TMarke>>& Marken();

    const tavelo::Spiel& spiel_;
    const int& g_;
    std::vector<QPointer<TMarke>> marken_;
    bool markenGueltig_ = false;
};
