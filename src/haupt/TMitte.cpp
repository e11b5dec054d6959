#include "TMitte.h"

#include <QEvent>

#include <algorithm>
#include <utility>

TMitte::TMitte(QWidget* fenster, std::function<int(int)> breite)
    : QWidget(fenster), breite_(std::move(breite)) {}

void TMitte::Setzen(QWidget* klient, QWidget* leiste) {
    klient_ = klient;
    leiste_ = leiste;
}

QSize TMitte::minimumSizeHint() const {
    return klient_ ? klient_->minimumSizeHint() + QSize(0, LeistenHoehe()) : QSize();
}

bool TMitte::event(QEvent* e) {
    // Before the first show, and whenever a child's smallest size changed later (the program
    // sets the client area's).
    if (e->type() == QEvent::Polish || e->type() == QEvent::LayoutRequest) Mindestens();
    return QWidget::event(e);
}

void TMitte::LeisteZeigen(int hoehe) {
    const int vorher = LeistenHoehe();
    // Placed below the client area before the window grows, so it never lies over it.
    leiste_->move(0, klient_->height());
    leiste_->show();
    Anpassen(hoehe - vorher);
}

void TMitte::LeisteWeg() {
    if (leiste_->isHidden()) return;
    const int hoehe = leiste_->height();
    leiste_->hide();
    Anpassen(-hoehe);
}

void TMitte::Anpassen(int um) {
    Mindestens();
    QWidget* fenster = window();
    const bool fest = fenster->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    // Shrinks by the strip when it grew for it, also when the sentence wrapped anew at a width
    // the player chose meanwhile: the client area keeps the size it had with the strip.
    if (um < 0 && gewachsen_ == 0) um = 0;
    if (um == 0 || fest) {
        if (fest) gewachsen_ = 0;
        Anordnen();
        return;
    }
    gewachsen_ = um < 0 ? 0 : gewachsen_ + um;
    // The client area and the strip are placed when the new size arrives (now, from the window
    // system, or at a hidden window's first layout); placing them before would shrink the
    // client area for a moment.
    fenster->resize(fenster->width(), fenster->height() + um);
}

void TMitte::Anordnen() {
    if (!klient_) return;
    if (!leiste_->isHidden() && leiste_->width() != width()) breite_(width());
    const int leiste = LeistenHoehe();
    const int hoehe = std::max(0, height() - leiste);
    if (klient_->size() != QSize(width(), hoehe)) klient_->setGeometry(0, 0, width(), hoehe);
    if (leiste > 0) leiste_->move(0, hoehe);
}
