#include "Direktkopie.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <cmath>
#include <cstring>

namespace tavelo::plattform {

namespace {

bool Deckend(QImage::Format f) {
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32_Premultiplied;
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
        const QRect r = wohin & c;
        if (r.isEmpty()) continue;
        const std::size_t bytes = static_cast<std::size_t>(r.width()) * 4;
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(basis_ + y * zeile_ + r.left() * 4,
                        quelle.constScanLine(y - wohin.top()) + (r.left() - wohin.left()) * 4,
                        bytes);
    }
}

}  // namespace tavelo::plattform
