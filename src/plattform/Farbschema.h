// The colours the board, its digits, the frame and the panels are drawn in: the designed ones,
// and a high-contrast set the player can choose instead ("Kontrastreiche Farben"). The stones
// keep their picture in both: white pips and edges on black.
#pragma once

#include <QColor>

#include "Plattform.h"

namespace tavelo::plattform {

struct Farbschema {
    QColor Brett;          // the cells' fill
    QColor Linie;          // the grid lines between the cells
    QColor Ausschluss;     // the bar of a pair ruled out
    QColor Ziffer;         // a digit without highlight
    QColor Ort;            // a lit digit: where a stone fits, a number, the hint's place
    QColor Grund;          // a digit the hint's reason rests on
    QColor AuswahlHell;    // the frame's light outline
    QColor AuswahlDunkel;  // its shadow outline, one pixel up and left
    QColor Tafel;          // the panels' fill
    QColor TafelText;      // their text
};

// The designed colours.
inline const Farbschema& EntworfeneFarben() {
    static const Farbschema s{clOlive, clBlack, clBlack, clBlack, clYellow,
                              clAqua,  clWhite, clGray,  clOlive, clYellow};
    return s;
}

// High contrast: every text at least 7:1 against what lies behind it (white digits 21:1, the
// lit ones yellow 19.6:1 and light blue 8.4:1 on black; white on the black panels 21:1), and
// the two highlights told apart by the blue-yellow axis, which the red-green deficiencies keep.
// The frame is one solid white ring, brighter than the gray grid.
inline const Farbschema& KontrastFarben() {
    static const Farbschema s{clBlack,  QColor(128, 128, 128),
                              clWhite,  clWhite,
                              clYellow, QColor(153, 153, 255),
                              clWhite,  clWhite,
                              clBlack,  clWhite};
    return s;
}

}  // namespace tavelo::plattform
