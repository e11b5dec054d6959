#include "THauptfenster.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <span>
#include <utility>

#include "Aufgabencode.h"
#include "Dateibefehle.h"
#include "Dialoge.h"
#include "Drucken.h"
#include "Module.h"
#include "Plattform.h"
#include "Schrift.h"
#include "TAuswahl.h"
#include "TFeld.h"
#include "TMarke.h"
#include "TMitte.h"
#include "TRand.h"
#include "TStein.h"
#include "Zugang.h"

using namespace tavelo::plattform;
using tavelo::Partie;
using tavelo::plattform::Zeiger;

namespace {

// Client area the layout examples are worked for.
constexpr int StartBreite = 749;
constexpr int StartHoehe = 434;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

THauptfenster::THauptfenster(tavelo::Uhr uhr) : sitzung_(std::move(uhr)) {
    setWindowTitle(QString::fromStdString(tavelo::TitelFuer(std::nullopt)));

    mitte_ = new TMitte(this, [this](int breite) { return TippTafelBreite(tafeln_, breite); });
    klient_ = new TKlient(mitte_);
    klient_->Farbe(clGreen);
    klient_->setFont(DialogSchrift(11));
    klient_->setMouseTracking(true);
    setCentralWidget(mitte_);

    // Created in this order: the result panels lie above the board frame; the tray stones lie
    // below every control on the client area, which draws them.
    feldRand_ = new TRand(klient_);
    feldRand_->Farbe(clMaroon);
    feldRand_->Bevel(4, 1);
    // The number markers, drawn by the board's paint box on it, are the frame's only text and
    // take their bold face from it; their colours are their own, whatever the desktop's palette.
    feldRand_->setFont(DialogSchrift(11, true));
    feldRand_->setMouseTracking(true);
    feld_ = new TFeld(feldRand_, sitzung_.Zustand(), layout_.ZellGroesse);
    feld_->setMouseTracking(true);
    // What a screen reader reads of the board: the game, the frame and the digits' highlights.
    zugang::BrettAnmelden(feld_,
                          {sitzung_.Zustand(), sitzung_.Partie().Auswahl(), layout_.ZellGroesse,
                           [this](tavelo::Zelle z) { return ZellLicht(z); }});

    tafeln_ = TafelnBauen(klient_);
    tafeln_.Tipp->setParent(mitte_);
    tafeln_.Tipp->hide();
    mitte_->Setzen(klient_, tafeln_.Tipp);
    MenueBauen(*this, menu_);
    KontrastEinrichten();
    SteineBauen();
    Verbinden();
    const ::DialogOrdner ordner = DialogOrdnerFuer(QCoreApplication::applicationDirPath());
    dialogOrdner_ = ordner.Laden;
    speichernOrdner_ = ordner.Speichern;

    move(196, 159);
    // The menu bar takes its height from its font and the style; the client area below it is
    // what the layout works with.
    int menuHoehe = menuBar()->heightForWidth(StartBreite);
    if (menuHoehe <= 0) menuHoehe = menuBar()->sizeHint().height();
    resize(StartBreite, StartHoehe + menuHoehe);

    // The first task. Its layout comes with the client area's first resize event; from then on
    // the window system's size reports are followed.
    sitzung_.Tun(&Partie::NeueAufgabe);
    connect(klient_, &TFlaeche::GroesseGeaendert, this, &THauptfenster::FormResize);
}

THauptfenster::~THauptfenster() {
    // A window destroyed without having been closed (as in tests) frees its game objects here,
    // while the state they refer to still exists; nothing the session hands on is drawn now.
    sitzung_.disconnect(this);
    sitzung_.Tun(&Partie::Schliessen);
    StueckeFreigeben();
}

void THauptfenster::SteineBauen() {
    // The stone table in creation order (0,0), (0,1) ... (9,9); [a][b] and [b][a] share one.
    for (int a = 0; a < tavelo::TabellenGroesse; ++a)
        for (int b = 0; b < tavelo::TabellenGroesse; ++b) {
            if (b < a) {
                steine_[a][b] = steine_[b][a];
                continue;
            }
            auto* s = new TStein(*sitzung_.Zustand().Steine[a][b], klient_);
            const tavelo::Paar p{a, b};
            connect(&s->Maus(), &Zeiger::Bewegung, this,
                    [this] { sitzung_.Sofort(&Partie::UeberStein); });
            connect(&s->Maus(), &Zeiger::Klick, this,
                    [this, p] { sitzung_.Tun(&Partie::WoPasst, p); });
            connect(&s->Maus(), &Zeiger::Druck, this, [this, p](Qt::MouseButton knopf) {
                if (knopf == Qt::RightButton)
                    sitzung_.Tun(&Partie::Zuruecknehmen, p);
                else
                    sitzung_.Tun(&Partie::Stand);
            });
            steine_[a][b] = s;
        }
    auswahl_ = &feld_->Auswahl();
}

// Every pointer event goes to the session host, and every change it hands on is drawn.
void THauptfenster::Verbinden() {
    connect(&sitzung_, &::Sitzung::Geaendert, this, &THauptfenster::Zeigen);
    connect(&sitzung_, &::Sitzung::Meldung, this,
            [this](const QString& text) { Dialogfenster().Fehler(text); });
    const auto um = [](const QWidget* w) {
        const QRect r = w->geometry();
        return tavelo::Rechteck{r.x(), r.y(), r.width(), r.height()};
    };
    for (TFlaeche* flaeche : {static_cast<TFlaeche*>(klient_), static_cast<TFlaeche*>(feldRand_)}) {
        connect(&flaeche->Maus(), &Zeiger::Klick, this,
                [this] { sitzung_.Tun(&Partie::MarkenLoeschen); });
        // Over the bare window the board frame bounds the board, over the frame the paint box.
        const QWidget* innen = flaeche == klient_ ? static_cast<QWidget*>(feldRand_) : feld_;
        connect(&flaeche->Maus(), &Zeiger::Bewegung, this, [this, um, innen](QPoint p) {
            sitzung_.Sofort(&Partie::FeldVerlassen, p.x(), p.y(), um(innen));
        });
    }
    connect(&feld_->Maus(), &Zeiger::Bewegung, this,
            [this](QPoint p) { sitzung_.Sofort(&Partie::ZeigerAufZelle, feld_->ZelleUnter(p)); });
    connect(&auswahl_->Maus(), &Zeiger::Druck, this, [this](Qt::MouseButton knopf, QPoint p) {
        if (knopf == Qt::RightButton)
            sitzung_.Tun(&Partie::AuswahlDrehenAm, layout_.ZellGroesse, p.x(), p.y());
        else
            sitzung_.Tun(&Partie::Stand);
    });
    // Ctrl + left click marks or unmarks the framed pair as holding no stone; with Ctrl held
    // the clicks mark, so a Ctrl double click moves no stone.
    connect(&auswahl_->Maus(), &Zeiger::Klick, this, [this](Qt::KeyboardModifiers tasten) {
        sitzung_.Tun(tasten & Qt::ControlModifier ? &Partie::PaarMarkieren : &Partie::Legen);
    });
    connect(&auswahl_->Maus(), &Zeiger::Doppelklick, this,
            [this](QPoint, Qt::KeyboardModifiers tasten) {
                if (!(tasten & Qt::ControlModifier)) sitzung_.Tun(&Partie::Verschieben);
            });

    // The hint panel goes on the next action, a menu opened included, and so it does after any
    // command, menu item or shortcut; none but the hint's own item shows the panel.
    for (QMenu* menue : {menu_.MenuSpiel, menu_.MenuZug, menu_.MenuHilfe})
        connect(menue, &QMenu::aboutToShow, this, &THauptfenster::TippWeg);
    for (QAction* a : findChildren<QAction*>()) {
        if (a != menu_.MenuZugTipp) connect(a, &QAction::triggered, this, &THauptfenster::TippWeg);
        // A click on a checkable item has toggled its check mark already: the menus are drawn
        // anew after its command.
        if (a->isCheckable())
            connect(a, &QAction::toggled, this, [this] { menueGezeigt_.reset(); });
    }
    for (QShortcut* k : findChildren<QShortcut*>())
        connect(k, &QShortcut::activated, this, &THauptfenster::TippWeg);
}

void THauptfenster::StueckeFreigeben() {
    klient_->Leeren();
    for (int a = 0; a < tavelo::TabellenGroesse; ++a)
        for (int b = a; b < tavelo::TabellenGroesse; ++b) {
            delete steine_[a][b];
            steine_[a][b] = steine_[b][a] = nullptr;
        }
    feld_->MarkenFreigeben();
}

Dialoge& THauptfenster::Dialogfenster() {
    // A child of the window, so it goes with it.
    if (!dialoge_) dialoge_ = new QtDialoge(this);
    return *dialoge_;
}

TFlaeche* THauptfenster::Feld() const { return feld_; }
TMarke* THauptfenster::Marke(int spalte, int zeile) const { return feld_->Marke(spalte, zeile); }

void THauptfenster::StartMeldungen() {
    for (const QString& meldung : sitzung_.StartMeldungen()) Dialogfenster().Fehler(meldung);
}

// ---------------------------------------------------------------------------------------------
// Drawing a change

void THauptfenster::Zeigen(const tavelo::Aenderung& a, bool auswahlSofort) {
    const tavelo::Spiel& s = sitzung_.Zustand();
    if (a.Aufgebaut) SichtbarZeigen(*a.Aufgebaut);
    if (a.Zahlen) feld_->ZahlenSetzen();
    if (a.Auslegen) LayoutBerechnen();
    if (a.SteineNeu)
        for (int p = 0; p <= s.MaxAugen; ++p)
            for (int q = p; q <= s.MaxAugen; ++q)
                if (TStein* stein = steine_[p][q]; stein && stein->Sichtbar())
                    SteinZeichnen(*stein);
    if (auswahl_)
        auswahl_->Zeigen(a.Auswahl, AuswahlGrenzen(a.Auswahl.FeldPos, a.Auswahl.Waagrecht),
                         auswahlSofort);
    if (a.SteinBewegt) SteinZeichnen(*steine_[a.SteinBewegt->Stein.a][a.SteinBewegt->Stein.b]);
    if (a.FeldMalen) feld_->update();
    if (a.SteineNeu) {
        NachVornBringen(a.SteineNeu->Vorrat);
        NachVornBringen(a.SteineNeu->Feld);
    }
    if (a.SteinBewegt) NachVornBringen(a.SteinBewegt->Stapel);
    if (a.Marken) {
        feld_->MarkenFaerben(*a.Marken, a.GrundMarken);
        SteinMarkieren(a.SteinMarkiert);
        feld_->TippBildSetzen(a.Bild);
    }
    feldRand_->KoordinatenSetzen(a.Koordinaten, s.Spalten, s.Zeilen, layout_.ZellGroesse);
    switch (a.Panel) {
        case tavelo::Tafel::Bleibt: break;
        case tavelo::Tafel::Keine:
            tafeln_.Geloest->hide();
            tafeln_.Fertig->hide();
            break;
        case tavelo::Tafel::Geloest:
            GeloestZeigen(tafeln_, a.Texte.value_or(tavelo::Ergebnistafel{}), layout_.VorratLinks,
                          klient_->height());
            break;
        case tavelo::Tafel::Beendet:
            tafeln_.Geloest->hide();
            tafeln_.Fertig->show();
            break;
    }
    if (a.Titel) setWindowTitle(QString::fromStdString(*a.Titel));
    if (!a.TippBleibt) TippZeigen(a.TippSatz);
    if (a.SteineNeu || a.SteinBewegt || a.Panel != tavelo::Tafel::Bleibt || !a.TippSatz.empty())
        TafelnNachVorn(tafeln_);
    MenueZeigen(a.Menue);
    zugang::Gezeigt(feld_, a);
    if (a.LoesungZeigen) emit LoesungVerlangt();
    // The frame keys rest while the board is off the screen: the session hears of a change.
    const bool aufSchirm = layout_.ZellGroesse > 0;
    if (brettGemeldet_ != aufSchirm) {
        brettGemeldet_ = aufSchirm;
        sitzung_.Tun(&Partie::FeldAufSchirm, aufSchirm);
    }
}

void THauptfenster::SichtbarZeigen(const tavelo::Aufbau& aufbau) {
    feld_->MarkenAufstellen(aufbau.Marken);
    for (int a = 0; a < tavelo::TabellenGroesse; ++a)
        for (int b = a; b < tavelo::TabellenGroesse; ++b)
            if (TStein* s = steine_[a][b]) s->SichtbarSetzen(aufbau.Steine[a][b]);
}

zugang::Licht THauptfenster::ZellLicht(tavelo::Zelle z) const {
    const TMarke* m = feld_->Marke(z.x, z.y);
    if (!m || !m->Hervorgehoben()) return zugang::Licht::Aus;
    return m->Anzeige() == TMarke::Farbe::Grund ? zugang::Licht::Grund : zugang::Licht::Ort;
}

void THauptfenster::SteinMarkieren(const std::optional<tavelo::Paar>& stein) {
    for (int a = 0; a < tavelo::TabellenGroesse; ++a)
        for (int b = a; b < tavelo::TabellenGroesse; ++b)
            if (TStein* s = steine_[a][b]) s->Markieren(stein && stein->a == a && stein->b == b);
}

void THauptfenster::MenueZeigen(const tavelo::Menuezustand& m) {
    // Most changes leave the menus as they are: a pointer move only moves the frame.
    if (menueGezeigt_ && m == *menueGezeigt_) return;
    MenueAbgleichen(menu_, m);
    menueGezeigt_ = m;
}

void THauptfenster::TippZeigen(const std::string& satz) {
    if (satz.empty()) return TippWeg();
    // The central widget spans the window's width, also before a hidden window's first layout.
    mitte_->LeisteZeigen(TippTafelSetzen(tafeln_, satz, width()));
}

void THauptfenster::TippWeg() { mitte_->LeisteWeg(); }

void THauptfenster::SteinZeichnen(TStein& stein) {
    if (stein.Daten().AufDemFeld()) {
        klient_->Abgeben(stein);
        stein.AufsFeldZeichnen(sitzung_.Zustand(), layout_.ZellGroesse, feldRand_, feld_->pos());
    } else {
        stein.ImVorratZeichnen(layout_.ZellGroesse, QPoint(layout_.VorratLinks, layout_.VorratOben),
                               klient_);
        klient_->Aufnehmen(stein);
    }
}

void THauptfenster::NachVornBringen(const tavelo::NachVorn& liste) {
    // The tray's stones are restacked by the client area that draws them, the board's as
    // controls of the board frame.
    std::array<TStein*, tavelo::AlleSteine> vorrat{};
    std::array<QWidget*, tavelo::AlleSteine> steine{};
    int v = 0, n = 0;
    for (const tavelo::Paar p : liste) {
        TStein* stein = steine_[p.a][p.b];
        if (stein->ImVorrat())
            vorrat[v++] = stein;
        else
            steine[n++] = stein;
    }
    klient_->NachVorn(std::span<TStein* const>(vorrat.data(), v));
    tavelo::plattform::NachVornBringen(std::span<QWidget* const>(steine.data(), n));
}

QRect THauptfenster::AuswahlGrenzen(tavelo::Zelle anker, bool waagrecht) const {
    const tavelo::Rechteck r =
        tavelo::AuswahlGrenzen(feld_->x(), layout_.ZellGroesse, anker, waagrecht);
    return QRect(r.links, r.oben, r.breite, r.hoehe);
}

// ---------------------------------------------------------------------------------------------
// Layout

void THauptfenster::LayoutBerechnen() {
    const tavelo::Spiel& s = sitzung_.Zustand();
    const int ch = klient_->height();
    layout_ = AnordnungFuer(klient_->width(), ch, s);
    const Anordnung& l = layout_;
    const int g = l.ZellGroesse;
    feldRand_->setGeometry(l.RandLinks, l.RandOben, l.RandBreite, l.RandHoehe);
    feld_->setGeometry(g, g, l.FeldBreite, l.FeldHoehe);

    feld_->MarkenAnordnen();
    TafelnVersetzen(tafeln_, l.VorratLinks, ch);
}

void THauptfenster::FormResize() {
    if (sitzung_.Partie().Schliesst()) return;
    LayoutBerechnen();
    sitzung_.Tun(&Partie::NeueGroesse);
}

void THauptfenster::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Some window systems report a client size of zero while the window is minimised and the
    // old one when it is restored; Qt keeps the size and reports no resize, so the layout runs
    // again on restoring. Like any resize it keeps the state of play.
    if (e->type() != QEvent::WindowStateChange) return;
    sitzung_.Tun(&Partie::Minimiert, bool(windowState() & Qt::WindowMinimized));
    const auto* wechsel = static_cast<QWindowStateChangeEvent*>(e);
    if ((wechsel->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        FormResize();
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void THauptfenster::setVisible(bool sichtbar) {
    if (sichtbar) mitte_->Mindestens();
    QMainWindow::setVisible(sichtbar);
}

void THauptfenster::closeEvent(QCloseEvent* e) {
    sitzung_.Merken();
    sitzung_.Tun(&Partie::Schliessen);
    StueckeFreigeben();
    e->accept();
    emit Geschlossen();
}

void THauptfenster::keyPressEvent(QKeyEvent* e) {
    TippWeg();
    QMainWindow::keyPressEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Commands that need the window

void THauptfenster::Ausfuehren(Fensterbefehl befehl) {
    if (sitzung_.Partie().Schliesst()) return;
    const tavelo::Spiel& s = sitzung_.Zustand();
    switch (befehl) {
        case Fensterbefehl::Laden:
            if (const auto aufgabe = SpielLaden(Dialogfenster(), dialogOrdner_))
                sitzung_.Tun(&Partie::Laden, *aufgabe);
            break;
        case Fensterbefehl::Speichern: SpielSpeichern(s, Dialogfenster(), speichernOrdner_); break;
        case Fensterbefehl::Kopieren:
            QGuiApplication::clipboard()->setText(
                QString::fromStdString(tavelo::AufgabeAlsCode(s)));
            break;
        case Fensterbefehl::Einfuegen:
            sitzung_.CodeOeffnen(QGuiApplication::clipboard()->text());
            break;
        case Fensterbefehl::Drucken: MitDruckdialogDrucken(this, s, Dialogfenster()); break;
        case Fensterbefehl::Statistik: StatistikOeffnen(); break;
        case Fensterbefehl::Kontrast: KontrastUmschalten(); break;
        case Fensterbefehl::Ende:
            sitzung_.Tun(&Partie::Beenden);
            close();
            break;
    }
}

void THauptfenster::DateiOeffnen(const QString& name) {
    if (sitzung_.Partie().Schliesst()) return;
    if (const auto aufgabe = DateiLaden(Dialogfenster(), name))
        sitzung_.Tun(&Partie::Laden, *aufgabe);
}

void THauptfenster::StatistikOeffnen() {
    // Window-modal and not blocking: the counts cannot change while it is open, and the
    // window's own event loop goes on.
    if (!statistikFenster_) {
        QString fehler;
        const auto neu = reinterpret_cast<StatistikFensterNeu>(
            ModulFunktion("tavelo-statistik", StatistikFensterFunktion, &fehler));
        if (!neu) {
            Dialogfenster().Fehler(
                QStringLiteral("Das Fenster „Statistik“ lässt sich nicht öffnen:\n%1").arg(fehler));
            return;
        }
        statistikFenster_ = neu(sitzung_.Statistiken(), this);
        statistikFenster_->setAttribute(Qt::WA_DeleteOnClose);
    }
    statistikFenster_->Zeigen(sitzung_.Zustand().MaxAugen, sitzung_.Partie().Stufe());
    statistikFenster_->open();
}
