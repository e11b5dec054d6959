#include "THauptfenster.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "Generator.h"
#include "Hinweise.h"
#include "Leinwand.h"
#include "Plattform.h"
#include "Spielzug.h"
#include "Stapel.h"
#include "TAuswahl.h"
#include "TMarke.h"
#include "TStein.h"

using namespace tavelo::plattform;

THauptfenster* Hauptfenster = nullptr;

namespace {

// The classic system colours of a lowered bevel: shadow above and left, light below and right.
const QColor BevelSchatten{128, 128, 128};
const QColor BevelLicht{255, 255, 255};

// Client area the layout examples are worked for.
constexpr int StartBreite = 749;
constexpr int StartHoehe = 434;

}  // namespace

QFont DialogSchrift(int pixelGroesse, bool fett) {
    // Liberation Sans has the widths of the classic dialog faces, so the fixed-size boxes of the
    // result panels hold their texts ("Aufgabe gelöst !" needs 173 of its 177 pixels at 24 px;
    // DejaVu Sans would need 198). DejaVu Sans stands by where it is missing.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, pixelGroesse));
    f.setBold(fett);
    return f;
}

std::unique_ptr<QTranslator> DeutscheTexteLaden(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    app.installTranslator(t.get());
    return t;
}

// ---------------------------------------------------------------------------------------------
// TFlaeche

TFlaeche::TFlaeche(QWidget* eltern) : QWidget(eltern) {}

void TFlaeche::paintEvent(QPaintEvent*) {
    QPainter maler(this);
    if (farbe_.isValid()) {
        Leinwand l(maler);
        const int w = width();
        const int h = height();
        l.StiftFarbe(farbe_);
        l.PinselFarbe(farbe_);
        l.Rechteck(0, 0, w, h);
        // Ring i of the bevel runs along the pixels i from the edge; the light bottom and right
        // edges are drawn last and so own the top-right and bottom-left corners. The border
        // inside the bevel has the fill colour, which is already there.
        for (int i = 0; i < bevel_; ++i) {
            const int x1 = i, y1 = i, x2 = w - i, y2 = h - i;   // end-exclusive
            if (x2 <= x1 || y2 <= y1) break;
            l.StiftFarbe(BevelSchatten);
            l.PinselFarbe(BevelSchatten);
            l.Rechteck(x1, y1, x2, y1 + 1);
            l.Rechteck(x1, y1, x1 + 1, y2);
            l.StiftFarbe(BevelLicht);
            l.PinselFarbe(BevelLicht);
            l.Rechteck(x1, y2 - 1, x2, y2);
            l.Rechteck(x2 - 1, y1, x2, y2);
        }
    }
    if (OnPaint) OnPaint(maler);
}

void TFlaeche::resizeEvent(QResizeEvent*) {
    if (OnResize) OnResize();
}

void TFlaeche::mousePressEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() == Qt::LeftButton) linksGedrueckt_ = true;
}

void TFlaeche::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton) return;
    const bool klick = linksGedrueckt_ && rect().contains(e->position().toPoint());
    linksGedrueckt_ = false;
    if (klick && OnClick) OnClick();
}

void TFlaeche::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    linksGedrueckt_ = false;
}

void TFlaeche::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    if (OnMouseMove) {
        const QPoint p = e->position().toPoint();
        OnMouseMove(p.x(), p.y());
    }
}

// ---------------------------------------------------------------------------------------------
// Construction: the components of the form definition. No game object exists yet.

THauptfenster::THauptfenster() {
    setWindowTitle(QStringLiteral("Tavelo allein"));

    klient_ = new TFlaeche(this);
    klient_->Farbe(clGreen);
    klient_->setFont(DialogSchrift(11));
    klient_->setMouseTracking(true);
    klient_->OnClick = [this] { FormClick(); };
    klient_->OnMouseMove = [this](int x, int y) { FormMouseMove(x, y); };
    // The window system reports the client size: the layout follows, but never before
    // FormCreate has finished.
    klient_->OnResize = [this] {
        if (erzeugt_) FormResize();
    };
    setCentralWidget(klient_);

    PanelsBauen();
    MenuBauen();

    move(196, 159);
    // The menu bar takes its height from its font and the style; the client area below it is
    // what the layout works with.
    int menuHoehe = menuBar()->heightForWidth(StartBreite);
    if (menuHoehe <= 0) menuHoehe = menuBar()->sizeHint().height();
    resize(StartBreite, StartHoehe + menuHoehe);
}

THauptfenster::~THauptfenster() {
    // A window destroyed without having been closed (as in tests) frees its game objects here,
    // while the state they refer to still exists.
    spiel_.BeimSchliessen = true;
    StueckeFreigeben();
    if (Hauptfenster == this) Hauptfenster = nullptr;
}

void THauptfenster::PanelsBauen() {
    // Created in this order: the result panels lie above the board frame and, being raised after
    // every restack, above the tray stones too.
    feldRand_ = new TFlaeche(klient_);
    feldRand_->Farbe(clMaroon);
    feldRand_->Bevel(4, 1);
    // The number markers are the frame's only text; they take their bold face and their black
    // from it. Pinned here, the black holds whatever the desktop's palette, so a marker needs a
    // palette of its own only once it is highlighted (see MarkeHervorheben).
    feldRand_->setFont(DialogSchrift(11, true));
    QPalette schwarz = feldRand_->palette();
    schwarz.setColor(QPalette::WindowText, clBlack);
    feldRand_->setPalette(schwarz);
    feldRand_->setMouseTracking(true);
    feldRand_->OnClick = [this] { FeldRandClick(); };
    feldRand_->OnMouseMove = [this](int x, int y) { FeldRandMouseMove(x, y); };

    feld_ = new TFlaeche(feldRand_);
    feld_->setMouseTracking(true);
    feld_->OnPaint = [this](QPainter& maler) { FeldPaint(maler); };
    feld_->OnMouseMove = [this](int x, int y) { FeldMouseMove(x, y); };

    auto panel = [this](int w, int h) {
        auto* p = new TFlaeche(klient_);
        p->Farbe(clOlive);
        p->Bevel(1, 0);
        p->resize(w, h);
        p->setFont(DialogSchrift(13));
        QPalette pal = p->palette();
        pal.setColor(QPalette::WindowText, clYellow);
        p->setPalette(pal);
        p->hide();
        return p;
    };
    // A label at a fixed place; with a width it keeps its box and centres its text, without
    // one it takes the size of its text. A label without text yet is sized when it gets one
    // (on completion): measuring nothing would load a face no first frame shows.
    auto label = [](QWidget* eltern, const QString& text, int x, int y, int w, int h,
                    int pixel, bool fett) {
        auto* l = new QLabel(text, eltern);
        l->setFont(DialogSchrift(pixel, fett));
        l->setContentsMargins(0, 0, 0, 0);
        l->setMargin(0);
        l->setIndent(0);
        if (w > 0) {
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setGeometry(x, y, w, h);
        } else {
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->move(x, y);
            if (!text.isEmpty()) l->adjustSize();
        }
        return l;
    };

    geloestPanel_ = panel(193, 177);
    geloestLabel_ = label(geloestPanel_, QStringLiteral("Aufgabe gelöst !"), 8, 8, 177, 33, 24, false);
    ausDateiLabel_ =
        label(geloestPanel_, QStringLiteral("Stellung aus Datei geholt"), 8, 48, 0, 0, 13, true);
    // Their texts are set on completion, which sizes them to the text.
    anzSteineLabel_ = label(geloestPanel_, QString(), 8, 72, 0, 0, 13, false);
    anzAugenLabel_ = label(geloestPanel_, QString(), 8, 96, 0, 0, 13, false);
    anzZwischenLabel_ = label(geloestPanel_, QString(), 8, 120, 0, 0, 13, false);
    anzRueckLabel_ = label(geloestPanel_, QString(), 8, 144, 0, 0, 13, false);

    fertigPanel_ = panel(208, 105);
    fertigLabel_ = label(fertigPanel_, QStringLiteral("Aufgabe beendet "), 4, 8, 200, 33, 24, false);
    fertigLabel1_ = label(fertigPanel_, QStringLiteral("Starte neu über"), 4, 48, 200, 16, 13, true);
    fertigLabel2_ =
        label(fertigPanel_, QStringLiteral("das Menü \"Spiel\""), 4, 72, 200, 16, 13, true);
}

void THauptfenster::MenuBauen() {
    Menue& m = menu_;
    QMenuBar* leiste = menuBar();

    m.MenuSpiel = leiste->addMenu(QStringLiteral("&Spiel"));
    m.MenuSpielNeu = m.MenuSpiel->addAction(QStringLiteral("&Neue Aufgabe"));
    connect(m.MenuSpielNeu, &QAction::triggered, this, [this] { MenuSpielNeuClick(); });

    m.MenuSpielMit = m.MenuSpiel->addMenu(QStringLiteral("Neues Spiel &mit"));
    auto* mitGruppe = new QActionGroup(this);
    mitGruppe->setExclusive(true);
    for (int k = 0; k < 9; ++k) {
        QAction* a = m.MenuSpielMit->addAction(QStringLiteral("&%1").arg(k + 1));
        a->setCheckable(true);
        mitGruppe->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { MenuMitClick(a); });
        m.MenuMit[k] = a;
    }
    m.MenuMit[5]->setChecked(true);

    m.MenuSpielWieder = m.MenuSpiel->addAction(QStringLiteral("Aufgabe &wiederholen"));
    connect(m.MenuSpielWieder, &QAction::triggered, this, [this] { MenuSpielWiederClick(); });
    m.MenuSpiel->addSeparator();   // T1

    m.MenuSpielLaden = m.MenuSpiel->addAction(QStringLiteral("&Laden aus Datei ..."));
    connect(m.MenuSpielLaden, &QAction::triggered, this, [this] { MenuSpielLadenClick(); });
    m.MenuSpielSpeichern = m.MenuSpiel->addAction(QStringLiteral("&Speichern in Datei ..."));
    connect(m.MenuSpielSpeichern, &QAction::triggered, this, [this] { MenuSpielSpeichernClick(); });
    m.MenuSpiel->addSeparator();   // T2

    m.MenuZwischenAblegen = m.MenuSpiel->addAction(QStringLiteral("&Ablegen"));
    m.MenuZwischenAblegen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    connect(m.MenuZwischenAblegen, &QAction::triggered, this, [this] { MenuZwischenAblegenClick(); });
    m.MenuZwischenHolen = m.MenuSpiel->addAction(QStringLiteral("&Holen"));
    m.MenuZwischenHolen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    connect(m.MenuZwischenHolen, &QAction::triggered, this, [this] { MenuZwischenHolenClick(); });
    m.MenuSpiel->addSeparator();   // T3

    m.MenuSpielFeld = m.MenuSpiel->addMenu(QStringLiteral("&Felder zeigen mit"));
    for (int k = 0; k < 10; ++k) {
        const QKeySequence taste(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + k));
        // The text after the tab is what a menu shows in its shortcut column; with Qt's German
        // texts loaded the native text reads "Strg+k".
        QAction* a = m.MenuSpielFeld->addAction(
            QStringLiteral("&%1\t%2").arg(k).arg(taste.toString(QKeySequence::NativeText)));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, k] { MenuFeldClick(k); });
        m.MenuFeld[k] = a;
        auto* kuerzel = new QShortcut(taste, this);
        kuerzel->setContext(Qt::WindowShortcut);
        connect(kuerzel, &QShortcut::activated, this, [this, k] { MenuFeldClick(k); });
        m.FeldKuerzel[k] = kuerzel;
    }

    m.MenuSpielLoesung = m.MenuSpiel->addAction(QStringLiteral("Lösung &zeigen"));
    connect(m.MenuSpielLoesung, &QAction::triggered, this, [this] { MenuSpielLoesungClick(); });
    m.MenuSpiel->addSeparator();   // T4
    m.MenuSpielEnde = m.MenuSpiel->addAction(QStringLiteral("&Ende"));
    connect(m.MenuSpielEnde, &QAction::triggered, this, [this] { MenuSpielEndeClick(); });

    m.MenuHilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    auto hilfe = [this, &m](const QString& text, void (THauptfenster::*handler)()) {
        QAction* a = m.MenuHilfe->addAction(text);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    m.MenuHilfeRegel = hilfe(QStringLiteral("&Regeln"), &THauptfenster::MenuHilfeRegelClick);
    m.MenuHilfeBedienung = hilfe(QStringLiteral("&Bedienung"), &THauptfenster::MenuHilfeBedienungClick);
    m.MenuHilfeTricks = hilfe(QStringLiteral("&Hilfestellungen"), &THauptfenster::MenuHilfeTricksClick);
    m.MenuHilfeEinstellen =
        hilfe(QStringLiteral("&Starten, Laden, Speichern"), &THauptfenster::MenuHilfeEinstellenClick);
    m.MenuHilfe->addSeparator();   // H1
    m.MenuHilfeMenu = hilfe(QStringLiteral("&Menü \"Spiel\""), &THauptfenster::MenuHilfeMenuClick);
    m.MenuHilfe->addSeparator();   // H2
    m.MenuHilfeInfo = hilfe(QStringLiteral("&Information"), &THauptfenster::MenuHilfeInfoClick);
}

// ---------------------------------------------------------------------------------------------
// Life cycle

void THauptfenster::FormCreate() {
    spiel_.BeimSchliessen = false;
    klient_->Farbe(clGreen);
    feldRand_->Farbe(clMaroon);

    // The stone table in creation order (0,0), (0,1) ... (9,9); [a][b] and [b][a] share one.
    for (int a = 0; a < tavelo::TabellenGroesse; ++a)
        for (int b = 0; b < tavelo::TabellenGroesse; ++b) {
            if (b < a) {
                steine_[a][b] = steine_[b][a];
                continue;
            }
            auto* s = new TStein(*spiel_.Steine[a][b], this);
            connect(s, &TStein::SteinMouseMove, this, [this, s] { SteinMouseMove(s); });
            connect(s, &TStein::SteinClick, this, [this, s] { SteinClick(s); });
            connect(s, &TStein::SteinMouseDown, this,
                    [this, s](Qt::MouseButton knopf) { SteinMouseDown(s, knopf); });
            steine_[a][b] = s;
        }

    auswahl_ = new TAuswahl(this);

    dialogOrdner_ = QCoreApplication::applicationDirPath();

    for (int x = 0; x < tavelo::GitterSpalten; ++x)
        for (int y = 0; y < tavelo::GitterZeilen; ++y) marken_[x][y] = new TMarke(this);

    zufall_ = tavelo::Zufall::AusUhr();
    spiel_.MaxAugen = 6;
    SpielVorbereiten();
    AufgabeErzeugen();
    SteineAuslegen();
    erzeugt_ = true;
}

void THauptfenster::StueckeFreigeben() {
    for (int a = 0; a < tavelo::TabellenGroesse; ++a)
        for (int b = a; b < tavelo::TabellenGroesse; ++b) {
            delete steine_[a][b];
            steine_[a][b] = steine_[b][a] = nullptr;
        }
    for (auto& spalte : marken_)
        for (TMarke*& m : spalte) {
            delete m;
            m = nullptr;
        }
}

void THauptfenster::FormClose() {
    spiel_.BeimSchliessen = true;
    if (auswahl_) auswahl_->Zeigen(tavelo::AuswahlVergessen(auswahlDaten_));
    StueckeFreigeben();
}

void THauptfenster::closeEvent(QCloseEvent* e) {
    FormClose();
    e->accept();
    emit Geschlossen();
}

void THauptfenster::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    // The classic window system reports a client size of zero while the window is minimised and
    // the old one when it is restored, so the layout runs again then, also taking a result panel
    // away; Qt keeps the size and reports no resize. The restore is the layout that shows.
    if (e->type() != QEvent::WindowStateChange || !erzeugt_) return;
    const auto* wechsel = static_cast<QWindowStateChangeEvent*>(e);
    if ((wechsel->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized))
        FormResize();
}

// ---------------------------------------------------------------------------------------------
// Task start

void THauptfenster::SpielVorbereiten() { tavelo::SpielVorbereiten(spiel_, this); }

void THauptfenster::AufgabeErzeugen() {
    tavelo::AufgabeErzeugen(spiel_, [this](int n) { return zufall_.Ueber(n); });
    ZahlenZeigen();
    feld_->update();
}

void THauptfenster::SteineAuslegen() {
    tavelo::Spiel& s = spiel_;
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b) {
            TStein* stein = steine_[a][b];
            if (!stein || stein->isHidden()) continue;
            const tavelo::SteinDaten& d = stein->Daten();
            if (d.FeldPos.x < 0)
                stein->InDenVorrat(s, a, b, klient_);
            else
                stein->AufsFeld(s, d.FeldPos.x, d.FeldPos.y, d.Waagrecht, feldRand_, s.Belegung,
                                feld_->pos());
        }
    // Unlocks play and forgets the frame: a re-lay may cover its cells, shrink the board under
    // it or change the cell size.
    const tavelo::Auslegung auslegung = tavelo::SteineAuslegenModell(s, auswahlDaten_);
    if (auswahl_) auswahl_->Zeigen(auslegung.Auswahl);
    geloestPanel_->hide();
    fertigPanel_->hide();
    MarkenNormal();
    auto steinWidget = [this](tavelo::Paar p) -> QWidget* { return steine_[p.a][p.b]; };
    NachVornBringen(auslegung.Vorrat, steinWidget);
    NachVornBringen(auslegung.Brett, steinWidget);
    ErgebnisPanelsNachVorn();
}

void THauptfenster::ErgebnisPanelsNachVorn() {
    // The tray stones are siblings of the panels; a panel shown over the tray must stay on top
    // of them after any restack.
    geloestPanel_->raise();
    fertigPanel_->raise();
}

// ---------------------------------------------------------------------------------------------
// Layout and painting

void THauptfenster::FormResize() {
    tavelo::Spiel& s = spiel_;
    if (s.BeimSchliessen) return;
    const int cw = klient_->width();
    const int ch = klient_->height();
    // C++ integer division truncates toward zero, negative values included, as the layout needs.
    const int g = std::min(cw / (s.Spalten + s.VorratSpalten + 5), ch / (s.Zeilen + 2));
    s.FeldGroesse = g;

    const int w = s.Spalten * g + 1;
    const int h = s.Zeilen * g + 1;
    feldRand_->setGeometry(g, (ch - h - 2 * g) / 2, w + 2 * g, h + 2 * g);
    feld_->setGeometry(g, g, w, h);

    const int seite = g / 3 + 1;
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y) {
            TMarke* m = marken_[x][y];
            m->setGeometry((x + 1) * g + (g - seite) / 2 + 1, (y + 1) * g + (g - seite) / 2, seite,
                           seite);
            m->SchriftHoeheSetzen(g / 3);
        }
    auswahl_->raise();

    s.VorratLinks = cw - (s.VorratSpalten + 1) * g - g / 6;
    s.VorratOben = (ch - 2 * s.VorratZeilen * g) / 2 - g / 6;

    geloestPanel_->move(s.VorratLinks, (ch - geloestPanel_->height()) / 2);
    fertigPanel_->move(s.VorratLinks, (ch - fertigPanel_->height()) / 2);

    SteineAuslegen();
}

void THauptfenster::FeldPaint(QPainter& maler) {
    const tavelo::Spiel& s = spiel_;
    const int w = feld_->width();
    const int h = feld_->height();
    const int g = s.FeldGroesse;
    Leinwand l(maler);
    // Filled without an outline: the pen takes the fill colour. The top row and the left column
    // stay unpainted, so the maroon frame shows there.
    l.PinselFarbe(clOlive);
    l.StiftFarbe(clOlive);
    l.StiftBreite(1);
    l.Rechteck(1, 1, w, h);
    l.StiftFarbe(clBlack);
    for (int k = 1; k <= s.Zeilen - 1; ++k) {
        l.BewegeZu({0, k * g});
        l.LinieZu({s.Spalten * g, k * g});
    }
    for (int k = 1; k <= s.Spalten - 1; ++k) {
        l.BewegeZu({k * g, 0});
        l.LinieZu({k * g, s.Zeilen * g});
    }
}

void THauptfenster::ZahlenZeigen() {
    const tavelo::Spiel& s = spiel_;
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y)
            if (TMarke* m = marken_[x][y]) m->setText(QString(QChar(u'0' + s.Zahlen[x][y])));
}

void THauptfenster::MarkeHervorheben(TMarke* marke, bool an) {
    const QColor& farbe = an ? clYellow : clBlack;
    // Most calls change nothing (every stone layout clears all 132 markers) and a palette change
    // costs each marker an event, so a marker that already shows this state is left alone.
    if (marke->Hervorgehoben == an && marke->palette().color(QPalette::WindowText) == farbe) return;
    marke->Hervorgehoben = an;
    QPalette pal = marke->palette();
    pal.setColor(QPalette::WindowText, farbe);
    marke->setPalette(pal);
}

void THauptfenster::MarkenNormal() {
    for (auto& spalte : marken_)
        for (TMarke* m : spalte)
            if (m) MarkeHervorheben(m, false);
}

// ---------------------------------------------------------------------------------------------
// The view the model reports to

void THauptfenster::MarkeZeigen(int spalte, int zeile, bool sichtbar) {
    if (TMarke* m = marken_[spalte][zeile]) m->setVisible(sichtbar);
}

void THauptfenster::SteinZeigen(int a, int b, bool sichtbar) {
    if (TStein* s = steine_[a][b]) s->setVisible(sichtbar);
}

void THauptfenster::FeldMenuZeigen(int k, bool sichtbar) {
    QAction* a = menu_.MenuFeld[k];
    a->setVisible(sichtbar);
    a->setChecked(false);
}

// ---------------------------------------------------------------------------------------------
// Menu handlers. Once the window is closing the game objects are gone and nothing starts.

void THauptfenster::MenuSpielNeuClick() {
    if (spiel_.BeimSchliessen) return;
    SpielVorbereiten();
    AufgabeErzeugen();
    SteineAuslegen();
}

void THauptfenster::MenuMitClick(QAction* item) {
    if (spiel_.BeimSchliessen) return;
    // The number is the character behind the "&" of the caption.
    const QString text = item->text();
    const int n = text.size() >= 2 ? text.at(1).digitValue() : -1;
    if (n < 1 || n > tavelo::HoechsteAugen) return;
    spiel_.MaxAugen = n;
    for (QAction* a : menu_.MenuMit) a->setChecked(false);
    item->setChecked(true);
    SpielVorbereiten();
    AufgabeErzeugen();
    FormResize();
}

void THauptfenster::MenuSpielWiederClick() {
    if (spiel_.BeimSchliessen) return;
    SpielVorbereiten();
    SteineAuslegen();
}

// Loading, saving, Ablegen and Holen: Dateibefehle.cpp.

void THauptfenster::MenuFeldClick(int k) {
    if (spiel_.BeimSchliessen) return;
    HinweisZeigen(tavelo::MenuFeldClick(spiel_, k));
}

void THauptfenster::MenuSpielLoesungClick() {
    spiel_.Fertig = true;
    if (LoesungZeigen) LoesungZeigen();
    geloestPanel_->hide();
    fertigPanel_->show();
    ErgebnisPanelsNachVorn();
}

void THauptfenster::MenuSpielEndeClick() {
    spiel_.Fertig = true;
    close();
}

void THauptfenster::MenuHilfeRegelClick() { if (HilfeZeigen) HilfeZeigen(0); }
void THauptfenster::MenuHilfeBedienungClick() { if (HilfeZeigen) HilfeZeigen(1); }
void THauptfenster::MenuHilfeTricksClick() { if (HilfeZeigen) HilfeZeigen(2); }
void THauptfenster::MenuHilfeEinstellenClick() { if (HilfeZeigen) HilfeZeigen(3); }
void THauptfenster::MenuHilfeMenuClick() { if (HilfeZeigen) HilfeZeigen(4); }
void THauptfenster::MenuHilfeInfoClick() { if (HilfeZeigen) HilfeZeigen(5); }

// ---------------------------------------------------------------------------------------------
// Pointer handlers

void THauptfenster::FormClick() { MarkenNormal(); }

void THauptfenster::FeldRandClick() { MarkenNormal(); }

void THauptfenster::FormMouseMove(int x, int y) {
    if (!auswahl_) return;
    const QRect r = feldRand_->geometry();
    auswahl_->Zeigen(tavelo::FormMouseMove(auswahlDaten_, x, y,
                                           {r.x(), r.y(), r.width(), r.height()}));
}

void THauptfenster::FeldRandMouseMove(int x, int y) {
    if (!auswahl_) return;
    const QRect r = feld_->geometry();
    auswahl_->Zeigen(tavelo::FeldRandMouseMove(auswahlDaten_, x, y,
                                               {r.x(), r.y(), r.width(), r.height()}));
}

void THauptfenster::FeldMouseMove(int x, int y) {
    if (!auswahl_) return;
    // The model asks for the frame to be on the screen before the handler returns; Zeigen
    // paints it synchronously rather than running the event loop here.
    auswahl_->Zeigen(tavelo::FeldMouseMove(spiel_, auswahlDaten_, x, y));
}

void THauptfenster::SteinMouseMove(TStein*) {
    if (auswahl_) auswahl_->Zeigen(tavelo::SteinMouseMove(auswahlDaten_));
}

void THauptfenster::SteinClick(TStein* stein) {
    HinweisZeigen(tavelo::SteinClick(spiel_, stein->Daten()));
}

void THauptfenster::SteinMouseDown(TStein* stein, Qt::MouseButton knopf) {
    ZugZeigen(tavelo::SteinMouseDown(spiel_, auswahlDaten_, stein->Daten(),
                                     knopf == Qt::RightButton));
}

void THauptfenster::ZugZeigen(const tavelo::Zug& zug) {
    if (!auswahl_) return;
    auswahl_->Zeigen(zug.Auswahl);
    if (zug.Art == tavelo::ZugArt::Keiner) return;
    tavelo::Spiel& s = spiel_;
    // The model has already moved the stone; drawing it where its data says re-enters the same
    // grid cells and only redraws.
    TStein* stein = steine_[zug.Stein.a][zug.Stein.b];
    const tavelo::SteinDaten& d = stein->Daten();
    if (d.AufDemFeld())
        stein->AufsFeld(s, d.FeldPos.x, d.FeldPos.y, d.Waagrecht, feldRand_, s.Belegung,
                        feld_->pos());
    else
        stein->InDenVorrat(s, zug.Stein.a, zug.Stein.b, klient_);
    NachVornBringen(zug.Stapel, [this](tavelo::Paar p) -> QWidget* { return steine_[p.a][p.b]; });
    if (zug.Geloest) {
        const tavelo::Ergebnistafel& t = zug.Tafel;
        ausDateiLabel_->setVisible(t.AusDateiSichtbar);
        const std::array<std::pair<QLabel*, const std::string*>, 4> zeilen{{
            {anzSteineLabel_, &t.AnzSteine},
            {anzAugenLabel_, &t.AnzAugen},
            {anzZwischenLabel_, &t.AnzZwischen},
            {anzRueckLabel_, &t.AnzRueck},
        }};
        for (const auto& [label, text] : zeilen) {
            label->setText(QString::fromStdString(*text));
            label->adjustSize();   // sized to its text
        }
        geloestPanel_->show();
    }
    // A returned stone was brought to the front among the tray stones, the panels' siblings.
    ErgebnisPanelsNachVorn();
}

void THauptfenster::HinweisZeigen(const tavelo::Hinweis& hinweis) {
    if (!hinweis.Anwenden) return;
    for (int x = 0; x < tavelo::GitterSpalten; ++x)
        for (int y = 0; y < tavelo::GitterZeilen; ++y)
            if (TMarke* m = marken_[x][y]) MarkeHervorheben(m, hinweis.Marken[x][y]);
    if (hinweis.Haken >= 0)
        for (int k = 0; k < 10; ++k) menu_.MenuFeld[k]->setChecked(k == hinweis.Haken);
}
