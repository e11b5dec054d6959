#include "TFeld.h"

#include <QPainter>

#include <algorithm>

#include "Ausschluss.h"
#include "Leinwand.h"
#include "Plattform.h"
#include "TMarke.h"

using namespace tavelo::plattform;

TFeld::TFeld(QWidget* eltern, const tavelo::Spiel& spiel, const int& g)
    : TFlaeche(eltern), spiel_(spiel), g_(g) {}

tavelo::Zelle TFeld::ZelleUnter(QPoint p) const {
    return tavelo::ZelleUnter(spiel_, g_, p.x(), p.y());
}

void TFeld::Malen(QPainter& maler) {
    FeldPaint(maler);
    // The number markers lie on the board frame right above this box, below everything else
    // there; they are drawn here, in their stacking order, as they would paint themselves.
    if (QWidget* rand = parentWidget())
        for (QObject* o : rand->children())
            if (auto* m = dynamic_cast<TMarke*>(o); m && !m->isHidden()) {
                const QRect box(m->pos() - pos(), m->size());
                if (Bereich().intersects(box)) m->Malen(maler, box.topLeft());
            }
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
    for (int k = 1; k <= s.Zeilen - 1; ++k) {
        l.BewegeZu({0, k * g});
        l.LinieZu({s.Spalten * g, k * g});
    }
    for (int k = 1; k <= s.Spalten - 1; ++k) {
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
