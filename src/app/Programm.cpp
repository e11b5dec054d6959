#include "Programm.h"

#include <QEvent>
#include <QSessionManager>

#include <functional>
#include <utility>

#include "Bildschirm.h"
#include "Schrift.h"
#include "Zugang.h"

Hauptgeometrie GeometrieVon(const THauptfenster& w) {
    Hauptgeometrie g;
    g.Client = w.Klient()->size();
    g.ClientAufSchirm = w.Klient()->mapToGlobal(QPoint(0, 0));
    g.FeldRandLinks = w.FeldRand()->x();
    g.FeldRandBreite = w.FeldRand()->width();
    g.Feld = w.Feld()->size();
    g.FeldLinksOben = w.Feld()->pos();
    g.ZellGroesse = w.Layout().ZellGroesse;
    return g;
}

namespace {

// Calls `bewegt` after every move of `fenster`, until `besitzer`, which it goes with, is
// freed.
class Bewegungen : public QObject {
public:
    Bewegungen(QObject* besitzer, QWidget* fenster, std::function<void()> bewegt)
        : QObject(besitzer), fenster_(fenster), bewegt_(std::move(bewegt)) {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == fenster_ && e->type() == QEvent::Move) bewegt_();
        return QObject::eventFilter(o, e);
    }

private:
    QObject* fenster_;
    std::function<void()> bewegt_;
};

// Calls `verborgen` whenever `fenster` is hidden, until `besitzer` is freed.
class Verborgen : public QObject {
public:
    Verborgen(QObject* besitzer, QWidget* fenster, std::function<void()> verborgen)
        : QObject(besitzer), fenster_(fenster), verborgen_(std::move(verborgen)) {
        fenster->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == fenster_ && e->type() == QEvent::Hide) verborgen_();
        return QObject::eventFilter(o, e);
    }

private:
    QObject* fenster_;
    std::function<void()> verborgen_;
};

}  // namespace

Programm::Programm(QApplication& app) : deutsch_(DeutscheTexteLaden(app)) {
    // Before the first window: a screen reader that asks is answered with the game's objects.
    zugang::Einrichten();
    haupt_ = std::make_unique<THauptfenster>();

    // A window of its own above the main window, freed before it (see the members).
    loesung_ = std::make_unique<TLoesungsFenster>(haupt_.get());

    THauptfenster* haupt = haupt_.get();
    TLoesungsFenster* loesung = loesung_.get();
    QObject::connect(haupt, &THauptfenster::LoesungVerlangt, loesung, [haupt, loesung] {
        loesung->Zeigen(haupt->Sitzung().Zustand(), GeometrieVon(*haupt));
    });
    // Connected to the main window, which outlives every call: the help window comes and goes
    // with the Programm.
    QObject::connect(haupt, &THauptfenster::HilfeVerlangt, haupt,
                     [this](int seite) { Hilfe().SeiteZeigen(seite); });

    // The solution window keeps its place beside the board when the main window moves or its
    // client changes size (TLoesungsFenster::HauptfensterGeaendert). For a new size, once
    // the main window has laid itself out: its own handler of the client's size was connected
    // first, at its creation.
    const auto folgen = [haupt, loesung] {
        loesung->HauptfensterGeaendert(haupt->Sitzung().Zustand(), GeometrieVon(*haupt));
    };
    new Bewegungen(loesung, haupt, folgen);
    QObject::connect(haupt->Klient(), &TFlaeche::GroesseGeaendert, loesung, folgen);

    // Every window opens wholly on its screen (the help window when it is first built). The
    // solution window is left to its own place, which lies over the main window's client area.
    tavelo::plattform::AufDemSchirmHalten(*haupt_);
    // Below this client size a set of 9 (10 x 11 cells) gets cells under 24 pixels and numbers
    // under 8 pixels (a third of the cell), too small to read; the window asks to stop there.
    haupt->Klient()->KleinsteGroesse(KleinsterKlient);

    // The play time stands still while the solution is shown, until its window goes.
    new Verborgen(loesung, loesung,
                  [haupt] { haupt->Sitzung().Tun(&tavelo::Partie::LoesungGeschlossen); });
    // The desktop session ends: the open game is kept for "Letztes Spiel fortsetzen", as when
    // the window closes, since the program may be ended without a close.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, haupt,
                     [haupt](QSessionManager&) { haupt->Sitzung().Merken(); });

    // A side window left open must not keep the program running once the main window closed.
    QObject::connect(haupt_.get(), &THauptfenster::Geschlossen, &app, &QCoreApplication::quit);
}

THilfeFenster& Programm::Hilfe() {
    if (!hilfe_) {
        // A window of its own above the main window, freed before it (see the members).
        hilfe_ = std::make_unique<THilfeFenster>(haupt_.get());
        tavelo::plattform::AufDemSchirmHalten(*hilfe_);
    }
    return *hilfe_;
}

Programm::~Programm() {
    // The connections to the side windows go with them.
    hilfe_.reset();
    loesung_.reset();
}
