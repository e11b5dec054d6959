// Opaque pictures copied, and boxes of one opaque colour filled, straight into the image a
// raster painter paints on, row by row, as drawImage and fillRect would put them there: a hundred
// small copies under one painter state (the board's digit tiles) cost the painter's set-up of
// each one several times over what the pixels themselves cost. Setting the copier up reads the
// painter's clip, which costs about as much as one drawImage: for a copy or two per painter state
// drawImage is as cheap. Wherever the painter is not a plain one over an image (another engine, a
// scale, a pixel ratio other than 1, another composition or opacity), the copy goes through
// drawImage and the fill through fillRect, with the same pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <vector>

namespace tavelo::plattform {

class Direktkopie {
public:
    // For the painter as it is now (its clip and transform are read once); the painter must
    // not change them while this copier is in use.
    explicit Direktkopie(QPainter& maler);

    // Copies `quelle` (every pixel opaque, in RGB32 or premultiplied ARGB) with its top left
    // at `ziel` in the painter's coordinates, clipped as the painter clips.
    void Kopieren(QPoint ziel, const QImage& quelle);

    // Fills `kasten` (the painter's coordinates) with `farbe` as QPainter::fillRect does,
    // clipped as the painter clips. Straight into the image only for an opaque colour; any
    // other goes through fillRect. The painter's own fill costs some fifty instructions a row
    // whatever the row's length, which a board's one-pixel lines and a surface's bevel pay on
    // every row they cross.
    void Fuellen(const QRect& kasten, const QColor& farbe);

    // Whether the copies go straight into the image.
    bool Direkt() const { return basis_ != nullptr; }

private:
    QPainter& maler_;
    uchar* basis_ = nullptr;  // the image's first row
    qsizetype zeile_ = 0;     // its bytes per row
    QImage::Format format_ = QImage::Format_Invalid;
    QPoint versatz_;           // painter coordinates to the image's pixels
    std::vector<QRect> clip_;  // where the painter paints, in the image's pixels
};

}  // namespace tavelo::plattform
