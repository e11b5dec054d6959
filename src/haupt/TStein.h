// One stone: a picture control showing a raised black block with white pips, whose red
// background is see-through. It refers to the game fields of its stone (SteinDaten) and
// keeps the outline points of its last drawing.
#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include "Spiel.h"

class TStein : public QWidget {
    Q_OBJECT
public:
    // A game stone (mitHandlern = true) starts hidden and reports pointer events through the
    // signals below. The solution window's stones (false) are visible from the start and inert.
    TStein(tavelo::SteinDaten& daten, QWidget* besitzer, bool mitHandlern = true);

    tavelo::SteinDaten& Daten() { return *daten_; }
    const tavelo::SteinDaten& Daten() const { return *daten_; }

    // Outline points of the last drawing, in the picture's own pixels.
    QPoint FlaecheObenRechts, FlaecheObenLinks, FlaecheUntenLinks, FlaecheUntenRechts;
    QPoint SockelObenLinks, SockelUntenLinks, SockelUntenRechts;
    QPoint TrennAnfang, TrennEnde;

    // Sets the bounds (left, top in the parent's client coordinates) and draws the picture for
    // cell size g. p1 pips on the first half (left or upper), p2 on the second. Stores
    // `waagrecht` in the stone's Waagrecht.
    void Zeichnen(int g, int left, int top, int p1, int p2, bool waagrecht);

    // The picture of the last Zeichnen, red pixels made transparent; its device pixel ratio is
    // the screen's, its geometry in logical pixels.
    QImage Bild() const { return bild_; }

    // The picture Zeichnen gives for these arguments, drawn from scratch in the documented
    // order on one canvas: red background, block, edges, separator, pips, then red made
    // transparent. Zeichnen itself adds the pips to a shared blank stone; this is the
    // reference it must agree with pixel for pixel.
    static QImage BildSchrittweise(int g, int p1, int p2, bool waagrecht, qreal dpr);

    // Puts the stone on the board with anchor (x, y) as a child of `eltern`, entering it in
    // `gitter` (freeing its old cells first when it already lay on the board). Pips come from
    // spiel.Zahlen; `feldLinksOben` is the top-left of the main window's paint box inside its
    // board panel. The caller guarantees two free board cells that match the stone.
    void AufsFeld(const tavelo::Spiel& spiel, int x, int y, bool waagrecht, QWidget* eltern,
                  tavelo::Belegungsgitter& gitter, QPoint feldLinksOben);

    // Puts the stone upright into its tray slot as a child of `hauptfenster`, freeing its
    // cells in spiel.Belegung when it lay on the board. a, b in either order.
    void InDenVorrat(tavelo::Spiel& spiel, int a, int b, QWidget* hauptfenster);

signals:
    void SteinMouseMove();                       // pointer moved over the stone
    void SteinClick();                           // left press and release on this stone
    void SteinMouseDown(Qt::MouseButton knopf);  // any button went down

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

private:
    tavelo::SteinDaten* daten_;
    bool mitHandlern_;
    bool linksGedrueckt_ = false;  // a left press on this stone that may still become a click
    QImage bild_;
    // Arguments of the last Zeichnen, so the picture can be rendered again when the stone
    // comes onto a screen with another device pixel ratio.
    int g_ = 0, p1_ = 0, p2_ = 0;
    bool waagrecht_ = false;
    QSize groesse_;
    void BildMalen(qreal dpr);
};
