#include "Stapel.h"

namespace tavelo {

namespace {

// The stacking walk. A stone's level is the largest level the walk arrives at it with: 1 at
// the start cell and behind every free cell, one more from a stone to a stone touching its
// left or bottom side. That maximum does not depend on the order of the visits, which lets
// this walk skip two kinds of repeated work and still give every stone the same level as the
// plain recursive walk:
//   - A free cell always hands level 1 on to the cell at its left and the cell below it,
//     whatever the level it was reached with, so walking it a second time arrives nowhere with
//     more than the first time did. Each free cell is walked once per call. (The plain walk
//     walks a free region once for every path into it: 705,431 steps on the empty 10 x 11
//     board against about 220 here.)
//   - A stone reached with a level no higher than its current one returns at once, as in the
//     plain walk; a higher level is handed on again.
struct Walk {
    const Belegungsgitter& gitter;
    int zeilen;
    int maxEbene = 0;
    std::array<std::array<bool, GitterZeilen>, GitterSpalten> besucht{};

    void EbenenSetzen(int x, int y, int l) {
        if (x < 0) return;
        if (y > zeilen - 1) return;
        // Never met on a consistent board (see Stapel.h); keeps a broken occupancy grid from
        // sending the walk outside the grid or round a loop of stones for ever: no run of
        // touching stones is longer than the set.
        if (x >= GitterSpalten || y < 0 || l > AlleSteine) return;
        SteinDaten* s = gitter[x][y];
        if (!s) {
            if (besucht[x][y]) return;
            besucht[x][y] = true;
            EbenenSetzen(x - 1, y, 1);
            EbenenSetzen(x, y + 1, 1);
            return;
        }
        if (s->Ebene >= l) return;
        s->Ebene = l;
        // Continue from the anchor, whichever of the stone's cells was reached.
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
};

}  // namespace

NachVorn SteineStapeln(const Spiel& spiel, const SteinTabelle& tabelle, int x0, int y0,
                       const Belegungsgitter& gitter) {
    const int n = spiel.MaxAugen;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) tabelle[a][b]->Ebene = 0;
    Walk w{gitter, spiel.Zeilen};
    w.EbenenSetzen(x0, y0, 1);
    NachVorn ergebnis;
    for (int l = 1; l <= w.maxEbene; ++l)
        for (int a = 0; a <= n; ++a)
            for (int b = a; b <= n; ++b)
                if (tabelle[a][b]->Ebene == l) ergebnis.Anfuegen({a, b});
    return ergebnis;
}

NachVorn VorratNachVorn(const Spiel& spiel, int x0, int y0) {
    NachVorn ergebnis;
    if (x0 >= VorratGitterSpalten) x0 = VorratGitterSpalten - 1;
    for (int x = x0; x >= 0; --x)
        for (int y = y0 < 0 ? 0 : y0; y < spiel.VorratZeilen; ++y) {
            SteinDaten* s = spiel.Vorrat[x][y];
            if (s && s->FeldPos.x < 0) ergebnis.Anfuegen({s->Augen1, s->Augen2});
        }
    return ergebnis;
}

}  // namespace tavelo
