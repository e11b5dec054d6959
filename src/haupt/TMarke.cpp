#include "TMarke.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Plattform.h"
#include "Schrift.h"

TMarke::TMarke(QWidget* flaeche) : flaeche_(flaeche), schrift_(flaeche->font()) {}

void TMarke::Neu() const {
    if (sichtbar_ && !box_.isEmpty() && flaeche_->isVisible())
        flaeche_->update(box_.translated(-flaeche_->pos()));
}

void TMarke::FarbeSetzen(Farbe farbe) {
    if (farbe == farbe_) return;
    farbe_ = farbe;
    Neu();
}

const QColor& TMarke::Farbwert() const {
    using namespace tavelo::plattform;
    return farbe_ == Farbe::Gelb ? clYellow : farbe_ == Farbe::Grund ? clAqua : clBlack;
}

void TMarke::setGeometry(const QRect& box) {
    if (box == box_) return;
    Neu();
    box_ = box;
    Neu();
}

void TMarke::setVisible(bool sichtbar) {
    if (sichtbar == sichtbar_) return;
    if (!sichtbar) Neu();
    sichtbar_ = sichtbar;
    Neu();
}

void TMarke::setText(const QString& text) {
    if (text == text_) return;
    text_ = text;
    Neu();
}

int TMarke::PixelGroesseFuer(int zelle) {
    // Cached per requested height: a layout asks for one height 110 times in a row and the
    // answer depends only on the face.
    static std::vector<int> cache;
    if (zelle < 1) return 1;
    if (static_cast<size_t>(zelle) < cache.size() && cache[zelle] > 0) return cache[zelle];

    auto zellhoehe = [](int pixel) { return QFontMetrics(DialogSchrift(pixel, true)).height(); };
    // Every pixel size asked about loads a font engine (a few hundred microseconds each), so
    // start from an estimate for Liberation Sans Bold, which is usually right and is the engine
    // the marker then paints with, and walk toward the requested height only when it is not.
    // The cell grows monotonically with the pixel size, about 1.12 to 1.15 times it; 1.135 hits
    // the start-up cell of 12 at once and gives the sizes 1.15 gave for every cell up to 74.
    int p = std::max(1, static_cast<int>(std::lround(zelle / 1.135)));
    int h = zellhoehe(p);
    int beste = p;
    int besterAbstand = std::abs(h - zelle);
    const int schritt = h < zelle ? 1 : -1;
    while (h != zelle) {
        p += schritt;
        if (p < 1 || p > 2 * zelle + 2) break;
        h = zellhoehe(p);
        const int abstand = std::abs(h - zelle);
        // Of two sizes equally near, one above and one below, the smaller wins, so the digit
        // never outgrows its cell.
        if (abstand < besterAbstand || (abstand == besterAbstand && p < beste)) {
            beste = p;
            besterAbstand = abstand;
        }
        if ((schritt > 0 && h >= zelle) || (schritt < 0 && h <= zelle)) break;
    }
    if (cache.size() <= static_cast<size_t>(zelle)) cache.resize(zelle + 1, 0);
    cache[zelle] = beste;
    return beste;
}

void TMarke::SchriftHoeheSetzen(int zelle) {
    if (zelle == schriftHoehe_) return;
    schriftHoehe_ = zelle;
    schrift_.setPixelSize(PixelGroesseFuer(zelle));
    Neu();
}

namespace {

// A marker's text laid out and shaped once: the 110 markers show ten digits in one face, and
// laying out and shaping a digit again on every repaint cost more than drawing it. Kept per
// face and text with its glyphs; a new cell size brings a new face, so the list is cleared
// when it grows past what a few neighbouring sizes need.
struct Gesetzt {
    QFont schrift;
    QString text;
    std::unique_ptr<QTextLayout> layout;
    qreal breite;
    QList<QGlyphRun> laeufe;  // positions from the line's top left, the baseline at its ascent
    QRectF tinte;             // where the glyphs may paint, from the line's top left, with a margin
};

const Gesetzt& Setzen(const QFont& schrift, const QString& text) {
    static std::vector<Gesetzt> liste;
    for (const Gesetzt& g : liste)
        if (g.text == text && g.schrift == schrift) return g;
    if (liste.size() >= 64) liste.clear();
    // One line as the rectangle text lays it out: unbounded width, left to right.
    auto layout = std::make_unique<QTextLayout>(text, schrift);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine zeile = layout->createLine();
    zeile.setLineWidth(0x01000000);
    zeile.setPosition(QPointF(0, 0));
    layout->endLayout();
    const qreal breite = zeile.horizontalAdvance();
    QList<QGlyphRun> laeufe = layout->glyphRuns();
    QRectF tinte;
    // The glyphs' own boxes (the run's box is the whole line's).
    for (const QGlyphRun& lauf : laeufe) {
        const QList<quint32> glyphen = lauf.glyphIndexes();
        const QList<QPointF> orte = lauf.positions();
        for (qsizetype i = 0; i < glyphen.size() && i < orte.size(); ++i)
            tinte |= lauf.rawFont().boundingRect(glyphen[i]).translated(orte[i]);
    }
    // Antialiasing and hinting may reach a pixel or two beyond the outlines.
    tinte.adjust(-2, -2, 2, 2);
    liste.push_back({schrift, text, std::move(layout), breite, std::move(laeufe), tinte});
    return liste.back();
}

}  // namespace

void TMarke::Malen(QPainter& maler, QPoint linksOben) const {
    const QString& t = text_;
    if (t.isEmpty() || box_.width() <= 0 || box_.height() <= 0) return;
    const QPen stift(Farbwert(), 1);
    if (t.size() == 1) {
        // One line at the top, centred across the box: where the painter's rectangle text
        // puts it.
        const Gesetzt& g = Setzen(schrift_, t);
        const QPointF ursprung(linksOben.x() + (box_.width() - g.breite) / 2, linksOben.y());
        const QRect box(linksOben, box_.size());
        if (maler.deviceTransform().type() <= QTransform::TxTranslate) {
            // Unscaled: the kept glyphs straight from the glyph cache, with the label's pen,
            // clipped to the label only where they could reach past it.
            const bool beschneiden = !QRectF(box).contains(g.tinte.translated(ursprung));
            const QPen vorher = maler.pen();
            maler.setPen(stift);
            if (beschneiden) {
                maler.save();
                maler.setClipRect(box, Qt::IntersectClip);
            }
            for (const QGlyphRun& lauf : g.laeufe) maler.drawGlyphRun(ursprung, lauf);
            if (beschneiden) maler.restore();
            maler.setPen(vorher);
            return;
        }
        // Scaled (a pixel ratio above 1): Qt's glyph-run drawing picks another rendering of
        // some small faces than the label's text drawing does (a bold digit of 5 pixels at
        // twice the size), so the kept line is drawn as the label draws its text.
        maler.save();
        maler.setClipRect(box, Qt::IntersectClip);
        maler.setPen(stift);
        g.layout->draw(&maler, ursprung);
        maler.restore();
        return;
    }
    // What a label's paint and the style's item text do for a plain text without margin,
    // indent, frame or buddy: the text in the box, clipped to it.
    maler.save();
    maler.translate(linksOben);
    maler.setClipRect(rect(), Qt::IntersectClip);
    maler.setFont(schrift_);
    maler.setPen(stift);
    const int ausrichtung =
        QStyle::visualAlignment(Qt::LeftToRight, Ausrichtung) | Qt::TextForceLeftToRight;
    maler.drawText(rect(), ausrichtung, t);
    maler.restore();
}
