#include "Hauptprogramm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <csignal>
#include <cstdio>
#include <utility>

#include "Anzeige.h"
#include "Befehlszeile.h"
#include "Einstellungen.h"
#include "ErstesBild.h"
#include "Programm.h"
#include "Schrift.h"

int Hauptprogramm(int& argc, char** argv, const std::function<void(QWidget&)>& vorDemZeigen) {
    // A write over the process's file size limit (ulimit -f) then fails with EFBIG, which every
    // writer of the game handles, instead of ending the game by SIGXFSZ; Qt's own writes (the
    // file dialogs' state, a printed PDF) included.
    std::signal(SIGXFSZ, SIG_IGN);
    AnwendungBenennen();

    // The command line is read before anything asks for a display, so the help, the version
    // and a wrong option work without one. Qt's German texts frame the help ("Aufruf:").
    // Without arguments there is nothing to read: the game starts as it does by default.
    Aufruf aufruf;
    if (argc > 1) {
        QCoreApplication vorab(argc, argv);
        const auto deutsch = DeutscheTexteLaden(vorab);
        aufruf = BefehlszeileLesen(OhneFensterOptionen(QCoreApplication::arguments()));
    }
    switch (aufruf.art) {
        case Aufruf::Art::Hilfe:
        case Aufruf::Art::Version: std::fputs(aufruf.text.toUtf8().constData(), stdout); return 0;
        case Aufruf::Art::Fehler: std::fputs(aufruf.text.toUtf8().constData(), stderr); return 1;
        case Aufruf::Art::Spielen: break;
    }

    // Every other start needs the window system: without one, a German word and status 1.
    if (const QString fehlt = FensterSystemFehlt(argc, argv); !fehlt.isEmpty()) {
        std::fputs(fehlt.toUtf8().constData(), stderr);
        return 1;
    }

    tavelo::plattform::QtEinstellungenUmleiten();
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    Programm programm(app);
    // The icon after the first frame: it is no part of the window's content, and a window
    // system such as X reads every size the icon lists when it is set.
    tavelo::plattform::NachDemErstenBild(programm.Haupt(),
                                         [] { QApplication::setWindowIcon(ProgrammSymbol()); });
    if (vorDemZeigen) vorDemZeigen(programm.Haupt());
    programm.Haupt().show();
    // After show, so a message about the file stands over the main window.
    if (aufruf.datei) programm.Haupt().DateiOeffnen(*aufruf.datei);
    if (aufruf.code) programm.Haupt().Sitzung().CodeOeffnen(*aufruf.code);
    programm.Haupt().StartMeldungen();
    return app.exec();
}
