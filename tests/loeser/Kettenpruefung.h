// An independent look at the step hint's chains, on the board of a game as the player has it:
// the live places read straight from the numbers, the stones laid and the player's marks, and
// nothing but single steps followed (a free cell with one place left, a stone with one place
// left). It checks that a hint's chain holds step by step, and finds by exhaustive search over
// every live place the fewest forced stones any chain needs to reach a cell or a stone with no
// place left.
#pragma once

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "Ausschluss.h"
#include "Spiel.h"
#include "Tipp.h"

namespace tavelo::test {

class Kettenpruefung {
public:
    explicit Kettenpruefung(const Spiel& s) : w_(s.Spalten), h_(s.Zeilen), n_(s.MaxAugen) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                if (s.Belegung[x][y] != nullptr) belegt0_.push_back(y * w_ + x);
                for (const bool waag : {true, false}) {
                    const Zelle q = ZweiteZelle({x, y}, waag);
                    if (q.x >= w_ || q.y >= h_) continue;
                    if (s.Belegung[x][y] != nullptr || s.Belegung[q.x][q.y] != nullptr) continue;
                    if (AusschlussSichtbar(s, {x, y}, waag)) continue;
                    const int u = s.Zahlen[x][y], v = s.Zahlen[q.x][q.y];
                    const int a = std::min(u, v), b = std::max(u, v);
                    if (s.Stein(a, b).AufDemFeld()) continue;
                    plaetze_.push_back({y * w_ + x, q.y * w_ + q.x, a * 10 + b});
                }
            }
        for (int a = 0; a <= n_; ++a)
            for (int b = a; b <= n_; ++b)
                if (!s.Stein(a, b).AufDemFeld()) offen0_.push_back(a * 10 + b);
        anZelle_.resize(w_ * h_);
        vonStein_.resize(100);
        for (int p = 0; p < PlatzAnzahl(); ++p) {
            anZelle_[plaetze_[p].z1].push_back(p);
            anZelle_[plaetze_[p].z2].push_back(p);
            vonStein_[plaetze_[p].stein].push_back(p);
        }
    }

    int PlatzAnzahl() const { return static_cast<int>(plaetze_.size()); }

    // The live place on cells p and q (either order), or -1.
    int PlatzAuf(Zelle p, Zelle q) const {
        const int z1 = p.y * w_ + p.x, z2 = q.y * w_ + q.x;
        for (int i = 0; i < PlatzAnzahl(); ++i)
            if ((plaetze_[i].z1 == z1 && plaetze_[i].z2 == z2) ||
                (plaetze_[i].z1 == z2 && plaetze_[i].z2 == z1))
                return i;
        return -1;
    }

    // Whether the chain of `t` holds: its tried place is live, each forced stone in turn is the
    // only place left to one of its cells or to its stone, and then its cell has no place left
    // or its stone none. The number of forced stones in `anzahl`.
    bool KetteHaelt(const Tipp& t, int& anzahl) const {
        anzahl = static_cast<int>(t.Gezwungen.size()) / 2;
        if (t.Versuch.size() != 2) return false;
        Stand st = Anfang();
        const int versuch = PlatzAuf(t.Versuch[0], t.Versuch[1]);
        if (versuch < 0) return false;
        Legen(st, versuch);
        for (std::size_t i = 0; i + 1 < t.Gezwungen.size(); i += 2) {
            const int p = PlatzAuf(t.Gezwungen[i], t.Gezwungen[i + 1]);
            if (p < 0 || !Lebt(st, p) || !Einzeln(st, p)) return false;
            Legen(st, p);
        }
        if (t.OhneStein != KeineZelle) {
            const int z = t.OhneStein.y * w_ + t.OhneStein.x;
            return !st.belegt[z] && AnZelle(st, z) == 0;
        }
        if (t.OhnePlatz == KeinPaar) return false;
        const int k = t.OhnePlatz.a * 10 + t.OhnePlatz.b;
        return !st.benutzt[k] && VonStein(st, k) == 0;
    }

    // The fewest forced stones a chain from any live place needs, by iterative deepening over
    // the sets of single steps that can follow one another; -1 when no chain up to `bis` stones
    // exists.
    int Kuerzeste(int bis) const {
        std::vector<int> kandidaten;
        for (int p = 0; p < PlatzAnzahl(); ++p) {
            // The singles lead to one end whatever their order (a single stays one until a
            // contradiction): a place whose whole closure holds no contradiction has no chain.
            Stand st = Anfang();
            Legen(st, p);
            if (Widerspruch(st)) return 0;
            for (bool weiter = true; weiter && !Widerspruch(st);) {
                weiter = false;
                for (int q = 0; q < PlatzAnzahl() && !weiter; ++q)
                    if (Lebt(st, q) && Einzeln(st, q)) Legen(st, q), weiter = true;
            }
            if (Widerspruch(st)) kandidaten.push_back(p);
        }
        for (int tiefe = 1; tiefe <= bis; ++tiefe)
            for (const int p : kandidaten) {
                Stand st = Anfang();
                Legen(st, p);
                std::set<std::vector<int>> gesehen;
                std::vector<int> gelegt;
                if (Suchen(st, tiefe, gelegt, gesehen)) return tiefe;
            }
        return -1;
    }

private:
    struct Platz {
        int z1, z2, stein;
    };
    struct Stand {
        std::vector<bool> belegt, benutzt;
    };

    Stand Anfang() const {
        Stand st{std::vector<bool>(w_ * h_, false), std::vector<bool>(100, true)};
        for (const int z : belegt0_) st.belegt[z] = true;
        for (const int k : offen0_) st.benutzt[k] = false;
        return st;
    }
    bool Lebt(const Stand& st, int p) const {
        const Platz& q = plaetze_[p];
        return !st.belegt[q.z1] && !st.belegt[q.z2] && !st.benutzt[q.stein];
    }
    void Legen(Stand& st, int p) const {
        st.belegt[plaetze_[p].z1] = st.belegt[plaetze_[p].z2] = true;
        st.benutzt[plaetze_[p].stein] = true;
    }
    int AnZelle(const Stand& st, int z) const {
        int c = 0;
        for (const int p : anZelle_[z]) c += Lebt(st, p);
        return c;
    }
    int VonStein(const Stand& st, int k) const {
        int c = 0;
        for (const int p : vonStein_[k]) c += Lebt(st, p);
        return c;
    }
    // Place p, live, is the only place left to one of its cells or to its stone.
    bool Einzeln(const Stand& st, int p) const {
        return AnZelle(st, plaetze_[p].z1) == 1 || AnZelle(st, plaetze_[p].z2) == 1 ||
               VonStein(st, plaetze_[p].stein) == 1;
    }
    bool Widerspruch(const Stand& st) const {
        for (int z = 0; z < w_ * h_; ++z)
            if (!st.belegt[z] && AnZelle(st, z) == 0) return true;
        for (const int k : offen0_)
            if (!st.benutzt[k] && VonStein(st, k) == 0) return true;
        return false;
    }
    bool Suchen(Stand& st, int rest, std::vector<int>& gelegt,
                std::set<std::vector<int>>& gesehen) const {
        if (Widerspruch(st)) return true;
        if (rest == 0) return false;
        std::vector<int> schluessel = gelegt;
        std::sort(schluessel.begin(), schluessel.end());
        if (!gesehen.insert(schluessel).second) return false;
        for (int q = 0; q < PlatzAnzahl(); ++q) {
            if (!Lebt(st, q) || !Einzeln(st, q)) continue;
            Stand weiter = st;
            Legen(weiter, q);
            gelegt.push_back(q);
            const bool ja = Suchen(weiter, rest - 1, gelegt, gesehen);
            gelegt.pop_back();
            if (ja) return true;
        }
        return false;
    }

    int w_, h_, n_;
    std::vector<Platz> plaetze_;
    std::vector<int> belegt0_, offen0_;
    std::vector<std::vector<int>> anZelle_, vonStein_;  // the places at each cell, of each stone
};

}  // namespace tavelo::test
