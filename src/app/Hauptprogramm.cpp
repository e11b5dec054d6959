#include "Hauptprogramm.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <utility>

#include "Befehlszeile.h"
#include "Programm.h"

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

int Hauptprogramm(int& argc, char** argv, const std::function<void(QWidget&)>& vorDemZeigen) {
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    // The windows exist before the command line is read, since Programm loads Qt's German
    // texts the help needs; none is shown before the command line asks to play.
    Programm programm(app);
    const Aufruf aufruf = BefehlszeileLesen(QCoreApplication::arguments());
    switch (aufruf.art) {
        case Aufruf::Art::Hilfe:
        case Aufruf::Art::Version: std::fputs(aufruf.text.toUtf8().constData(), stdout); return 0;
        case Aufruf::Art::Fehler: std::fputs(aufruf.text.toUtf8().constData(), stderr); return 1;
        case Aufruf::Art::Spielen: break;
    }
    // The icon after the first frame: it is no part of the window's content, and a window
    // system such as X reads every size the icon lists when it is set.
    NachDemErstenBild(programm.Haupt(), [] { QApplication::setWindowIcon(ProgrammSymbol()); });
    if (vorDemZeigen) vorDemZeigen(programm.Haupt());
    programm.Haupt().show();
    // After show, so a message about the file stands over the main window.
    if (aufruf.datei) programm.Haupt().DateiOeffnen(*aufruf.datei);
    return app.exec();
}
