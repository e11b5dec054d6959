// Takes a picture of the game as a player sees it after a few moves: the main window at its
// start size, a task of size 6 from a fixed seed (so the picture only changes when the game's
// look does), the stones of the board's three left columns laid on their solution places.
// Renders off screen, so it needs no display.
//
//   tavelo-bildschirmfoto BILD.png
#include <QApplication>
#include <QImage>
#include <QPixmap>

#include <cstdio>

#include "Programm.h"
#include "Spielzug.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s BILD.png\n", argv[0]);
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Programm programm(app);
    THauptfenster& w = programm.Haupt();
    w.show();
    QApplication::processEvents();
    w.Sitzung().Zufallsquelle() = tavelo::Zufall(20261230);
    w.Sitzung().Tun(&tavelo::Partie::NeueAufgabe);
    QApplication::processEvents();

    // The stones of the three left columns laid where the solution has them, as a player
    // would frame their cells and click.
    const tavelo::Spiel& s = w.Sitzung().Zustand();
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b) {
            const tavelo::SteinDaten& d = s.Stein(a, b);
            const int rechts = d.LoesungPos.x + (d.LoesungWaagrecht ? 1 : 0);
            if (rechts > 2) continue;
            w.Sitzung().Tun(&tavelo::Partie::AuswahlAuf, d.LoesungPos, d.LoesungWaagrecht);
            w.Sitzung().Tun(&tavelo::Partie::Legen);
        }
    // A new layout, as the window system's next size report brings: the frame goes.
    w.FormResize();
    QApplication::processEvents();

    const QImage bild = w.grab().toImage();
    if (!bild.save(ziel)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
