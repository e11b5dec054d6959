#include "TAuswahl.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

#include "Leinwand.h"
#include "Plattform.h"
#include "THauptfenster.h"

using tavelo::plattform::clGray;
using tavelo::plattform::clWhite;

TAuswahl::TAuswahl(THauptfenster* besitzer) : QWidget(besitzer->FeldRand()), besitzer_(besitzer) {
    // The inside stays see-through: nothing but the outline is painted, and the widget has no
    // background of its own. It still takes the pointer over its whole rectangle.
    setAutoFillBackground(false);
    hide();
}

QRect TAuswahl::Grenzen(int o, int g, tavelo::Zelle anker, bool waagrecht) {
    const int links = o + anker.x * g;
    const int oben = o + anker.y * g;
    return waagrecht ? QRect(links, oben, 2 * g - 1, g - 1) : QRect(links, oben, g - 1, 2 * g - 1);
}

QRect TAuswahl::Grenzen(tavelo::Zelle anker, bool waagrecht) const {
    return Grenzen(besitzer_->Feld()->x() + 1, besitzer_->Zustand().FeldGroesse, anker, waagrecht);
}

void TAuswahl::paintEvent(QPaintEvent*) {
    // A lowered etched frame: a light outline one pixel right of and below a shadow outline.
    const int w = width();
    const int h = height();
    if (w < 2 || h < 2) return;
    QPainter maler(this);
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

void TAuswahl::AMouseDown(Qt::MouseButton, int, int) {}

void TAuswahl::AClick() {}

void TAuswahl::ADblClick() {}

void TAuswahl::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) linksGedrueckt_ = true;
    const QPoint p = e->position().toPoint();
    AMouseDown(e->button(), p.x(), p.y());
}

void TAuswahl::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    const bool klick = linksGedrueckt_ && rect().contains(e->position().toPoint());
    linksGedrueckt_ = false;
    if (klick) AClick();
}

void TAuswahl::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    linksGedrueckt_ = false;
    if (e->button() == Qt::LeftButton) ADblClick();
}

void TAuswahl::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
