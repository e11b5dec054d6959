// The board's frame: the maroon border around the paint box, which carries the board's
// coordinates when asked to: the column letters A, B, ... above the columns and the row numbers
// 1, 2, ... left of the rows, as the hint's sentences name the cells.
#pragma once

#include "Flaeche.h"

class TRand : public TFlaeche {
public:
    explicit TRand(QWidget* eltern) : TFlaeche(eltern) {}

    // Shows or hides the labels for a board of `spalten` x `zeilen` cells of `g` pixels whose
    // paint box lies at (g, g) in this frame.
    void KoordinatenSetzen(bool an, int spalten, int zeilen, int g);
    bool KoordinatenAn() const { return an_; }

    // The label boxes in this frame's coordinates: column k's centred over it in the top
    // border, row k's beside it in the left border.
    QRect SpaltenKasten(int k) const { return QRect(g_ + k * g_, 0, g_, g_); }
    QRect ZeilenKasten(int k) const { return QRect(0, g_ + k * g_, g_, g_); }

protected:
    void Malen(QPainter& maler) override;
    bool MaltSelbst() const override { return an_; }

private:
    bool an_ = false;
    int spalten_ = 0, zeilen_ = 0, g_ = 0;
};
