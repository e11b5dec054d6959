// The selection frame: the two free board cells the next left click fills. Its state and every
// decision about where it goes live here; the window's frame control only shows, hides and
// moves itself as the returned Rahmen says.
//
// Invariant kept by every function here: whenever the frame is visible, FeldPos and Waagrecht
// describe two free board cells. The pointer handlers never hand a cell off the board to
// Setzen, so that nothing can ever be laid there.
#pragma once

#include "Spiel.h"

namespace tavelo {

// Pixel box, end-exclusive: left, top, width, height.
struct Rechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
    friend constexpr bool operator==(Rechteck, Rechteck) = default;
};

// Interface state of the frame, not game state: it survives a task start untouched and is
// only reset by AuswahlVergessen.
struct AuswahlDaten {
    Zelle FeldPos{0, 0};  // anchor: left cell when horizontal, upper cell when vertical;
                          // KeineZelle = no anchor (the pointer left the board)
    bool Waagrecht = true;
    bool Sichtbar = false;

    bool HatAnker() const { return FeldPos.x >= 0; }

    // Puts the anchor on (spalte, zeile) in the given orientation when both cells are free:
    // horizontal needs 0 <= spalte < Spalten-1, vertical 0 <= zeile < Zeilen-1; the other
    // coordinate is not tested and must be one of a board cell (every caller here passes the
    // pointer's or a stone's cell). Visibility is left as it is. False: nothing changed.
    bool Setzen(const Spiel& spiel, int spalte, int zeile, bool waagrecht);
};

// Bounds of a frame anchored at `anker`, relative to the board panel. feldLinks is the left
// offset of the paint box inside the panel (the same offset serves both axes); the frame leaves
// its cells' top pixel row and left pixel column to the grid lines.
constexpr Rechteck AuswahlGrenzen(int feldLinks, int g, Zelle anker, bool waagrecht) {
    const int o = feldLinks + 1;
    return waagrecht ? Rechteck{o + anker.x * g, o + anker.y * g, 2 * g - 1, g - 1}
                     : Rechteck{o + anker.x * g, o + anker.y * g, g - 1, 2 * g - 1};
}

// What the window does with its frame control after a handler: show or hide it; when Versetzt,
// move it to AuswahlGrenzen(..., FeldPos, Waagrecht) first. How soon that reaches the screen is
// the window's to decide.
struct AuswahlBild {
    bool Sichtbar = false;
    bool Versetzt = false;
    Zelle FeldPos{};
    bool Waagrecht = true;
};

// The frame's current state as a Rahmen with nothing to move or repaint.
AuswahlBild AuswahlBildVon(const AuswahlDaten& auswahl);

// Pointer move over the bare paint box, (x, y) in paint-box pixels, g the cell size in pixels.
// Does nothing while Fertig
// or over a covered cell; otherwise puts the frame on a free pair that includes the pointer
// cell, trailing behind the pointer, turning only when the current orientation has no room.
//
// Pointer positions outside the board: the paint box is one pixel wider and higher than its
// cells, and that last pixel column (row) is drawn as part of the last column (row), so it is
// taken as that cell. Anything further out, which arrives while a button pressed on the paint
// box is held, is ignored like a move onto a stone would be: the frame stays as it is. A cell
// size of 0 (window too small for the board) is ignored the same way; nothing divides by it.
AuswahlBild ZeigerAufFeld(const Spiel& spiel, AuswahlDaten& auswahl, int g, int x, int y);

// The cell under paint-box pixel (x, y) at cell size g as ZeigerAufFeld takes it; KeineZelle
// outside the board and for g <= 0.
Zelle ZelleUnter(const Spiel& spiel, int g, int x, int y);

// The decision of ZeigerAufFeld once the pointer cell is known; the keyboard uses it too. A
// cell off the board, or covered, changes nothing and asks for no repaint.
AuswahlBild ZeigerAufZelle(const Spiel& spiel, AuswahlDaten& auswahl, Zelle p);

// Pointer move outside the board: over the board panel's border ((x, y) and `umFeld` = the
// paint box, in panel coordinates) or over the bare window ((x, y) and `umFeld` = the board
// panel, in window coordinates). Hides the frame and forgets
// its anchor, so the next move onto the board anchors where the pointer comes back, and picks
// the orientation for that return: horizontal when the pointer is left of or at the left edge
// or right of or at the right edge (it will come in sideways), vertical when it is between
// the two (above or below the board). Only the rectangle's left edge and width are read. Runs
// also while Fertig.
AuswahlBild FeldVerlassen(AuswahlDaten& auswahl, int x, int y, Rechteck umFeld);

// Pointer move over any stone: hide the frame, keep anchor and orientation so that the tries
// start from its last place when the pointer comes back. Runs also while Fertig.
AuswahlBild UeberStein(AuswahlDaten& auswahl);

// A right press on the frame at (x, y) in frame pixels, g the cell size: turns the frame about
// the cell under the pointer, counter-clockwise (right -> up -> left -> down), to the first free
// place. Fertig, a cell size of 0 and a hidden frame do nothing.
AuswahlBild AuswahlDrehenAm(const Spiel& spiel, AuswahlDaten& auswahl, int g, int x, int y);

// The turn of AuswahlDrehenAm about the frame's anchor cell, or about its second cell when
// zweiteZelle. Fertig and a hidden frame do nothing.
AuswahlBild AuswahlDrehen(const Spiel& spiel, AuswahlDaten& auswahl, bool zweiteZelle);

// Hide the frame and forget its anchor. Every lay-out of the stones calls it: a re-lay can
// cover the frame's cells, shrink the board under it or change the cell size, and a frame that
// is not on the screen cannot be clicked.
AuswahlBild AuswahlVergessen(AuswahlDaten& auswahl);

}  // namespace tavelo
