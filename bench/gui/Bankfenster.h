// The main window the GUI benchmarks measure: created as the program entry does, set size 9,
// shown, with a client area of 1600 x 1000. Made once per benchmark program.
#pragma once

#include <QMenuBar>
#include <QTest>

#include <string>
#include <vector>

#include "THauptfenster.h"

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

// The program's arguments for benchmark::Initialize, with random interleaving switched on
// unless the command line says otherwise, so drifts of a shared machine hit all cases alike.
// Holds the argument list; Initialize takes Anzahl() and Zeiger().
class Verschraenkt {
public:
    Verschraenkt(int argc, char** argv) : argumente_(argv, argv + argc) {
        bool gesetzt = false;
        for (int i = 1; i < argc; ++i)
            gesetzt = gesetzt ||
                      std::string(argv[i]).starts_with("--benchmark_enable_random_interleaving");
        static char verschraenkt[] = "--benchmark_enable_random_interleaving=true";
        if (!gesetzt) argumente_.push_back(verschraenkt);
        anzahl_ = static_cast<int>(argumente_.size());
        argumente_.push_back(nullptr);
    }
    int* Anzahl() { return &anzahl_; }
    char** Zeiger() { return argumente_.data(); }

private:
    std::vector<char*> argumente_;
    int anzahl_ = 0;
};
