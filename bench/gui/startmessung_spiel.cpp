// The game's start-up as the program entry does it, up to its first painted frame.
#include <QApplication>

#include "ErsterFrame.h"
#include "Programm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Programm programm(app);
    ErsterFrame melder(programm.Haupt());
    programm.Haupt().show();
    return app.exec();
}
