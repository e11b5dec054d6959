#include "Programm.h"

#include "Schrift.h"

TLoesungsFenster* LoesungsFenster = nullptr;
THilfeFenster* HilfeFenster = nullptr;

Hauptgeometrie GeometrieVon(const THauptfenster& w) {
    Hauptgeometrie g;
    g.Client = w.Klient()->size();
    g.ClientAufSchirm = w.Klient()->mapToGlobal(QPoint(0, 0));
    g.FeldRandLinks = w.FeldRand()->x();
    g.FeldRandBreite = w.FeldRand()->width();
    g.Feld = w.Feld()->size();
    g.FeldLinksOben = w.Feld()->pos();
    return g;
}

Programm::Programm(QApplication& app) : deutsch_(DeutscheTexteLaden(app)) {
    haupt_ = std::make_unique<THauptfenster>();
    Hauptfenster = haupt_.get();
    haupt_->FormCreate();

    // A window of its own above the main window, freed before it (see the members).
    loesung_ = std::make_unique<TLoesungsFenster>(haupt_.get());
    LoesungsFenster = loesung_.get();

    THauptfenster* haupt = haupt_.get();
    TLoesungsFenster* loesung = loesung_.get();
    QObject::connect(haupt, &THauptfenster::LoesungVerlangt, loesung,
                     [haupt, loesung] { loesung->Zeigen(haupt->Zustand(), GeometrieVon(*haupt)); });
    // Connected to the main window, which outlives every call: the help window comes and goes
    // with the Programm.
    QObject::connect(haupt, &THauptfenster::HilfeVerlangt, haupt,
                     [this](int seite) { Hilfe().SeiteZeigen(seite); });

    // A side window left open must not keep the program running once the main window closed.
    QObject::connect(haupt_.get(), &THauptfenster::Geschlossen, &app, &QCoreApplication::quit);
}

THilfeFenster& Programm::Hilfe() {
    if (!hilfe_) {
        // A window of its own above the main window, freed before it (see the members).
        hilfe_ = std::make_unique<THilfeFenster>(haupt_.get());
        HilfeFenster = hilfe_.get();
    }
    return *hilfe_;
}

Programm::~Programm() {
    // The connections to the side windows go with them.
    hilfe_.reset();
    HilfeFenster = nullptr;
    loesung_.reset();
    LoesungsFenster = nullptr;
    // Hauptfenster is cleared by the main window itself.
}
