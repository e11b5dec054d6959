// The board's paint box: olive cells with the inner grid lines, read from the game it is given,
// and the number markers over them. The top pixel row and the left pixel column stay
// unpainted, so the board frame shows there.
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRawFont>

#include <functional>
#include <optional>
#include <vector>

#include "Auswahl.h"
#include "Farbschema.h"
#include "Flaeche.h"
#include "Partie.h"
#include "Spiel.h"
#include "TAuswahl.h"
#include "TMarke.h"
#include "Ziffernkacheln.h"

class TFeld : public TFlaeche {
public:
    // `spiel` and `g` (the cell size in pixels of the current layout) must outlive the paint
    // box; both are only read.
    TFeld(QWidget* eltern, const tavelo::Spiel& spiel, const int& g);

    // All but the top row and the left column, which the board frame shows.
    QRect Deckend() const override { return rect().adjusted(1, 1, 0, 0); }

    // The board cell under pixel p of the paint box; KeineZelle off the board. The last pixel
    // column and row belong to the last column and row.
    tavelo::Zelle ZelleUnter(QPoint p) const;

    // The number marker of every grid cell, hidden until shown, and the selection frame over
    // them; their boxes are in the board frame's coordinates. The pointer's events go to what
    // lies on top where they happen, as if each were a control of its own right above this box:
    // the frame's rectangle hands them to the frame's Maus(), a shown marker's box stops them,
    // the rest reaches this box's Maus(). A press decides for everything up to the release of
    // the last button. Marke is nullptr after MarkenFreigeben.
    TMarke* Marke(int spalte, int zeile);
    TAuswahl& Auswahl() { return auswahl_; }

    // The frame moved, appeared or went: `bereich` (this box's coordinates) holds all it
    // covered before and covers now. Repainted before returning when `sofort`, else with the
    // next paint.
    void AuswahlNeuMalen(const QRect& bereich, bool sofort);
    // The shown marker whose box holds pixel p of this box, or nullptr.
    const TMarke* MarkeUnter(QPoint p) const;
    // Frees the markers (the game's objects go when the window closes).
    void MarkenFreigeben();

    // The step hint's picture under the digits: its place filled, its reason in a second fill,
    // a chain's tried place outlined, its forced stones joined across the grid line, the cell
    // it leaves without a stone in a third fill. An empty picture draws nothing of it.
    void TippBildSetzen(const tavelo::TippBild& bild);
    const tavelo::TippBild& TippBild() const { return tippBild_; }

    // The markers of a task start: shown where `sichtbar` says, each with its cell's number.
    void MarkenAufstellen(
        const std::array<std::array<bool, tavelo::GitterZeilen>, tavelo::GitterSpalten>& sichtbar);
    void ZahlenSetzen();
    // Yellow where `marken` lights, aqua where only `grund` does, black elsewhere.
    void MarkenFaerben(const tavelo::Zellmarken& marken, const tavelo::Zellmarken& grund);
    // Every marker of the board placed and sized for the current cell size, in one repaint.
    void MarkenAnordnen();

    // The colours of cells, lines, marks, digits and frame from now on (`farben` must outlive
    // the box); the box repaints. The designed ones until chosen otherwise.
    void FarbenSetzen(const tavelo::plattform::Farbschema& farben);
    const tavelo::plattform::Farbschema& Farben() const { return *farben_; }

protected:
    void Malen(QPainter& maler) override;
    bool MaltSelbst() const override { return true; }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // What the board's content consists of, as far as a repaint reaches: filled boxes (cells,
    // grid lines, ruled-out marks) in drawing order, then the digits of one colour and face as
    // one run of glyphs each, and the markers that must draw themselves. Everything the content
    // shows goes through this list: two equal lists draw the same pixels, which is what lets a
    // repaint of the whole box take the picture of an earlier one.
    struct Inhalt {
        struct Kasten {
            int x1, y1, x2, y2;  // end-exclusive
            QRgb farbe;
            bool operator==(const Kasten&) const = default;
        };
        struct Lauf {
            QColor farbe;
            QRawFont schrift;
            QList<quint32> glyphen;
            QList<QPointF> orte;
            bool operator==(const Lauf& l) const {
                return farbe == l.farbe && schrift == l.schrift && glyphen == l.glyphen &&
                       orte == l.orte;
            }
        };
        // A marker that draws itself, with all it draws from (its face is the paint box's at
        // the pixel size its height gives).
        struct Einzeln {
            const TMarke* marke;
            QRect box;
            QString text;
            QRgb farbe;
            int pixel;
            bool operator==(const Einzeln&) const = default;
        };
        std::vector<Kasten> kaesten;
        std::vector<Lauf> laeufe;
        std::vector<Einzeln> einzeln;
        bool operator==(const Inhalt&) const = default;
    };
    // Cells, grid lines, ruled-out marks and markers, as far as they reach into `bereich`.
    Inhalt InhaltFuer(const QPainter& maler, const QRegion& bereich) const;
    void Zeichnen(QPainter& maler, const Inhalt& inhalt) const;
    // Draws gezeichnet_ into bild_, a picture of the box's size.
    void BildMalen();
    // The cells, the hint's picture, the grid lines and the ruled-out marks as boxes.
    void FeldPaint(Inhalt& inhalt, const QRect& grob) const;
    // The hint's fills, drawn over the olive before the grid lines, and its outlines after
    // them; nothing while no hint is lit.
    // `fuellen` fills an end-exclusive box (x1, y1, x2, y2) of the box's pixels in a colour.
    using Fueller = std::function<void(int, int, int, int, const QColor&)>;
    void TippFlaechenMalen(const Fueller& fuellen) const;
    void TippUmrissMalen(const Fueller& fuellen) const;

    const tavelo::Spiel& spiel_;
    const int& g_;
    // Who takes the pointer's events: by the place of a move without a button, and from a
    // press on until the last button is up.
    enum class Halter { Feld, Marke, AuswahlBild };
    Halter Unter(QPoint p) const;

    const tavelo::plattform::Farbschema* farben_ = &tavelo::plattform::EntworfeneFarben();
    std::vector<TMarke> marken_;  // column by column, GitterZeilen to a column
    TAuswahl auswahl_;
    Halter halter_ = Halter::Feld;

    // The whole box's content as the last repaint of all of it drew it, and its picture in the
    // box's own pixels once the same content has been drawn twice in a row. A repaint of the
    // whole box with the window's size unchanged (a new layout at the same size, a dialog's
    // closing), and the frame alone moving over the board (on almost every pointer move), then
    // copy the picture instead of drawing the cells, lines and digits again; a content not seen
    // before is drawn straight away, as its picture would cost a copy more, and so is every
    // content right after the window's resize (FensterNeu). A repaint of part of the box may
    // follow a change of what it shows, so it drops both. Kept at a pixel ratio of 1 only,
    // where the copy has exactly the pixels of the drawing.
    Inhalt gezeichnet_;
    bool gezeichnetGanz_ = false;
    QImage bild_;    // a view of the first rows of puffer_, as wide as the box
    QImage puffer_;  // the picture's memory, kept while the box does not outgrow it
    bool bildGueltig_ = false;
    std::optional<QRect> nurAuswahl_;  // set while the frame alone repaints this box
    mutable Ziffernkacheln kacheln_;   // the digits' tiles, filled as drawings need them
    tavelo::TippBild tippBild_;
};
