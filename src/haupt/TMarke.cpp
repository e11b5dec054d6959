#include "TMarke.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Plattform.h"
#include "Schrift.h"

TMarke::TMarke(QWidget* feldRand) : QLabel(feldRand), zeiger_(new tavelo::plattform::Zeiger(this)) {
    // A QLabel paints no background of its own unless asked to: the board shows through.
    setAutoFillBackground(false);
    hide();
    // The layout asks for an s x s box; the digit stands centred at its top. The box is kept
    // (no sizing to the text).
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    // Bold and black come from the board frame (THauptfenster::PanelsBauen).
    // No box until the layout gives one. A widget shown without a size of its own is first sized
    // to its text, which would measure the font for each marker the first task start shows.
    resize(0, 0);
}

void TMarke::FarbeSetzen(Farbe farbe) {
    using namespace tavelo::plattform;
    const QColor& c = farbe == Farbe::Gelb ? clYellow : farbe == Farbe::Grund ? clAqua : clBlack;
    const bool an = farbe != Farbe::Schwarz;
    if (Hervorgehoben == an && palette().color(QPalette::WindowText) == c) return;
    Hervorgehoben = an;
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

TMarke::Farbe TMarke::Anzeige() const {
    if (!Hervorgehoben) return Farbe::Schwarz;
    return palette().color(QPalette::WindowText) == tavelo::plattform::clAqua ? Farbe::Grund
                                                                              : Farbe::Gelb;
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
    QFont f = font();
    f.setPixelSize(PixelGroesseFuer(zelle));
    setFont(f);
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
    const QString t = text();
    if (t.isEmpty() || width() <= 0 || height() <= 0) return;
    const QPen stift(palette().brush(QPalette::WindowText), 1);
    if (t.size() == 1) {
        // One line at the top, centred across the box: where the painter's rectangle text
        // puts it.
        const Gesetzt& g = Setzen(font(), t);
        const QRect r = contentsRect();
        const QPointF ursprung(linksOben.x() + r.x() + (r.width() - g.breite) / 2,
                               linksOben.y() + r.y());
        const QRect box(linksOben, size());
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
    // What QLabel::paintEvent and the style's drawItemText do for a plain text without margin,
    // indent, frame or buddy: the text in the contents rectangle, clipped to the label.
    maler.save();
    maler.translate(linksOben);
    maler.setClipRect(rect(), Qt::IntersectClip);
    maler.setFont(font());
    maler.setPen(stift);
    const int ausrichtung =
        QStyle::visualAlignment(Qt::LeftToRight, alignment()) | Qt::TextForceLeftToRight;
    maler.drawText(contentsRect(), ausrichtung, t);
    maler.restore();
}
