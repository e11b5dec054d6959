#include "TKlient.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPaintEvent>
#include <QRegion>

#include <algorithm>

#include "TStein.h"
#include "Zeiger.h"

TKlient::TKlient(QWidget* eltern) : TFlaeche(eltern) {
    // Installed after Maus(), so it sees the pointer's events first.
    installEventFilter(this);
}

void TKlient::Aufnehmen(TStein& stein) {
    if (std::find(vorrat_.begin(), vorrat_.end(), &stein) == vorrat_.end())
        vorrat_.push_back(&stein);
}

void TKlient::Abgeben(TStein& stein) {
    std::erase(vorrat_, &stein);
    if (halter_ == &stein) halter_ = nullptr;
}

void TKlient::NachVorn(std::span<TStein* const> steine) {
    const std::vector<TStein*> vorher = vorrat_;
    for (TStein* stein : steine) {
        const auto p = std::find(vorrat_.begin(), vorrat_.end(), stein);
        if (p != vorrat_.end()) std::rotate(p, p + 1, vorrat_.end());
    }
    // A layout brings every stone forward in the order they already lie in. One rectangle
    // around the stones that changed places: a repaint request per stone would make the
    // pending region a union of many overlapping rectangles, each added at a cost that grows
    // with it.
    QRect neu;
    for (std::size_t i = 0; i < vorrat_.size(); ++i)
        if (vorrat_[i] != vorher[i] && vorrat_[i]->Sichtbar()) neu |= vorrat_[i]->geometry();
    if (!neu.isEmpty()) update(neu);
}

void TKlient::Leeren() {
    vorrat_.clear();
    halter_ = nullptr;
}

TStein* TKlient::SteinUnter(QPoint p) const {
    for (auto s = vorrat_.rbegin(); s != vorrat_.rend(); ++s)
        if ((*s)->Sichtbar() && (*s)->geometry().contains(p)) return *s;
    return nullptr;
}

TKlient::Stapel TKlient::StapelJetzt() const {
    Stapel stapel;
    stapel.fuellung = Farbe().rgba();
    for (const TStein* s : vorrat_)
        if (s->Sichtbar()) stapel.grenzen |= s->geometry();
    for (const TStein* s : vorrat_)
        if (s->Sichtbar())
            stapel.steine.emplace_back(s->pos() - stapel.grenzen.topLeft(), s->AnsichtJetzt());
    return stapel;
}

void TKlient::paintEvent(QPaintEvent* e) {
    // Whether this repaint draws the whole tray, and whether it is the tray drawn last time:
    // decided before the fill, which leaves out the picture's rectangle.
    ganz_.reset();
    ausBild_ = false;
    gleich_ = false;
    if (devicePixelRatio() == 1 && Farbe().isValid() && Farbe().alpha() == 255) {
        Stapel stapel = StapelJetzt();
        if (!stapel.grenzen.isEmpty() && (QRegion(stapel.grenzen) - e->region()).isEmpty()) {
            gleich_ = gezeichnetGanz_ && stapel == gezeichnet_;
            // Into a new backing store the stones are drawn, and a picture of them kept.
            const bool fensterNeu = FensterNeu();
            ausBild_ = gleich_ && !fensterNeu;
            ganz_ = std::move(stapel);
        }
    }
    TFlaeche::paintEvent(e);
}

void TKlient::EigeneDeckende(std::vector<QRect>& gedeckt) const {
    if (ausBild_) {
        gedeckt.push_back(ganz_->grenzen);
        return;
    }
    for (const TStein* s : vorrat_)
        if (const QRect d = s->DeckendeFlaeche(); !d.isEmpty())
            gedeckt.push_back(d.translated(s->pos()));
}

void TKlient::BildMalen(QPoint ursprung) {
    const QSize groesse = gezeichnet_.grenzen.size();
    if (puffer_.width() < groesse.width() || puffer_.height() < groesse.height())
        // With room for a few larger cell sizes, so a window's edge dragged outward does not
        // fetch new memory at every one of them.
        puffer_ = QImage(groesse.width() * 5 / 4, groesse.height() * 5 / 4, QImage::Format_RGB32);
    bild_ = QImage(puffer_.bits(), groesse.width(), groesse.height(), puffer_.bytesPerLine(),
                   QImage::Format_RGB32);
    bild_.fill(Farbe());
    QPainter p(&bild_);
    for (TStein* s : vorrat_) {
        if (!s->Sichtbar()) continue;
        const QRect r = s->geometry().translated(-ursprung);
        p.setClipRect(r);
        s->Malen(p, r.topLeft());
    }
    bildGueltig_ = true;
}

void TKlient::Malen(QPainter& maler) {
    const bool unskaliert = maler.deviceTransform().type() <= QTransform::TxTranslate &&
                            maler.paintEngine()->type() == QPaintEngine::Raster;
    if (ganz_ && unskaliert) {
        if (ausBild_) {
            if (!bildGueltig_) BildMalen(ganz_->grenzen.topLeft());
            // Under a clip of the picture's rectangle alone it is copied in one piece.
            maler.setClipRect(ganz_->grenzen);
            maler.drawImage(ganz_->grenzen.topLeft(), bild_);
            maler.setClipping(false);
            return;
        }
        gezeichnet_ = std::move(*ganz_);
        gezeichnetGanz_ = true;
        if (!gleich_) bildGueltig_ = false;
    } else {
        gezeichnetGanz_ = false;
        bildGueltig_ = false;
        // The fill left out the picture's rectangle for a painter that cannot take it.
        if (ausBild_) maler.fillRect(ganz_->grenzen, Farbe());
    }
    const QRegion& bereich = Bereich();
    bool beschnitten = false;
    for (TStein* s : vorrat_) {
        const QRect r = s->geometry();
        if (!s->Sichtbar() || !bereich.intersects(r)) continue;
        maler.setClipRect(r);
        beschnitten = true;
        s->Malen(maler, r.topLeft());
    }
    if (beschnitten) maler.setClipping(false);
}

bool TKlient::eventFilter(QObject* o, QEvent* e) {
    if (o != this) return false;
    QMouseEvent* m = tavelo::plattform::MausEreignis(e);
    if (!m) return false;
    TStein* ziel = tavelo::plattform::Weitergeben(*m, halter_, static_cast<TStein*>(nullptr),
                                                  [this](QPoint p) { return SteinUnter(p); });
    if (!ziel) return false;  // on to this surface's own Maus()
    const QPoint imStein = m->position().toPoint() - ziel->pos();
    return ziel->Maus().Nehmen(e, imStein, ziel->rect().contains(imStein));
}
