// A random partial placement of a prepared task, for tests and benchmarks that need many
// positions in play: the same draws give the same position.
#pragma once

#include <algorithm>

#include "Spiel.h"
#include "Spielzug.h"
#include "Zufall.h"

namespace tavelo::test {

// Most stones at their solution place, some anywhere they fit; stones already on the board
// stay where they are. Every stone laid matches the numbers beneath it.
inline void ZufallsBelegen(Spiel& s, Zufall& z) {
    const int n = s.MaxAugen;
    const int wuerfe = z.Ueber(SteinAnzahl(n));
    for (int i = 0; i < wuerfe; ++i) {
        const int a = z.Ueber(n + 1), b = a + z.Ueber(n + 1 - a);
        SteinDaten& st = s.Stein(a, b);
        if (st.AufDemFeld()) continue;
        Zelle p = st.LoesungPos;
        bool w = st.LoesungWaagrecht;
        if (z.Ueber(4) == 0) p = {z.Ueber(s.Spalten), z.Ueber(s.Zeilen)}, w = z.Ueber(2) == 0;
        const Zelle q = ZweiteZelle(p, w);
        if (!s.ImFeld(q) || s.Belegung[p.x][p.y] || s.Belegung[q.x][q.y]) continue;
        const int u = s.Zahlen[p.x][p.y], v = s.Zahlen[q.x][q.y];
        if (std::min(u, v) != a || std::max(u, v) != b) continue;
        AufsFeldSetzen(st, p.x, p.y, w, s.Belegung);
    }
}

}  // namespace tavelo::test
