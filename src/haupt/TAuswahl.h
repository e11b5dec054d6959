// The selection frame: an etched outline the size of one stone on the board frame, showing
// the two free cells the next left click fills. Where it stands is the main window's
// tavelo::AuswahlDaten (interface state beside the game); this control only draws itself where
// it is told and reports its pointer events through Maus(). It tracks the pointer, so a move
// over it never reaches the board frame.
#pragma once

#include <QRect>
#include <QWidget>

#include "Auswahl.h"
#include "Zeiger.h"

class TAuswahl : public QWidget {
public:
    // A child of the board frame `feldRand`, hidden.
    explicit TAuswahl(QWidget* feldRand);

    // Shows the model's decision: moves the control to `grenzen` when r.Versetzt, shows or
    // hides it, and, when `sofort`, paints the changed area before returning.
    void Zeigen(const tavelo::Rahmen& r, const QRect& grenzen, bool sofort);

    tavelo::plattform::Zeiger& Maus() const { return *zeiger_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    tavelo::plattform::Zeiger* zeiger_;
};
