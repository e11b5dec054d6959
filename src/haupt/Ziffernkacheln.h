// Digits of one face and colour drawn onto backgrounds of one colour each, as copies of kept
// tiles instead of blended glyphs: a tile is the digit blended once onto its background, in the
// device's own format and at the glyph's fraction of a pixel, so copying it gives the pixels the
// glyph's drawing there gives. The board draws a hundred digits on every repaint of all of it,
// and blending each one's mask costs about three times its tile's copy.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRect>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

class Ziffernkacheln {
public:
    // The colour every pixel of an end-exclusive box of the painter's coordinates has before
    // the digits are drawn, or nothing where the box is not of one colour.
    using Grund = std::function<std::optional<QRgb>(const QRect&)>;

    // Draws the glyphs `glyphen` of `schrift` at `orte` (the painter's coordinates) in `farbe`,
    // as QPainter::drawGlyphRun draws them with a pen of that colour: each one over a ground of
    // one colour as a copy of its tile, the rest as one run. Tiles only on an unscaled raster
    // painter over an image at a pixel ratio of 1; elsewhere all as one run.
    void Zeichnen(QPainter& maler, const QRawFont& schrift, const QColor& farbe,
                  const QList<quint32>& glyphen, const QList<QPointF>& orte, const Grund& grund);
    // How many tiles are kept.
    std::size_t Kacheln() const { return kacheln_.size(); }

private:
    struct Kachel {
        QRawFont schrift;
        quint32 glyph;
        QRgb farbe, grund;
        qreal bruchX, bruchY;  // the glyph's place less whole pixels
        QImage::Format format;
        QImage bild;
    };
    const Kachel& KachelFuer(const QRawFont& schrift, quint32 glyph, QRgb farbe, QRgb grund,
                             QPointF ort, const QRect& kasten, QImage::Format format);

    // The tiles of the faces in use; a new cell size brings a new face, and the list is
    // emptied when it grows past what a few of them need.
    std::vector<Kachel> kacheln_;
};
