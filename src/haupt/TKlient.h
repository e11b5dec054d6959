// The main window's client area: a green surface with the board frame and the result panels on
// it as controls, and the tray stones, which it draws itself.
//
// A stone in the tray is no control there (TStein::ImVorratZeichnen): this surface draws the
// tray's stones over its fill in their stacking order, the last on top, and hands the pointer's
// events over a shown stone's rectangle to that stone's Maus() (the topmost one's where stones
// overlap), as if each were a control of its own; the rest reaches this surface's Maus(). A
// press decides for everything up to the release of the last button. Every control on the area
// lies above every tray stone. The stones are no controls here because a layout moves all 55
// of them, and a control's move and paint event cost more than drawing its picture; and the
// neighbours overlapping a stone control would leave it a clip of several rectangles, under
// which Qt copies no picture in one piece.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <span>
#include <vector>

#include "Flaeche.h"

class TStein;

class TKlient : public TFlaeche {
public:
    explicit TKlient(QWidget* eltern);

    // A stone just drawn into the tray (ImVorrat) goes on top of the tray's stack, unless it
    // lies there already.
    void Aufnehmen(TStein& stein);
    // A stone that left the tray, or is about to be deleted, leaves the stack; a press it held
    // ends for it.
    void Abgeben(TStein& stein);
    // The tray stones go to the top of the stack, one after the other, the last one on top;
    // others are left alone. Where the stacking changed is repainted, and nothing when the
    // order is the same as before.
    void NachVorn(std::span<TStein* const> steine);
    // Lets go of every stone (before they are deleted).
    void Leeren();
    // The tray's stones from the bottom of the stack to its top.
    const std::vector<TStein*>& Vorrat() const { return vorrat_; }
    // The topmost shown tray stone whose rectangle holds p (this surface's coordinates), or
    // nullptr.
    TStein* SteinUnter(QPoint p) const;

    // The smallest size the window asks the window system for, as a hint (minimumSizeHint),
    // not as a hard limit: a window manager that ignores size hints may make the window
    // smaller, and the area then takes the size it really has, for which the layout computes
    // smaller cells, rather than keeping this size and being cut off.
    void KleinsteGroesse(QSize groesse) {
        kleinste_ = groesse;
        updateGeometry();
    }
    QSize minimumSizeHint() const override { return kleinste_; }

protected:
    void Malen(QPainter& maler) override;
    bool MaltSelbst() const override { return true; }
    void EigeneDeckende(std::vector<QRect>& gedeckt) const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::vector<TStein*> vorrat_;
    // The stone that takes the pointer's events from a press on it up to the release of the
    // last button; nullptr: this surface's Maus().
    TStein* halter_ = nullptr;
    QSize kleinste_;
};
