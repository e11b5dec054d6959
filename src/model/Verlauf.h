// Undo and redo over every laying, moving and taking back of a stone since the task start.
//
// The history is interface state, like the frame: it is not part of a saved position and is
// owned next to the Spiel by whoever owns that. Every step back or forward is carried out as
// the player's own action that has the same effect (a right click on the stone, or the frame
// put on the target cells and clicked or double-clicked), so it takes the same data moves and
// stacking walks, locks play on a full board, and is counted as that action:
//
//   undo of a lay     = taking the stone back     AnzRueck + 1
//   undo of a move    = moving it back            AnzRueck + 1
//   undo of a return  = laying it again           nothing
//   redo of a lay     = laying it again           nothing
//   redo of a move    = moving it again           AnzRueck + 1
//   redo of a return  = taking it back again      AnzRueck + 1
//
// So AnzRueck counts the corrections that happened on the board, whichever way they were asked
// for, and stepping back and forth through the history is never free.
//
// "Holen" is one step of several entries (every stone that changes place: first those that
// leave the board or their cells, then those laid at their stored places), undone and redone
// as a whole and counted once: its undo as one correction (AnzRueck + 1), its redo as the
// store taken once more (AnzZwischen + 1).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "Auswahl.h"
#include "Spiel.h"
#include "Spielzug.h"

namespace tavelo {

// One stone going from one place to another. KeineZelle stands for its tray slot; the
// orientation of a tray place is not read.
struct Verlagerung {
    Paar Stein{};
    Zelle Von = KeineZelle;
    bool VonWaagrecht = false;
    Zelle Nach = KeineZelle;
    bool NachWaagrecht = false;
    // Belongs to one step with the entry before it (the entries of a "Holen" after the first).
    bool MitVorigem = false;
    friend constexpr bool operator==(const Verlagerung&, const Verlagerung&) = default;
};

// The entries [0, Stand) are done and can be undone, newest last; the entries from Stand on
// were undone and can be redone. Unbounded: a std::vector that keeps its capacity when
// cleared, 32 bytes an entry; room for the first 512 entries is taken at construction, so a
// game allocates only when it makes more moves than that.
class Verlauf {
public:
    Verlauf() { eintraege_.reserve(512); }

    // Task starts and loading a task file: the history before them no longer describes how the
    // board came to be.
    void Leeren() {
        eintraege_.clear();
        stand_ = 0;
    }

    // A new action: it becomes the newest done entry and everything undone is dropped.
    void Aufzeichnen(const Verlagerung& v) {
        eintraege_.resize(stand_);
        eintraege_.push_back(v);
        ++stand_;
    }

    // One step of several entries, each from `schritt` (the first starts the step, the others
    // belong with it); nothing for an empty span.
    void Aufzeichnen(std::span<const Verlagerung> schritt) {
        for (std::size_t i = 0; i < schritt.size(); ++i) {
            Verlagerung v = schritt[i];
            v.MitVorigem = i > 0;
            Aufzeichnen(v);
        }
    }

    std::size_t Stand() const { return stand_; }
    std::span<const Verlagerung> Eintraege() const { return eintraege_; }
    // Whether Rueckgaengig / Wiederherstellen would act (for enabling menu items).
    bool KannRueckgaengig(const Spiel& spiel) const { return !spiel.Fertig && stand_ > 0; }
    bool KannWiederherstellen(const Spiel& spiel) const {
        return !spiel.Fertig && stand_ < eintraege_.size();
    }

    // Index of the newest done entry that brought `stein` onto the board where it lies now
    // (laid or moved there), or -1 when no done entry did.
    std::ptrdiff_t ZuletztAufsFeld(const SteinDaten& stein) const;

    // Steps the boundary between done and undone entries; only Rueckgaengig and
    // Wiederherstellen call these, after carrying the entry out.
    void Zurueckgehen() { --stand_; }
    void Vorgehen() { ++stand_; }

private:
    std::vector<Verlagerung> eintraege_;
    std::size_t stand_ = 0;
};

// The three actions that change the board, as in Spielzug.h, with what they changed recorded
// in `verlauf`.
Zug Legen(Spiel& spiel, AuswahlDaten& auswahl, Verlauf& verlauf);
Zug Verschieben(Spiel& spiel, AuswahlDaten& auswahl, Verlauf& verlauf);
Zug Zuruecknehmen(Spiel& spiel, AuswahlDaten& auswahl, SteinDaten& stein, Verlauf& verlauf);

// Undoes the newest done step / redoes the oldest undone one, as the action described at the
// top of this file, and returns that action's Zug for the window to show like any other; for a
// step of several entries the Zug of its last one with Viele set.
// Nothing while Fertig (after completion or "Lösung zeigen") or with nothing to undo / redo.
// An entry that no longer fits the board (the stone is not where the entry left it, or the
// numbers under the target no longer name it: a board change the history was not told of) is
// not carried out; the whole history is cleared instead, and nothing changes on the board.
Zug Rueckgaengig(Spiel& spiel, AuswahlDaten& auswahl, Verlauf& verlauf);
Zug Wiederherstellen(Spiel& spiel, AuswahlDaten& auswahl, Verlauf& verlauf);

}  // namespace tavelo
