// Opaque pictures copied into the image a raster painter paints on, row by row, as drawImage
// would put them there: a hundred small copies under one painter state (the board's digit
// tiles) cost the painter's set-up of each one several times over what the pixels themselves
// cost. Setting the copier up reads the painter's clip, which costs about as much as one
// drawImage: for a copy or two per painter state drawImage is as cheap. Wherever the painter is
// not a plain one over an image (another engine, a scale, a pixel ratio other than 1, another
// composition or opacity), the copy goes through drawImage, with the same pixels.
#pragma once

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
