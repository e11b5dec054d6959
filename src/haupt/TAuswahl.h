// The selection frame: an etched outline the size of one stone on the board, showing the two
// free cells the next left click fills. Where it stands is the main window's
// tavelo::AuswahlDaten (interface state beside the game); this control only shows itself where
// it is told and reports its pointer events through Maus().
//
// The frame is no widget of its own: the board's paint box (TFeld) draws it over the cells and
// their markers and hands it the pointer's events over its rectangle, moves without a button
// included, so a move over it never reaches the board. It only ever stands on two free cells
// (the model's invariant), so no stone lies under it.
#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>

#include "Auswahl.h"
#include "Farbschema.h"
#include "Zeiger.h"

class QPainter;

class TAuswahl {
public:
    // What the frame asks of the paint box that draws it: to repaint `bereich` (the box's own
    // coordinates), before returning when the flag says so.
    using NeuMalen = std::function<void(const QRect& bereich, bool sofort)>;

    // Drawn by `feld`, the board's paint box, which `neuMalen` repaints; hidden, without a box.
    TAuswahl(const QWidget& feld, NeuMalen neuMalen);

    // Shows the model's decision: moves the frame to `grenzen` (board frame coordinates) when
    // r.Versetzt, shows or hides it, and has what changed repainted: before returning when
    // `sofort`, with the paint box's next paint otherwise.
    void Zeigen(const tavelo::AuswahlBild& r, const QRect& grenzen, bool sofort);

    tavelo::plattform::Zeiger& Maus() { return zeiger_; }

    // Its box in the coordinates of the board frame the paint box lies on.
    const QRect& geometry() const { return box_; }
    QPoint pos() const { return box_.topLeft(); }
    QSize size() const { return box_.size(); }
    QRect rect() const { return QRect(QPoint(0, 0), box_.size()); }
    bool isHidden() const { return !sichtbar_; }
    // Shown, and on a paint box that shows.
    bool isVisible() const;

    // The outline of a frame standing at `box` in the painter's coordinates: a light outline
    // one pixel right of and below a shadow outline, in the colours of `farben`; nothing else
    // is painted.
    static void Malen(
        QPainter& maler, const QRect& box,
        const tavelo::plattform::Farbschema& farben = tavelo::plattform::EntworfeneFarben());

private:
    const QWidget& feld_;
    NeuMalen neuMalen_;
    QRect box_;
    bool sichtbar_ = false;
    tavelo::plattform::Zeiger zeiger_;
};
