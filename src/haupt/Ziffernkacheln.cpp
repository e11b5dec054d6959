/*
 * Draws a list of glyphs either as copies of kept tiles or as one ordinary glyph run. Zeichnen
 * first decides whether painter, image and colour allow tiles at all, then asks the caller's
 * ground callback about each glyph's box. KachelFuer finds or blends the matching tile in the list
 * kept between calls, and Lauf draws what got no tile.
 */
#include "Ziffernkacheln.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <cmath>

#include "Direktkopie.h"

namespace {

// The box a glyph drawn at `ort` paints at most: its outline's bounds with room for
// antialiasing, in whole pixels.
QRect Tinte(const QRawFont& schrift, quint32 glyph, QPointF ort) {
    // toAlignedRect rounds outward: ink from 0.5 to 5.5 at x = 12.3 widens to 10.8..19.8 and gives
    // columns 10 up to 20.
    return schrift.boundingRect(glyph).translated(ort).adjusted(-2, -2, 2, 2).toAlignedRect();
}

void Lauf(QPainter& maler, const QRawFont& schrift, const QColor& farbe,
          const QList<quint32>& glyphen, const QList<QPointF>& orte) {
    if (glyphen.isEmpty()) return;
    QGlyphRun lauf;
    lauf.setRawFont(schrift);
    lauf.setGlyphIndexes(glyphen);
    lauf.setPositions(orte);
    const QPen vorher = maler.pen();
    maler.setPen(QPen(farbe, 1));
    maler.drawGlyphRun(QPointF(0, 0), lauf);
    maler.setPen(vorher);
}

}  // namespace

void Ziffernkacheln::Zeichnen(QPainter& maler, const QRawFont& schrift, const QColor& farbe,
                              const QList<quint32>& glyphen, const QList<QPointF>& orte,
                              const Grund& grund) {
    const QTransform& t = maler.deviceTransform();
    const QPaintDevice* geraet = maler.paintEngine() ? maler.paintEngine()->paintDevice() : nullptr;
    // A scale or a fractional shift would move the glyph's antialiasing away from the tile's, and
    // unequal lists would make orte[i] overrun.
    const bool kacheln =
        maler.paintEngine() && maler.paintEngine()->type() == QPaintEngine::Raster && geraet &&
        geraet->devType() == QInternal::Image && geraet->devicePixelRatio() == 1 &&
        t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
        t.dy() == std::floor(t.dy()) && farbe.alpha() == 255 && glyphen.size() == orte.size();
    if (!kacheln) {
        Lauf(maler, schrift, farbe, glyphen, orte);
        return;
    }
    const QImage::Format format = static_cast<const QImage*>(geraet)->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        Lauf(maler, schrift, farbe, glyphen, orte);
        return;
    }
    tavelo::plattform::Direktkopie kopie(maler);
    QList<quint32> restGlyphen;
    QList<QPointF> restOrte;
    for (qsizetype i = 0; i < glyphen.size(); ++i) {
        const QRect kasten = Tinte(schrift, glyphen[i], orte[i]);
        // The whole box must have one colour, since the copy overwrites its margin too.
        const std::optional<QRgb> unten = grund(kasten);
        if (!unten || qAlpha(*unten) != 255) {
            restGlyphen.push_back(glyphen[i]);
            restOrte.push_back(orte[i]);
            continue;
        }
        // The reference holds only until the next KachelFuer call, which may clear or reallocate
        // the list.
        const Kachel& k =
            KachelFuer(schrift, glyphen[i], farbe.rgba(), *unten, orte[i], kasten, format);
        kopie.Kopieren(kasten.topLeft(), k.bild);
    }
    Lauf(maler, schrift, farbe, restGlyphen, restOrte);
}

const Ziffernkacheln::Kachel& Ziffernkacheln::KachelFuer(const QRawFont& schrift, quint32 glyph,
                                                         QRgb farbe, QRgb grund, QPointF ort,
                                                         const QRect& kasten,
                                                         QImage::Format format) {
    // With x = 12.3 and a box starting at 10, bx is 2.3. The comparison below is exact, so a
    // rounding difference costs only another tile.
    const qreal bx = ort.x() - kasten.left(), by = ort.y() - kasten.top();
    for (const Kachel& k : kacheln_)
        if (k.glyph == glyph && k.farbe == farbe && k.grund == grund && k.bruchX == bx &&
            k.bruchY == by && k.format == format && k.schrift == schrift)
            return k;
    if (kacheln_.size() >= 256) kacheln_.clear();
    // The glyph blended onto its ground as the board's drawing blends it, whole pixels away.
    QImage bild(kasten.size(), format);
    // fill takes a raw pixel value; an opaque colour is stored alike in both accepted formats.
    bild.fill(grund);
    {
        QPainter p(&bild);
        Lauf(p, schrift, QColor::fromRgba(farbe), {glyph}, {QPointF(bx, by)});
    }
    kacheln_.push_back({schrift, glyph, farbe, grund, bx, by, format, std::move(bild)});
    return kacheln_.back();
}
