// Windows that open wholly on their screen.
#pragma once

#include <QRect>
#include <QWidget>

namespace tavelo::plattform {

// Where a window whose frame would cover `fenster` (outer rectangle, screen pixels) lies on a
// screen whose usable area is `frei`: `fenster` itself when it fits; otherwise moved in by as
// little as it takes and, where it is wider or higher than `frei`, made as wide or as high as
// `frei`, at its left or top edge.
QRect AufDenSchirm(QRect fenster, QRect frei);

// Keeps the top-level window `fenster` on its screen from now on: each time it is shown, and
// when the window system reports its frame (the frame's size changes), a window that does not
// lie wholly within the usable area of the screen holding most of it is moved in and, if need
// be, made smaller (AufDenSchirm; a window of fixed size gets a smaller fixed size). A window
// that fits keeps its size and place; the player moving it later is left alone.
void AufDemSchirmHalten(QWidget& fenster);

}  // namespace tavelo::plattform
