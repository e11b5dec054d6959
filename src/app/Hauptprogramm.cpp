#include "Hauptprogramm.h"

#include <QApplication>

#include <cstdio>

#include "Befehlszeile.h"
#include "Programm.h"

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
    if (vorDemZeigen) vorDemZeigen(programm.Haupt());
    programm.Haupt().show();
    // After show, so a message about the file stands over the main window.
    if (aufruf.datei) programm.Haupt().DateiOeffnen(*aufruf.datei);
    return app.exec();
}
