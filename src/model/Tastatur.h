// Keyboard play: every key decides through the same functions as the pointer.
//
//   arrow keys       move the frame by one cell (Pfeiltaste)
//   Space            turns it (Leertaste)
//   Return           lays the framed stone, Shift+Return moves it (Eingabetaste)
//   Backspace        takes a stone back (Ruecktaste)
//   ?                where the framed stone still fits (Fragezeichen), as a click on it
//   M                marks or unmarks the framed pair (Markentaste), as Ctrl + click
//
// None of them acts while Fertig; the frame keys also rest while the board is not on the
// screen (`aufSchirm` false: a cell size of 0), so there is nothing to aim at.
#pragma once

#include "Auswahl.h"
#include "Hinweise.h"
#include "Spiel.h"
#include "Spielzug.h"
#include "Verlauf.h"

namespace tavelo {

enum class Richtung { Links, Rechts, Hoch, Runter };

// An arrow key moves the frame to the first free cell beyond it in that direction, in the
// anchor's row or column, placed there as the pointer would place it (ZeigerAufZelle).
// Exceptions: at the board's edge a visible frame stays; a hidden frame with no such place, or
// without an anchor, appears on the first free pair in reading order; a board without a free
// pair leaves the frame as it is.
AuswahlBild Pfeiltaste(const Spiel& spiel, AuswahlDaten& auswahl, Richtung richtung,
                       bool aufSchirm);

// Space: the turn of a right press on the frame's anchor cell (AuswahlDrehenAm); nothing while
// the frame is hidden.
AuswahlBild Leertaste(const Spiel& spiel, AuswahlDaten& auswahl, bool aufSchirm);

// Return lays the framed stone as a click on the frame does; Shift+Return moves it as the
// frame's double click does, and so never lays a stone from the tray (the double click's
// first click is not part of it). Both are recorded in `verlauf`.
Zug Eingabetaste(Spiel& spiel, AuswahlDaten& auswahl, Verlauf& verlauf, bool umschalt);

// Backspace takes back one board stone as a right click on it does (AnzRueck + 1, the frame
// shown on the cells it leaves), recorded in `verlauf`. Which stone, the frame having an
// anchor (visible or parked):
//   1. a stone on the frame's own cells, anchor cell first: the frame is parked on the stone
//      that Return has just laid or moved;
//   2. else, of the stones touching the frame's two cells at a side, the one laid or moved
//      most recently as far as the history knows;
//   3. else (none of them is in the history, e.g. after "Holen") the first of them in reading
//      order of the touching cells.
// Repeated presses so take back, around the frame, the newest stones first. Nothing when no
// stone lies there, when the frame has no anchor, and while Fertig.
Zug Ruecktaste(Spiel& spiel, AuswahlDaten& auswahl, Verlauf& verlauf);

// "?": the stone hint of the stone whose pips are the numbers under the frame, as a left click
// on that stone gives it (WoPasst, counted as that). Ignored (Anwenden false) while the
// frame is hidden and while Fertig.
Hinweis Fragezeichen(Spiel& spiel, const AuswahlDaten& auswahl);

// "M": marks or unmarks the framed pair as holding no stone, as Ctrl + left click on the frame
// does (AusschlussUmschalten, which also decides when nothing changes). False, with nothing
// changed, while the frame is hidden.
bool Markentaste(Spiel& spiel, const AuswahlDaten& auswahl);

}  // namespace tavelo
