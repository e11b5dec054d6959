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

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "Flaeche.h"
#include "TStein.h"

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
    void paintEvent(QPaintEvent* e) override;
    void Malen(QPainter& maler) override;
    bool MaltSelbst() const override { return true; }
    void EigeneDeckende(std::vector<QRect>& gedeckt) const override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The shown tray stones as a repaint of all of them draws them: the rectangle around them
    // and, bottom to top, each one's place in it and what its picture is drawn from. Two stacks
    // of equal size and stones draw the same picture, wherever they lie.
    struct Stapel {
        QRect grenzen;
        QRgb fuellung = 0;  // the surface's colour between the stones
        std::vector<std::pair<QPoint, TStein::Ansicht>> steine;
        bool operator==(const Stapel& s) const {
            return grenzen.size() == s.grenzen.size() && fuellung == s.fuellung &&
                   steine == s.steine;
        }
    };
    Stapel StapelJetzt() const;
    // Draws the shown stones on the fill colour into bild_, of gezeichnet_'s size, the stack's
    // top left lying at `ursprung` in this surface.
    void BildMalen(QPoint ursprung);

    std::vector<TStein*> vorrat_;
    // The tray as the last repaint of all of it drew it, and its picture once the same tray
    // has been drawn twice in a row: a repaint of the whole tray with the window's size
    // unchanged then copies the picture, its fill between the stones included, instead of
    // drawing every stone's pieces over the fill. A tray not seen before is drawn straight
    // away, as its picture would cost a copy more, and so is every tray right after the
    // window's resize (FensterNeu), which keeps the picture; a repaint of part of it may follow
    // a change, so it drops both. At a pixel ratio of 1 only, where the copy has exactly the
    // pixels of the drawing.
    Stapel gezeichnet_;
    bool gezeichnetGanz_ = false;
    QImage bild_;    // a view of puffer_'s first rows, as wide as the stack
    QImage puffer_;  // the picture's memory, kept while the stack does not outgrow it
    bool bildGueltig_ = false;
    // Set for the repaint under way: the stack it paints whole, and whether from the picture.
    std::optional<Stapel> ganz_;
    bool ausBild_ = false;
    bool gleich_ = false;  // the stack it paints whole is the one drawn last time
    // The stone that takes the pointer's events from a press on it up to the release of the
    // last button; nullptr: this surface's Maus().
    TStein* halter_ = nullptr;
    QSize kleinste_;
};
