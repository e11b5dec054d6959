// The main window: menu, board frame with its paint box, number markers, tray, result panels,
// and the one game state of the program.
//
// Life cycle: the constructor builds the fixed components and the menu (what a form definition
// holds); the program entry then stores the window in `Hauptfenster` and calls FormCreate,
// which builds the game objects and starts the first task. The first real layout comes with the
// first resize event of the client area after that; closing the window runs FormClose.
#pragma once

#include <QAction>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QShortcut>
#include <QTranslator>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "Auswahl.h"
#include "Spiel.h"
#include "Zufall.h"

class Dialoge;
class TAuswahl;
class TMarke;
class TStein;
class QPainter;
namespace tavelo {
struct Hinweis;
struct Zug;
}  // namespace tavelo

// The sans-serif face standing in for the classic dialog font, at a size in pixels (at least 1;
// Qt accepts no pixel size of 0).
QFont DialogSchrift(int pixelGroesse, bool fett = false);

// Loads Qt's own German texts ("Strg+" in menus, dialog buttons) into `app` and makes German the
// default locale. Keep the result alive as long as the application; null when the translation
// file is not installed (the program then runs with Qt's English texts).
std::unique_ptr<QTranslator> DeutscheTexteLaden(QCoreApplication& app);

// A plain control surface of the main window or of another window: optionally filled with a
// colour and framed by a lowered outer bevel of `bevel` rings inside which `rand` pixels of the
// fill colour follow (the classic panel's bevel and border widths). Events go to the callbacks;
// every pointer event is accepted here, so nothing reaches the parent by accident. A click is a
// left press and release on this surface; the press Qt reports as a double click starts none.
class TFlaeche : public QWidget {
public:
    explicit TFlaeche(QWidget* eltern);

    void Farbe(const QColor& farbe) { farbe_ = farbe; update(); }
    QColor Farbe() const { return farbe_; }
    void Bevel(int bevel, int rand) { bevel_ = bevel; rand_ = rand; update(); }
    int BevelBreite() const { return bevel_; }
    int RandBreite() const { return rand_; }

    std::function<void(QPainter&)> OnPaint;   // after fill and bevel
    std::function<void()> OnClick;
    std::function<void(int x, int y)> OnMouseMove;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    QColor farbe_;          // invalid: no fill
    int bevel_ = 0;
    int rand_ = 0;
    bool linksGedrueckt_ = false;
};

class THauptfenster : public QMainWindow, public tavelo::Ansicht {
    Q_OBJECT
public:
    THauptfenster();
    ~THauptfenster() override;

    // The menu items by their component names. Items of a submenu by index: MenuMit[k] is the
    // number k + 1, MenuFeld[k] the number k.
    struct Menue {
        QMenu* MenuSpiel = nullptr;
        QAction* MenuSpielNeu = nullptr;
        QMenu* MenuSpielMit = nullptr;
        std::array<QAction*, 9> MenuMit{};
        QAction* MenuSpielWieder = nullptr;
        QAction* MenuSpielLaden = nullptr;
        QAction* MenuSpielSpeichern = nullptr;
        QAction* MenuZwischenAblegen = nullptr;
        QAction* MenuZwischenHolen = nullptr;
        QMenu* MenuSpielFeld = nullptr;
        std::array<QAction*, 10> MenuFeld{};
        // Ctrl+0 .. Ctrl+9: Qt switches off the shortcut of a hidden action, but these must act
        // while their items are hidden, so they live on the window; the items only show the text.
        std::array<QShortcut*, 10> FeldKuerzel{};
        QAction* MenuSpielLoesung = nullptr;
        QAction* MenuSpielEnde = nullptr;
        QMenu* MenuHilfe = nullptr;
        QAction* MenuHilfeRegel = nullptr;
        QAction* MenuHilfeBedienung = nullptr;
        QAction* MenuHilfeTricks = nullptr;
        QAction* MenuHilfeEinstellen = nullptr;
        QAction* MenuHilfeMenu = nullptr;
        QAction* MenuHilfeInfo = nullptr;
    };
    const Menue& Menu() const { return menu_; }

    // The game state. Owned here; the solution window reads it through Hauptfenster.
    tavelo::Spiel& Zustand() { return spiel_; }
    const tavelo::Spiel& Zustand() const { return spiel_; }
    tavelo::Zufall& Zufallsquelle() { return zufall_; }

    // Components. The client area (central widget) is the classic form's client area: the
    // board frame, the tray stones and the result panels are its children.
    TFlaeche* Klient() const { return klient_; }
    TFlaeche* FeldRand() const { return feldRand_; }
    TFlaeche* Feld() const { return feld_; }
    TFlaeche* GeloestPanel() const { return geloestPanel_; }
    TFlaeche* FertigPanel() const { return fertigPanel_; }
    QLabel* GeloestLabel() const { return geloestLabel_; }
    QLabel* AusDateiLabel() const { return ausDateiLabel_; }
    QLabel* AnzSteineLabel() const { return anzSteineLabel_; }
    QLabel* AnzAugenLabel() const { return anzAugenLabel_; }
    QLabel* AnzZwischenLabel() const { return anzZwischenLabel_; }
    QLabel* AnzRueckLabel() const { return anzRueckLabel_; }
    QLabel* FertigLabel() const { return fertigLabel_; }
    QLabel* FertigLabel1() const { return fertigLabel1_; }
    QLabel* FertigLabel2() const { return fertigLabel2_; }

    // Game objects; null before FormCreate and after FormClose. Stein(a, b) == Stein(b, a).
    TAuswahl* Auswahl() const { return auswahl_; }
    TStein* Stein(int a, int b) const { return steine_[a][b]; }
    TMarke* Marke(int spalte, int zeile) const { return marken_[spalte][zeile]; }

    // The folder of the program file, without a trailing separator: where the file dialogs
    // open first. Set by FormCreate.
    const QString& DialogOrdner() const { return dialogOrdner_; }

    // The dialogs the file commands ask through: the program's own Qt dialogs unless others
    // are handed in (a test's, which must outlive the window); nullptr returns to the own.
    void DialogeSetzen(Dialoge* dialoge) { dialoge_ = dialoge; }
    Dialoge& Dialogfenster();

    // The side windows, reached through callbacks that the program entry sets once it has
    // created them (the solution window's library builds on this one, so this one cannot name
    // it). LoesungZeigen shows the solution of the current game beside this window, HilfeZeigen
    // help page 0..5. While unset, the menu commands show no side window.
    std::function<void()> LoesungZeigen;
    std::function<void(int seite)> HilfeZeigen;

    // Life cycle.
    void FormCreate();
    void FormClose();
    bool Erzeugt() const { return erzeugt_; }

    // Layout and painting.
    void FormResize();
    void FeldPaint(QPainter& maler);
    void ZahlenZeigen();
    void MarkeHervorheben(TMarke* marke, bool an);
    void MarkenNormal() override;
    void SteineAuslegen();

    // Task start steps bound to this window's state and view.
    void SpielVorbereiten();
    // New numbers and solution for the current set, then the markers and the board refreshed.
    void AufgabeErzeugen();

    // Menu handlers.
    void MenuSpielNeuClick();
    void MenuMitClick(QAction* item);
    void MenuSpielWiederClick();
    void MenuSpielLadenClick();
    void MenuSpielSpeichernClick();
    void MenuZwischenAblegenClick();
    void MenuZwischenHolenClick();
    void MenuFeldClick(int k);
    void MenuSpielLoesungClick();
    void MenuSpielEndeClick();
    void MenuHilfeRegelClick();
    void MenuHilfeBedienungClick();
    void MenuHilfeTricksClick();
    void MenuHilfeEinstellenClick();
    void MenuHilfeMenuClick();
    void MenuHilfeInfoClick();

    // Pointer handlers of the window's own surfaces. x, y relative to the surface named.
    void FormClick();
    void FeldRandClick();
    void FormMouseMove(int x, int y);
    void FeldRandMouseMove(int x, int y);
    void FeldMouseMove(int x, int y);

    // Pointer handlers of the main window's stones, wired when the stones are created.
    void SteinMouseMove(TStein* stein);
    void SteinClick(TStein* stein);
    void SteinMouseDown(TStein* stein, Qt::MouseButton knopf);

    // Where the selection frame stands: interface state, kept beside the game and outliving
    // task starts; the frame control TAuswahl draws it.
    tavelo::AuswahlDaten& AuswahlZustand() { return auswahlDaten_; }
    const tavelo::AuswahlDaten& AuswahlZustand() const { return auswahlDaten_; }

    // Draw what the model decided for a play action or an aid: the frame, the moved stone, the
    // new stacking and the result panel of a Zug; the highlights and the check mark of
    // "Felder zeigen mit" of a Hinweis. No rule of play is applied here.
    void ZugZeigen(const tavelo::Zug& zug);
    void HinweisZeigen(const tavelo::Hinweis& hinweis);

    // tavelo::Ansicht
    void MarkeZeigen(int spalte, int zeile, bool sichtbar) override;
    void SteinZeigen(int a, int b, bool sichtbar) override;
    void FeldMenuZeigen(int k, bool sichtbar) override;

signals:
    // The window has closed (after FormClose): the program ends with it.
    void Geschlossen();

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void MenuBauen();
    void PanelsBauen();
    void ErgebnisPanelsNachVorn();
    void StueckeFreigeben();

    tavelo::Spiel spiel_;
    tavelo::Zufall zufall_{0};
    tavelo::AuswahlDaten auswahlDaten_;
    QString dialogOrdner_;
    Dialoge* dialoge_ = nullptr;   // nullptr: the program's own, made on first use
    bool erzeugt_ = false;

    Menue menu_;
    TFlaeche* klient_ = nullptr;
    TFlaeche* feldRand_ = nullptr;
    TFlaeche* feld_ = nullptr;
    TFlaeche* geloestPanel_ = nullptr;
    TFlaeche* fertigPanel_ = nullptr;
    QLabel* geloestLabel_ = nullptr;
    QLabel* ausDateiLabel_ = nullptr;
    QLabel* anzSteineLabel_ = nullptr;
    QLabel* anzAugenLabel_ = nullptr;
    QLabel* anzZwischenLabel_ = nullptr;
    QLabel* anzRueckLabel_ = nullptr;
    QLabel* fertigLabel_ = nullptr;
    QLabel* fertigLabel1_ = nullptr;
    QLabel* fertigLabel2_ = nullptr;

    TAuswahl* auswahl_ = nullptr;
    std::array<std::array<TStein*, tavelo::TabellenGroesse>, tavelo::TabellenGroesse> steine_{};
    std::array<std::array<TMarke*, tavelo::GitterZeilen>, tavelo::GitterSpalten> marken_{};
};

// The single main window; set by the program entry before FormCreate runs.
extern THauptfenster* Hauptfenster;
