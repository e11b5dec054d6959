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
    // The step hint's picture on the board: the fills of its place, of its reason (and of the
    // stones a chain forces), of a chain's tried place and of the cell a chain leaves without a
    // stone, and the outline of the tried place.
    QColor TippPlatz;
    QColor TippGrund;
    QColor TippVersuch;
    QColor TippOhneStein;
    QColor TippUmriss;
};

// The designed colours. The hint's fills are dark, so the yellow and aqua digits stand out on
// them as on the olive, each far from the others in hue: navy for the place, purple for the
// reason, teal for a chain's tried place, red for the cell a chain leaves without a stone.
inline const Farbschema& EntworfeneFarben() {
    static const Farbschema s{clOlive,
                              clBlack,
                              clBlack,
                              clBlack,
                              clYellow,
                              clAqua,
                              clWhite,
                              clGray,
                              clOlive,
                              clYellow,
                              QColor(0, 0, 128),
                              QColor(128, 0, 128),
                              QColor(0, 128, 128),
                              clRed,
                              clWhite};
    return s;
}

// High contrast: every text at least 7:1 against what lies behind it. White digits stand
// 21:1 on the black board, the lit ones yellow 19.6:1 and light blue 10.1:1; on the hint's
// fills, which are dark enough for that (navy, purple, teal, red, each at most 0.02 in
// luminance), every digit colour stands at least 7.2:1; white on the black panels 21:1. The two
// highlights differ along the blue-yellow axis, which the red-green deficiencies keep. The
// frame is one solid white ring, brighter than the gray grid.
inline const Farbschema& KontrastFarben() {
    static const Farbschema s{clBlack,
                              clGray,
                              clWhite,
                              clWhite,
                              clYellow,
                              QColor(140, 180, 255),
                              clWhite,
                              clWhite,
                              clBlack,
                              clWhite,
                              QColor(0, 0, 128),
                              QColor(64, 0, 96),
                              QColor(0, 40, 56),
                              QColor(84, 0, 0),
                              clWhite};
    return s;
}

}  // namespace tavelo::plattform
