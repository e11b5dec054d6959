// The program entry's steps once the application object exists: Qt's German texts, then the
// windows in their order of creation. The main window is stored in Hauptfenster before its
// FormCreate runs. The caller shows the main window and runs the event loop; the program ends
// with the main window.
#pragma once

#include <QApplication>
#include <QTranslator>

#include <memory>

#include "THauptfenster.h"

class Programm {
public:
    explicit Programm(QApplication& app);
    ~Programm();
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    THauptfenster& Haupt() { return *haupt_; }

private:
    // Declared in creation order; destroyed in reverse, the main window last, the texts after it.
    std::unique_ptr<QTranslator> deutsch_;
    std::unique_ptr<THauptfenster> haupt_;
};
