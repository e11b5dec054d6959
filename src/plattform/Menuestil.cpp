/*
 * Paints menu items through the base style, handing it a copy of the option whose check type has
 * been changed first.
 */
#include "Menuestil.h"

namespace tavelo::plattform {

void HakenMenues::Haken(QStyleOptionMenuItem& o) {
    if (o.checkType == QStyleOptionMenuItem::NotCheckable) return;
    // An unchecked Exclusive item becomes NotCheckable and a checked one NonExclusive, so the base
    // style never sees Exclusive here.
    o.checkType =
        o.checked ? QStyleOptionMenuItem::NonExclusive : QStyleOptionMenuItem::NotCheckable;
}

void HakenMenues::drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                              const QWidget* widget) const {
    if (element == CE_MenuItem) {
        if (const auto* m = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem o(*m);
            Haken(o);
            QProxyStyle::drawControl(element, &o, maler, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, maler, widget);
}

}  // namespace tavelo::plattform
