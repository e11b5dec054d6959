#include "Direktkopie.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tavelo::plattform {

namespace {

bool Deckend(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

// A clip of a repaint with holes for the children has dozens of rectangles, and a piece
// meets few of them: the test is inline, where QRect's intersection is a call.
bool Getrennt(const QRect& a, const QRect& b) {
    return a.right() < b.left() || b.right() < a.left() || a.bottom() < b.top() ||
           b.bottom() < a.top();
}

}  // namespace

Direktkopie::Direktkopie(QPainter& maler) : maler_(maler) {
    QPaintEngine* engine = maler.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->isActive()) return;
    QPaintDevice* geraet = engine->paintDevice();
    if (!geraet || geraet->devType() != QInternal::Image) return;
    const auto* bild = static_cast<const QImage*>(geraet);
    const QTransform& t = maler.deviceTransform();
    if (!Deckend(bild->format()) || bild->devicePixelRatio() != 1 ||
        t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) ||
        t.dy() != std::floor(t.dy()) || maler.opacity() != 1 ||
        (maler.compositionMode() != QPainter::CompositionMode_SourceOver &&
         maler.compositionMode() != QPainter::CompositionMode_Source))
        return;
    versatz_ = QPoint(static_cast<int>(t.dx()), static_cast<int>(t.dy()));
    // The system clip (the area being repainted) is in the image's pixels; none is all of it.
    const QRect ganz = bild->rect();
    QRegion clip = engine->systemClip();
    clip = clip.isEmpty() ? QRegion(ganz) : clip & ganz;
    if (maler.hasClipping()) clip &= maler.clipRegion().translated(versatz_);
    clip_.assign(clip.begin(), clip.end());
    // The engine painting on the image holds it unshared, so its pixels are these.
    basis_ = const_cast<uchar*>(bild->constBits());
    zeile_ = bild->bytesPerLine();
    format_ = bild->format();
}

void Direktkopie::Kopieren(QPoint ziel, const QImage& quelle) {
    if (!basis_ || !Deckend(quelle.format()) || quelle.devicePixelRatio() != 1) {
        maler_.drawImage(ziel, quelle);
        return;
    }
    const QRect wohin(ziel + versatz_, quelle.size());
    for (const QRect& c : clip_) {
        if (Getrennt(wohin, c)) continue;
        const QRect r = wohin & c;
        if (r.isEmpty()) continue;
        const std::size_t bytes = static_cast<std::size_t>(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(basis_ + y * zeile_ + r.left() * 4,
                        quelle.constScanLine(y - wohin.top()) + (r.left() - wohin.left()) * 4,
                        bytes);
    }
}

void Direktkopie::Fuellen(const QRect& kasten, const QColor& farbe) {
    // Opaque: the painter's own conversion rounds a colour of any model to this very value, in
    // both formats (premultiplied by an alpha of 255 is itself). Any other is blended.
    const QRgb wert = farbe.rgba();
    if (!basis_ || qAlpha(wert) != 255) {
        maler_.fillRect(kasten, farbe);
        return;
    }
    const QRect wohin = kasten.translated(versatz_);
    for (const QRect& c : clip_) {
        if (Getrennt(wohin, c)) continue;
        const QRect r = wohin & c;
        if (r.isEmpty()) continue;
        const int n = r.width();
        auto zeile = [this, &r](int y) {
            return reinterpret_cast<quint32*>(basis_ + y * zeile_) + r.left();
        };
        if (n <= 4) {
            // Lines and bevel rings: a store or a few per row.
            for (int y = r.top(); y <= r.bottom(); ++y) std::fill_n(zeile(y), n, wert);
            continue;
        }
        // The first row filled, the others copied from it: the library's copy moves a row in
        // wide stores, where a plain fill loop stores one pixel at a time. The first row too
        // grows by copies of what it already holds.
        quint32* erste = zeile(r.top());
        const int anfang = std::min(n, 16);
        std::fill_n(erste, anfang, wert);
        for (int k = anfang; k < n; k *= 2)
            std::memcpy(erste + k, erste, static_cast<std::size_t>(std::min(k, n - k)) * 4);
        for (int y = r.top() + 1; y <= r.bottom(); ++y)
            std::memcpy(zeile(y), erste, static_cast<std::size_t>(n) * 4);
    }
}

}  // namespace tavelo::plattform
