// Named colours, colour-key transparency and bring-to-front: the small services the game's
// windows expect from their window system.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <span>

namespace tavelo::plattform {

// The window system's named colours, as red, green, blue.
inline const QColor clRed{255, 0, 0};
inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clGray{128, 128, 128};
inline const QColor clGreen{0, 128, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clOlive{128, 128, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clAqua{0, 255, 255};

// Makes every opaque pixel of exactly the colour `schluessel` fully transparent and
// leaves all others opaque as they are. The picture keeps its size and device pixel ratio; it
// is converted to premultiplied ARGB if it has another format.
void FarbschluesselTransparent(QImage& bild, const QColor& schluessel = clRed);

// Brings the listed controls to the front among their siblings, first entry first, so the last
// one ends up on top. Null entries are skipped.
void NachVornBringen(std::span<QWidget* const> liste);

}  // namespace tavelo::plattform
