// Tavelo allein. The program takes no arguments beyond the window system's own, reads no
// settings and keeps none.
#include <QApplication>

#include "Programm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Programm programm(app);
    programm.Haupt().show();
    return app.exec();
}
