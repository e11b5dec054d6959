// The board's paint box: olive cells with the inner grid lines, read from the game it is given,
// and the number markers over them. The top pixel row and the left pixel column stay
// unpainted, so the board frame shows there.
#pragma once

#include <QImage>

#include <functional>
#include <optional>
#include <vector>

#include "Auswahl.h"
#include "Flaeche.h"
#include "Partie.h"
#include "Spiel.h"
#include "TAuswahl.h"
#include "TMarke.h"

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

protected:
    void Malen(QPainter& maler) override;
    bool MaltSelbst() const override { return true; }
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Cells, grid lines, ruled-out marks and markers, as far as they reach into `bereich`.
    void InhaltMalen(QPainter& maler, const QRegion& bereich);
    void FeldPaint(QPainter& maler, const QRect& grob);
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

    std::vector<TMarke> marken_;  // column by column, GitterZeilen to a column
    TAuswahl auswahl_;
    Halter halter_ = Halter::Feld;

    // The board without the frame as the last full drawing left it, for the repaints of the
    // frame alone: a pointer walking over the board moves the frame on almost every move, and
    // copying what lies beneath it costs a fraction of drawing it again. Any other repaint may
    // follow a change of what the board shows, so it drops the picture. Kept at a pixel ratio
    // of 1 only, where the copy has exactly the pixels of the drawing.
    QImage bild_;
    bool bildGueltig_ = false;
    std::optional<QRect> nurAuswahl_;  // set while the frame alone repaints this box
    tavelo::TippBild tippBild_;
};
