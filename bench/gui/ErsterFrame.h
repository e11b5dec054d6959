// For the start-up measurement: reports on standard output once the first frame of `fenster`
// has been painted (after its first paint event, when the whole frame is done), then ends the
// event loop.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>

class ErsterFrame : public QObject {
public:
    explicit ErsterFrame(QWidget& fenster) { fenster.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !gemeldet_) {
            gemeldet_ = true;
            QTimer::singleShot(0, [] {
                std::fputs("gemalt\n", stdout);
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    bool gemeldet_ = false;
};
