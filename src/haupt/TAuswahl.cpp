#include "TAuswahl.h"

#include <QPainter>

#include <array>
#include <utility>

#include "Leinwand.h"
#include "Plattform.h"

TAuswahl::TAuswahl(const QWidget& feld, NeuMalen neuMalen)
    : feld_(feld), neuMalen_(std::move(neuMalen)) {}

bool TAuswahl::isVisible() const { return sichtbar_ && feld_.isVisible(); }

void TAuswahl::Zeigen(const tavelo::AuswahlBild& r, const QRect& grenzen, bool sofort) {
    const QRect alt = sichtbar_ ? box_ : QRect();
    if (r.Versetzt) box_ = grenzen;
    sichtbar_ = r.Sichtbar;
    const QRect neu = sichtbar_ ? box_ : QRect();
    if (alt == neu) return;
    // The area the frame left and the area it now covers, in one box.
    neuMalen_((alt | neu).translated(-feld_.pos()), sofort);
}

void TAuswahl::Malen(QPainter& maler, const QRect& box,
                     const tavelo::plattform::Farbschema& farben) {
    const QColor& hell = farben.AuswahlHell;
    const QColor& dunkel = farben.AuswahlDunkel;
    // A lowered etched frame: a light outline one pixel right of and below a shadow outline.
    const int w = box.width();
    const int h = box.height();
    if (w < 2 || h < 2) return;
    const int x = box.x(), y = box.y();
    if (maler.device()->devicePixelRatio() == 1) {
        // Each outline is the four edges of a box, [1, w-1] x [1, h-1] light and, over it,
        // [0, w-2] x [0, h-2] shadow: eight filled rows and columns give its pixels without the
        // canvas's device-pixel set-up, which only other ratios need.
        for (const auto& [d, farbe] : {std::pair{1, &hell}, std::pair{0, &dunkel}}) {
            maler.fillRect(x + d, y + d, w - 1, 1, *farbe);
            maler.fillRect(x + d, y + h - 2 + d, w - 1, 1, *farbe);
            maler.fillRect(x + d, y + d, 1, h - 1, *farbe);
            maler.fillRect(x + w - 2 + d, y + d, 1, h - 1, *farbe);
        }
        return;
    }
    // The canvas draws in the painter's own coordinates, so the box's place is added here.
    tavelo::plattform::Leinwand l(maler);
    auto umriss = [&](int d) {
        return std::array<QPoint, 5>{QPoint(x + d, y + d), QPoint(x + w - 2 + d, y + d),
                                     QPoint(x + w - 2 + d, y + h - 2 + d),
                                     QPoint(x + d, y + h - 2 + d), QPoint(x + d, y + d)};
    };
    l.StiftFarbe(hell);
    l.Polylinie(umriss(1));
    l.StiftFarbe(dunkel);
    l.Polylinie(umriss(0));
}
