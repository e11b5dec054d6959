// The number label of one board cell: a single digit, black, highlighted in yellow, or in
// aqua for a cell the step hint's reason rests on, drawn over the olive board with a
// transparent background.
#pragma once

#include <QLabel>

#include "Zeiger.h"

class TMarke : public QLabel {
public:
    // Places itself on the board frame `feldRand`, hidden, centred, transparent. Its bold face
    // and its black come from the board frame, the yellow of a highlight from the main window's
    // MarkeHervorheben, the size from the layout. Pointer events stop here (Maus()): a click on
    // a marker is neither a click on the board frame nor on the window background.
    explicit TMarke(QWidget* feldRand);

    bool Hervorgehoben = false;

    // The digit's colours: black; yellow, a highlight (where a stone fits, where a number is,
    // the hint's place); aqua, a cell the hint's reason rests on. Aqua is the one named colour
    // besides yellow that stands out both on the olive board and on a stone's black.
    enum class Farbe { Schwarz, Gelb, Grund };

    // Sets the digit's colour; Hervorgehoben is true for Gelb and Grund. A marker that shows the
    // colour already is left alone, since a palette change costs it an event.
    void FarbeSetzen(Farbe farbe);
    Farbe Anzeige() const;

    // Font height in pixels measured as the full character cell (internal leading included):
    // the pixel size is chosen so that QFontMetrics::height() comes as near to `zelle` as the
    // face allows. A height below 1 cannot be asked of Qt; the marker then uses the smallest
    // pixel size, 1, while SchriftHoehe() reports the height requested (its box is 1 x 1 then,
    // so nothing legible shows either way).
    void SchriftHoeheSetzen(int zelle);
    int SchriftHoehe() const { return schriftHoehe_; }

    // The pixel size whose full character cell in this bold face comes nearest `zelle`; at
    // least 1.
    static int PixelGroesseFuer(int zelle);

    tavelo::plattform::Zeiger& Maus() const { return *zeiger_; }

    // Draws the digit as the label would paint it, with its font, colour, alignment and box,
    // the box's top left at `links_oben` in the painter's coordinates. The board's paint box
    // draws the markers so (see TFeld); the marker itself paints nothing, but stays the
    // control that takes the pointer over its box and asks for the repaint when it changes.
    void Malen(QPainter& maler, QPoint linksOben) const;

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    int schriftHoehe_ = -1;
    tavelo::plattform::Zeiger* zeiger_;
};
