// Laying, moving and taking back stones, and the end of a task. Each action is decided and
// carried out on the model here; the result tells the window what to redraw. The window never
// changes the model itself for these actions.
#pragma once

#include <string>

#include "Auswahl.h"
#include "Spiel.h"
#include "Stapel.h"

namespace tavelo {

// The data half of putting a stone on the board: frees its old cells (found with its old
// orientation) when it already lay on the board, records anchor (x, y) and orientation and
// enters both new cells in `gitter`. Nothing is checked: the caller guarantees two board cells
// that are free or the stone's own. With the stone's current place it changes nothing.
void AufsFeldSetzen(SteinDaten& stein, int x, int y, bool waagrecht, Belegungsgitter& gitter);

// The data half of putting a stone into its tray slot: frees its cells when it lay on the
// board, FeldPos := KeineZelle, Waagrecht := false. For a stone in the tray it changes nothing
// in the grid.
void InDenVorratSetzen(SteinDaten& stein, Belegungsgitter& gitter);

// The texts of the result panel, from the counters as they are when the task is solved.
struct Ergebnistafel {
    bool AusDateiSichtbar = false;  // "Stellung aus Datei geholt" shown
    std::string AnzSteine;          // "<n> mal Steine angezeigt"
    std::string AnzAugen;           // "<n> mal Augen angezeigt"
    std::string AnzZwischen;        // "<n> mal Zwischenstand geholt"
    std::string AnzRueck;           // "<n> mal Steine korrigiert"
    std::string AnzTipp;            // "<n> mal Tipp genommen"; empty (line not shown) for 0
    // Filled by the session, which keeps the time and the day: "in 4:07 min gelöst", and for a
    // task of the day its date; empty: the line is not shown.
    std::string Zeit;
    std::string Tag;
};
Ergebnistafel ErgebnisTexte(const Spiel& spiel);

enum class ZugArt {
    Keiner,      // ignored: nothing changed, nothing to redraw
    Gelegt,      // a stone came from the tray onto the frame's cells
    Verschoben,  // a stone moved from elsewhere on the board onto the frame's cells
    Zurueck,     // a stone went back into its tray slot
};

// What the window does after an action, in this order: apply Auswahl to the frame; redraw
// Stein at its place in the model (on the board at FeldPos / Waagrecht, or in its tray slot);
// bring the stones of Stapel to the front, first entry first (board stones after Gelegt and
// Verschoben, tray stones after Zurueck); when Geloest, set the panel texts and show the
// result panel.
struct Zug {
    ZugArt Art = ZugArt::Keiner;
    Paar Stein{};
    NachVorn Stapel{};
    AuswahlBild Auswahl{};
    bool Geloest = false;
    Ergebnistafel Tafel{};
    // Several stones changed place (a history step of a "Holen"): every stone is drawn anew.
    bool Viele = false;
};

// The stone whose pips are the two numbers under the frame, when the frame is visible and stands
// on two free board cells; otherwise nullptr. It is the stone Legen would lay or Verschieben
// would move.
SteinDaten* UmrahmterStein(Spiel& spiel, const AuswahlDaten& auswahl);

// The three board actions without a history. The session calls the forms in Verlauf.h, which
// record what these did; these stay apart so that the decisions can be checked on their own.
namespace intern {

// Laying (a left click on the frame): lays the framed stone (the one whose pips are the two numbers
// under the frame) when it is in the tray, restacks the board from the frame's anchor and, when no
// board cell is left free, locks play and fills the result panel. Counts nothing. Ignored while
// Fertig, when the framed stone lies on the board, and when the frame is not on two free board
// cells (a hidden frame cannot be clicked; the check keeps a stone off covered cells whatever
// happened to the frame).
Zug Legen(Spiel& spiel, AuswahlDaten& auswahl);

// Moving (a double click on the frame): moves the framed stone there when it lies elsewhere on the
// board, restacks the board from the frame's anchor and counts one correction. A move frees two
// cells and covers two, so it never completes the task. Ignored while Fertig, when the framed stone
// is in the tray, and when the frame is not on two free board cells.
Zug Verschieben(Spiel& spiel, AuswahlDaten& auswahl);

// Taking back (a right press on a board stone): the stone goes into its tray slot, counts one
// correction, restacks the tray from its slot and shows the frame on the two cells it left, in
// its orientation. A stone in the tray, and anything while Fertig, is ignored.
Zug Zuruecknehmen(Spiel& spiel, AuswahlDaten& auswahl, SteinDaten& stein);

}  // namespace intern

// The model's share of laying out all stones (after a task start, a resize, a restored
// position): enters every stone of the set that has a board place in Belegung (a loaded or
// restored placement sets only the places), unlocks play (unless `freigeben` is false, as for
// a new window size, which changes no state of play) and forgets the frame. The window
// draws every stone of the set where its data says, hides both result panels, clears the
// highlights, then brings Vorrat and then Feld to the front.
struct Auslegung {
    NachVorn Vorrat{};
    NachVorn Feld{};
    AuswahlBild Auswahl{};
};
Auslegung SteineAuslegenModell(Spiel& spiel, AuswahlDaten& auswahl, bool freigeben = true);

}  // namespace tavelo
