// One game session: the game state, the selection frame, the undo history, the random source,
// the chosen difficulty and whether the window is closing. Every input of the main window is
// one command here, named by what it does; each returns one Aenderung that names everything the
// window must bring in line, so no picture can outlive the state it showed.
//
// Each command keeps the checks of the model function it calls (what is ignored while Fertig,
// what counts). Once the session is closing, the task starts, the store, the stones' commands,
// the keys and the aids are ignored and return Stand(); the pointer's frame commands, "Lösung
// zeigen" and "Ende" still run, on a window that no longer shows stones.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Aufgabendatei.h"
#include "Auswahl.h"
#include "Einstufung.h"
#include "Hinweise.h"
#include "Spiel.h"
#include "Spielstand.h"
#include "Spielzeit.h"
#include "Spielzug.h"
#include "Stapel.h"
#include "Tagesaufgabe.h"
#include "Tastatur.h"
#include "Verlauf.h"
#include "Zaehlung.h"
#include "Zufall.h"

namespace tavelo {

// Which result panel shows after a change.
enum class Tafel {
    Bleibt,   // as it is
    Keine,    // both hidden
    Geloest,  // "Aufgabe gelöst !" with Texte
    Beendet,  // "Aufgabe beendet " (the solution was shown)
};

// What the menus show; every change carries it whole.
struct Menuezustand {
    bool Rueckgaengig = false;  // "Rückgängig" enabled
    bool Wiederherstellen = false;
    int MaxAugen = 6;  // the item of "Neues Spiel mit" with the check mark; "Felder zeigen mit"
                       // shows its items 0..MaxAugen
    int Haken = -1;    // the item of "Felder zeigen mit" with the check mark, -1 none: the
                       // number last shown since the task started
    int Stufe = 0;     // the item of "Schwierigkeit" with the check mark: the choice, also disabled
    std::array<bool, HoechsteStufe + 1> StufeMoeglich{};  // enabled items of "Schwierigkeit"
    bool Fortsetzen = false;                              // "Letztes Spiel fortsetzen" enabled
    // "Ablegen" and "Holen" enabled: not once the solution was shown, until the next task.
    bool Zwischen = true;
    // The grade the current set size gives the chosen difficulty (the highest it reaches at or
    // below the choice); equal to Stufe where the size reaches the choice.
    int StufeInKraft = 0;
    bool Koordinaten = false;  // "Koordinaten zeigen" checked: the player's choice
    friend bool operator==(const Menuezustand&, const Menuezustand&) = default;
};

// Every stone of the set drawn where its data says, then these brought to the front.
struct Stapelung {
    NachVorn Vorrat{};
    NachVorn Feld{};
};

// One stone drawn at its new place, then the stones of Stapel brought to the front.
struct Bewegung {
    Paar Stein{};
    NachVorn Stapel{};
};

// What the step hint shows on the board beyond the colours of the digits: its place filled,
// the cells its reason rests on in a second fill, and the parts of a chain told apart. Empty
// (no cell in Platz) when no hint is lit.
struct TippBild {
    Zellmarken Platz{};  // the lit place: a stone's place, or the place that goes
    Zellmarken Grund{};  // the reason's cells, without those of Platz
    // A chain: the place tried (outlined as one stone), the stones it forces in the order laid
    // (each outlined as a stone), and the cell it leaves without a stone (a fill of its own);
    // a stone left without a place is the one Aenderung::SteinMarkiert names.
    std::optional<Lage> Versuch;
    std::vector<Lage> Gezwungen;
    Zelle OhneStein = KeineZelle;
    bool Leer() const { return Platz == Zellmarken{}; }
    friend bool operator==(const TippBild&, const TippBild&) = default;
};

// Everything one command changed that the window shows, applied in this order: the task
// start's Aufbau (markers and stones shown or hidden, no highlight), the numbers, a new layout,
// every stone drawn anew, the frame, one moved stone, the board repainted, the stacking, the
// highlights, the panels, the menus (enabled, checked and shown items, all from Menue). What a
// command leaves alone stays empty, so a pointer move costs next to nothing.
struct Aenderung {
    AuswahlBild Auswahl{};
    std::optional<Aufbau> Aufgebaut;  // a task start
    bool Zahlen = false;              // the board numbers are new
    bool Auslegen = false;            // the set's dimensions may differ: the window lays out anew
    std::optional<Stapelung> SteineNeu;
    std::optional<Bewegung> SteinBewegt;
    bool FeldMalen = false;            // the ruled-out marks may have changed
    std::optional<Zellmarken> Marken;  // every marker gets exactly this highlight
    Tafel Panel = Tafel::Bleibt;
    std::optional<Ergebnistafel> Texte;  // with Panel Geloest
    std::string TippSatz;                // the hint panel shows this; empty: the hint panel goes
    // The pointer only moved (the frame followed or hid): the hint panel stays as it is, so its
    // sentence can be read after choosing "Tipp" with the mouse.
    bool TippBleibt = false;
    // With Marken: the markers of the cells the hint's reason rests on, drawn in the second
    // colour where Marken does not light them, and the one stone drawn marked (every other
    // plain). Both go with the highlight they came with.
    Zellmarken GrundMarken{};
    std::optional<Paar> SteinMarkiert;
    TippBild Bild{};  // with Marken: the hint's fills and outlines, empty for every other light
    // The column letters and row numbers in the board's frame: the player chose them, or a lit
    // hint names cells. Carried by every change.
    bool Koordinaten = false;
    bool LoesungZeigen = false;        // the solution window is asked for
    std::optional<std::string> Titel;  // the window title from now on
    Menuezustand Menue{};
    Ausgang Ergebnis{};  // for the host, not drawn
};

struct PartieZugang;

// The window title of the designed game, and that of a task of the day.
std::string TitelFuer(const std::optional<Datum>& tag);

class Partie {
public:
    // `uhr` measures the play time; without one a steady clock does. `stufe` is the difficulty
    // chosen at start (a remembered choice, 0..3; other values 0).
    explicit Partie(Zufall zufall = Zufall(0), Uhr uhr = {}, int stufe = 0);
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;

    // The state, for the windows to read; only the commands change it.
    const Spiel& Zustand() const { return spiel_; }
    const AuswahlDaten& Auswahl() const { return auswahl_; }
    const Verlauf& ZugVerlauf() const { return verlauf_; }
    Zufall& Zufallsquelle() { return zufall_; }
    // The chosen difficulty, 0..3: the player's choice, which stays through sizes that cannot
    // reach it.
    int Stufe() const { return stufe_; }
    // The grade the current task was made for: the chosen one, or the highest below it that
    // the set size reaches; 0 for the designed generator, a loaded task and before the first.
    int AufgabenStufe() const { return aufgabenStufe_; }
    bool Schliesst() const { return schliesst_; }
    const Spielzeit& Zeit() const { return zeit_; }
    // Set for a task of the day.
    const std::optional<Datum>& Tag() const { return tag_; }
    // Whether the task is still to be solved: not solved and its solution not shown.
    bool Offen() const { return offen_; }
    // Whether the player has acted on the task (a stone laid, an aid used, a mark set): from
    // then on it counts as begun.
    bool Begonnen() const { return begonnen_; }
    bool LoesungGesehen() const { return loesungGezeigt_; }
    // The sum of the aid counters, as the statistics count a solved task's aids.
    int Hilfen() const;

    // Whether the board is on the screen (a cell size above 0): the frame keys rest while it is
    // not. The window says so after every layout.
    Aenderung FeldAufSchirm(bool ja);

    // The current state with nothing to change: frame and menus as they are.
    Aenderung Stand() const;

    // Task starts. Every one clears the history and the ruled-out marks and lays out the
    // stones, which unlocks play and hides the result panels.
    Aenderung NeueAufgabe();                  // new numbers for the current set
    Aenderung NeuesSpielMit(int n);           // set size 1..9; other values are ignored
    Aenderung Wiederholen();                  // the same numbers, every stone in the tray
    Aenderung Laden(const Aufgabe& aufgabe);  // a task file that passed AufgabePruefen
    // The task of the day `heute` for the current set size and difficulty.
    Aenderung Tagesaufgabe(Datum heute);
    // Chooses the difficulty and starts a new task of it: 0 the designed generator, 1..3 a
    // grade. A grade the set size cannot reach, and values outside 0..3, are ignored. The choice
    // stays when a later size cannot reach it; that size's tasks get the highest grade it can.
    Aenderung StufeWaehlen(int stufe);

    // The intermediate store. Holen restores it (nothing while none is stored), counts it and
    // lays the stones out like a task start; Ablegen changes nothing on the screen.
    Aenderung Ablegen();
    Aenderung Holen();

    // "Lösung zeigen": play locked, the ended panel, the solution window asked for; the play
    // time stands still until LoesungGeschlossen. The task is over: "Ablegen" and "Holen" do
    // nothing and "Tipp" says so until the next task starts.
    Aenderung LoesungZeigen();
    Aenderung LoesungGeschlossen();
    // The window was minimised (true) or shown again: the play time stands still meanwhile.
    Aenderung Minimiert(bool ja);

    // The game as a text to take up again later (Spielstand.h); nullopt when there is nothing
    // to take up: the task was solved or its solution shown.
    std::optional<std::string> Spielstand() const;
    // Whether a saved game waits to be taken up while the task on the board is untouched (no
    // move, no aid, nothing stored): ending then keeps the saved game rather than trading it
    // for a task the player has not begun to play.
    bool GemerktesBehalten() const;
    // Whether a saved game can be taken up ("Letztes Spiel fortsetzen" enabled); the host says
    // so after looking at its file.
    Aenderung FortsetzenMoeglich(bool ja);
    // Takes up the game of `text` exactly where it was: placement, counters, store, marks, play
    // time, difficulty, day and history, so an undo takes back the last move before the end.
    // Not a new start. A text that does not read changes nothing and returns nullopt with the
    // reason in `fehler`.
    std::optional<Aenderung> Fortsetzen(std::string_view text, std::string& fehler);
    // "Ende": play locked; the window closes itself.
    Aenderung Beenden();
    // The window closes: the frame is forgotten and every later command is ignored.
    Aenderung Schliessen();
    // A new window size was laid out: every stone drawn anew, the frame forgotten; Fertig, the
    // result panel and the highlights stay (the highlights drawn again at the new size).
    Aenderung NeueGroesse();

    // The frame. g is the cell size of the current layout in pixels.
    Aenderung ZeigerAufZelle(Zelle p);  // the pointer over board cell p (KeineZelle: off it)
    Aenderung FeldVerlassen(int x, int y, Rechteck umFeld);  // as FeldVerlassen in Auswahl.h
    Aenderung UeberStein();                                  // the frame hides, keeps its anchor
    Aenderung AuswahlDrehenAm(int g, int x, int y);          // right press, frame pixels
    Aenderung AuswahlDrehen();                               // about the anchor cell
    Aenderung AuswahlSchieben(Richtung richtung);            // an arrow key
    // The frame shown on (anker, waagrecht) when both cells are free board cells, as the
    // player aims it there; otherwise nothing changes.
    Aenderung AuswahlAuf(Zelle anker, bool waagrecht);

    // The stones, all recorded in the history.
    Aenderung Legen();        // the framed stone from the tray onto the frame
    Aenderung Verschieben();  // the framed stone from elsewhere on the board onto the frame
    Aenderung Zuruecknehmen(Paar stein);  // a board stone back into its tray slot
    Aenderung NaechstenZuruecknehmen();   // the stone at the frame the history names first
    Aenderung Rueckgaengig();
    Aenderung Wiederherstellen();

    // The aids.
    Aenderung WoPasst(Paar stein);  // lights where the stone still fits
    Aenderung WoPasstUmrahmt();     // the same for the stone the frame names
    Aenderung ZahlZeigen(int n);    // lights every cell holding n
    Aenderung TippGeben();          // the step hint
    Aenderung PaarMarkieren();      // marks or unmarks the framed pair as holding no stone
    Aenderung MarkenLoeschen();     // every highlight cleared

    // "Koordinaten zeigen": the column letters and row numbers shown in the board's frame
    // always (true), or only while a lit hint names cells (false, the start).
    Aenderung KoordinatenWaehlen(bool ja);
    bool Koordinaten() const { return koordinaten_; }

private:
    friend struct PartieZugang;  // the tests' set-up of positions

    // What is lit: the session's, so a new layout draws it again.
    struct Licht {
        Zellmarken Marken{};
        Zellmarken Grund{};
        std::optional<Paar> Stein;
        TippBild Bild{};
        bool NenntZellen = false;  // the hint's sentence names cells: the coordinates show
    };

    Aenderung Von(const AuswahlBild& rahmen) const;
    Aenderung ZugAenderung(const Zug& zug);
    Aenderung MitMarken(Aenderung a, const Licht& licht, bool vomTipp);
    Aenderung MitLicht(Aenderung a) const;
    // Counts the task as begun with this change when the player acts on it for the first time.
    void Gehandelt(Aenderung& a);
    // The text of the game on the board when a task start would replace one the player acted
    // on and has not finished.
    std::optional<std::string> Ersetzbar() const;
    Ausgang Zeile() const;
    template <class Befehl>
    Aenderung Offen(Befehl&& befehl);
    // A new task of the current set size and difficulty in place of the game `ersetzt` names.
    Aenderung NeueAufgabeStatt(std::optional<std::string> ersetzt);
    Aenderung Gezeigt(const Hinweis& hinweis);
    Aenderung Ausgelegt(bool freigeben);
    Aenderung Aufgebaut(const Aufbau& aufbau, bool auslegen, std::optional<std::string> ersetzt);
    Aenderung Aufgestellt(const Aufbau& aufbau, bool auslegen);
    Menuezustand Menue() const;

    Spiel spiel_;
    AuswahlDaten auswahl_;
    Verlauf verlauf_;
    Zufall zufall_;
    int stufe_ = 0;
    int aufgabenStufe_ = 0;
    bool schliesst_ = false;
    bool brettAufSchirm_ = false;
    Spielzeit zeit_;
    std::optional<Datum> tag_;
    bool offen_ = true;
    bool begonnen_ = false;
    bool geloestGezaehlt_ = false;
    bool loesungGezeigt_ = false;
    int haken_ = -1;
    bool fortsetzbar_ = false;
    Licht licht_;
    // The highlights show the step hint's place, its reason and the stone it names: they
    // describe the placement the hint was given for, so the next stone that moves takes them
    // away.
    bool tippMarken_ = false;
    bool koordinaten_ = false;
};

}  // namespace tavelo
