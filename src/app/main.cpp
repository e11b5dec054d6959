// Tavelo allein. The program keeps, between runs, the folder each file dialog last chose a
// file in, and Qt keeps its file dialogs' own state (history, view); both files lie in the
// game's folder of the user's configuration (Einstellungen.h). It reads no other settings.
// Its command line (Befehlszeile.h) may name a task file, loaded once the main window shows.
#include <QApplication>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>

#include "Befehlszeile.h"
#include "Einstellungen.h"
#include "Programm.h"
#include "Schrift.h"

int main(int argc, char** argv) {
    // A write over the process's file size limit (ulimit -f) then fails with EFBIG, which every
    // writer of the game handles, instead of ending the game by SIGXFSZ; Qt's own writes (the
    // file dialogs' state, a printed PDF) included.
    std::signal(SIGXFSZ, SIG_IGN);
    AnwendungBenennen();

    // The command line is read before anything asks for a display, so the help, the version
    // and a wrong option work without one. Qt's German texts frame the help ("Aufruf:").
    Aufruf aufruf;
    {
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

    tavelo::plattform::QtEinstellungenUmleiten();
    QApplication app(argc, argv);
    AnwendungEinrichten(app);
    Programm programm(app);
    programm.Haupt().show();
    // After show, so a message about the file stands over the main window.
    if (aufruf.datei) programm.Haupt().DateiOeffnen(*aufruf.datei);
    return app.exec();
}
