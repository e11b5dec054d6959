#include "TFeld.h"

#include <QEvent>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTransform>

#include <algorithm>
#include <optional>

#include "Ausschluss.h"
#include "Direktkopie.h"
#include "Leinwand.h"
#include "Plattform.h"

using namespace tavelo::plattform;

TFeld::TFeld(QWidget* eltern, const tavelo::Spiel& spiel, const int& g)
    : TFlaeche(eltern),
      spiel_(spiel),
      g_(g),
      auswahl_(*this,
               [this](const QRect& bereich, bool sofort) { AuswahlNeuMalen(bereich, sofort); }) {
    marken_.reserve(tavelo::GitterSpalten * tavelo::GitterZeilen);
    for (int i = 0; i < tavelo::GitterSpalten * tavelo::GitterZeilen; ++i)
        marken_.emplace_back(this);
    // Installed after Maus(), so it sees the pointer's events first.
    installEventFilter(this);
}

TMarke* TFeld::Marke(int spalte, int zeile) {
    if (marken_.empty()) return nullptr;
    return &marken_[spalte * tavelo::GitterZeilen + zeile];
}

const TMarke* TFeld::MarkeUnter(QPoint p) const {
    const QPoint imRand = mapToParent(p);
    for (const TMarke& m : marken_)
        if (!m.isHidden() && m.geometry().contains(imRand)) return &m;
    return nullptr;
}

void TFeld::FarbenSetzen(const tavelo::plattform::Farbschema& farben) {
    if (&farben == farben_) return;
    farben_ = &farben;
    for (TMarke& m : marken_) m.FarbenSetzen(farben);
    bildGueltig_ = false;
    update();
}

void TFeld::MarkenFreigeben() {
    marken_.clear();
    marken_.shrink_to_fit();
}

tavelo::Zelle TFeld::ZelleUnter(QPoint p) const {
    return tavelo::ZelleUnter(spiel_, g_, p.x(), p.y());
}

namespace {

// Fills end-exclusive boxes of logical pixels, one colour each. At a pixel ratio of 1 they go
// straight to the painter; at other ratios through the canvas, which rounds them to whole
// device pixels (a box filled and outlined in one colour is one device-pixel fill there).
class Kaesten {
public:
    explicit Kaesten(QPainter& maler)
        : maler_(maler), direkt_(maler.device() && maler.device()->devicePixelRatio() == 1) {}

    void Fuellen(int x1, int y1, int x2, int y2, const QColor& farbe) {
        if (x2 <= x1 || y2 <= y1) return;
        if (direkt_) {
            if (!kopie_) kopie_.emplace(maler_);
            kopie_->Fuellen(QRect(x1, y1, x2 - x1, y2 - y1), farbe);
            return;
        }
        if (!leinwand_) leinwand_.emplace(maler_);
        leinwand_->StiftBreite(1);
        leinwand_->PinselFarbe(farbe);
        leinwand_->StiftFarbe(farbe);
        leinwand_->Rechteck(x1, y1, x2, y2);
    }

private:
    QPainter& maler_;
    bool direkt_;
    std::optional<Direktkopie> kopie_;
    std::optional<Leinwand> leinwand_;
};

bool Einfach(const QPainter& maler) {
    return maler.device() && maler.device()->devicePixelRatio() == 1 &&
           maler.deviceTransform().type() <= QTransform::TxTranslate;
}

}  // namespace

void TFeld::AuswahlNeuMalen(const QRect& bereich, bool sofort) {
    if (!isVisible() || bereich.isEmpty()) return;
    if (!sofort) {
        update(bereich);
        return;
    }
    nurAuswahl_ = bereich;
    repaint(bereich);
    nurAuswahl_.reset();
}

void TFeld::Malen(QPainter& maler) {
    const bool einfach = Einfach(maler);
    const QRegion ganz(rect());
    if (einfach && nurAuswahl_ && Bereich() == QRegion(*nurAuswahl_)) {
        if (!bildGueltig_ || bild_.size() != size()) {
            // One drawing of the whole board in the box's own pixels: the cells' fill, lines,
            // marks and digits land where a repaint of the box puts them.
            gezeichnet_ = InhaltFuer(maler, ganz);
            gezeichnetGanz_ = true;
            BildMalen();
        }
        maler.drawImage(*nurAuswahl_, bild_, *nurAuswahl_);
    } else if (const QRect innen = rect().adjusted(1, 1, 0, 0);
               einfach && (QRegion(innen) - Bereich()).isEmpty()) {
        Inhalt inhalt = InhaltFuer(maler, ganz);
        const bool fensterNeu = FensterNeu();
        if (gezeichnetGanz_ && inhalt == gezeichnet_ && fensterNeu) {
            // Into a new backing store: drawn, and a picture of the same content kept.
            Zeichnen(maler, inhalt);
        } else if (gezeichnetGanz_ && inhalt == gezeichnet_) {
            // The same content a second time: from now on its picture.
            if (!bildGueltig_ || bild_.size() != size()) BildMalen();
            maler.drawImage(innen, bild_, innen);
            // The top row and the left column show the frame beneath, but where the grid
            // lines end.
            for (const Inhalt::Kasten& b : gezeichnet_.kaesten) {
                const QRect k(QPoint(b.x1, b.y1), QPoint(b.x2 - 1, b.y2 - 1));
                for (const QRect& rand : {QRect(0, 0, width(), 1), QRect(0, 0, 1, height())})
                    if (const QRect t = k & rand; !t.isEmpty())
                        maler.fillRect(t, QColor::fromRgb(b.farbe));
            }
        } else {
            Zeichnen(maler, inhalt);
            gezeichnet_ = std::move(inhalt);
            gezeichnetGanz_ = true;
            bildGueltig_ = false;
        }
    } else {
        Zeichnen(maler, InhaltFuer(maler, Bereich()));
        gezeichnetGanz_ = false;
        bildGueltig_ = false;
    }
    // The frame over everything the box draws.
    if (!auswahl_.isHidden()) {
        const QRect box(auswahl_.pos() - pos(), auswahl_.size());
        if (Bereich().boundingRect().intersects(box)) TAuswahl::Malen(maler, box, *farben_);
    }
}

void TFeld::BildMalen() {
    const QSize groesse = size();
    if (puffer_.width() < groesse.width() || puffer_.height() < groesse.height())
        // With room for a few larger cell sizes, so a window's edge dragged outward does not
        // fetch new memory at every one of them.
        puffer_ = QImage(groesse.width() * 5 / 4, groesse.height() * 5 / 4, QImage::Format_RGB32);
    bild_ = QImage(puffer_.bits(), groesse.width(), groesse.height(), puffer_.bytesPerLine(),
                   QImage::Format_RGB32);
    bild_.fill(farben_->Brett);
    QPainter p(&bild_);
    Zeichnen(p, gezeichnet_);
    bildGueltig_ = true;
}

TFeld::Inhalt TFeld::InhaltFuer(const QPainter& maler, const QRegion& bereich) const {
    Inhalt inhalt;
    const QRect grob = bereich.boundingRect();
    FeldPaint(inhalt, grob);
    // The number markers lie right above the cells, below the frame; they are drawn as they
    // would paint themselves. They never overlap, so their order among themselves does not
    // matter: the digits of one colour and face go to the painter as one run of glyphs, each
    // where the marker alone would put it, and the rest marker by marker.
    for (const TMarke& m : marken_) {
        if (m.isHidden()) continue;
        const QRect box(m.pos() - pos(), m.size());
        if (!grob.intersects(box) || !bereich.intersects(box)) continue;
        QRawFont schrift;
        quint32 glyph = 0;
        QPointF ort;
        if (!m.Glyphe(maler, box.topLeft(), schrift, glyph, ort)) {
            inhalt.einzeln.push_back(
                {&m, m.geometry(), m.text(), m.Farbwert().rgba(), m.font().pixelSize()});
            continue;
        }
        auto l = std::find_if(inhalt.laeufe.begin(), inhalt.laeufe.end(), [&](const auto& x) {
            return x.farbe == m.Farbwert() && x.schrift == schrift;
        });
        if (l == inhalt.laeufe.end()) {
            l = inhalt.laeufe.insert(inhalt.laeufe.end(),
                                     Inhalt::Lauf{m.Farbwert(), schrift, {}, {}});
            // Room for every marker, so the lists do not grow step by step.
            l->glyphen.reserve(static_cast<qsizetype>(marken_.size()));
            l->orte.reserve(static_cast<qsizetype>(marken_.size()));
        }
        l->glyphen.push_back(glyph);
        l->orte.push_back(ort);
    }
    return inhalt;
}

void TFeld::Zeichnen(QPainter& maler, const Inhalt& inhalt) const {
    Kaesten k(maler);
    for (const Inhalt::Kasten& b : inhalt.kaesten)
        k.Fuellen(b.x1, b.y1, b.x2, b.y2, QColor::fromRgb(b.farbe));
    for (const Inhalt::Einzeln& e : inhalt.einzeln) e.marke->Malen(maler, e.box.topLeft() - pos());
    if (inhalt.laeufe.empty()) return;
    // Under a digit: the colour of the last box drawn over its place, if that box covers all
    // of it and no marker drawn by itself reaches into it. A digit's place meets few of the
    // boxes (the lines come last), so the tests compare the end-exclusive corners inline.
    const auto grund = [&inhalt, this](const QRect& r) -> std::optional<QRgb> {
        for (const Inhalt::Einzeln& e : inhalt.einzeln)
            if (QRect(e.box.topLeft() - pos(), e.box.size()).intersects(r)) return {};
        const int x1 = r.left(), y1 = r.top(), x2 = r.right() + 1, y2 = r.bottom() + 1;
        for (auto b = inhalt.kaesten.rbegin(); b != inhalt.kaesten.rend(); ++b) {
            if (b->x2 <= x1 || x2 <= b->x1 || b->y2 <= y1 || y2 <= b->y1) continue;
            if (b->x1 <= x1 && x2 <= b->x2 && b->y1 <= y1 && y2 <= b->y2) return b->farbe;
            return {};
        }
        return {};
    };
    for (const Inhalt::Lauf& l : inhalt.laeufe)
        kacheln_.Zeichnen(maler, l.schrift, l.farbe, l.glyphen, l.orte, grund);
}

TFeld::Halter TFeld::Unter(QPoint p) const {
    if (!auswahl_.isHidden() && auswahl_.geometry().contains(mapToParent(p)))
        return Halter::AuswahlBild;
    return MarkeUnter(p) ? Halter::Marke : Halter::Feld;
}

bool TFeld::eventFilter(QObject* o, QEvent* e) {
    if (o != this) return false;
    QMouseEvent* m = MausEreignis(e);
    if (!m) return false;
    const QPoint p = m->position().toPoint();
    switch (Weitergeben(*m, halter_, Halter::Feld, [this](QPoint q) { return Unter(q); })) {
        case Halter::Feld: return false;  // on to this box's own Maus()
        case Halter::Marke: m->accept(); return true;
        case Halter::AuswahlBild: {
            const QPoint inAuswahl = mapToParent(p) - auswahl_.pos();
            return auswahl_.Maus().Nehmen(e, inAuswahl, auswahl_.rect().contains(inAuswahl));
        }
    }
    return false;
}

void TFeld::FeldPaint(Inhalt& inhalt, const QRect& grob) const {
    const tavelo::Spiel& s = spiel_;
    const int w = width();
    const int h = height();
    const int g = g_;
    const tavelo::plattform::Farbschema& f = *farben_;
    const Fueller fuellen = [&inhalt](int x1, int y1, int x2, int y2, const QColor& farbe) {
        if (x2 > x1 && y2 > y1) inhalt.kaesten.push_back({x1, y1, x2, y2, farbe.rgb()});
    };
    fuellen(1, 1, w, h, f.Brett);
    if (!tippBild_.Leer()) TippFlaechenMalen(fuellen);
    // Only the lines that cross the area being repainted; the others would be clipped away.
    // Each is one pixel wide, from the board's edge up to the pixel before its far end.
    for (int j = 1; j <= s.Zeilen - 1; ++j) {
        if (j * g < grob.top() || j * g > grob.bottom()) continue;
        fuellen(0, j * g, s.Spalten * g, j * g + 1, f.Linie);
    }
    for (int j = 1; j <= s.Spalten - 1; ++j) {
        if (j * g < grob.left() || j * g > grob.right()) continue;
        fuellen(j * g, 0, j * g + 1, s.Zeilen * g, f.Linie);
    }
    if (!tippBild_.Leer()) TippUmrissMalen(fuellen);
    // The player's ruled-out pairs: a short bar across the grid line between the two cells.
    if (!tavelo::AusschluesseGesetzt(s)) return;
    const int halb = g / 4, dicke = std::max(2, g / 10);
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y) {
            if (tavelo::AusschlussSichtbar(s, {x, y}, true)) {
                const int lx = (x + 1) * g, my = y * g + g / 2;
                fuellen(lx - halb, my - dicke / 2, lx + halb + 1, my - dicke / 2 + dicke,
                        f.Ausschluss);
            }
            if (tavelo::AusschlussSichtbar(s, {x, y}, false)) {
                const int ly = (y + 1) * g, mx = x * g + g / 2;
                fuellen(mx - dicke / 2, ly - halb, mx - dicke / 2 + dicke, ly + halb + 1,
                        f.Ausschluss);
            }
        }
}

// ---------------------------------------------------------------------------------------------
// The step hint's picture

void TFeld::TippBildSetzen(const tavelo::TippBild& bild) {
    if (bild == tippBild_) return;
    tippBild_ = bild;
    update();
}

void TFeld::TippFlaechenMalen(const Fueller& fuellen) const {
    const tavelo::Spiel& s = spiel_;
    const tavelo::TippBild& b = tippBild_;
    const int g = g_;
    if (g <= 1) return;
    // A cell's inside: everything but the grid line at its top and its left.
    const auto zelle = [&](tavelo::Zelle z, const QColor& farbe) {
        fuellen(z.x * g + 1, z.y * g + 1, (z.x + 1) * g, (z.y + 1) * g, farbe);
    };
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y) {
            if (b.Platz[x][y])
                zelle({x, y}, farben_->TippPlatz);
            else if (b.Grund[x][y])
                zelle({x, y}, farben_->TippGrund);
        }
    for (const tavelo::Lage& l : b.Gezwungen) {
        zelle(l.Anker, farben_->TippGrund);
        zelle(tavelo::ZweiteZelle(l.Anker, l.Waagrecht), farben_->TippGrund);
    }
    if (b.Versuch) {
        zelle(b.Versuch->Anker, farben_->TippVersuch);
        zelle(tavelo::ZweiteZelle(b.Versuch->Anker, b.Versuch->Waagrecht), farben_->TippVersuch);
    }
    if (s.ImFeld(b.OhneStein)) zelle(b.OhneStein, farben_->TippOhneStein);
}

void TFeld::TippUmrissMalen(const Fueller& fuellen) const {
    const tavelo::TippBild& b = tippBild_;
    const int g = g_;
    if (g <= 1) return;
    // A stone's two cells read as one: the grid line between them in their fill.
    const auto verbinden = [&](tavelo::Lage l, const QColor& farbe) {
        const tavelo::Zelle p = l.Anker, q = tavelo::ZweiteZelle(p, l.Waagrecht);
        if (l.Waagrecht)
            fuellen(q.x * g, p.y * g + 1, q.x * g + 1, (p.y + 1) * g, farbe);
        else
            fuellen(p.x * g + 1, q.y * g, (p.x + 1) * g, q.y * g + 1, farbe);
    };
    for (const tavelo::Lage& l : b.Gezwungen) verbinden(l, farben_->TippGrund);
    if (!b.Versuch) return;
    verbinden(*b.Versuch, farben_->TippVersuch);
    // Inside the stone's cells, clear of the grid lines around it.
    const tavelo::Zelle p = b.Versuch->Anker, q = tavelo::ZweiteZelle(p, b.Versuch->Waagrecht);
    const int x1 = p.x * g + 1, y1 = p.y * g + 1, x2 = (q.x + 1) * g, y2 = (q.y + 1) * g;
    const int d = std::max(2, g / 12);
    fuellen(x1, y1, x2, y1 + d, farben_->TippUmriss);
    fuellen(x1, y2 - d, x2, y2, farben_->TippUmriss);
    fuellen(x1, y1 + d, x1 + d, y2 - d, farben_->TippUmriss);
    fuellen(x2 - d, y1 + d, x2, y2 - d, farben_->TippUmriss);
}

void TFeld::MarkenAufstellen(
    const std::array<std::array<bool, tavelo::GitterZeilen>, tavelo::GitterSpalten>& sichtbar) {
    for (int x = 0; x < tavelo::GitterSpalten; ++x)
        for (int y = 0; y < tavelo::GitterZeilen; ++y)
            if (TMarke* m = Marke(x, y)) m->setVisible(sichtbar[x][y]);
}

void TFeld::ZahlenSetzen() {
    for (int x = 0; x < spiel_.Spalten; ++x)
        for (int y = 0; y < spiel_.Zeilen; ++y)
            if (TMarke* m = Marke(x, y)) m->setText(QString(QChar(u'0' + spiel_.Zahlen[x][y])));
}

void TFeld::MarkenFaerben(const tavelo::Zellmarken& marken, const tavelo::Zellmarken& grund) {
    using Farbe = TMarke::Farbe;
    for (int x = 0; x < tavelo::GitterSpalten; ++x)
        for (int y = 0; y < tavelo::GitterZeilen; ++y)
            if (TMarke* m = Marke(x, y))
                m->FarbeSetzen(marken[x][y]  ? Farbe::Gelb
                               : grund[x][y] ? Farbe::Grund
                                             : Farbe::Schwarz);
}

void TFeld::MarkenAnordnen() {
    // The box repaints whole after its new geometry; the markers' own repaint requests would
    // only add up to the same area.
    const bool bisher = updatesEnabled();
    setUpdatesEnabled(false);
    const int g = g_;
    const int seite = g / 3 + 1;
    for (int x = 0; x < spiel_.Spalten; ++x)
        for (int y = 0; y < spiel_.Zeilen; ++y) {
            TMarke* m = Marke(x, y);
            m->setGeometry(QRect((x + 1) * g + (g - seite) / 2 + 1, (y + 1) * g + (g - seite) / 2,
                                 seite, seite));
            m->SchriftHoeheSetzen(g / 3);
        }
    setUpdatesEnabled(bisher);
}
