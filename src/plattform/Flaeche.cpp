#include "Flaeche.h"

#include <qdrawutil.h>
#include <QChildEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPalette>
#include <QRegion>

#include <algorithm>
#include <tuple>

#include "Direktkopie.h"
#include "Leinwand.h"

namespace {

// The colours of a lowered bevel: shadow above and left, light below and right.
const QColor BevelSchatten{128, 128, 128};
const QColor BevelLicht{255, 255, 255};

}  // namespace

TFlaeche::TFlaeche(QWidget* eltern)
    : QWidget(eltern), zeiger_(new tavelo::plattform::Zeiger(this)) {}

void TFlaeche::paintEvent(QPaintEvent* e) {
    bereich_ = e->region();
    const int w = width();
    const int h = height();
    const bool mitRingen = farbe_.isValid() && bevel_ > 0 && w >= 2 * bevel_ && h >= 2 * bevel_;
    // What a child covers anyway is not filled first, nor anything outside the area being
    // repainted.
    QRegion fuellen;
    bool innen = false;
    if (mitRingen) {
        fuellen = OhneDeckendeKinder(e->rect());
        // Most repaints are small areas inside the rings (the selection frame moving over the
        // board panel): those need no rings. At ratios other than 1 the rings are
        // round(bevel * ratio) whole device pixels from the panel's rounded edge and reach up
        // to one logical pixel past the bevel (bevel 1 at 1.5: two device pixels), which a fill
        // there would cover.
        const int frei = devicePixelRatio() == 1 ? bevel_ : bevel_ + 1;
        innen = rect().adjusted(frei, frei, -frei, -frei).contains(e->rect());
        // Wholly under children that paint it: nothing of this surface shows there.
        if (innen && fuellen.isEmpty() && !MaltSelbst()) return;
    }
    QPainter maler(this);
    if (farbe_.isValid()) {
        if (bevel_ == 0 && maler.device()->devicePixelRatio() == 1 &&
            maler.deviceTransform().type() <= QTransform::TxTranslate) {
            // At ratio 1, unscaled, the plain fill is these rectangles' pixels; the children's
            // are left out as below.
            tavelo::plattform::Direktkopie kopie(maler);
            for (const QRect& r : OhneDeckendeKinder(e->rect())) kopie.Fuellen(r, farbe_);
        } else if (mitRingen) {
            // At other ratios the copier fills through the painter.
            tavelo::plattform::Direktkopie kopie(maler);
            for (const QRect& r : fuellen) kopie.Fuellen(r, farbe_);
            if (innen) {
                Malen(maler);
                return;
            }
            // Qt's own shade panel draws the rings exactly as the ring rule says: ring i
            // along the pixels i from the edge, the light bottom and right edges owning the
            // top-right and bottom-left corners.
            // At a pixel ratio of 1 its pixels are those of the ring rule, which filled
            // rectangles give far cheaper than its lines; at other ratios it rounds the rings to
            // device pixels in its own way, so it draws them itself there.
            if (maler.device()->devicePixelRatio() == 1) {
                for (int i = 0; i < bevel_; ++i) {
                    const int x1 = i, y1 = i, x2 = w - i, y2 = h - i;  // end-exclusive
                    kopie.Fuellen(QRect(x1, y1, x2 - x1, 1), BevelSchatten);
                    kopie.Fuellen(QRect(x1, y1, 1, y2 - y1), BevelSchatten);
                    kopie.Fuellen(QRect(x1, y2 - 1, x2 - x1, 1), BevelLicht);
                    kopie.Fuellen(QRect(x2 - 1, y1, 1, y2 - y1), BevelLicht);
                }
            } else {
                QPalette farben;
                farben.setColor(QPalette::Dark, BevelSchatten);
                farben.setColor(QPalette::Light, BevelLicht);
                qDrawShadePanel(&maler, 0, 0, w, h, farben, true, bevel_, nullptr);
            }
        } else {
            // Smaller than its rings: they overlap, which only the ring-by-ring drawing gets
            // right.
            tavelo::plattform::Leinwand l(maler);
            l.StiftFarbe(farbe_);
            l.PinselFarbe(farbe_);
            l.Rechteck(0, 0, w, h);
            for (int i = 0; i < bevel_; ++i) {
                const int x1 = i, y1 = i, x2 = w - i, y2 = h - i;  // end-exclusive
                if (x2 <= x1 || y2 <= y1) break;
                l.StiftFarbe(BevelSchatten);
                l.PinselFarbe(BevelSchatten);
                l.Rechteck(x1, y1, x2, y1 + 1);
                l.Rechteck(x1, y1, x1 + 1, y2);
                l.StiftFarbe(BevelLicht);
                l.PinselFarbe(BevelLicht);
                l.Rechteck(x1, y2 - 1, x2, y2);
                l.Rechteck(x2 - 1, y1, x2, y2);
            }
        }
        // The border inside the bevel has the fill colour, which is already there.
    }
    Malen(maler);
}

QRegion TFlaeche::OhneDeckendeKinder(const QRect& bereich) {
    QRegion rest = QRegion(bereich) & rect();
    for (const QPointer<TFlaeche>& kind : Flaechen())
        if (kind && !kind->isHidden())
            if (const QRect d = kind->Deckend(); !d.isEmpty()) rest -= d.translated(kind->pos());
    // The stones of a tray row lie side by side, overlapping, their bands on the same rows:
    // joined first, a row is one rectangle, and each subtraction costs in proportion to the
    // region's rectangles.
    std::vector<QRect> gedeckt;
    for (const DeckendesKind& k : Deckende())
        if (k.kind && !k.kind->isHidden())
            if (const QRect d = k.deckt->DeckendeFlaeche(); !d.isEmpty())
                gedeckt.push_back(d.translated(k.kind->pos()));
    EigeneDeckende(gedeckt);
    std::sort(gedeckt.begin(), gedeckt.end(), [](const QRect& a, const QRect& b) {
        return std::tuple(a.top(), a.bottom(), a.left()) <
               std::tuple(b.top(), b.bottom(), b.left());
    });
    for (std::size_t i = 0; i < gedeckt.size();) {
        QRect r = gedeckt[i++];
        while (i < gedeckt.size() && gedeckt[i].top() == r.top() &&
               gedeckt[i].bottom() == r.bottom() && gedeckt[i].left() <= r.right() + 1)
            r.setRight(std::max(r.right(), gedeckt[i++].right()));
        rest -= r;
    }
    return rest;
}

bool TFlaeche::FensterNeu() {
    const QSize jetzt = window()->size();
    const bool neu = jetzt != fensterGroesse_;
    fensterGroesse_ = jetzt;
    return neu;
}

void TFlaeche::resizeEvent(QResizeEvent*) { emit GroesseGeaendert(); }

void TFlaeche::childEvent(QChildEvent* e) {
    // A child announced as added may not be built yet, so it is only looked at on the next
    // repaint, and again once it is polished (before it first shows), built by then.
    if (e->added() || e->removed() || e->polished()) flaechenGueltig_ = false;
    QWidget::childEvent(e);
}

const std::vector<QPointer<TFlaeche>>& TFlaeche::Flaechen() {
    if (flaechenGueltig_) return flaechen_;
    flaechen_.clear();
    deckende_.clear();
    for (QObject* o : children()) {
        if (auto* kind = qobject_cast<TFlaeche*>(o))
            flaechen_.emplace_back(kind);
        else if (auto* w = qobject_cast<QWidget*>(o))
            if (auto* d = dynamic_cast<const tavelo::plattform::Deckt*>(w))
                deckende_.push_back({w, d});
    }
    flaechenGueltig_ = true;
    return flaechen_;
}

const std::vector<TFlaeche::DeckendesKind>& TFlaeche::Deckende() {
    Flaechen();
    return deckende_;
}
