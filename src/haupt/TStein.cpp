#include "TStein.h"

#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>
#include <utility>

#include "Leinwand.h"
#include "Plattform.h"

using tavelo::plattform::clBlack;
using tavelo::plattform::clGray;
using tavelo::plattform::clRed;
using tavelo::plattform::clWhite;
using tavelo::plattform::Leinwand;

namespace {

// One pip centred at (x, y): a white disc with a black rim, drawn twice one pixel apart so
// that a thin black rim stays visible on its right.
void AugeZeichnen(Leinwand& c, int g, int x, int y) {
    const int r = g / 10;
    c.StiftBreite(1);
    c.StiftFarbe(clBlack);
    c.PinselFarbe(clWhite);
    c.Ellipse(x - r + 1, y - r, x + r + 1, y + r);
    c.Ellipse(x - r, y - r, x + r, y + r);
}

// The pip pattern for n pips in the box (x1, y1)-(x2, y2) of one half. The groups are drawn
// in a fixed order; counts outside 0..9 draw nothing.
void AugenZeichnen(Leinwand& c, int g, int x1, int y1, int x2, int y2, int n) {
    if (n < 0 || n > 9) return;
    const int xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
    const int xl = (x1 + xm) / 2, xr = (xm + x2) / 2;
    const int yo = (y1 + ym) / 2, yu = (ym + y2) / 2;
    if (n % 2 == 1) AugeZeichnen(c, g, xm, ym);
    if (n >= 2 && n != 3) {
        AugeZeichnen(c, g, xl, yo);
        AugeZeichnen(c, g, xr, yu);
    }
    if (n >= 3) {
        AugeZeichnen(c, g, xr, yo);
        AugeZeichnen(c, g, xl, yu);
    }
    if (n >= 6) {
        AugeZeichnen(c, g, xm, yo);
        AugeZeichnen(c, g, xm, yu);
    }
    if (n >= 8) {
        AugeZeichnen(c, g, xl, ym);
        AugeZeichnen(c, g, xr, ym);
    }
}

// The device pixel ratio to render a stone's picture at: its screen's, never below 1.
qreal BildDpr(const QWidget& w) {
    const qreal dpr = w.devicePixelRatioF();
    return dpr >= 1 ? dpr : 1;
}

QImage LeeresBild(int w, int h, qreal dpr) {
    QImage bild(static_cast<int>(std::ceil(w * dpr)), static_cast<int>(std::ceil(h * dpr)),
                QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(Qt::transparent);
    return bild;
}

}  // namespace

TStein::TStein(tavelo::SteinDaten& daten, QWidget* besitzer, bool mitHandlern)
    : QWidget(besitzer), daten_(&daten), mitHandlern_(mitHandlern) {
    // Only the picture is painted; where it is transparent the parent shows through. The
    // whole rectangle still takes the pointer, as the classic picture control does.
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    if (mitHandlern_) {
        setMouseTracking(true);
        hide();
    } else if (besitzer) {
        // Qt does not show a child added to a parent already on screen by itself. Without an
        // owner the stone stays a hidden window-less widget until it gets a parent.
        show();
    }
}

void TStein::Zeichnen(int g, int left, int top, int p1, int p2, bool waagrecht) {
    daten_->Waagrecht = waagrecht;
    const int d = g / 6;
    int W, H;
    if (waagrecht) {
        W = 2 * g + d + 1;
        H = g + d + 1;
        FlaecheObenRechts = {2 * g + d - 3, 2};
        FlaecheObenLinks = {d, 2};
        FlaecheUntenLinks = {d, g - 1};
        FlaecheUntenRechts = {2 * g + d - 3, g - 1};
        SockelObenLinks = {2, d + 1};
        SockelUntenLinks = {2, g + d - 2};
        SockelUntenRechts = {2 * g - 2, g + d - 2};
        TrennAnfang = {(2 * g + 2 * d - 3) / 2, 5};
        TrennEnde = {(2 * g + 2 * d - 3) / 2, g - 3};
    } else {
        W = g + d + 1;
        H = 2 * g + d + 1;
        FlaecheObenRechts = {g + d - 3, 2};
        FlaecheObenLinks = {d, 2};
        FlaecheUntenLinks = {d, 2 * g - 1};
        FlaecheUntenRechts = {g + d - 3, 2 * g - 1};
        SockelObenLinks = {2, d + 1};
        SockelUntenLinks = {2, 2 * g + d - 2};
        SockelUntenRechts = {g - 2, 2 * g + d - 2};
        TrennAnfang = {d + 4, (2 * g + 1) / 2};
        TrennEnde = {g + d - 6, (2 * g + 1) / 2};
    }

    setGeometry(left, top, W, H);
    g_ = g;
    p1_ = p1;
    p2_ = p2;
    waagrecht_ = waagrecht;
    groesse_ = QSize(W, H);
    BildMalen(BildDpr(*this));
    update();
}

void TStein::BildMalen(qreal dpr) {
    const int g = g_, W = groesse_.width(), H = groesse_.height();
    QImage bild = LeeresBild(W, H, dpr);

    // Everything is drawn off screen and the stone's picture replaced in one copy, so it is
    // never seen half drawn.
    QImage puffer = LeeresBild(W, H, dpr);
    {
        Leinwand c(puffer);
        c.StiftFarbe(clRed);
        c.PinselFarbe(clRed);
        c.Rechteck(0, 0, W, H);

        c.PinselFarbe(clBlack);
        c.StiftFarbe(clWhite);
        c.StiftBreite(1);
        const std::array umriss{FlaecheObenRechts, FlaecheObenLinks,  SockelObenLinks,
                                SockelUntenLinks,  SockelUntenRechts, FlaecheUntenRechts,
                                FlaecheObenRechts};
        c.Polygon(umriss);

        c.BewegeZu(FlaecheObenLinks);
        c.LinieZu(FlaecheUntenLinks);
        c.LinieZu(FlaecheUntenRechts);
        c.BewegeZu({FlaecheUntenLinks.x() + 1, FlaecheUntenLinks.y()});
        c.LinieZu(SockelUntenLinks);

        const std::array innen{
            QPoint(FlaecheObenRechts.x() - 1, FlaecheObenRechts.y() + 1),
            QPoint(FlaecheObenLinks.x() + 1, FlaecheObenLinks.y() + 1),
            QPoint(FlaecheUntenLinks.x() + 1, FlaecheUntenLinks.y() - 1),
            QPoint(FlaecheUntenRechts.x() - 1, FlaecheUntenRechts.y() - 1),
            QPoint(FlaecheObenRechts.x() - 1, FlaecheObenRechts.y() + 1)};
        c.Polylinie(innen);

        c.StiftFarbe(clGray);
        c.BewegeZu(TrennAnfang);
        c.LinieZu(TrennEnde);

        if (waagrecht_) {
            AugenZeichnen(c, g, FlaecheObenLinks.x() + 2, FlaecheObenLinks.y() + 3,
                          TrennEnde.x() - 1, TrennEnde.y() + 2, p1_);
            AugenZeichnen(c, g, TrennAnfang.x() + 2, TrennAnfang.y() + 1,
                          FlaecheUntenRechts.x(), FlaecheUntenRechts.y() + 1, p2_);
        } else {
            AugenZeichnen(c, g, FlaecheObenLinks.x() + 4, FlaecheObenLinks.y() + 1,
                          TrennEnde.x() + 1, TrennEnde.y(), p1_);
            AugenZeichnen(c, g, TrennAnfang.x() - 1, TrennAnfang.y() + 1,
                          FlaecheUntenRechts.x(), FlaecheUntenRechts.y() + 1, p2_);
        }
    }
    {
        Leinwand ziel(bild);
        ziel.Kopieren(0, 0, W, H, puffer, 0, 0);
    }
    tavelo::plattform::FarbschluesselTransparent(bild, clRed);
    bild_ = std::move(bild);
}

namespace {

// Re-parenting hides a widget in Qt; the stone keeps the visibility it was given.
void Umhaengen(QWidget& w, QWidget* eltern) {
    if (w.parentWidget() == eltern) return;
    const bool sichtbar = !w.isHidden();
    w.setParent(eltern);
    if (sichtbar) w.show();
}

}  // namespace

void TStein::AufsFeld(const tavelo::Spiel& spiel, int x, int y, bool waagrecht, QWidget* eltern,
                      tavelo::Belegungsgitter& gitter, QPoint feldLinksOben) {
    Umhaengen(*this, eltern);
    tavelo::SteinDaten& s = *daten_;
    if (s.AufDemFeld()) {
        const tavelo::Zelle zweite = tavelo::ZweiteZelle(s.FeldPos, s.Waagrecht);
        gitter[s.FeldPos.x][s.FeldPos.y] = nullptr;
        gitter[zweite.x][zweite.y] = nullptr;
    }
    s.FeldPos = {x, y};
    s.Waagrecht = waagrecht;
    const tavelo::Zelle zweite = tavelo::ZweiteZelle(s.FeldPos, waagrecht);
    const int erste = spiel.Zahlen[x][y];
    const int zweiteZahl = spiel.Zahlen[zweite.x][zweite.y];
    const int g = spiel.FeldGroesse;
    Zeichnen(g, x * g + feldLinksOben.x(), y * g + feldLinksOben.y() - g / 6 - 1, erste,
             zweiteZahl, waagrecht);
    gitter[x][y] = &s;
    gitter[zweite.x][zweite.y] = &s;
}

void TStein::InDenVorrat(tavelo::Spiel& spiel, int a, int b, QWidget* hauptfenster) {
    Umhaengen(*this, hauptfenster);
    if (b < a) std::swap(a, b);
    tavelo::SteinDaten& s = *daten_;
    if (s.AufDemFeld()) {
        const tavelo::Zelle zweite = tavelo::ZweiteZelle(s.FeldPos, s.Waagrecht);
        spiel.Belegung[s.FeldPos.x][s.FeldPos.y] = nullptr;
        spiel.Belegung[zweite.x][zweite.y] = nullptr;
    }
    const int g = spiel.FeldGroesse;
    Zeichnen(g, s.VorratPos.x * g + spiel.VorratLinks, s.VorratPos.y * 2 * g + spiel.VorratOben,
             a, b, false);
    s.FeldPos = tavelo::KeineZelle;
}

void TStein::paintEvent(QPaintEvent*) {
    if (bild_.isNull()) return;
    // On a screen with another pixel ratio than the one drawn for, draw anew so the stone stays
    // crisp; the geometry is the same.
    const qreal dpr = BildDpr(*this);
    if (bild_.devicePixelRatio() != dpr) BildMalen(dpr);
    QPainter p(this);
    p.drawImage(QPoint(0, 0), bild_);
}

// Every pointer event is accepted here, also by the inert stones, so none reaches the parent:
// the pointer belongs to the topmost control under it.

void TStein::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (mitHandlern_) emit SteinMouseMove();
}

void TStein::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (!mitHandlern_) return;
    if (e->button() == Qt::LeftButton) linksGedrueckt_ = true;
    emit SteinMouseDown(e->button());
}

void TStein::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (!mitHandlern_) return;
    if (e->button() != Qt::LeftButton) return;
    const bool klick = linksGedrueckt_ && rect().contains(e->position().toPoint());
    linksGedrueckt_ = false;
    if (klick) emit SteinClick();
}

void TStein::mouseDoubleClickEvent(QMouseEvent* e) {
    // The second press of a double click is a press like any other, but it does not start a
    // click: its release must not report one.
    e->accept();
    if (!mitHandlern_) return;
    if (e->button() == Qt::LeftButton) linksGedrueckt_ = false;
    emit SteinMouseDown(e->button());
}
