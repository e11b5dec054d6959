#include "TAuswahl.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>

#include "Leinwand.h"
#include "Plattform.h"
#include "Spielzug.h"
#include "THauptfenster.h"

using tavelo::plattform::clGray;
using tavelo::plattform::clWhite;

TAuswahl::TAuswahl(THauptfenster* besitzer) : QWidget(besitzer->FeldRand()), besitzer_(besitzer) {
    // The inside stays see-through: nothing but the outline is painted, and the widget has no
    // background of its own. It still takes the pointer over its whole rectangle, moves without
    // a button included.
    setAutoFillBackground(false);
    setMouseTracking(true);
    hide();
}

tavelo::Zelle TAuswahl::FeldPos() const { return besitzer_->AuswahlZustand().FeldPos; }

bool TAuswahl::Waagrecht() const { return besitzer_->AuswahlZustand().Waagrecht; }

QRect TAuswahl::Grenzen(tavelo::Zelle anker, bool waagrecht) const {
    const tavelo::Rechteck r = tavelo::AuswahlGrenzen(
        besitzer_->Feld()->x(), besitzer_->Zustand().FeldGroesse, anker, waagrecht);
    return QRect(r.links, r.oben, r.breite, r.hoehe);
}

void TAuswahl::Zeigen(const tavelo::Rahmen& r) {
    const QRect alt = isHidden() ? QRect() : geometry();
    if (r.Versetzt) setGeometry(Grenzen(r.FeldPos, r.Waagrecht));
    setVisible(r.Sichtbar);
    if (!r.SofortZeichnen) return;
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

void TAuswahl::AMouseDown(Qt::MouseButton knopf, int x, int y) {
    Zeigen(tavelo::AMouseDown(besitzer_->Zustand(), besitzer_->AuswahlZustand(),
                              knopf == Qt::RightButton, x, y));
}

void TAuswahl::AClick() {
    besitzer_->ZugZeigen(tavelo::AClick(besitzer_->Zustand(), besitzer_->AuswahlZustand()));
}

void TAuswahl::ADblClick() {
    besitzer_->ZugZeigen(tavelo::ADblClick(besitzer_->Zustand(), besitzer_->AuswahlZustand()));
}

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
    // The second press of a double click: the double-click handler first, then the press as
    // any press (a right double click turns the frame like a right press); no click follows.
    e->accept();
    linksGedrueckt_ = false;
    if (e->button() == Qt::LeftButton) ADblClick();
    const QPoint p = e->position().toPoint();
    AMouseDown(e->button(), p.x(), p.y());
}

void TAuswahl::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
