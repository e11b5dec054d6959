#include "TFeld.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

#include "Ausschluss.h"
#include "Leinwand.h"
#include "Plattform.h"
#include "TMarke.h"

using namespace tavelo::plattform;

TFeld::TFeld(QWidget* eltern, const tavelo::Spiel& spiel, const int& g)
    : TFlaeche(eltern), spiel_(spiel), g_(g) {
    // The markers are found once among the board frame's children, again after it gained or
    // lost one.
    if (eltern) eltern->installEventFilter(this);
}

tavelo::Zelle TFeld::ZelleUnter(QPoint p) const {
    return tavelo::ZelleUnter(spiel_, g_, p.x(), p.y());
}

void TFeld::Malen(QPainter& maler) {
    FeldPaint(maler);
    // The number markers lie on the board frame right above this box, below everything else
    // there; they are drawn here as they would paint themselves. They never overlap, so their
    // order among themselves does not matter.
    const QRect grob = Bereich().boundingRect();
    for (const QPointer<TMarke>& m : Marken())
        if (m && !m->isHidden()) {
            const QRect box(m->pos() - pos(), m->size());
            if (grob.intersects(box) && Bereich().intersects(box)) m->Malen(maler, box.topLeft());
        }
}

const std::vector<QPointer<TMarke>>& TFeld::Marken() {
    QWidget* rand = parentWidget();
    if (markenGueltig_ || !rand) return marken_;
    marken_.clear();
    for (QObject* o : rand->children())
        if (auto* m = dynamic_cast<TMarke*>(o)) marken_.emplace_back(m);
    markenGueltig_ = true;
    return marken_;
}

bool TFeld::eventFilter(QObject* o, QEvent* e) {
    if (o == parentWidget() &&
        (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildRemoved))
        markenGueltig_ = false;
    return false;
}

void TFeld::FeldPaint(QPainter& maler) {
    const tavelo::Spiel& s = spiel_;
    const int w = width();
    const int h = height();
    const int g = g_;
    Leinwand l(maler);
    // Filled without an outline: the pen takes the fill colour.
    l.PinselFarbe(clOlive);
    l.StiftFarbe(clOlive);
    l.StiftBreite(1);
    l.Rechteck(1, 1, w, h);
    l.StiftFarbe(clBlack);
    // Only the lines that cross the area being repainted; the others would be clipped away.
    const QRect grob = Bereich().boundingRect();
    for (int k = 1; k <= s.Zeilen - 1; ++k) {
        if (k * g < grob.top() || k * g > grob.bottom()) continue;
        l.BewegeZu({0, k * g});
        l.LinieZu({s.Spalten * g, k * g});
    }
    for (int k = 1; k <= s.Spalten - 1; ++k) {
        if (k * g < grob.left() || k * g > grob.right()) continue;
        l.BewegeZu({k * g, 0});
        l.LinieZu({k * g, s.Zeilen * g});
    }
    // The player's ruled-out pairs: a short bar across the grid line between the two cells.
    if (!tavelo::AusschluesseGesetzt(s)) return;
    const int halb = g / 4, dicke = std::max(2, g / 10);
    l.PinselFarbe(clBlack);
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y) {
            if (tavelo::AusschlussSichtbar(s, {x, y}, true)) {
                const int lx = (x + 1) * g, my = y * g + g / 2;
                l.Rechteck(lx - halb, my - dicke / 2, lx + halb + 1, my - dicke / 2 + dicke);
            }
            if (tavelo::AusschlussSichtbar(s, {x, y}, false)) {
                const int ly = (y + 1) * g, mx = x * g + g / 2;
                l.Rechteck(mx - dicke / 2, ly - halb, mx - dicke / 2 + dicke, ly + halb + 1);
            }
        }
}
