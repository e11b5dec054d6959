// Run from the bin/ folder of an install tree (pruefen.sh copies it there): loads each of the
// game's modules the way the game does and calls its function, the statistics window made on
// the offscreen platform. Prints "NAME FILE" a line for each module that loads; exit 1 when
// one does not.
#include <QApplication>
#include <QGraphicsView>
#include <QTemporaryDir>

#include <cstdio>

#include "Druckdialog.h"
#include "Module.h"
#include "Statistik.h"
#include "StatistikAnsicht.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int ende = 0;
    const auto melden = [&ende](const char* modul, bool gut, const QString& fehler) {
        if (gut)
            std::printf("%s %s\n", modul, qPrintable(tavelo::plattform::ModulDatei(modul)));
        else {
            std::fprintf(stderr, "%s: %s\n", modul, qPrintable(fehler));
            ende = 1;
        }
    };

    QString fehler;
    QTemporaryDir ordner;
    tavelo::Statistik statistik(ordner.filePath(QStringLiteral("statistik.json")));
    statistik.Laden();
    const auto neu = reinterpret_cast<StatistikFensterNeu>(
        tavelo::plattform::ModulFunktion("tavelo-statistik", StatistikFensterFunktion, &fehler));
    StatistikAnsicht* fenster = neu ? neu(statistik, nullptr) : nullptr;
    if (fenster) {
        fenster->Zeigen(6, 0);
        if (fenster->windowTitle() != QStringLiteral("Statistik") ||
            !fenster->findChild<QGraphicsView*>())
            fehler = QStringLiteral("das Fenster ist nicht das der Statistik");
    }
    melden("tavelo-statistik", fenster && fehler.isEmpty(), fehler);
    delete fenster;

    fehler.clear();
    const bool drucken =
        tavelo::plattform::ModulFunktion("tavelo-drucken", DruckdialogFunktion, &fehler);
    melden("tavelo-drucken", drucken, fehler);
    return ende;
}
