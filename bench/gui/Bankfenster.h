// The main window the GUI benchmarks measure: created as the program entry does, set size 9,
// shown, with a client area of 1600 x 1000. Made once per benchmark program.
#pragma once

#include <QMenuBar>
#include <QTest>

#include "THauptfenster.h"
#include "Verschraenkt.h"

inline THauptfenster& Fenster() {
    static THauptfenster* w = [] {
        auto* f = new THauptfenster;
        f->Menu().MenuMit[8]->trigger();
        f->show();
        (void)QTest::qWaitForWindowExposed(f);
        f->resize(1600, 1000 + f->menuBar()->height());
        QTest::qWait(50);
        return f;
    }();
    return *w;
}
