// The smallest Qt program to compare the game's start-up with: an empty main window. Built a
// second time with MIT_MENUE: the same window with a menu bar of two captions and one line of
// text, the least a window that shows text needs (Qt's font database is set up on the first
// text, and a face is loaded for each font size shown): the fair reference for the game.
// Built a third time with GROESSENMESSUNG as well: that window reporting every frame it paints
// and running until it is ended, the reference of the resize measurement.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#ifdef GROESSENMESSUNG
#include "Groessenmelder.h"
using Melder = Groessenmelder;
#else
#include "ErsterFrame.h"
using Melder = ErsterFrame;
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow fenster;
#ifdef MIT_MENUE
    fenster.menuBar()->addMenu(QStringLiteral("&Spiel"));
    fenster.menuBar()->addMenu(QStringLiteral("&Hilfe"));
    auto* zeile = new QLabel(QStringLiteral("Aufgabe gelöst !"));
    zeile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    fenster.setCentralWidget(zeile);
#endif
    fenster.resize(749, 453);
    Melder melder(fenster);
    fenster.show();
    return app.exec();
}
