// The number label of one board cell: a single digit, black, highlighted in yellow, or in
// aqua for a cell the step hint's reason rests on, drawn over the olive board with a
// transparent background.
//
// A marker is no widget of its own: the board's paint box (TFeld) draws the markers and takes
// the pointer over their boxes, so the 132 markers cost the window tree, the layout and every
// repaint nothing beyond their digits. To the player it behaves as a label lying on the board
// frame right above the paint box and below everything else there.
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>

#include "Farbschema.h"

class QPainter;
class QRawFont;
class QWidget;

class TMarke {
public:
    // Drawn by `flaeche` (the board's paint box), which it asks for a repaint of its box when
    // anything it shows changes. Hidden, without a box; the bold face comes from `flaeche`.
    explicit TMarke(QWidget* flaeche);

    // The digit's colours: black; yellow, a highlight (where a stone fits, where a number is,
    // the hint's place); aqua, a cell the hint's reason rests on. Aqua is the one named colour
    // besides yellow that stands out both on the olive board and on a stone's black.
    enum class Farbe { Schwarz, Gelb, Grund };

    void FarbeSetzen(Farbe farbe);
    Farbe Anzeige() const { return farbe_; }
    // True for Gelb and Grund.
    bool Hervorgehoben() const { return farbe_ != Farbe::Schwarz; }
    // The colour the digit is drawn in, from the colours it is given (the designed ones
    // unless FarbenSetzen chose others, which must outlive the marker).
    const QColor& Farbwert() const;
    void FarbenSetzen(const tavelo::plattform::Farbschema& farben);

    // Font height in pixels measured as the full character cell (internal leading included):
    // the pixel size is chosen so that QFontMetrics::height() comes as near to `zelle` as the
    // face allows. A height below 1 cannot be asked of Qt; the marker then uses the smallest
    // pixel size, 1, while SchriftHoehe() reports the height requested (its box is 1 x 1 then,
    // so nothing legible shows either way).
    void SchriftHoeheSetzen(int zelle);
    int SchriftHoehe() const { return schriftHoehe_; }
    const QFont& font() const { return schrift_; }

    // The pixel size whose full character cell in this bold face comes nearest `zelle`; at
    // least 1.
    static int PixelGroesseFuer(int zelle);

    // The box, in the coordinates of the board frame the paint box lies on.
    void setGeometry(const QRect& box);
    void resize(int breite, int hoehe) { setGeometry(QRect(box_.topLeft(), QSize(breite, hoehe))); }
    const QRect& geometry() const { return box_; }
    QPoint pos() const { return box_.topLeft(); }
    QSize size() const { return box_.size(); }
    // The box in its own coordinates, its top left at (0, 0).
    QRect rect() const { return QRect(QPoint(0, 0), box_.size()); }

    void setVisible(bool sichtbar);
    void hide() { setVisible(false); }
    bool isHidden() const { return !sichtbar_; }

    void setText(const QString& text);
    const QString& text() const { return text_; }

    // Where the digit stands in its box: centred across it, at its top.
    static constexpr Qt::Alignment Ausrichtung = Qt::AlignHCenter | Qt::AlignTop;

    // Draws the digit as a label with this font, colour, alignment and box, no margin and a
    // transparent background would paint it, the box's top left at `linksOben` in the
    // painter's coordinates.
    void Malen(QPainter& maler, QPoint linksOben) const;

    // For drawing many markers in one go: the digit's glyph in `schrift` at `ort`, in the
    // coordinates of an unscaled painter that puts the box's top left at `linksOben`, exactly
    // where Malen draws it. False where Malen must draw the marker itself (no single digit, a
    // scaled painter, a glyph that could reach past the box).
    bool Glyphe(const QPainter& maler, QPoint linksOben, QRawFont& schrift, quint32& glyph,
                QPointF& ort) const;

private:
    // Asks the paint box to repaint the box, when it shows.
    void Neu() const;

    QWidget* flaeche_;
    QFont schrift_;
    QString text_;
    QRect box_;
    Farbe farbe_ = Farbe::Schwarz;
    const tavelo::plattform::Farbschema* farben_ = &tavelo::plattform::EntworfeneFarben();
    bool sichtbar_ = false;
    int schriftHoehe_ = -1;
};
