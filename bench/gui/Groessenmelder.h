// For the resize measurement: reports on standard output "gemalt <width> <height>" after every
// frame painted in the window `fenster` (once the event loop is back from the paint and the
// frame has gone to the window system), with the window's size then. Any control's paint
// counts, since a resize need not repaint the window's own background. Nothing else changes.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

class Groessenmelder : public QObject {
public:
    explicit Groessenmelder(QWidget& fenster) : fenster_(fenster) {
        QApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || gemalt_ || !o->isWidgetType() ||
            static_cast<QWidget*>(o)->window() != &fenster_)
            return false;
        gemalt_ = true;
        QTimer::singleShot(0, this, [this] {
            gemalt_ = false;
            std::printf("gemalt %d %d\n", fenster_.width(), fenster_.height());
            std::fflush(stdout);
        });
        return false;
    }

private:
    QWidget& fenster_;
    bool gemalt_ = false;
};
