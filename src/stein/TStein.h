// One stone: a picture control showing a raised black block with white pips, whose red
// background is see-through. It reads the game fields of its stone (SteinDaten), never writes
// them, and keeps the outline points of its last drawing. Its pointer events come through
// Maus().
//
// On a board the stone is a control of the board frame. In the tray it is drawn by the surface
// it lies on (the main window's client area), which also hands it the pointer's events over
// its rectangle: the widget stays hidden there, and only Sichtbar() says whether it shows.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <memory>

#include "Flaeche.h"
#include "Spiel.h"
#include "Zeiger.h"

class QPainter;

// The kept halves of one cell size and orientation (TStein.cpp).
struct SteinHaelften;

class TStein : public QWidget, public tavelo::plattform::Deckt {
    Q_OBJECT
public:
    // A game stone (mitHandlern = true) starts in the tray, not showing, tracks the pointer and
    // reports its pointer events through Maus(). The solution window's stones (false) are visible
    // from the start and inert: the pointer still stops at them, but they report nothing.
    TStein(const tavelo::SteinDaten& daten, QWidget* besitzer, bool mitHandlern = true);

    const tavelo::SteinDaten& Daten() const { return *daten_; }

    // Whether the stone shows: as a control on a board, or drawn by its surface in the tray.
    // SichtbarSetzen has the surface repaint its place in the tray; on a board it shows or hides
    // the control.
    bool Sichtbar() const { return imVorrat_ ? vorratSichtbar_ : !isHidden(); }
    void SichtbarSetzen(bool an);
    // Lies in the tray, drawn by its parent (ImVorratZeichnen), until drawn onto a board.
    bool ImVorrat() const { return imVorrat_; }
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
    QImage Bild() const;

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
    // size g; `vorrat` is where slot (0, 0) lies in the client area. From now on the stone is
    // drawn by `hauptfenster` through Malen: the control hides and keeps whether the stone
    // shows, and every change of its place or picture asks `hauptfenster` to repaint the old
    // and the new rectangle.
    void ImVorratZeichnen(int g, QPoint vorrat, QWidget* hauptfenster);

    // Draws the picture with its top left at `linksOben` in the painter's coordinates, as the
    // control paints itself: a picture for another pixel ratio than the screen's is made anew
    // first. The painter's clip should be no more than the stone's rectangle there: the raster
    // engine copies a picture in one piece only under a rectangular clip.
    void Malen(QPainter& maler, QPoint linksOben);

    // At ratio 1 the picture's opaque band, which every repaint copies whatever lies beneath;
    // empty while the stone does not show.
    QRect DeckendeFlaeche() const override;
    // What Malen draws from: two stones (or one stone at two times) with equal values draw the
    // same pixels at ratio 1, unscaled. Pictures are told apart by their images' cache keys,
    // which change with every new image and every change of one.
    struct Ansicht {
        qint64 bild = 0, kern = 0;
        const void* haelften = nullptr;
        int p1 = 0, p2 = 0;
        qreal dpr = 0;
        QRect deckend, sichtbar;
        bool operator==(const Ansicht&) const = default;
    };
    Ansicht AnsichtJetzt() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    const tavelo::SteinDaten* daten_;
    tavelo::plattform::Zeiger* zeiger_;
    QImage bild_;
    QRect deckend_;   // device pixels of bild_ known to be opaque
    QImage kern_;     // those pixels of bild_ read without alpha, in place
    QRect sichtbar_;  // outside it bild_ is see-through
    // While set, bild_ is the blank stone, and the stone shows as its edges and these halves.
    std::shared_ptr<const SteinHaelften> haelften_;
    // Arguments of the last Zeichnen, so the picture can be rendered again when the stone
    // comes onto a screen with another device pixel ratio.
    int g_ = 0, p1_ = 0, p2_ = 0;
    bool waagrecht_ = false;
    bool markiert_ = false;
    bool imVorrat_ = false;
    bool vorratSichtbar_ = false;  // whether it shows, while in the tray
    QRect vorratGezeigt_;          // where the parent shows it in the tray; empty: nowhere
    // Has the parent repaint where the stone showed in the tray and where it shows now, if
    // either changed or the picture is new (`bildNeu`).
    void VorratAbgleichen(bool bildNeu);
    QSize groesse_;
    void BildMalen(qreal dpr);           // the picture with the mark, if any
    void BildOhneMarkeMalen(qreal dpr);  // without it
};
