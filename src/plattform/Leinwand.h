// A canvas with the drawing rules the game's pictures are drawn by: integer coordinates
// in logical pixels, origin top left, y downwards; boxes and lines are end-exclusive, nothing
// is antialiased. A box (x1, y1, x2, y2) covers the pixels x1 .. x2-1 and y1 .. y2-1, a line
// from p to q paints p but not q.
//
// The canvas rasterises on its own into runs of device pixels, so the result does not depend
// on Qt's pen geometry (a 1-px cosmetic pen would paint a rectangle outline at x .. x+w and
// both ends of a line). On a picture in premultiplied ARGB the runs are written straight into
// its scan lines; through a painter they become whole device-pixel rectangles, which Qt fills
// exactly when unsmoothed. Both give the same pixels. At a device pixel ratio of 1 every logical
// pixel is one device pixel and the result is exact. At a higher ratio a logical pixel
// becomes the block of device pixels between the rounded device positions of its edges
// (round(k * ratio) to round((k + 1) * ratio)), 1 or 2 device pixels wide at 1.25 and 1.5.
// Lines and box outlines cover exactly the blocks of their logical pixels, so a line is closed
// and lines that touch at ratio 1 touch at every ratio. Polygon fills and ellipses are sampled
// at device resolution so their edges stay smooth; an ellipse's outline is its pen's width
// times the ratio, rounded down.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>

#include <optional>
#include <span>
#include <vector>

namespace tavelo::plattform {

class Leinwand {
public:
    // Draws through `maler` in its device's coordinates (its world transform is not applied);
    // the device's pixel ratio decides the device resolution. The painter's state is saved
    // here and restored when the canvas ends. Colours replace what lies beneath, alpha
    // included, as on a plain bitmap.
    explicit Leinwand(QPainter& maler);
    // Draws into `bild`, which keeps its device pixel ratio. A picture in premultiplied ARGB
    // (the format of the game's pictures) is written directly, any other through an own
    // painter. The picture must outlive the canvas and not be copied or reassigned meanwhile.
    explicit Leinwand(QImage& bild);
    ~Leinwand();
    Leinwand(const Leinwand&) = delete;
    Leinwand& operator=(const Leinwand&) = delete;

    void StiftFarbe(const QColor& farbe) { stift_ = Farbe(farbe); }
    void StiftBreite(int breite) { stiftBreite_ = breite < 1 ? 1 : breite; }
    void PinselFarbe(const QColor& farbe) { pinsel_ = Farbe(farbe); }
    QColor StiftFarbe() const { return stift_.farbe; }
    int StiftBreite() const { return stiftBreite_; }
    QColor PinselFarbe() const { return pinsel_.farbe; }

    // Filled with the brush, outlined with the pen along its outermost pixels. Reversed
    // corners are put in order first; an empty box paints nothing.
    void Rechteck(int x1, int y1, int x2, int y2);
    // Filled with the brush (alternate rule; a pixel is inside when its integer point is, left
    // and top edges included, right and bottom ones not), then every edge including
    // the closing one drawn with the pen, so every corner is painted.
    void Polygon(std::span<const QPoint> punkte);
    // Lines from point to point with the pen; the last point itself is not painted.
    void Polylinie(std::span<const QPoint> punkte);
    // Sets the current point.
    void BewegeZu(QPoint p) { aktuell_ = p; }
    // A line from the current point to p, p excluded; p becomes the current point.
    void LinieZu(QPoint p);
    // The ellipse inscribed in the box, filled with the brush, with a pen-wide outline. A device
    // pixel is inside when its centre lies in the ellipse (boundary included); an inside pixel
    // is outline when a pixel outside the ellipse or the box lies within the pen width straight
    // left, right, above or below it.
    void Ellipse(int x1, int y1, int x2, int y2);

private:
    // A colour with the premultiplied pixel value it is written as directly.
    struct Farbwert {
        QColor farbe;
        quint32 wert = 0;
    };
    static Farbwert Farbe(const QColor& farbe);
    // The picture's scan lines when it is written directly.
    struct Direkt {
        uchar* bits = nullptr;
        qsizetype zeilenLaenge = 0;  // bytes per scan line
        int breite = 0, hoehe = 0;   // device pixels
    };

    void Einrichten();
    // The painter of an own picture (one not in premultiplied ARGB).
    QPainter& Maler();
    // A filled rectangle of device pixels [dx1, dx2) x [dy1, dy2), clipped to the device.
    void Geraetefeld(int dx1, int dy1, int dx2, int dy2, const Farbwert& farbe);
    // The device pixels of logical pixel (x, y) as one pen dot (pen width logical pixels).
    void Punkt(int x, int y);
    // The logical pixels of the line p..q, q excluded.
    void Linie(QPoint p, QPoint q);
    int Geraet(int logisch) const;
    // The pen's width in device pixels, the same wherever it draws.
    int StiftGeraet() const;

    QImage* bild_ = nullptr;
    std::optional<Direkt> direkt_;
    std::optional<QPainter> eigenerMaler_;
    QPainter* maler_ = nullptr;
    qreal dpr_ = 1;
    Farbwert stift_ = Farbe(QColor(0, 0, 0));
    int stiftBreite_ = 1;
    Farbwert pinsel_ = Farbe(QColor(255, 255, 255));
    QPoint aktuell_{0, 0};
    std::vector<int> reihen_;  // per-row bounds of the last ellipse, kept for reuse
};

}  // namespace tavelo::plattform
