#include "THauptfenster.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>
#include <span>

#include "Aufgabendatei.h"
#include "Dateibefehle.h"
#include "Dialoge.h"
#include "Drucken.h"
#include "Einstellungen.h"
#include "ErstesBild.h"
#include "Plattform.h"
#include "Schrift.h"
#include "TAuswahl.h"
#include "TFeld.h"
#include "TKlient.h"
#include "TMarke.h"
#include "TStein.h"
#include "Zugang.h"

using namespace tavelo::plattform;
using tavelo::plattform::Zeiger;

namespace {

// Client area the layout examples are worked for.
constexpr int StartBreite = 749;
constexpr int StartHoehe = 434;

// The difficulty last chosen, kept in the game's settings file for the next start.
const QString StufeSchluessel = QStringLiteral("Spiel/Schwierigkeit");

int GemerkteStufe() {
    bool ok = false;
    const int stufe = tavelo::plattform::Einstellungen()->value(StufeSchluessel, 0).toInt(&ok);
    return ok ? stufe : 0;  // the session takes anything outside 0..3 as 0
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Construction

THauptfenster::THauptfenster(tavelo::Uhr uhr)
    : partie_(tavelo::Zufall::AusUhr(), std::move(uhr), GemerkteStufe()),
      statistik_(std::make_unique<tavelo::Statistik>(tavelo::Statistik::StandardPfad())) {
    setWindowTitle(QString::fromStdString(tavelo::TitelFuer(std::nullopt)));
    statistik_->Laden();
    // The first task counts as begun below; its write waits for the first frame.
    statistik_->Aufschieben();
    NachDemErstenBild(*this, [this] { statistik_->Nachholen(); });
    heute_ = [] {
        const QDate d = QDate::currentDate();
        return tavelo::Datum{d.year(), d.month(), d.day()};
    };

    klient_ = new TKlient(this);
    klient_->Farbe(clGreen);
    klient_->setFont(DialogSchrift(11));
    klient_->setMouseTracking(true);
    connect(&klient_->Maus(), &Zeiger::Klick, this, &THauptfenster::FormClick);
    connect(&klient_->Maus(), &Zeiger::Bewegung, this,
            [this](QPoint p) { FormMouseMove(p.x(), p.y()); });
    setCentralWidget(klient_);

    // Created in this order: the result panels lie above the board frame; the tray stones lie
    // below every control on the client area, which draws them.
    feldRand_ = new TFlaeche(klient_);
    feldRand_->Farbe(clMaroon);
    feldRand_->Bevel(4, 1);
    // The number markers, drawn by the board's paint box on it, are the frame's only text and
    // take their bold face from it; their colours are their own, whatever the desktop's palette.
    feldRand_->setFont(DialogSchrift(11, true));
    feldRand_->setMouseTracking(true);
    connect(&feldRand_->Maus(), &Zeiger::Klick, this, &THauptfenster::FeldRandClick);
    connect(&feldRand_->Maus(), &Zeiger::Bewegung, this,
            [this](QPoint p) { FeldRandMouseMove(p.x(), p.y()); });

    feld_ = new TFeld(feldRand_, partie_.Zustand(), layout_.FeldGroesse);
    feld_->setMouseTracking(true);
    connect(&feld_->Maus(), &Zeiger::Bewegung, this,
            [this](QPoint p) { FeldMouseMove(p.x(), p.y()); });
    // What a screen reader reads of the board: the game, the frame and the digits' highlights.
    zugang::BrettAnmelden(feld_, {partie_.Zustand(), partie_.Auswahl(), layout_.FeldGroesse,
                                  [this](tavelo::Zelle z) { return ZellLicht(z); }});

    tafeln_ = TafelnBauen(klient_);
    MenueBauen(*this, menu_);
    KontrastEinrichten();
    SteineBauen();
    DialogOrdnerWaehlen();
    FortsetzungPruefen();

    move(196, 159);
    // The menu bar takes its height from its font and the style; the client area below it is
    // what the layout works with.
    int menuHoehe = menuBar()->heightForWidth(StartBreite);
    if (menuHoehe <= 0) menuHoehe = menuBar()->sizeHint().height();
    resize(StartBreite, StartHoehe + menuHoehe);

    // The first task. Its layout comes with the client area's first resize event; from then on
    // the window system's size reports are followed.
    Zeigen(partie_.NeueAufgabe());
    connect(klient_, &TFlaeche::GroesseGeaendert, this, &THauptfenster::FormResize);
}

THauptfenster::~THauptfenster() {
    // A window destroyed without having been closed (as in tests) frees its game objects here,
    // while the state they refer to still exists.
    partie_.Schliessen();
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
            auto* s = new TStein(*partie_.Zustand().Steine[a][b], klient_);
            connect(&s->Maus(), &Zeiger::Bewegung, this, [this, s] { SteinMouseMove(s); });
            connect(&s->Maus(), &Zeiger::Klick, this, [this, s] { SteinClick(s); });
            connect(&s->Maus(), &Zeiger::Druck, this,
                    [this, s](Qt::MouseButton knopf) { SteinMouseDown(s, knopf); });
            steine_[a][b] = s;
        }

    auswahl_ = &feld_->Auswahl();
    connect(&auswahl_->Maus(), &Zeiger::Druck, this,
            [this](Qt::MouseButton knopf, QPoint p) { AMouseDown(knopf, p.x(), p.y()); });
    connect(&auswahl_->Maus(), &Zeiger::Klick, this, &THauptfenster::AClick);
    // With Ctrl held the clicks mark, so a Ctrl double click moves no stone.
    connect(&auswahl_->Maus(), &Zeiger::Doppelklick, this,
            [this](QPoint, Qt::KeyboardModifiers tasten) {
                if (!(tasten & Qt::ControlModifier)) ADblClick();
            });
}

void THauptfenster::DialogOrdnerWaehlen() {
    const ::DialogOrdner ordner = DialogOrdnerFuer(QCoreApplication::applicationDirPath());
    dialogOrdner_ = ordner.Laden;
    speichernOrdner_ = ordner.Speichern;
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

// ---------------------------------------------------------------------------------------------
// Drawing a change

void THauptfenster::Zeigen(const tavelo::Aenderung& a, bool rahmenSofort) {
    const tavelo::Spiel& s = partie_.Zustand();
    if (a.Aufgebaut) SichtbarZeigen(*a.Aufgebaut);
    if (a.Zahlen) ZahlenZeigen();
    if (a.Auslegen) LayoutBerechnen();
    if (a.SteineNeu)
        for (int p = 0; p <= s.MaxAugen; ++p)
            for (int q = p; q <= s.MaxAugen; ++q)
                if (TStein* stein = steine_[p][q]; stein && stein->Sichtbar())
                    SteinZeichnen(*stein);
    if (auswahl_)
        auswahl_->Zeigen(a.Auswahl, AuswahlGrenzen(a.Auswahl.FeldPos, a.Auswahl.Waagrecht),
                         rahmenSofort);
    if (a.SteinBewegt) SteinZeichnen(*steine_[a.SteinBewegt->Stein.a][a.SteinBewegt->Stein.b]);
    if (a.FeldMalen) feld_->update();
    if (a.SteineNeu) {
        NachVornBringen(a.SteineNeu->Vorrat);
        NachVornBringen(a.SteineNeu->Feld);
    }
    if (a.SteinBewegt) NachVornBringen(a.SteinBewegt->Stapel);
    if (a.Marken) {
        MarkenZeigen(*a.Marken, a.GrundMarken);
        SteinMarkieren(a.SteinMarkiert);
    }
    if (a.Haken >= 0)
        for (int k = 0; k < 10; ++k) menu_.MenuFeld[k]->setChecked(k == a.Haken);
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
    if (a.Begonnen) statistik_->Begonnen(a.Menue.MaxAugen, a.Menue.Stufe);
    if (a.Panel == tavelo::Tafel::Geloest)
        statistik_->Geloest(partie_.Zeit().Millisekunden(), partie_.Hilfen());
    if (a.Panel == tavelo::Tafel::Beendet) statistik_->LoesungGezeigt();
    if (a.Titel) setWindowTitle(QString::fromStdString(*a.Titel));
    if (!a.TippBleibt) TippZeigen(a.TippSatz);
    if (a.SteineNeu || a.SteinBewegt || a.Panel != tavelo::Tafel::Bleibt || !a.TippSatz.empty())
        TafelnNachVorn(tafeln_);
    MenueZeigen(a.Menue);
    zugang::Gezeigt(feld_, a);
    if (a.LoesungZeigen) emit LoesungVerlangt();
}

void THauptfenster::Ausfuehren(tavelo::Aenderung (tavelo::Partie::*befehl)()) {
    Zeigen((partie_.*befehl)());
}

void THauptfenster::SichtbarZeigen(const tavelo::Aufbau& aufbau) {
    for (int x = 0; x < tavelo::GitterSpalten; ++x)
        for (int y = 0; y < tavelo::GitterZeilen; ++y)
            if (TMarke* m = feld_->Marke(x, y)) m->setVisible(aufbau.Marken[x][y]);
    for (int a = 0; a < tavelo::TabellenGroesse; ++a)
        for (int b = a; b < tavelo::TabellenGroesse; ++b)
            if (TStein* s = steine_[a][b]) s->SichtbarSetzen(aufbau.Steine[a][b]);
    for (int k = 0; k < tavelo::TabellenGroesse; ++k) {
        QAction* a = menu_.MenuFeld[k];
        a->setVisible(aufbau.FeldMenu[k]);
        a->setChecked(false);
    }
}

void THauptfenster::ZahlenZeigen() {
    const tavelo::Spiel& s = partie_.Zustand();
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y)
            if (TMarke* m = feld_->Marke(x, y)) m->setText(QString(QChar(u'0' + s.Zahlen[x][y])));
}

TMarke* THauptfenster::Marke(int spalte, int zeile) const { return feld_->Marke(spalte, zeile); }

zugang::Licht THauptfenster::ZellLicht(tavelo::Zelle z) const {
    const TMarke* m = feld_->Marke(z.x, z.y);
    if (!m || !m->Hervorgehoben()) return zugang::Licht::Aus;
    return m->Anzeige() == TMarke::Farbe::Grund ? zugang::Licht::Grund : zugang::Licht::Ort;
}

void THauptfenster::MarkeHervorheben(TMarke* marke, bool an) {
    marke->FarbeSetzen(an ? TMarke::Farbe::Gelb : TMarke::Farbe::Schwarz);
}

void THauptfenster::MarkenZeigen(const tavelo::Zellmarken& marken,
                                 const tavelo::Zellmarken& grund) {
    using Farbe = TMarke::Farbe;
    for (int x = 0; x < tavelo::GitterSpalten; ++x)
        for (int y = 0; y < tavelo::GitterZeilen; ++y)
            if (TMarke* m = feld_->Marke(x, y))
                m->FarbeSetzen(marken[x][y]  ? Farbe::Gelb
                               : grund[x][y] ? Farbe::Grund
                                             : Farbe::Schwarz);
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
    if (satz.empty()) {
        if (!tafeln_.Tipp->isHidden()) TippWeg();
        return;
    }
    // Over the tray, as wide as the tray (at least as the result panel), as high as the text.
    const int g = layout_.FeldGroesse;
    const int breite =
        std::min(partie_.Zustand().VorratSpalten * g, klient_->width() - layout_.VorratLinks - 4);
    TippTafelZeigen(tafeln_, satz, layout_.VorratLinks, breite, klient_->height());
}

void THauptfenster::TippWeg() { tafeln_.Tipp->hide(); }

void THauptfenster::SteinZeichnen(TStein& stein) {
    if (stein.Daten().AufDemFeld()) {
        klient_->Abgeben(stein);
        stein.AufsFeldZeichnen(partie_.Zustand(), layout_.FeldGroesse, feldRand_, feld_->pos());
    } else {
        stein.ImVorratZeichnen(layout_.FeldGroesse, QPoint(layout_.VorratLinks, layout_.VorratOben),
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
        tavelo::AuswahlGrenzen(feld_->x(), layout_.FeldGroesse, anker, waagrecht);
    return QRect(r.links, r.oben, r.breite, r.hoehe);
}

// ---------------------------------------------------------------------------------------------
// Layout

void THauptfenster::LayoutBerechnen() {
    const tavelo::Spiel& s = partie_.Zustand();
    const int ch = klient_->height();
    layout_ = AnordnungFuer(klient_->width(), ch, s);
    const Anordnung& l = layout_;
    const int g = l.FeldGroesse;
    partie_.FeldAufSchirm(g > 0);
    feldRand_->setGeometry(l.RandLinks, l.RandOben, l.RandBreite, l.RandHoehe);
    feld_->setGeometry(g, g, l.FeldBreite, l.FeldHoehe);

    // The box repaints whole after its new geometry; the markers' own repaint requests would
    // only add up to the same area.
    const bool bisher = feld_->updatesEnabled();
    feld_->setUpdatesEnabled(false);
    const int seite = g / 3 + 1;
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y) {
            TMarke* m = feld_->Marke(x, y);
            m->setGeometry(QRect((x + 1) * g + (g - seite) / 2 + 1, (y + 1) * g + (g - seite) / 2,
                                 seite, seite));
            m->SchriftHoeheSetzen(g / 3);
        }
    feld_->setUpdatesEnabled(bisher);
    TafelnVersetzen(tafeln_, l.VorratLinks, ch);
}

void THauptfenster::FormResize() {
    if (partie_.Schliesst()) return;
    LayoutBerechnen();
    Zeigen(partie_.NeueGroesse());
}

void THauptfenster::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // Some window systems report a client size of zero while the window is minimised and the
    // old one when it is restored; Qt keeps the size and reports no resize, so the layout runs
    // again on restoring. Like any resize it keeps the state of play.
    if (e->type() != QEvent::WindowStateChange) return;
    partie_.Minimiert(windowState() & Qt::WindowMinimized);
    const auto* wechsel = static_cast<QWindowStateChangeEvent*>(e);
    if ((wechsel->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        FormResize();
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void THauptfenster::FormClose() {
    Zeigen(partie_.Schliessen());
    StueckeFreigeben();
}

void THauptfenster::closeEvent(QCloseEvent* e) {
    SpielMerken();
    FormClose();
    e->accept();
    emit Geschlossen();
}

void THauptfenster::keyPressEvent(QKeyEvent* e) {
    TippWeg();
    QMainWindow::keyPressEvent(e);
}

// ---------------------------------------------------------------------------------------------
// Menu handlers

void THauptfenster::MenuSpielNeuClick() { Zeigen(partie_.NeueAufgabe()); }
// A click on a checkable item has toggled its check mark already: the menus are drawn anew.
void THauptfenster::MenuMitClick(int n) {
    menueGezeigt_.reset();
    Zeigen(partie_.NeuesSpielMit(n));
}

void THauptfenster::MenuStufeClick(int stufe) {
    menueGezeigt_.reset();
    Zeigen(partie_.StufeWaehlen(stufe));
    if (!partie_.Schliesst())
        tavelo::plattform::Einstellungen()->setValue(StufeSchluessel, Stufe());
}
void THauptfenster::MenuSpielWiederClick() { Zeigen(partie_.Wiederholen()); }
void THauptfenster::MenuZwischenAblegenClick() { Zeigen(partie_.Ablegen()); }
void THauptfenster::MenuZwischenHolenClick() { Zeigen(partie_.Holen()); }
void THauptfenster::MenuFeldClick(int k) { Zeigen(partie_.ZahlZeigen(k)); }
void THauptfenster::MenuSpielLoesungClick() { Zeigen(partie_.LoesungZeigen()); }
void THauptfenster::MenuZugRueckgaengigClick() { Zeigen(partie_.Rueckgaengig()); }
void THauptfenster::MenuZugWiederherstellenClick() { Zeigen(partie_.Wiederherstellen()); }
void THauptfenster::MenuZugTippClick() { Zeigen(partie_.TippGeben()); }
void THauptfenster::MenuHilfeClick(int seite) { emit HilfeVerlangt(seite); }

void THauptfenster::MenuSpielEndeClick() {
    Zeigen(partie_.Beenden());
    close();
}

void THauptfenster::MenuSpielSpeichernClick() {
    if (partie_.Schliesst()) return;
    SpielSpeichern(partie_.Zustand(), Dialogfenster(), speichernOrdner_);
}

void THauptfenster::MenuSpielLadenClick() {
    if (partie_.Schliesst()) return;
    if (const auto aufgabe = SpielLaden(Dialogfenster(), dialogOrdner_))
        Zeigen(partie_.Laden(*aufgabe));
}

void THauptfenster::DateiOeffnen(const QString& name) {
    if (partie_.Schliesst()) return;
    if (const auto aufgabe = DateiLaden(Dialogfenster(), name)) Zeigen(partie_.Laden(*aufgabe));
}

void THauptfenster::MenuSpielDruckenClick() {
    if (!partie_.Schliesst()) MitDruckdialogDrucken(this, partie_.Zustand(), Dialogfenster());
}

// ---------------------------------------------------------------------------------------------
// Keys

void THauptfenster::PfeilTaste(tavelo::Richtung richtung) {
    Zeigen(partie_.RahmenSchieben(richtung));
}

void THauptfenster::EingabeTaste(bool umschalt) {
    Zeigen(umschalt ? partie_.Verschieben() : partie_.Legen());
}

// ---------------------------------------------------------------------------------------------
// Pointer handlers

void THauptfenster::FormClick() { Zeigen(partie_.MarkenLoeschen()); }
void THauptfenster::FeldRandClick() { Zeigen(partie_.MarkenLoeschen()); }

void THauptfenster::FormMouseMove(int x, int y) {
    const QRect r = feldRand_->geometry();
    Zeigen(partie_.FeldVerlassen(x, y, {r.x(), r.y(), r.width(), r.height()}), true);
}

void THauptfenster::FeldRandMouseMove(int x, int y) {
    const QRect r = feld_->geometry();
    Zeigen(partie_.FeldVerlassen(x, y, {r.x(), r.y(), r.width(), r.height()}), true);
}

void THauptfenster::FeldMouseMove(int x, int y) {
    Zeigen(partie_.ZeigerAufZelle(feld_->ZelleUnter(QPoint(x, y))), true);
}

void THauptfenster::SteinMouseMove(TStein*) { Zeigen(partie_.UeberStein(), true); }

void THauptfenster::SteinClick(TStein* stein) {
    Zeigen(partie_.WoPasst({stein->Daten().Augen1, stein->Daten().Augen2}));
}

void THauptfenster::SteinMouseDown(TStein* stein, Qt::MouseButton knopf) {
    if (knopf == Qt::RightButton)
        Zeigen(partie_.Zuruecknehmen({stein->Daten().Augen1, stein->Daten().Augen2}));
    else
        Zeigen(partie_.Stand());
}

void THauptfenster::AMouseDown(Qt::MouseButton knopf, int x, int y) {
    if (knopf == Qt::RightButton)
        Zeigen(partie_.RahmenDrehenAm(layout_.FeldGroesse, x, y));
    else
        Zeigen(partie_.Stand());
}

void THauptfenster::AClick(Qt::KeyboardModifiers tasten) {
    Zeigen(tasten & Qt::ControlModifier ? partie_.PaarMarkieren() : partie_.Legen());
}

void THauptfenster::ADblClick() { Zeigen(partie_.Verschieben()); }
