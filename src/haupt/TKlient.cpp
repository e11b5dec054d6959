#include "TKlient.h"

#include <QMouseEvent>
#include <QPainter>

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

void TKlient::EigeneDeckende(std::vector<QRect>& gedeckt) const {
    for (const TStein* s : vorrat_)
        if (const QRect d = s->DeckendeFlaeche(); !d.isEmpty())
            gedeckt.push_back(d.translated(s->pos()));
}

void TKlient::Malen(QPainter& maler) {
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
