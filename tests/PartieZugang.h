// The tests' way into a session's state, to set up a position no sequence of commands reaches
// in few steps (a stone put straight onto its place, a frame on given cells). The program has
// no such way: it changes the state only through the session's commands.
#pragma once

#include "Partie.h"

namespace tavelo {

struct PartieZugang {
    static Spiel& Zustand(Partie& p) { return p.spiel_; }
    static AuswahlDaten& Auswahl(Partie& p) { return p.auswahl_; }
    // The host's session, where the host is known (the GUI tests).
    template <class Wirt>
    static Partie& Von(Wirt& wirt) {
        return wirt.partie_;
    }
};

}  // namespace tavelo
