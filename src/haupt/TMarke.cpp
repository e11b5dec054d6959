#include "TMarke.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "Plattform.h"
#include "Schrift.h"

namespace {

// A marker shows one digit, and every face has the digits, so its face needs no fallback faces
// for missing glyphs. Without font merging Qt resolves no fallback list for the family, which
// the first frame would otherwise wait for (about 2 % of the start-up's instructions); the digits
// are drawn from the same face, pixel for pixel.
QFont OhneErsatz(QFont schrift) {
    schrift.setStyleStrategy(QFont::NoFontMerging);
    return schrift;
}

}  // namespace

TMarke::TMarke(QWidget* flaeche) : flaeche_(flaeche), schrift_(OhneErsatz(flaeche->font())) {}

void TMarke::Neu() const {
    if (sichtbar_ && !box_.isEmpty() && flaeche_->updatesEnabled() && flaeche_->isVisible())
        flaeche_->update(box_.translated(-flaeche_->pos()));
}

void TMarke::FarbeSetzen(Farbe farbe) {
    if (farbe == farbe_) return;
    farbe_ = farbe;
    Neu();
}

const QColor& TMarke::Farbwert() const {
    return farbe_ == Farbe::Gelb    ? farben_->Ort
           : farbe_ == Farbe::Grund ? farben_->Grund
                                    : farben_->Ziffer;
}

void TMarke::FarbenSetzen(const tavelo::plattform::Farbschema& farben) {
    if (&farben == farben_) return;
    farben_ = &farben;
    Neu();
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

    auto zellhoehe = [](int pixel) {
        return QFontMetrics(OhneErsatz(DialogSchrift(pixel, true))).height();
    };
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

// A marker's text laid out and shaped once, for the drawing at other pixel ratios: laying out
// and shaping a digit again on every repaint cost more than drawing it. Kept per face and text;
// a new cell size brings a new face, so the list is cleared when it grows past what a few
// neighbouring sizes need.
struct Gesetzt {
    QFont schrift;
    QString text;
    std::unique_ptr<QTextLayout> layout;
    qreal breite;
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
    liste.push_back({schrift, text, std::move(layout), breite});
    return liste.back();
}

// The ten digits of one face, for the unscaled drawing: each a single glyph taken straight
// from the face's character map with its advance, where the line of that digit alone puts
// it (at the left, the baseline at the face's ascent). Shaping the face's first line costs more
// than the first frame draws with it, and a digit needs no shaping.
struct Ziffern {
    QFont schrift;
    std::array<qreal, 10> breite{};
    std::array<QGlyphRun, 10> lauf;
    std::array<QRectF, 10> tinte;  // where a glyph may paint, with a margin for antialiasing
    bool gueltig = false;          // the face maps every digit to one glyph
};

const Ziffern& ZiffernSetzen(const QFont& schrift) {
    static std::vector<Ziffern> liste;
    // A repaint asks for one face a hundred times in a row: that one is tried first.
    static std::size_t zuletzt = 0;
    if (zuletzt < liste.size() && liste[zuletzt].schrift == schrift) return liste[zuletzt];
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i].schrift == schrift) {
            zuletzt = i;
            return liste[i];
        }
    if (liste.size() >= 16) liste.clear();
    zuletzt = liste.size();
    Ziffern z{schrift, {}, {}, {}, true};
    const QRawFont roh = QRawFont::fromFont(schrift);
    for (int d = 0; d < 10 && z.gueltig; ++d) {
        const QList<quint32> glyphen = roh.glyphIndexesForString(QString(QChar(u'0' + d)));
        const QList<QPointF> vorschub = roh.advancesForGlyphIndexes(glyphen);
        if (glyphen.size() != 1 || glyphen[0] == 0 || vorschub.size() != 1) {
            z.gueltig = false;
            break;
        }
        const QPointF ort(0, roh.ascent());
        z.breite[d] = vorschub[0].x();
        z.lauf[d].setRawFont(roh);
        z.lauf[d].setGlyphIndexes(glyphen);
        z.lauf[d].setPositions({ort});
        z.tinte[d] = roh.boundingRect(glyphen[0]).translated(ort).adjusted(-2, -2, 2, 2);
    }
    liste.push_back(std::move(z));
    return liste.back();
}

}  // namespace

namespace {

// Where an unscaled painter draws the single digit `text` of a box of `groesse` whose top left
// is at `linksOben`: its kept glyph, the line's origin, and whether the glyph could reach past
// the box (then it is clipped to it). Nothing for another text, a scaled painter or a face
// without the digit's glyph.
struct ZiffernOrt {
    const QGlyphRun* lauf;
    QPointF ursprung;
    bool beschneiden;
};

std::optional<ZiffernOrt> ZiffernOrtFuer(const QPainter& maler, const QString& text,
                                         const QFont& schrift, QPoint linksOben, QSize groesse) {
    if (text.size() != 1 || maler.deviceTransform().type() > QTransform::TxTranslate) return {};
    const int ziffer = text[0].unicode() - u'0';
    if (ziffer < 0 || ziffer > 9) return {};
    const Ziffern& z = ZiffernSetzen(schrift);
    if (!z.gueltig) return {};
    const QPointF ursprung(linksOben.x() + (groesse.width() - z.breite[ziffer]) / 2, linksOben.y());
    const bool beschneiden =
        !QRectF(QRect(linksOben, groesse)).contains(z.tinte[ziffer].translated(ursprung));
    return ZiffernOrt{&z.lauf[ziffer], ursprung, beschneiden};
}

}  // namespace

bool TMarke::Glyphe(const QPainter& maler, QPoint linksOben, QRawFont& schrift, quint32& glyph,
                    QPointF& ort) const {
    if (box_.width() <= 0 || box_.height() <= 0) return false;
    const auto o = ZiffernOrtFuer(maler, text_, schrift_, linksOben, box_.size());
    if (!o || o->beschneiden) return false;
    schrift = o->lauf->rawFont();
    // constFirst: the lists are shared copies, which a non-const access would copy anew.
    glyph = o->lauf->glyphIndexes().constFirst();
    ort = o->ursprung + o->lauf->positions().constFirst();
    return true;
}

void TMarke::Malen(QPainter& maler, QPoint linksOben) const {
    const QString& t = text_;
    if (t.isEmpty() || box_.width() <= 0 || box_.height() <= 0) return;
    const QPen stift(Farbwert(), 1);
    if (t.size() == 1) {
        // One line at the top, centred across the box: where the painter's rectangle text
        // puts it.
        const QRect box(linksOben, box_.size());
        if (const auto o = ZiffernOrtFuer(maler, t, schrift_, linksOben, box_.size())) {
            // Unscaled: the kept glyph straight from the glyph cache, with the label's pen,
            // clipped to the label only where it could reach past it.
            const QPen vorher = maler.pen();
            maler.setPen(stift);
            if (o->beschneiden) {
                maler.save();
                maler.setClipRect(box, Qt::IntersectClip);
            }
            maler.drawGlyphRun(o->ursprung, *o->lauf);
            if (o->beschneiden) maler.restore();
            maler.setPen(vorher);
            return;
        }
        const Gesetzt& g = Setzen(schrift_, t);
        const QPointF ursprung(linksOben.x() + (box_.width() - g.breite) / 2, linksOben.y());
        // Scaled (a pixel ratio above 1), or no digit: Qt's glyph-run drawing picks another
        // rendering of some small faces than the label's text drawing does (a bold digit of 5
        // pixels at twice the size), so the kept line is drawn as the label draws its text.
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
