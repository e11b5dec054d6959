#include "TFeld.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <optional>

#include "Ausschluss.h"
#include "Leinwand.h"
#include "Plattform.h"

using namespace tavelo::plattform;

TFeld::TFeld(QWidget* eltern, const tavelo::Spiel& spiel, const int& g)
    : TFlaeche(eltern), spiel_(spiel), g_(g) {
    marken_.reserve(tavelo::GitterSpalten * tavelo::GitterZeilen);
    for (int i = 0; i < tavelo::GitterSpalten * tavelo::GitterZeilen; ++i)
        marken_.emplace_back(this);
    // Installed after Maus(), so it sees the pointer's events first.
    installEventFilter(this);
}

TMarke* TFeld::Marke(int spalte, int zeile) {
    if (marken_.empty()) return nullptr;
    return &marken_[spalte * tavelo::GitterZeilen + zeile];
}

const TMarke* TFeld::MarkeUnter(QPoint p) const {
    const QPoint imRand = mapToParent(p);
    for (const TMarke& m : marken_)
        if (!m.isHidden() && m.geometry().contains(imRand)) return &m;
    return nullptr;
}

void TFeld::MarkenFreigeben() {
    marken_.clear();
    marken_.shrink_to_fit();
}

tavelo::Zelle TFeld::ZelleUnter(QPoint p) const {
    return tavelo::ZelleUnter(spiel_, g_, p.x(), p.y());
}

namespace {

// Fills end-exclusive boxes of logical pixels, one colour each. At a pixel ratio of 1 they go
// straight to the painter; at other ratios through the canvas, which rounds them to whole
// device pixels (a box filled and outlined in one colour is one device-pixel fill there).
class Kaesten {
public:
    explicit Kaesten(QPainter& maler)
        : maler_(maler), direkt_(maler.device() && maler.device()->devicePixelRatio() == 1) {}

    void Fuellen(int x1, int y1, int x2, int y2, const QColor& farbe) {
        if (x2 <= x1 || y2 <= y1) return;
        if (direkt_) {
            maler_.fillRect(x1, y1, x2 - x1, y2 - y1, farbe);
            return;
        }
        if (!leinwand_) leinwand_.emplace(maler_);
        leinwand_->StiftBreite(1);
        leinwand_->PinselFarbe(farbe);
        leinwand_->StiftFarbe(farbe);
        leinwand_->Rechteck(x1, y1, x2, y2);
    }

private:
    QPainter& maler_;
    bool direkt_;
    std::optional<Leinwand> leinwand_;
};

}  // namespace

void TFeld::Malen(QPainter& maler) {
    FeldPaint(maler);
    // The number markers lie on the board frame right above this box, below everything else
    // there; they are drawn here as they would paint themselves. They never overlap, so their
    // order among themselves does not matter.
    const QRect grob = Bereich().boundingRect();
    for (const TMarke& m : marken_)
        if (!m.isHidden()) {
            const QRect box(m.pos() - pos(), m.size());
            if (grob.intersects(box) && Bereich().intersects(box)) m.Malen(maler, box.topLeft());
        }
}

bool TFeld::eventFilter(QObject* o, QEvent* e) {
    if (o != this) return false;
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* m = static_cast<QMouseEvent*>(e);
            // The first button down decides who holds the pointer until the last is up.
            if (m->buttons() == m->button()) markeHaelt_ = MarkeUnter(m->position().toPoint());
            if (!markeHaelt_) return false;
            m->accept();
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (!markeHaelt_) return false;
            auto* m = static_cast<QMouseEvent*>(e);
            if (m->buttons() == Qt::NoButton) markeHaelt_ = false;
            m->accept();
            return true;
        }
        case QEvent::MouseMove: {
            auto* m = static_cast<QMouseEvent*>(e);
            // With a button held the press's holder takes every move, over a marker or not.
            const bool frei = m->buttons() == Qt::NoButton;
            if (frei) markeHaelt_ = false;
            if (!markeHaelt_ && !(frei && MarkeUnter(m->position().toPoint()))) return false;
            m->accept();
            return true;
        }
        default: return false;
    }
}

void TFeld::FeldPaint(QPainter& maler) {
    const tavelo::Spiel& s = spiel_;
    const int w = width();
    const int h = height();
    const int g = g_;
    Kaesten k(maler);
    k.Fuellen(1, 1, w, h, clOlive);
    // Only the lines that cross the area being repainted; the others would be clipped away.
    // Each is one pixel wide, from the board's edge up to the pixel before its far end.
    const QRect grob = Bereich().boundingRect();
    for (int j = 1; j <= s.Zeilen - 1; ++j) {
        if (j * g < grob.top() || j * g > grob.bottom()) continue;
        k.Fuellen(0, j * g, s.Spalten * g, j * g + 1, clBlack);
    }
    for (int j = 1; j <= s.Spalten - 1; ++j) {
        if (j * g < grob.left() || j * g > grob.right()) continue;
        k.Fuellen(j * g, 0, j * g + 1, s.Zeilen * g, clBlack);
    }
    // The player's ruled-out pairs: a short bar across the grid line between the two cells.
    if (!tavelo::AusschluesseGesetzt(s)) return;
    const int halb = g / 4, dicke = std::max(2, g / 10);
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y) {
            if (tavelo::AusschlussSichtbar(s, {x, y}, true)) {
                const int lx = (x + 1) * g, my = y * g + g / 2;
                k.Fuellen(lx - halb, my - dicke / 2, lx + halb + 1, my - dicke / 2 + dicke,
                          clBlack);
            }
            if (tavelo::AusschlussSichtbar(s, {x, y}, false)) {
                const int ly = (y + 1) * g, mx = x * g + g / 2;
                k.Fuellen(mx - dicke / 2, ly - halb, mx - dicke / 2 + dicke, ly + halb + 1,
                          clBlack);
            }
        }
}
