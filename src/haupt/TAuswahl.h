// The selection frame: an etched outline the size of one stone on the board frame, showing
// the two free cells the next left click fills.
#pragma once

#include <QRect>
#include <QWidget>

#include "Spiel.h"

class THauptfenster;

class TAuswahl : public QWidget {
public:
    // A child of the board frame of `besitzer`, hidden, horizontal, anchored at (0, 0).
    explicit TAuswahl(THauptfenster* besitzer);

    tavelo::Zelle FeldPos{0, 0};   // anchor: left cell of a horizontal frame, upper of a vertical
    bool Waagrecht = true;

    // Bounds, relative to the board frame, of a frame anchored at `anker`. o is the left offset
    // of the paint box inside the board frame plus 1 (the same on both axes), g the cell size.
    // The frame leaves out the grid line along its top and its left edge.
    static QRect Grenzen(int o, int g, tavelo::Zelle anker, bool waagrecht);
    // The same for the current layout of the owner.
    QRect Grenzen(tavelo::Zelle anker, bool waagrecht) const;

    // The frame's own handlers. x, y relative to the frame.
    void AMouseDown(Qt::MouseButton knopf, int x, int y);
    void AClick();
    void ADblClick();

protected:
    void paintEvent(QPaintEvent*) override;
    // Every pointer event stops at the frame. A click is a left press and release on the frame;
    // the press Qt reports as a double click gives ADblClick and starts no further click.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    THauptfenster* besitzer_;
    bool linksGedrueckt_ = false;
};
