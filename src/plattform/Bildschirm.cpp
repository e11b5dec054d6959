#include "Bildschirm.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tavelo::plattform {

QRect AufDenSchirm(QRect fenster, QRect frei) {
    if (frei.isEmpty() || frei.contains(fenster)) return fenster;
    const int w = std::min(fenster.width(), frei.width());
    const int h = std::min(fenster.height(), frei.height());
    // End-exclusive: the window covers x .. x + w - 1.
    const int x = std::clamp(fenster.x(), frei.x(), frei.x() + frei.width() - w);
    const int y = std::clamp(fenster.y(), frei.y(), frei.y() + frei.height() - h);
    return {x, y, w, h};
}

namespace {

// The screen that holds most of `rahmen`; the window's own when none does.
QScreen* SchirmVon(const QWidget& w, QRect rahmen) {
    QScreen* best = w.screen();
    qint64 flaeche = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect teil = s->geometry() & rahmen;
        const qint64 f = qint64(teil.width()) * teil.height();
        if (!teil.isEmpty() && f > flaeche) {
            flaeche = f;
            best = s;
        }
    }
    return best;
}

class SchirmWaechter : public QObject {
public:
    explicit SchirmWaechter(QWidget& fenster) : QObject(&fenster), fenster_(fenster) {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != &fenster_) return false;
        const QEvent::Type t = e->type();
        if (t == QEvent::Show) {
            Einpassen();
        } else if ((t == QEvent::Move || t == QEvent::Resize) && fenster_.isVisible() &&
                   Rand() != rand_) {
            Einpassen();  // the frame has just become known, or changed
        }
        return false;
    }

private:
    QSize Rand() const { return fenster_.frameGeometry().size() - fenster_.geometry().size(); }

    void Einpassen() {
        rand_ = Rand();
        const QRect rahmen = fenster_.frameGeometry();
        const QScreen* schirm = SchirmVon(fenster_, rahmen);
        if (!schirm) return;
        const QRect ziel = AufDenSchirm(rahmen, schirm->availableGeometry());
        if (ziel == rahmen) return;
        if (ziel.size() != rahmen.size()) {
            const QSize innen = fenster_.size() - (rahmen.size() - ziel.size());
            if (fenster_.minimumSize() == fenster_.maximumSize())
                fenster_.setFixedSize(innen);
            else
                fenster_.resize(innen);
        }
        fenster_.move(ziel.topLeft());
    }

    QWidget& fenster_;
    QSize rand_;
};

}  // namespace

void AufDemSchirmHalten(QWidget& fenster) { new SchirmWaechter(fenster); }

}  // namespace tavelo::plattform
