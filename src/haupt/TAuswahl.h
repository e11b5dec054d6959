// The selection frame: an etched outline the size of one stone on the board frame, showing
// the two free cells the next left click fills. Where it stands is the main window's
// tavelo::AuswahlDaten (interface state beside the game); this control only draws it there and
// turns its pointer events into the model's calls.
#pragma once

#include <QRect>
#include <QWidget>

#include "Auswahl.h"
#include "Spiel.h"

class THauptfenster;

class TAuswahl : public QWidget {
public:
    // A child of the board frame of `besitzer`, hidden, horizontal, anchored at (0, 0): the
    // state the owner's AuswahlDaten starts in.
    explicit TAuswahl(THauptfenster* besitzer);

    // Anchor (left cell of a horizontal frame, upper of a vertical one) and orientation, read
    // from the owner's AuswahlDaten; KeineZelle when the pointer left the board.
    tavelo::Zelle FeldPos() const;
    bool Waagrecht() const;

    // Bounds, relative to the board frame, of a frame anchored at `anker` in the owner's
    // current layout (tavelo::AuswahlGrenzen with the paint box's left offset).
    QRect Grenzen(tavelo::Zelle anker, bool waagrecht) const;

    // Shows the model's decision: moves the control to the frame's bounds when r.Versetzt,
    // shows or hides it, and, when r.SofortZeichnen, paints the changed area before returning.
    void Zeigen(const tavelo::Rahmen& r);

    // The frame's own handlers. x, y relative to the frame.
    void AMouseDown(Qt::MouseButton knopf, int x, int y);
    void AClick();
    void ADblClick();

protected:
    void paintEvent(QPaintEvent*) override;
    // Every pointer event stops at the frame, moves included (it tracks the mouse, so a move
    // over it never reaches the board frame's handler). A click is a left press and release on
    // the frame; the press Qt reports as a double click gives ADblClick and starts no click.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    THauptfenster* besitzer_;
    bool linksGedrueckt_ = false;
};
