#include "Programm.h"

Programm::Programm(QApplication& app) : deutsch_(DeutscheTexteLaden(app)) {
    haupt_ = std::make_unique<THauptfenster>();
    Hauptfenster = haupt_.get();
    haupt_->FormCreate();
    // The solution window and the help window are created here, after the main window.

    // A side window left open must not keep the program running once the main window closed.
    QObject::connect(haupt_.get(), &THauptfenster::Geschlossen, &app, &QCoreApplication::quit);
}

Programm::~Programm() = default;
