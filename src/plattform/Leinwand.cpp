#include "Leinwand.h"

#include <QPaintDevice>
#include <QRect>
#include <QRgba64>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace tavelo::plattform {

Leinwand::Leinwand(QPainter& maler) : maler_(&maler) { Einrichten(); }

Leinwand::Leinwand(QImage& bild) : bild_(&bild) {
    dpr_ = bild.devicePixelRatio() > 0 ? bild.devicePixelRatio() : 1.0;
    if (bild.format() == QImage::Format_ARGB32_Premultiplied) {
        // bits() detaches now, so the pointer stays valid while only this canvas writes.
        direkt_ = Direkt{bild.bits(), bild.bytesPerLine(), bild.width(), bild.height()};
        return;
    }
    Maler();
}

Leinwand::Farbwert Leinwand::Farbe(const QColor& farbe) {
    // The value Qt's raster engine writes for this colour into premultiplied ARGB.
    return {farbe, farbe.rgba64().premultiplied().toArgb32()};
}

QPainter& Leinwand::Maler() {
    if (!maler_) {
        eigenerMaler_.emplace(bild_);
        maler_ = &*eigenerMaler_;
        Einrichten();
    }
    return *maler_;
}

void Leinwand::Einrichten() {
    dpr_ = maler_->device() ? maler_->device()->devicePixelRatio() : 1.0;
    if (dpr_ <= 0) dpr_ = 1;
    maler_->save();
    // From here on the painter takes device pixels: every operation is rasterised here and
    // reaches Qt as whole device-pixel rectangles, which Qt fills exactly when unsmoothed.
    maler_->setWorldTransform(QTransform::fromScale(1.0 / dpr_, 1.0 / dpr_));
    maler_->setRenderHint(QPainter::Antialiasing, false);
    maler_->setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler_->setCompositionMode(QPainter::CompositionMode_Source);
    maler_->setPen(Qt::NoPen);
}

Leinwand::~Leinwand() {
    if (maler_) maler_->restore();
}

int Leinwand::Geraet(int logisch) const { return static_cast<int>(std::lround(logisch * dpr_)); }

void Leinwand::Geraetefeld(int dx1, int dy1, int dx2, int dy2, const Farbwert& farbe) {
    if (direkt_) {
        const Direkt& d = *direkt_;
        dx1 = std::max(dx1, 0);
        dy1 = std::max(dy1, 0);
        dx2 = std::min(dx2, d.breite);
        dy2 = std::min(dy2, d.hoehe);
        if (dx2 <= dx1 || dy2 <= dy1) return;
        for (int y = dy1; y < dy2; ++y) {
            auto* zeile = reinterpret_cast<quint32*>(d.bits + y * d.zeilenLaenge);
            std::fill(zeile + dx1, zeile + dx2, farbe.wert);
        }
        return;
    }
    if (dx2 <= dx1 || dy2 <= dy1) return;
    maler_->fillRect(QRect(dx1, dy1, dx2 - dx1, dy2 - dy1), farbe.farbe);
}

int Leinwand::StiftGeraet() const {
    // An ellipse's outline: whole device pixels, rounded down, so a small disc keeps a round
    // inside at a fractional ratio. At whole ratios this is the pen's width times the ratio.
    return std::max(1, static_cast<int>(std::floor(stiftBreite_ * dpr_ + 1e-9)));
}

void Leinwand::Punkt(int x, int y) {
    // Exactly the device pixels of the logical pixels the pen covers, so the dots of a line
    // join into a closed line and lines one logical pixel apart touch, at every ratio.
    const int x0 = x - (stiftBreite_ - 1) / 2;
    const int y0 = y - (stiftBreite_ - 1) / 2;
    Geraetefeld(Geraet(x0), Geraet(y0), Geraet(x0 + stiftBreite_), Geraet(y0 + stiftBreite_),
                stift_);
}

void Leinwand::Linie(QPoint p, QPoint q) {
    const int dx = q.x() - p.x();
    const int dy = q.y() - p.y();
    const int ax = std::abs(dx);
    const int ay = std::abs(dy);
    if (ax == 0 && ay == 0) return;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const int breite = stiftBreite_;
    const int rand = (breite - 1) / 2;
    if (ay == 0 || ax == 0) {
        // One rectangle for an axis-parallel line: from p up to the pixel before q.
        const int xa = ay == 0 ? (sx > 0 ? p.x() : q.x() + 1) : p.x();
        const int xb = ay == 0 ? (sx > 0 ? q.x() - 1 : p.x()) : p.x();
        const int ya = ax == 0 ? (sy > 0 ? p.y() : q.y() + 1) : p.y();
        const int yb = ax == 0 ? (sy > 0 ? q.y() - 1 : p.y()) : p.y();
        // The device edges of the logical pixels, along the line and across it.
        const int dxa = Geraet(xa - rand), dya = Geraet(ya - rand);
        const int dxb = Geraet(xb - rand + breite);
        const int dyb = Geraet(yb - rand + breite);
        Geraetefeld(dxa, dya, dxb, dyb, stift_);
        return;
    }
    // One pixel per step along the longer axis; the shorter coordinate is the exact one
    // rounded, halves away from p. Diagonals come out as exact staircases.
    const int n = std::max(ax, ay);
    const int m = std::min(ax, ay);
    for (int i = 0; i < n; ++i) {
        const int neben = (2 * i * m + n) / (2 * n);
        if (ax >= ay)
            Punkt(p.x() + sx * i, p.y() + sy * neben);
        else
            Punkt(p.x() + sx * neben, p.y() + sy * i);
    }
}

void Leinwand::LinieZu(QPoint p) {
    Linie(aktuell_, p);
    aktuell_ = p;
}

void Leinwand::Polylinie(std::span<const QPoint> punkte) {
    for (std::size_t i = 1; i < punkte.size(); ++i) Linie(punkte[i - 1], punkte[i]);
}

void Leinwand::Rechteck(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    if (x2 - x1 == 1 || y2 - y1 == 1) {
        // No inside left: the outline covers the whole box.
        Geraetefeld(Geraet(x1), Geraet(y1), Geraet(x2), Geraet(y2), stift_);
        return;
    }
    Geraetefeld(Geraet(x1), Geraet(y1), Geraet(x2), Geraet(y2), pinsel_);
    const QPoint ecken[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}};
    Polylinie(ecken);
}

void Leinwand::Polygon(std::span<const QPoint> punkte) {
    const std::size_t n = punkte.size();
    if (n == 0) return;
    // Fill by scan lines, alternate rule. As with lines, an integer point is the centre of its
    // pixel; a pixel is inside when its centre lies between a pair of crossings, the left one
    // included, the right one not, and likewise for rows. Device pixels sample at their own
    // centres in that frame, so at ratio 1 this is exactly the pixel rule.
    int oben = punkte[0].y(), unten = punkte[0].y();
    for (const QPoint& p : punkte) {
        oben = std::min(oben, p.y());
        unten = std::max(unten, p.y());
    }
    auto probe = [this](int geraet) { return (geraet + 0.5) / dpr_ - 0.5; };
    auto ersterPixel = [this](double logisch) {
        return static_cast<int>(std::ceil((logisch + 0.5) * dpr_ - 0.5));
    };
    std::vector<double> kreuzungen;
    kreuzungen.reserve(n);
    for (int zeile = ersterPixel(oben); zeile < ersterPixel(unten); ++zeile) {
        const double yc = probe(zeile);
        kreuzungen.clear();
        for (std::size_t i = 0; i < n; ++i) {
            const QPoint a = punkte[i];
            const QPoint b = punkte[(i + 1) % n];
            if (a.y() == b.y()) continue;
            const double ylo = std::min(a.y(), b.y());
            const double yhi = std::max(a.y(), b.y());
            if (yc < ylo || yc >= yhi) continue;
            kreuzungen.push_back(a.x() + (yc - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(kreuzungen.begin(), kreuzungen.end());
        for (std::size_t k = 0; k + 1 < kreuzungen.size(); k += 2)
            Geraetefeld(ersterPixel(kreuzungen[k]), zeile, ersterPixel(kreuzungen[k + 1]),
                        zeile + 1, pinsel_);
    }
    for (std::size_t i = 0; i < n; ++i) Linie(punkte[i], punkte[(i + 1) % n]);
}

void Leinwand::Ellipse(int x1, int y1, int x2, int y2) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 == x1 || y2 == y1) return;
    // Sampled at device pixel centres. The outline is every inside pixel that has an outside
    // pixel within the pen width straight left, right, above or below: one pen wide, closed,
    // and never outside the box.
    const int dx1 = Geraet(x1), dy1 = Geraet(y1), dx2 = Geraet(x2), dy2 = Geraet(y2);
    if (dx2 <= dx1 || dy2 <= dy1) return;
    const double a = (dx2 - dx1) / 2.0, b = (dy2 - dy1) / 2.0;
    const double cx = (dx1 + dx2) / 2.0, cy = (dy1 + dy2) / 2.0;
    const int stift = StiftGeraet();

    // The inside of row j is one run [lo, hi): whether a pixel is inside only grows as its
    // centre nears cx, and pixel i and pixel dx1 + dx2 - 1 - i lie at exactly opposite
    // distances. So the left end is found by bisection between the box's left edge and the
    // pixel nearest the middle, with the same test a pixel-by-pixel scan would use, and the
    // right end mirrors it.
    const int zeilen = dy2 - dy1;
    reihen_.assign(static_cast<std::size_t>(zeilen), 0);  // lo per row; lo = mitte + 1: empty
    const int mitte = dx1 + (dx2 - dx1 - 1) / 2;
    for (int j = 0; j < zeilen; ++j) {
        const double v = (dy1 + j + 0.5 - cy) / b;
        const double vv = v * v;
        auto innen = [&](int i) {
            const double u = (i + 0.5 - cx) / a;
            return u * u + vv <= 1.0;
        };
        int lo = mitte + 1;
        if (innen(mitte)) {
            int links = dx1, rechts = mitte;  // the first inside pixel lies in [links, rechts]
            while (links < rechts) {
                const int m = links + (rechts - links) / 2;
                if (innen(m))
                    rechts = m;
                else
                    links = m + 1;
            }
            lo = links;
        }
        reihen_[static_cast<std::size_t>(j)] = lo;
    }
    auto von = [&](int j) { return reihen_[static_cast<std::size_t>(j)]; };
    auto bis = [&](int j) { return dx1 + dx2 - von(j); };
    auto leer = [&](int j) { return j < 0 || j >= zeilen || von(j) > mitte; };

    for (int j = 0; j < zeilen; ++j) {
        if (leer(j)) continue;
        const int lo = von(j), hi = bis(j);
        // The brush keeps the pixels whose pen-wide neighbourhood lies inside: its row's run
        // shrunk by the pen width on both sides, within the runs of the rows up to the pen
        // width above and below.
        int innenLo = lo + stift, innenHi = hi - stift;
        for (int k = 1; k <= stift && innenLo < innenHi; ++k) {
            if (leer(j - k) || leer(j + k)) {
                innenHi = innenLo;
                break;
            }
            innenLo = std::max({innenLo, von(j - k), von(j + k)});
            innenHi = std::min({innenHi, bis(j - k), bis(j + k)});
        }
        const int y = dy1 + j;
        if (innenLo >= innenHi) {
            Geraetefeld(lo, y, hi, y + 1, stift_);
            continue;
        }
        Geraetefeld(lo, y, innenLo, y + 1, stift_);
        Geraetefeld(innenLo, y, innenHi, y + 1, pinsel_);
        Geraetefeld(innenHi, y, hi, y + 1, stift_);
    }
}

}  // namespace tavelo::plattform
