/*
 * Turns a control's mouse events into signals for press, click, double click and move. A widget's
 * events come in through the event filter, those of a control drawn by another widget straight
 * through Nehmen; both ways end in Nehmen, which consumes them. The state kept from one event to
 * the next is linksGedrueckt_, which joins a left press to the release that completes the click.
 */
#include "Zeiger.h"

#include <QMouseEvent>

namespace tavelo::plattform {

Zeiger::Zeiger(QWidget* steuerelement) : QObject(steuerelement), steuerelement_(steuerelement) {
    steuerelement->installEventFilter(this);
}

namespace {

bool IstMaus(const QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: return true;
        default: return false;
    }
}

}  // namespace

QMouseEvent* MausEreignis(QEvent* e) { return IstMaus(e) ? static_cast<QMouseEvent*>(e) : nullptr; }

bool Zeiger::eventFilter(QObject* objekt, QEvent* e) {
    if (objekt != steuerelement_ || !IstMaus(e)) return false;
    const QPoint p = static_cast<QMouseEvent*>(e)->position().toPoint();
    return Nehmen(e, p, steuerelement_->rect().contains(p));
}

bool Zeiger::Nehmen(QEvent* e, QPoint p, bool drinnen) {
    if (!IstMaus(e)) return false;
    // Accepted and consumed: Qt hands an event on to the parent only when it comes back
    // ignored or unhandled.
    auto* m = static_cast<QMouseEvent*>(e);
    m->accept();
    switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (m->button() == Qt::LeftButton) linksGedrueckt_ = true;
            emit Druck(m->button(), p);
            break;
        case QEvent::MouseButtonRelease:
            if (m->button() == Qt::LeftButton) {
                const bool klick = linksGedrueckt_ && drinnen;
                linksGedrueckt_ = false;
                if (klick) emit Klick(m->modifiers());
            }
            break;
        case QEvent::MouseButtonDblClick:
            if (m->button() == Qt::LeftButton) {
                // Qt sends the double click in place of the second press, so the flag stays false
                // here and the release that follows gives no second Klick.
                linksGedrueckt_ = false;
                emit Doppelklick(p, m->modifiers());
            }
            emit Druck(m->button(), p);
            break;
        default: emit Bewegung(p); break;
    }
    return true;
}

}  // namespace tavelo::plattform
