#include "TAuswahl.h"

#include <QPainter>

#include <array>
#include <utility>

#include "Leinwand.h"
#include "Plattform.h"

using tavelo::plattform::clGray;
using tavelo::plattform::clWhite;

TAuswahl::TAuswahl(QWidget* feldRand)
    : QWidget(feldRand), zeiger_(new tavelo::plattform::Zeiger(this)) {
    // The inside stays see-through: nothing but the outline is painted, and the widget has no
    // background of its own. It still takes the pointer over its whole rectangle, moves without
    // a button included.
    setAutoFillBackground(false);
    setMouseTracking(true);
    hide();
}

void TAuswahl::Zeigen(const tavelo::Rahmen& r, const QRect& grenzen, bool sofort) {
    const QRect alt = isHidden() ? QRect() : geometry();
    if (r.Versetzt) setGeometry(grenzen);
    setVisible(r.Sichtbar);
    if (!sofort) return;
    // Instead of letting the event loop run inside a pointer handler (which could start other
    // handlers in the middle of this one), the area the frame left and the area it now covers
    // are painted at once.
    const QRect neu = isHidden() ? QRect() : geometry();
    if (alt == neu) return;
    if (QWidget* eltern = parentWidget(); eltern && eltern->isVisible()) eltern->repaint(alt | neu);
}

void TAuswahl::paintEvent(QPaintEvent*) {
    // A lowered etched frame: a light outline one pixel right of and below a shadow outline.
    const int w = width();
    const int h = height();
    if (w < 2 || h < 2) return;
    QPainter maler(this);
    if (devicePixelRatioF() == 1) {
        // Each outline is the four edges of a box, [1, w-1] x [1, h-1] light and, over it,
        // [0, w-2] x [0, h-2] shadow: eight filled rows and columns give its pixels without the
        // canvas's device-pixel set-up, which only other ratios need.
        for (const auto& [d, farbe] : {std::pair{1, &clWhite}, std::pair{0, &clGray}}) {
            maler.fillRect(d, d, w - 1, 1, *farbe);
            maler.fillRect(d, h - 2 + d, w - 1, 1, *farbe);
            maler.fillRect(d, d, 1, h - 1, *farbe);
            maler.fillRect(w - 2 + d, d, 1, h - 1, *farbe);
        }
        return;
    }
    tavelo::plattform::Leinwand l(maler);
    l.StiftFarbe(clWhite);
    const std::array<QPoint, 5> hell{QPoint(1, 1), QPoint(w - 1, 1), QPoint(w - 1, h - 1),
                                     QPoint(1, h - 1), QPoint(1, 1)};
    l.Polylinie(hell);
    l.StiftFarbe(clGray);
    const std::array<QPoint, 5> dunkel{QPoint(0, 0), QPoint(w - 2, 0), QPoint(w - 2, h - 2),
                                       QPoint(0, h - 2), QPoint(0, 0)};
    l.Polylinie(dunkel);
}
