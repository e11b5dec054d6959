// A plain control surface: optionally filled with a colour and framed by a lowered outer bevel
// of `bevel` rings, inside which `rand` pixels of the fill colour follow. Its pointer events come
// through Maus(); a resize is reported by GroesseGeaendert. Subclasses paint over the fill and
// bevel in Malen.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <vector>

#include "Zeiger.h"

class QPainter;

namespace tavelo::plattform {

// A control that paints part of its area opaque on every repaint, whatever lies beneath it: a
// coloured surface it lies on leaves that part unfilled.
class Deckt {
public:
    // In the control's own coordinates; empty when nothing is sure to be covered.
    virtual QRect DeckendeFlaeche() const = 0;

protected:
    ~Deckt() = default;
};

}  // namespace tavelo::plattform

class TFlaeche : public QWidget {
    Q_OBJECT
public:
    explicit TFlaeche(QWidget* eltern);

    // A surface with an opaque colour paints every pixel of its own: Qt then leaves out what
    // lies beneath it when its parent paints.
    void Farbe(const QColor& farbe) {
        farbe_ = farbe;
        setAttribute(Qt::WA_OpaquePaintEvent, farbe.isValid() && farbe.alpha() == 255);
        update();
    }
    QColor Farbe() const { return farbe_; }
    void Bevel(int bevel, int rand) {
        bevel_ = bevel;
        rand_ = rand;
        update();
    }
    int BevelBreite() const { return bevel_; }
    int RandBreite() const { return rand_; }

    tavelo::plattform::Zeiger& Maus() const { return *zeiger_; }

    // The part of this surface, in its own coordinates, that its Malen covers with opaque
    // pixels although it has no colour of its own; a coloured parent leaves it unfilled.
    virtual QRect Deckend() const { return {}; }

signals:
    void GroesseGeaendert();

protected:
    // After fill and bevel; the surface itself paints nothing more. Bereich() is the area being
    // painted, what lies outside it need not be drawn.
    virtual void Malen(QPainter&) {}
    // True for a surface whose Malen draws something: a repaint of what its children cover
    // then still paints.
    virtual bool MaltSelbst() const { return false; }
    // What Malen covers with opaque pixels of objects it draws itself (no children), in this
    // surface's coordinates, appended to `gedeckt`: the fill leaves it out.
    virtual void EigeneDeckende(std::vector<QRect>& /*gedeckt*/) const {}
    const QRegion& Bereich() const { return bereich_; }
    // True the first time it is asked after the window changed its size (and the first time of
    // all). A resized window paints into a new backing store, which is not in the processor's
    // caches yet: there a picture copied in costs a read of the picture on top of the writes,
    // and drawing what it shows costs the writes alone. Asked once per repaint of all of a
    // surface that keeps such a picture.
    bool FensterNeu();
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void childEvent(QChildEvent* e) override;

private:
    // The surfaces among the children, found again after a child came, went or was polished:
    // every repaint asks for these, and a parent holds other children besides (the stones).
    const std::vector<QPointer<TFlaeche>>& Flaechen();
    // The other children that cover part of their area (Deckt), found with the surfaces.
    struct DeckendesKind {
        QPointer<QWidget> kind;
        const tavelo::plattform::Deckt* deckt;
    };
    const std::vector<DeckendesKind>& Deckende();
    // `bereich` (own coordinates) less what the visible children cover anyway.
    QRegion OhneDeckendeKinder(const QRect& bereich);

    std::vector<QPointer<TFlaeche>> flaechen_;
    std::vector<DeckendesKind> deckende_;
    bool flaechenGueltig_ = false;
    QColor farbe_;  // invalid: no fill
    QRegion bereich_;
    QSize fensterGroesse_;  // the window's size when FensterNeu last asked
    int bevel_ = 0;
    int rand_ = 0;
    tavelo::plattform::Zeiger* zeiger_;
};
