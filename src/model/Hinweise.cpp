#include "Hinweise.h"

namespace tavelo {

Hinweis WoPasst(Spiel& s, const SteinDaten& stein) {
    Hinweis h;
    if (s.Fertig) return h;
    h.Anwenden = true;
    const int a = stein.Augen1, b = stein.Augen2;
    auto passt = [&](Zelle p, Zelle q) {
        const int u = s.Zahlen[p.x][p.y], v = s.Zahlen[q.x][q.y];
        return !s.Belegung[q.x][q.y] && ((u == a && v == b) || (u == b && v == a));
    };
    bool gezeigt = false;
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y) {
            if (s.Belegung[x][y]) continue;
            const Zelle p{x, y};
            for (const Zelle q : {Zelle{x + 1, y}, Zelle{x, y + 1}})
                if (s.ImFeld(q) && passt(p, q)) {
                    h.Marken[p.x][p.y] = h.Marken[q.x][q.y] = true;
                    gezeigt = true;
                }
        }
    if (gezeigt) ++s.AnzSteine;
    return h;
}

Hinweis ZahlZeigen(Spiel& s, int n) {
    Hinweis h;
    h.Anwenden = true;
    h.Haken = n;
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y) h.Marken[x][y] = s.Zahlen[x][y] == n;
    // Counted only when it shows something: a number that no board cell holds (one above the
    // set size) lights nothing. Cells off the board may still hold numbers of a larger set
    // played before; they do not count as holding it.
    bool imFeld = false;
    for (int x = 0; x < s.Spalten && !imFeld; ++x)
        for (int y = 0; y < s.Zeilen && !imFeld; ++y) imFeld = s.Zahlen[x][y] == n;
    if (imFeld) ++s.AnzAugen;
    return h;
}

}  // namespace tavelo
