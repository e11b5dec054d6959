#include "Programm.h"

#include "Schrift.h"

Hauptgeometrie GeometrieVon(const THauptfenster& w) {
    Hauptgeometrie g;
    g.Client = w.Klient()->size();
    g.ClientAufSchirm = w.Klient()->mapToGlobal(QPoint(0, 0));
    g.FeldRandLinks = w.FeldRand()->x();
    g.FeldRandBreite = w.FeldRand()->width();
    g.Feld = w.Feld()->size();
    g.FeldLinksOben = w.Feld()->pos();
    g.FeldGroesse = w.Layout().FeldGroesse;
    return g;
}

Programm::Programm(QApplication& app) : deutsch_(DeutscheTexteLaden(app)) {
    haupt_ = std::make_unique<THauptfenster>();

    // Windows of their own above the main window. They are freed before it (see the members).
    loesung_ = std::make_unique<TLoesungsFenster>(haupt_.get());
    hilfe_ = std::make_unique<THilfeFenster>(haupt_.get());

    THauptfenster* haupt = haupt_.get();
    TLoesungsFenster* loesung = loesung_.get();
    THilfeFenster* hilfe = hilfe_.get();
    QObject::connect(haupt, &THauptfenster::LoesungVerlangt, loesung,
                     [haupt, loesung] { loesung->Zeigen(haupt->Zustand(), GeometrieVon(*haupt)); });
    QObject::connect(haupt, &THauptfenster::HilfeVerlangt, hilfe,
                     [hilfe](int seite) { hilfe->SeiteZeigen(seite); });

    // A side window left open must not keep the program running once the main window closed.
    QObject::connect(haupt_.get(), &THauptfenster::Geschlossen, &app, &QCoreApplication::quit);
}

Programm::~Programm() {
    // The connections to the side windows go with them.
    hilfe_.reset();
    loesung_.reset();
}
