// One stone: a picture control showing a raised black block with white pips, whose red
// background is see-through. It reads the game fields of its stone (SteinDaten), never writes
// them, and keeps the outline points of its last drawing. Its pointer events come through
// Maus().
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "Flaeche.h"
#include "Spiel.h"
#include "Zeiger.h"

class TStein : public QWidget, public tavelo::plattform::Deckt {
    Q_OBJECT
public:
    // A game stone (mitHandlern = true) starts hidden, tracks the pointer and reports its pointer
    // events through Maus(). The solution window's stones (false) are visible from the start and
    // inert: the pointer still stops at them, but they report nothing.
    TStein(const tavelo::SteinDaten& daten, QWidget* besitzer, bool mitHandlern = true);

    const tavelo::SteinDaten& Daten() const { return *daten_; }
    tavelo::plattform::Zeiger& Maus() const { return *zeiger_; }

    // Outline points of the last drawing, in the picture's own pixels.
    QPoint FlaecheObenRechts, FlaecheObenLinks, FlaecheUntenLinks, FlaecheUntenRechts;
    QPoint SockelObenLinks, SockelUntenLinks, SockelUntenRechts;
    QPoint TrennAnfang, TrennEnde;

    // Sets the bounds (left, top in the parent's client coordinates) and draws the picture for
    // cell size g. p1 pips on the first half (left or upper), p2 on the second.
    void Zeichnen(int g, int left, int top, int p1, int p2, bool waagrecht);

    // The picture of the last Zeichnen, red pixels made transparent; its device pixel ratio is
    // the screen's, its geometry in logical pixels.
    QImage Bild() const { return bild_; }

    // Marks the stone so that it stands out wherever it lies (a hint naming it): its white
    // edges, the outline and the face's frame, are drawn yellow, the pips stay white. Taken
    // off with false, the picture is the plain one again. The mark holds through every later
    // Zeichnen until it is taken off; the stone repaints at once.
    void Markieren(bool an);
    bool Markiert() const { return markiert_; }

    // The picture Zeichnen gives for these arguments, drawn from scratch in the documented
    // order on one canvas: red background, block, edges, separator, pips, then red made
    // transparent. Zeichnen itself adds the pips to a shared blank stone; this is the
    // reference it must agree with pixel for pixel.
    static QImage BildSchrittweise(int g, int p1, int p2, bool waagrecht, qreal dpr);

    // Draws the stone where its data says it lies on the board, as a child of `eltern` (the
    // board panel): anchor FeldPos, orientation Waagrecht, pips the numbers under its two cells,
    // anchor cell first, at cell size g. `feldLinksOben` is the top-left of the paint box inside
    // the panel. The stone must lie on two board cells of `spiel`.
    void AufsFeldZeichnen(const tavelo::Spiel& spiel, int g, QWidget* eltern, QPoint feldLinksOben);

    // Draws the stone upright in its tray slot VorratPos as a child of `hauptfenster`, at cell
    // size g; `vorrat` is where slot (0, 0) lies in the client area.
    void ImVorratZeichnen(int g, QPoint vorrat, QWidget* hauptfenster);

    // At ratio 1 the picture's opaque band, which every repaint copies whatever lies beneath.
    QRect DeckendeFlaeche() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const tavelo::SteinDaten* daten_;
    tavelo::plattform::Zeiger* zeiger_;
    QImage bild_;
    QRect deckend_;   // device pixels of bild_ known to be opaque
    QImage kern_;     // those pixels of bild_ read without alpha, in place
    QRect sichtbar_;  // outside it bild_ is see-through
    // Arguments of the last Zeichnen, so the picture can be rendered again when the stone
    // comes onto a screen with another device pixel ratio.
    int g_ = 0, p1_ = 0, p2_ = 0;
    bool waagrecht_ = false;
    bool markiert_ = false;
    QSize groesse_;
    void BildMalen(qreal dpr);           // the picture with the mark, if any
    void BildOhneMarkeMalen(qreal dpr);  // without it
};
