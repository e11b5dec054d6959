#include "ErstesBild.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace tavelo::plattform {

namespace {

class ErstesBild : public QObject {
public:
    ErstesBild(QWidget& fenster, std::function<void()> tun)
        : QObject(&fenster), fenster_(&fenster), tun_(std::move(tun)) {
        fenster.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !gemalt_) {
            gemalt_ = true;
            fenster_->removeEventFilter(this);
            // Once the paint event is through, and the frame with it.
            QTimer::singleShot(0, fenster_, std::move(tun_));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> fenster_;
    std::function<void()> tun_;
    bool gemalt_ = false;
};

}  // namespace

void NachDemErstenBild(QWidget& fenster, std::function<void()> tun) {
    new ErstesBild(fenster, std::move(tun));
}

}  // namespace tavelo::plattform
