// The stacking walk exactly as the game's rules state it, step for step: a copy of the
// occupancy grid, no memory of visited free cells. The shipped walk must give every stone the
// same level and the same bring-to-front order; the tests and the benchmark compare against
// this one. It counts its calls of EbenenSetzen.
#pragma once

#include <cstdint>

#include "Spiel.h"
#include "Stapel.h"

namespace tavelo::woertlich {

struct Ergebnis {
    NachVorn nachVorn;
    int maxEbene = 0;
    std::int64_t aufrufe = 0;  // calls of EbenenSetzen, the first one included
};

class Stapler {
public:
    Stapler(const Belegungsgitter& gitter, int zeilen) : gitter_(gitter), zeilen_(zeilen) {}

    void EbenenSetzen(int x, int y, int l) {
        ++aufrufe;
        if (x < 0) return;
        if (y > zeilen_ - 1) return;
        SteinDaten* s = gitter_[x][y];
        if (!s) {
            EbenenSetzen(x - 1, y, 1);
            EbenenSetzen(x, y + 1, 1);
            return;
        }
        if (s->Ebene >= l) return;
        s->Ebene = l;
        x = s->FeldPos.x;
        y = s->FeldPos.y;
        if (maxEbene < l) maxEbene = l;
        EbenenSetzen(x - 1, y, l + 1);
        if (s->Waagrecht) {
            EbenenSetzen(x + 1, y + 1, l + 1);
            EbenenSetzen(x, y + 1, l + 1);
        } else {
            EbenenSetzen(x - 1, y + 1, l + 1);
            EbenenSetzen(x, y + 2, l + 1);
        }
    }

    int maxEbene = 0;
    std::int64_t aufrufe = 0;

private:
    Belegungsgitter gitter_;  // the walk's own copy
    int zeilen_;
};

inline Ergebnis SteineStapeln(const Spiel& spiel, const SteinTabelle& tabelle, int x0, int y0,
                              const Belegungsgitter& gitter) {
    const SteinTabelle t = tabelle;  // the walk's own copy of the table
    const int n = spiel.MaxAugen;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) t[a][b]->Ebene = 0;
    Stapler w(gitter, spiel.Zeilen);
    w.EbenenSetzen(x0, y0, 1);
    Ergebnis e;
    e.maxEbene = w.maxEbene;
    e.aufrufe = w.aufrufe;
    for (int l = 1; l <= w.maxEbene; ++l)
        for (int a = 0; a <= n; ++a)
            for (int b = a; b <= n; ++b)
                if (t[a][b]->Ebene == l) e.nachVorn.Anfuegen({a, b});
    return e;
}

}  // namespace tavelo::woertlich
