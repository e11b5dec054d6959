// Slow and plain references for the solver tests: boards from the game's generator, a
// counter that tries every domino at the first free cell, a check that a cover is one, and the
// grader's rules written plainly, for the grade and for what each rule alone reaches.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "Einstufung.h"

#include "Generator.h"
#include "Loeser.h"
#include "Spiel.h"
#include "Zufall.h"

namespace tavelo::test {

inline Zahlengitter Zufallsbrett(int n, std::uint64_t saat, Lagen* loesung = nullptr) {
    Spiel s;
    s.MaxAugen = n;
    SpielVorbereiten(s);
    Zufall z(saat);
    AufgabeErzeugen(s, std::ref(z));
    if (loesung)
        for (int a = 0; a <= n; ++a)
            for (int b = a; b <= n; ++b)
                (*loesung)[SatzIndex(n, a, b)] = {s.Stein(a, b).LoesungPos,
                                                  s.Stein(a, b).LoesungWaagrecht};
    return s.Zahlen;
}

// Covers by trying, at the first free cell in reading order, the domino to the right and the
// one below. Stones in `fest` are laid first (they must fit; the test makes sure).
struct Referenzzaehler {
    int n, spalten, zeilen;
    const Zahlengitter& z;
    bool benutzt[10][10]{};
    bool belegt[11][12]{};

    Referenzzaehler(int n_, const Zahlengitter& z_)
        : n(n_), spalten(n_ + 1), zeilen(n_ + 2), z(z_) {}

    void Legen(int a, int b, Zelle p, bool waagrecht) {
        const Zelle q = ZweiteZelle(p, waagrecht);
        benutzt[a][b] = belegt[p.x][p.y] = belegt[q.x][q.y] = true;
    }

    std::uint64_t Zaehlen() {
        for (int y = 0; y < zeilen; ++y)
            for (int x = 0; x < spalten; ++x) {
                if (belegt[x][y]) continue;
                std::uint64_t c = 0;
                for (const Zelle q : {Zelle{x + 1, y}, Zelle{x, y + 1}}) {
                    if (q.x >= spalten || q.y >= zeilen || belegt[q.x][q.y]) continue;
                    const int u = z[x][y], v = z[q.x][q.y];
                    if (u < 0 || v < 0 || u > n || v > n) continue;
                    const int a = std::min(u, v), b = std::max(u, v);
                    if (benutzt[a][b]) continue;
                    benutzt[a][b] = belegt[x][y] = belegt[q.x][q.y] = true;
                    c += Zaehlen();
                    benutzt[a][b] = belegt[x][y] = belegt[q.x][q.y] = false;
                }
                return c;
            }
        return 1;
    }
};

// Whether `lagen` puts every stone of the set on two board cells holding its pips, covering
// every cell exactly once.
inline bool IstBedeckung(int n, const Zahlengitter& z, const Lagen& lagen) {
    int belegt[11][12]{};
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) {
            const Lage l = lagen[SatzIndex(n, a, b)];
            const Zelle p = l.Anker, q = ZweiteZelle(p, l.Waagrecht);
            if (p.x < 0 || p.y < 0 || q.x > n || q.y > n + 1) return false;
            const int u = z[p.x][p.y], v = z[q.x][q.y];
            if (!((u == a && v == b) || (u == b && v == a))) return false;
            ++belegt[p.x][p.y];
            ++belegt[q.x][q.y];
        }
    for (int x = 0; x <= n; ++x)
        for (int y = 0; y <= n + 1; ++y)
            if (belegt[x][y] != 1) return false;
    return true;
}

// The grading steps once more, the plain way: a list of places and flags, no masks. Only the
// result is compared; the order in which steps are taken does not change it, since every step
// stays true when more is known.
class Referenzstufe {
public:
    Referenzstufe(int n, const Zahlengitter& z) : n_(n), w_(n + 1), h_(n + 2) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                for (const Zelle q : {Zelle{x + 1, y}, Zelle{x, y + 1}}) {
                    if (q.x >= w_ || q.y >= h_) continue;
                    const int u = z[x][y], v = z[q.x][q.y];
                    plaetze_.push_back(
                        {y * w_ + x, q.y * w_ + q.x, SatzIndex(n, std::min(u, v), std::max(u, v))});
                }
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) zahl_[y * w_ + x] = z[x][y];
        aus_.assign(plaetze_.size(), false);
    }

    // Fixes stone k (SatzIndex) at `lage`, which must be one of its places.
    void Festlegen(int k, Lage lage) {
        const Zelle q = ZweiteZelle(lage.Anker, lage.Waagrecht);
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)
            if (plaetze_[p].stein == k && plaetze_[p].z1 == lage.Anker.y * w_ + lage.Anker.x &&
                plaetze_[p].z2 == q.y * w_ + q.x)
                Legen(p);
    }

    // Whether the singles together with the given rules alone, each used as often as it
    // applies, lay stone k at `lage`.
    bool Erreicht(const std::vector<Regel>& regeln, int k, Lage lage) {
        for (;;) {
            if (benutzt_[k]) {
                const Platz& q = plaetze_[gelegt_[k]];
                const Zelle p{q.z1 % w_, q.z1 / w_};
                return p == lage.Anker && (q.z2 == q.z1 + 1) == lage.Waagrecht;
            }
            const int e = Einzeln();
            if (e < 0) return false;
            if (e > 0) continue;
            bool etwas = false;
            for (const Regel r : regeln) etwas = Anwenden(r) || etwas;
            if (!etwas) return false;
        }
    }

    // Takes away a place of stone k, as a true mark of the player does.
    void Ausschliessen(int k, Lage lage) {
        const Zelle q = ZweiteZelle(lage.Anker, lage.Waagrecht);
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)
            if (plaetze_[p].stein == k && plaetze_[p].z1 == lage.Anker.y * w_ + lage.Anker.x &&
                plaetze_[p].z2 == q.y * w_ + q.x)
                aus_[p] = true;
    }

    // Whether the singles together with the given rules alone rule out the place of stone k
    // at `lage` (or lay the stone elsewhere).
    bool Entfaellt(const std::vector<Regel>& regeln, int k, Lage lage) {
        const Zelle q = ZweiteZelle(lage.Anker, lage.Waagrecht);
        int platz = -1;
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)
            if (plaetze_[p].stein == k && plaetze_[p].z1 == lage.Anker.y * w_ + lage.Anker.x &&
                plaetze_[p].z2 == q.y * w_ + q.x)
                platz = p;
        for (;;) {
            if (platz < 0 || !Lebt(platz)) return !(benutzt_[k] && gelegt_[k] == platz);
            const int e = Einzeln();
            if (e < 0) return false;
            if (e > 0) continue;
            bool etwas = false;
            for (const Regel r : regeln) etwas = Anwenden(r) || etwas;
            if (!etwas) return false;
        }
    }

    int Stufe() {
        int stufe = 1;
        for (;;) {
            if (std::all_of(belegt_, belegt_ + w_ * h_, [](bool b) { return b; })) return stufe;
            const int e = Einzeln();
            if (e < 0) return 0;
            if (e > 0) continue;
            if (Mittel()) {
                stufe = std::max(stufe, 2);
            } else if (Anwenden(Regel::Zahlzaehlung) || Anwenden(Regel::Zahlmenge) ||
                       Kette(KurzeKette)) {
                stufe = std::max(stufe, 3);
            } else if (Kette(1 << 10)) {
                stufe = 4;
            } else {
                return NurMitProbieren;
            }
        }
    }

private:
    struct Platz {
        int z1, z2, stein;
    };

    bool Lebt(int p) const {
        const Platz& q = plaetze_[p];
        return !aus_[p] && !belegt_[q.z1] && !belegt_[q.z2] && !benutzt_[q.stein];
    }
    std::vector<int> AnZelle(int z) const {
        std::vector<int> r;
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)
            if (Lebt(p) && (plaetze_[p].z1 == z || plaetze_[p].z2 == z)) r.push_back(p);
        return r;
    }
    std::vector<int> VonStein(int k) const {
        std::vector<int> r;
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)
            if (Lebt(p) && plaetze_[p].stein == k) r.push_back(p);
        return r;
    }
    void Legen(int p) {
        gelegt_[plaetze_[p].stein] = p;
        belegt_[plaetze_[p].z1] = belegt_[plaetze_[p].z2] = true;
        benutzt_[plaetze_[p].stein] = true;
    }
    bool Deckt(int p, int z) const { return plaetze_[p].z1 == z || plaetze_[p].z2 == z; }

    // 1: a single laid, 0: none, -1: a cell or stone without any place.
    int Einzeln() {
        for (int z = 0; z < w_ * h_; ++z) {
            if (belegt_[z]) continue;
            const auto p = AnZelle(z);
            if (p.empty()) return -1;
            if (p.size() == 1) return Legen(p[0]), 1;
        }
        for (int k = 0; k < SteinAnzahl(n_); ++k) {
            if (benutzt_[k]) continue;
            const auto p = VonStein(k);
            if (p.empty()) return -1;
            if (p.size() == 1) return Legen(p[0]), 1;
        }
        return 0;
    }

    bool Nachbar(int a, int b) const {
        const int ax = a % w_, ay = a / w_, bx = b % w_, by = b / w_;
        return std::abs(ax - bx) + std::abs(ay - by) == 1;
    }

    // Whether laying p leaves a neighbouring cell without a place, or two neighbouring cells
    // with one place each that clash.
    bool Stoert(int p) {
        const Platz q = plaetze_[p];
        Legen(p);
        bool stoert = false;
        std::vector<int> einzige;
        for (int z = 0; z < w_ * h_; ++z) {
            if (belegt_[z] || !(Nachbar(z, q.z1) || Nachbar(z, q.z2))) continue;
            const auto an = AnZelle(z);
            if (an.empty()) stoert = true;
            if (an.size() == 1) einzige.push_back(an[0]);
        }
        for (int a : einzige)
            for (int b : einzige)
                if (a != b && (plaetze_[a].stein == plaetze_[b].stein || Deckt(a, plaetze_[b].z1) ||
                               Deckt(a, plaetze_[b].z2)))
                    stoert = true;
        belegt_[q.z1] = belegt_[q.z2] = benutzt_[q.stein] = false;
        return stoert;
    }

    bool Mittel() {
        bool etwas = false;
        for (const Regel r : {Regel::Ueberschneidung, Regel::Doppelpaar, Regel::Beruehrung,
                              Regel::Zellpaar, Regel::Nachbarschaft, Regel::Paritaet})
            etwas = Anwenden(r) || etwas;
        return etwas;
    }

    // One pass of rule r over the board; whether it ruled anything out.
    bool Anwenden(Regel r) {
        bool etwas = false;
        switch (r) {
            case Regel::Ueberschneidung:
                for (int k = 0; k < SteinAnzahl(n_); ++k) {  // overlap
                    if (benutzt_[k]) continue;
                    const auto p = VonStein(k);
                    for (int z = 0; z < w_ * h_; ++z)
                        if (!p.empty() &&
                            std::all_of(p.begin(), p.end(), [&](int i) { return Deckt(i, z); }))
                            for (int i : AnZelle(z))
                                if (plaetze_[i].stein != k) aus_[i] = etwas = true;
                }
                break;
            case Regel::Doppelpaar:
                for (int z = 0; z < w_ * h_; ++z) {  // a cell of one stone
                    if (belegt_[z]) continue;
                    const auto p = AnZelle(z);
                    if (p.empty() || !std::all_of(p.begin(), p.end(), [&](int i) {
                            return plaetze_[i].stein == plaetze_[p[0]].stein;
                        }))
                        continue;
                    for (int i : VonStein(plaetze_[p[0]].stein))
                        if (!Deckt(i, z)) aus_[i] = etwas = true;
                }
                break;
            case Regel::Beruehrung:
                for (int p = 0; p < static_cast<int>(plaetze_.size());
                     ++p) {  // meets another's all
                    if (!Lebt(p)) continue;
                    for (int k = 0; k < SteinAnzahl(n_); ++k) {
                        const auto q = VonStein(k);
                        if (k == plaetze_[p].stein || q.empty()) continue;
                        if (std::all_of(q.begin(), q.end(), [&](int i) {
                                return Deckt(i, plaetze_[p].z1) || Deckt(i, plaetze_[p].z2);
                            }))
                            aus_[p] = etwas = true;
                    }
                }
                break;
            case Regel::Zellpaar:  // leaves two cells to one stone that cannot cover both
                for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)
                    if (Lebt(p) && Mit(p, [&] { return ZweiZellen(); })) aus_[p] = etwas = true;
                break;
            case Regel::Zahlzaehlung: return Zahlen(2, 2, false);
            case Regel::Zahlmenge: return Zahlen(2, 9, true);
            case Regel::Nachbarschaft:
                for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)  // the neighbourhood
                    if (Lebt(p) && Stoert(p)) aus_[p] = etwas = true;
                break;
            case Regel::Paritaet:
                for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)  // parity
                    if (Lebt(p) && Mit(p, [&] { return Ungerade(); })) aus_[p] = etwas = true;
                break;
            case Regel::Kette: return Kette(1 << 10);
            case Regel::Teilung: return Teilung();
            default: break;
        }
        return etwas;
    }

    // The cells of a number against every set of `von`..`bis` of the open stones carrying it,
    // but not all of them. With `doppel`, a set holding the double that has no place on two of
    // the cells only the set can take counts the double once and needs every stone of the set
    // on one of those cells; its other sets need three stones at least.
    bool Zahlen(int von, int bis, bool doppel) {
        bool etwas = false;
        for (int v = 0; v <= n_; ++v) {
            std::vector<int> steine;
            for (int a = 0; a <= n_; ++a) {
                const int k = SatzIndex(n_, std::min(v, a), std::max(v, a));
                if (!benutzt_[k]) steine.push_back(k);
            }
            const int q = static_cast<int>(steine.size());
            for (int menge = 1; menge < (1 << q) - 1; ++menge) {
                const int groesse = std::popcount(static_cast<unsigned>(menge));
                if (groesse < von || groesse > bis) continue;
                int traegt = 0;
                for (int i = 0; i < q; ++i)
                    if (menge >> i & 1) traegt += steine[i] == SatzIndex(n_, v, v) ? 2 : 1;
                auto drin = [&](int p) {
                    for (int i = 0; i < q; ++i)
                        if ((menge >> i & 1) && plaetze_[p].stein == steine[i]) return true;
                    return false;
                };
                std::vector<int> nur, erreicht;
                for (int z = 0; z < w_ * h_; ++z) {
                    if (belegt_[z] || zahl_[z] != v) continue;
                    const auto an = AnZelle(z);
                    if (!an.empty() && std::all_of(an.begin(), an.end(), drin)) nur.push_back(z);
                    if (std::any_of(an.begin(), an.end(), drin)) erreicht.push_back(z);
                }
                auto in = [](const std::vector<int>& m, int z) {
                    return std::find(m.begin(), m.end(), z) != m.end();
                };
                const int d = SatzIndex(n_, v, v);
                bool mitDoppel = false, zweiDrin = false;
                for (int i = 0; i < q; ++i)
                    if ((menge >> i & 1) && steine[i] == d) mitDoppel = true;
                for (int i = 0; i < static_cast<int>(plaetze_.size()); ++i)
                    if (Lebt(i) && plaetze_[i].stein == d && in(nur, plaetze_[i].z1) &&
                        in(nur, plaetze_[i].z2))
                        zweiDrin = true;
                if (doppel && mitDoppel && !zweiDrin) {
                    if (static_cast<int>(nur.size()) != traegt - 1) continue;
                    for (int i = 0; i < static_cast<int>(plaetze_.size()); ++i)
                        if (Lebt(i) && drin(i) && !in(nur, plaetze_[i].z1) &&
                            !in(nur, plaetze_[i].z2))
                            aus_[i] = etwas = true;
                    continue;
                }
                if (doppel && groesse < 3) continue;
                for (int i = 0; i < static_cast<int>(plaetze_.size()); ++i) {
                    if (!Lebt(i)) continue;
                    for (const int z : {plaetze_[i].z1, plaetze_[i].z2}) {
                        if (zahl_[z] != v) continue;
                        if (static_cast<int>(nur.size()) == traegt && drin(i) && !in(nur, z))
                            aus_[i] = etwas = true;
                        if (static_cast<int>(erreicht.size()) == traegt && !drin(i) &&
                            in(erreicht, z))
                            aus_[i] = etwas = true;
                    }
                }
            }
        }
        return etwas;
    }

    // Two free cells with several places each, all of one stone, which no place covers both.
    bool ZweiZellen() const {
        std::vector<std::vector<int>> eines;  // places of the cells left to one stone, 2 or more
        for (int z = 0; z < w_ * h_; ++z) {
            if (belegt_[z]) continue;
            const auto p = AnZelle(z);
            if (p.size() >= 2 && std::all_of(p.begin(), p.end(), [&](int i) {
                    return plaetze_[i].stein == plaetze_[p[0]].stein;
                }))
                eines.push_back(p);
        }
        for (std::size_t i = 0; i < eines.size(); ++i)
            for (std::size_t j = 0; j < i; ++j) {
                if (plaetze_[eines[i][0]].stein != plaetze_[eines[j][0]].stein) continue;
                if (std::none_of(eines[i].begin(), eines[i].end(), [&](int p) {
                        return std::find(eines[j].begin(), eines[j].end(), p) != eines[j].end();
                    }))
                    return true;
            }
        return false;
    }

    // The forced stones a chain from place p needs to reach a cell or stone without place:
    // the singles followed one at a time (a cell or stone without place ends it, else the
    // first cell with one place, else the first stone with one), then from the end backwards
    // only the stones under which a place of the end, or of a kept stone's cell or stone, went
    // (a kept one if it can, else the earliest). -1 when no such end comes.
    int Kettenlaenge(int p) {
        const std::vector<bool> aus = aus_;
        bool belegt[110], benutzt[55];
        std::copy(belegt_, belegt_ + 110, belegt);
        std::copy(benutzt_, benutzt_ + 55, benutzt);
        std::vector<bool> lebte(plaetze_.size());
        for (int i = 0; i < static_cast<int>(plaetze_.size()); ++i) lebte[i] = Lebt(i);
        struct Zug {
            int platz, zelle, stein;  // the place, and the cell or else the stone it was alone at
        };
        std::vector<Zug> zuege{{p, -1, -1}};
        Legen(p);
        int endeZelle = -1, endeStein = -1;
        for (;;) {
            for (int z = 0; z < w_ * h_ && endeZelle < 0; ++z)
                if (!belegt_[z] && AnZelle(z).empty()) endeZelle = z;
            if (endeZelle >= 0) break;
            Zug zug{-1, -1, -1};
            for (int z = 0; z < w_ * h_ && zug.platz < 0; ++z)
                if (!belegt_[z] && AnZelle(z).size() == 1) zug = {AnZelle(z)[0], z, -1};
            for (int k = 0; k < SteinAnzahl(n_) && zug.platz < 0; ++k)
                if (!benutzt_[k] && VonStein(k).empty()) endeStein = k;
            if (endeStein >= 0) break;
            for (int k = 0; k < SteinAnzahl(n_) && zug.platz < 0; ++k)
                if (!benutzt_[k] && VonStein(k).size() == 1) zug = {VonStein(k)[0], -1, k};
            if (zug.platz < 0) break;
            zuege.push_back(zug);
            Legen(zug.platz);
        }
        aus_ = aus;
        std::copy(belegt, belegt + 110, belegt_);
        std::copy(benutzt, benutzt + 55, benutzt_);
        if (endeZelle < 0 && endeStein < 0) return -1;

        std::vector<bool> noetig(zuege.size());
        noetig[0] = true;
        auto trifft = [&](int a, int b) {
            const Platz &x = plaetze_[a], &y = plaetze_[b];
            return x.stein == y.stein || x.z1 == y.z1 || x.z1 == y.z2 || x.z2 == y.z1 ||
                   x.z2 == y.z2;
        };
        auto begruenden = [&](int zelle, int stein, int eigen, int bis) {
            for (int i = 0; i < static_cast<int>(plaetze_.size()); ++i) {
                if (!lebte[i] || i == eigen) continue;
                if (zelle >= 0 ? !Deckt(i, zelle) : plaetze_[i].stein != stein) continue;
                int unter = -1;
                for (int j = 0; j < bis; ++j)
                    if (trifft(i, zuege[j].platz)) {
                        if (noetig[j]) {
                            unter = j;
                            break;
                        }
                        if (unter < 0) unter = j;
                    }
                if (unter >= 0) noetig[unter] = true;
            }
        };
        begruenden(endeZelle, endeStein, -1, static_cast<int>(zuege.size()));
        for (int j = static_cast<int>(zuege.size()) - 1; j >= 1; --j)
            if (noetig[j]) begruenden(zuege[j].zelle, zuege[j].stein, zuege[j].platz, j);
        return static_cast<int>(std::count(noetig.begin() + 1, noetig.end(), true));
    }

    // Rules out every place whose chain needs at most `hoechstens` forced stones.
    bool Kette(int hoechstens) {
        std::vector<int> raus;
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)
            if (Lebt(p)) {
                const int l = Kettenlaenge(p);
                if (l >= 0 && l <= hoechstens) raus.push_back(p);
            }
        for (const int p : raus) aus_[p] = true;
        return !raus.empty();
    }

    // Every stone with two or three places left, and every cell with two or three: when each of
    // those places, followed by the singles, lays one and the same place q, the places that
    // clash with q go.
    bool Teilung() {
        std::vector<std::vector<int>> gruppen;
        for (int k = 0; k < SteinAnzahl(n_); ++k)
            if (!benutzt_[k]) gruppen.push_back(VonStein(k));
        for (int z = 0; z < w_ * h_; ++z)
            if (!belegt_[z]) gruppen.push_back(AnZelle(z));
        bool etwas = false;
        for (const auto& gruppe : gruppen) {
            if (gruppe.size() < 2 || gruppe.size() > 3) continue;
            std::vector<int> gemeinsam;
            bool erster = true, widerspruch = false;
            for (const int p : gruppe) {
                std::vector<int> gelegt;
                Mit(p, [&] {
                    for (int e; (e = Einzeln()) != 0;) {
                        if (e < 0) return widerspruch = true;
                        for (int q = 0; q < static_cast<int>(plaetze_.size()); ++q)
                            if (benutzt_[plaetze_[q].stein] && gelegt_[plaetze_[q].stein] == q &&
                                std::find(gelegt.begin(), gelegt.end(), q) == gelegt.end())
                                gelegt.push_back(q);
                    }
                    return false;
                });
                if (widerspruch) break;
                if (erster) {
                    gemeinsam = gelegt;
                    erster = false;
                } else {
                    std::erase_if(gemeinsam, [&](int q) {
                        return std::find(gelegt.begin(), gelegt.end(), q) == gelegt.end();
                    });
                }
            }
            if (widerspruch) continue;
            for (const int q : gemeinsam) {
                if (!Lebt(q)) continue;
                for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)
                    if (p != q && Lebt(p) &&
                        (plaetze_[p].stein == plaetze_[q].stein || Deckt(p, plaetze_[q].z1) ||
                         Deckt(p, plaetze_[q].z2)))
                        aus_[p] = etwas = true;
            }
        }
        return etwas;
    }

    // What `frage` says with the stone of p laid; the state is restored afterwards.
    template <typename Frage>
    bool Mit(int p, Frage frage) {
        const std::vector<bool> aus = aus_;
        bool belegt[110], benutzt[55];
        std::copy(belegt_, belegt_ + 110, belegt);
        std::copy(benutzt_, benutzt_ + 55, benutzt);
        Legen(p);
        const bool r = frage();
        aus_ = aus;
        std::copy(belegt, belegt + 110, belegt_);
        std::copy(benutzt, benutzt + 55, benutzt_);
        return r;
    }

    // Some region of free cells, joined by live places, with an odd number of cells.
    bool Ungerade() const {
        std::vector<int> bereich(w_ * h_, -1);
        for (int start = 0; start < w_ * h_; ++start) {
            if (belegt_[start] || bereich[start] >= 0) continue;
            std::vector<int> offen{start};
            bereich[start] = start;
            int groesse = 0;
            while (!offen.empty()) {
                const int z = offen.back();
                offen.pop_back();
                ++groesse;
                for (int p : AnZelle(z)) {
                    const int andere = plaetze_[p].z1 == z ? plaetze_[p].z2 : plaetze_[p].z1;
                    if (bereich[andere] < 0) {
                        bereich[andere] = start;
                        offen.push_back(andere);
                    }
                }
            }
            if (groesse % 2) return true;
        }
        return false;
    }

    int n_, w_, h_;
    std::vector<Platz> plaetze_;
    std::vector<bool> aus_;
    bool belegt_[110]{};
    bool benutzt_[55]{};
    int gelegt_[55]{};
    int zahl_[110]{};
};

}  // namespace tavelo::test
