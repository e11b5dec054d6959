#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "Aufgabendatei.h"
#include "Eindeutig.h"
#include "Einstufung.h"
#include "Referenz.h"

using namespace tavelo;
using tavelo::test::IstBedeckung;

namespace {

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

    int Stufe() {
        int stufe = 1;
        for (;;) {
            if (std::all_of(belegt_, belegt_ + w_ * h_, [](bool b) { return b; })) return stufe;
            const int e = Einzeln();
            if (e < 0) return 0;
            if (e > 0) continue;
            if (Mittel()) {
                stufe = std::max(stufe, 2);
            } else if (Schwer()) {
                stufe = 3;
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
        for (int k = 0; k < SteinAnzahl(n_); ++k) {  // overlap
            if (benutzt_[k]) continue;
            const auto p = VonStein(k);
            for (int z = 0; z < w_ * h_; ++z)
                if (!p.empty() &&
                    std::all_of(p.begin(), p.end(), [&](int i) { return Deckt(i, z); }))
                    for (int i : AnZelle(z))
                        if (plaetze_[i].stein != k) aus_[i] = etwas = true;
        }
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
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p) {  // meets another's all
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
        for (int z1 = 0; z1 < w_ * h_; ++z1)  // two cells of one stone
            for (int z2 = z1 + 1; z2 < w_ * h_; ++z2) {
                if (belegt_[z1] || belegt_[z2]) continue;
                const auto p1 = AnZelle(z1), p2 = AnZelle(z2);
                if (p1.size() < 2 || p2.size() < 2) continue;
                const int k = plaetze_[p1[0]].stein;
                auto nurK = [&](int i) { return plaetze_[i].stein == k; };
                if (!std::all_of(p1.begin(), p1.end(), nurK) ||
                    !std::all_of(p2.begin(), p2.end(), nurK))
                    continue;
                for (int i : VonStein(k))
                    if (!(Deckt(i, z1) && Deckt(i, z2))) aus_[i] = etwas = true;
            }
        for (int v = 0; v <= n_; ++v)  // cells of a number against the stones carrying it
            for (int a = 0; a <= n_; ++a)
                for (int b = a + 1; b <= n_; ++b) {
                    const int s1 = SatzIndex(n_, std::min(v, a), std::max(v, a));
                    const int s2 = SatzIndex(n_, std::min(v, b), std::max(v, b));
                    if (benutzt_[s1] || benutzt_[s2]) continue;
                    const int traegt = 2 + (a == v || b == v);
                    auto vonPaar = [&](int i) {
                        return plaetze_[i].stein == s1 || plaetze_[i].stein == s2;
                    };
                    std::vector<int> nur, erreicht;
                    for (int z = 0; z < w_ * h_; ++z) {
                        if (belegt_[z] || zahl_[z] != v) continue;
                        const auto an = AnZelle(z);
                        if (!an.empty() && std::all_of(an.begin(), an.end(), vonPaar))
                            nur.push_back(z);
                        if (std::any_of(an.begin(), an.end(), vonPaar)) erreicht.push_back(z);
                    }
                    auto in = [](const std::vector<int>& m, int z) {
                        return std::find(m.begin(), m.end(), z) != m.end();
                    };
                    for (int i = 0; i < static_cast<int>(plaetze_.size()); ++i) {
                        if (!Lebt(i)) continue;
                        const Platz& q = plaetze_[i];
                        for (const int z : {q.z1, q.z2}) {
                            if (zahl_[z] != v) continue;
                            if (static_cast<int>(nur.size()) == traegt && vonPaar(i) && !in(nur, z))
                                aus_[i] = etwas = true;
                            if (static_cast<int>(erreicht.size()) == traegt && !vonPaar(i) &&
                                in(erreicht, z))
                                aus_[i] = etwas = true;
                        }
                    }
                }
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)  // the neighbourhood
            if (Lebt(p) && Stoert(p)) aus_[p] = etwas = true;
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)  // parity
            if (Lebt(p) && Mit(p, [&] { return Ungerade(); })) aus_[p] = etwas = true;
        return etwas;
    }

    // A place whose stone, laid there, leads by singles alone to a cell or stone without place.
    bool Schwer() {
        bool etwas = false;
        for (int p = 0; p < static_cast<int>(plaetze_.size()); ++p)
            if (Lebt(p) && Mit(p, [&] {
                    for (;;) {
                        const int e = Einzeln();
                        if (e != 1) return e < 0;
                    }
                }))
                aus_[p] = etwas = true;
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
    int zahl_[110]{};
};

// Every board that a cover of the whole set gives, for a small size: all tilings of the board
// by dominoes, all orders of the stones on them, both turns of every stone.
std::vector<Zahlengitter> AlleBretter(int n) {
    const int w = n + 1, h = n + 2, steine = SteinAnzahl(n);
    std::vector<std::vector<std::pair<int, int>>> parkette;
    std::vector<std::pair<int, int>> teil;
    std::vector<bool> belegt(w * h);
    std::function<void()> legen = [&] {
        const auto frei = std::find(belegt.begin(), belegt.end(), false);
        if (frei == belegt.end()) return parkette.push_back(teil);
        const int z = static_cast<int>(frei - belegt.begin());
        for (const int z2 : {z % w + 1 < w ? z + 1 : -1, z + w < w * h ? z + w : -1}) {
            if (z2 < 0 || belegt[z2]) continue;
            belegt[z] = belegt[z2] = true;
            teil.push_back({z, z2});
            legen();
            teil.pop_back();
            belegt[z] = belegt[z2] = false;
        }
    };
    legen();
    std::vector<std::pair<int, int>> pips;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) pips.push_back({a, b});
    std::set<std::vector<int>> gesehen;
    std::vector<Zahlengitter> bretter;
    for (const auto& parkett : parkette) {
        std::vector<int> folge(steine);
        std::iota(folge.begin(), folge.end(), 0);
        do
            for (int dreh = 0; dreh < (1 << steine); ++dreh) {
                std::vector<int> zahlen(w * h);
                for (int i = 0; i < steine; ++i) {
                    auto [a, b] = pips[folge[i]];
                    if (dreh >> i & 1) std::swap(a, b);
                    zahlen[parkett[i].first] = a;
                    zahlen[parkett[i].second] = b;
                }
                if (!gesehen.insert(zahlen).second) continue;
                Zahlengitter z{};
                for (int i = 0; i < w * h; ++i) z[i % w][i / w] = zahlen[i];
                bretter.push_back(z);
            }
        while (std::next_permutation(folge.begin(), folge.end()));
    }
    return bretter;
}

}  // namespace

// Sizes 1 and 2 completely: which grades exist is what StufeMoeglich says, and every board with
// one solution is graded as the plain reference grades it.
TEST(Einstufen, KleineSaetzeVollstaendig) {
    for (int n = 1; n <= 2; ++n) {
        int stufen[4] = {};
        for (const Zahlengitter& z : AlleBretter(n)) {
            const Loeser l(n, z);
            if (l.Zaehlen(2) != 1) continue;
            const int g = Einstufen(l);
            ASSERT_EQ(g, Referenzstufe(n, z).Stufe()) << "n=" << n;
            ++stufen[g];
        }
        EXPECT_EQ(stufen[0], 0) << "n=" << n;
        for (int g = 1; g <= HoechsteStufe; ++g)
            EXPECT_EQ(stufen[g] > 0, StufeMoeglich(n, g)) << "n=" << n << " Stufe " << g;
    }
}

TEST(Einstufen, WieDieReferenz) {
    int stufen[4] = {};
    for (int n = 3; n <= 9; ++n)
        for (int stufe = 1; stufe <= 3; ++stufe)
            for (std::uint64_t saat = 0; saat < 6; ++saat) {
                Spiel s;
                s.MaxAugen = n;
                SpielVorbereiten(s);
                const int g = EindeutigeAufgabeErzeugen(s, saat, stufe);
                ASSERT_EQ(g, stufe);
                ASSERT_EQ(Referenzstufe(n, s.Zahlen).Stufe(), g) << "n=" << n << " saat=" << saat;
                ++stufen[g];
            }
    // Boards straight from the game's generator, most of them with several solutions.
    for (int n = 3; n <= 6; ++n)
        for (std::uint64_t saat = 0; saat < 100; ++saat) {
            const Zahlengitter z = test::Zufallsbrett(n, saat);
            EXPECT_EQ(Einstufen(Loeser(n, z)), Referenzstufe(n, z).Stufe())
                << "n=" << n << " saat=" << saat;
        }
}

TEST(Einstufen, KeineOderMehrereLoesungen) {
    // Several covers: no sound step decides between them.
    Zahlengitter zwei{};
    for (int y = 0; y < 3; ++y) zwei[0][y] = 1;
    EXPECT_EQ(Loeser(1, zwei).Zaehlen(), 2u);
    EXPECT_EQ(Einstufen(Loeser(1, zwei)), NurMitProbieren);
    // Only zeros: stone 0-1 has no place at all.
    EXPECT_EQ(Einstufen(Loeser(1, Zahlengitter{})), 0);
}

TEST(Einstufen, GelegteSteineMachenEsNichtSchwerer) {
    Spiel s;
    s.MaxAugen = 8;
    SpielVorbereiten(s);
    ASSERT_EQ(EindeutigeAufgabeErzeugen(s, 5, 3), 3);
    int vorher = 3;
    Loeser l(8, s.Zahlen);
    for (int a = 0; a <= 8; ++a) {
        for (int b = a; b <= 8; ++b)
            ASSERT_TRUE(
                l.Festlegen(a, b, {s.Stein(a, b).LoesungPos, s.Stein(a, b).LoesungWaagrecht}));
        const int g = Einstufen(l);
        EXPECT_GE(g, 1);
        EXPECT_LE(g, vorher);
        vorher = g;
    }
    EXPECT_EQ(vorher, 1);
}

// Every size, every grade it can have and a spread of seeds: exactly one solution, the one
// written into the solution places, of the grade asked and reported.
TEST(EindeutigeAufgabe, JedeGroesseUndStufe) {
    const std::uint64_t saaten[] = {0, 1, 2, 17, 4711, 123456789, ~std::uint64_t{0}};
    for (int n = 1; n <= 9; ++n)
        for (int stufe = 0; stufe <= HoechsteStufe; ++stufe)
            for (const std::uint64_t saat : saaten) {
                Spiel s;
                s.MaxAugen = n;
                SpielVorbereiten(s);
                for (auto& spalte : s.Zahlen) spalte.fill(7);  // cells beyond the board keep it
                const int g = EindeutigeAufgabeErzeugen(s, saat, stufe);
                if (stufe != 0 && !StufeMoeglich(n, stufe)) {
                    EXPECT_EQ(g, 0) << "n=" << n << " Stufe " << stufe;
                    continue;
                }
                ASSERT_GE(g, 1) << "n=" << n << " Stufe " << stufe << " saat=" << saat;
                if (stufe != 0) {
                    EXPECT_EQ(g, stufe);
                }
                const Loeser l(n, s.Zahlen);
                EXPECT_EQ(l.Zaehlen(), 1u) << "n=" << n << " saat=" << saat;
                EXPECT_EQ(Einstufen(l), g);
                Lagen loesung{};
                for (int a = 0; a <= n; ++a)
                    for (int b = a; b <= n; ++b)
                        loesung[SatzIndex(n, a, b)] = {s.Stein(a, b).LoesungPos,
                                                       s.Stein(a, b).LoesungWaagrecht};
                EXPECT_TRUE(IstBedeckung(n, s.Zahlen, loesung)) << "n=" << n << " saat=" << saat;
                for (int x = 0; x < GitterSpalten; ++x)
                    for (int y = 0; y < GitterZeilen; ++y)
                        if (x > n || y > n + 1) {
                            ASSERT_EQ(s.Zahlen[x][y], 7);
                        }
            }
}

TEST(EindeutigeAufgabe, GleicheSaatGleicheAufgabe) {
    std::set<std::vector<int>> verschieden;
    for (std::uint64_t saat = 0; saat < 5; ++saat) {
        Spiel s1, s2;
        s1.MaxAugen = s2.MaxAugen = 9;
        SpielVorbereiten(s1);
        SpielVorbereiten(s2);
        EXPECT_EQ(EindeutigeAufgabeErzeugen(s1, saat, 2), EindeutigeAufgabeErzeugen(s2, saat, 2));
        EXPECT_EQ(s1.Zahlen, s2.Zahlen);
        std::vector<int> zahlen;
        for (const auto& spalte : s1.Zahlen)
            zahlen.insert(zahlen.end(), spalte.begin(), spalte.end());
        verschieden.insert(zahlen);
        for (int a = 0; a <= 9; ++a)
            for (int b = a; b <= 9; ++b) {
                EXPECT_EQ(s1.Stein(a, b).LoesungPos, s2.Stein(a, b).LoesungPos);
                EXPECT_EQ(s1.Stein(a, b).LoesungWaagrecht, s2.Stein(a, b).LoesungWaagrecht);
            }
    }
    EXPECT_EQ(verschieden.size(), 5u);
}

TEST(EindeutigeAufgabe, StufenNamen) {
    EXPECT_EQ(StufenName(1), "leicht");
    EXPECT_EQ(StufenName(2), "mittel");
    EXPECT_EQ(StufenName(3), "schwer");
    EXPECT_EQ(StufenName(0), "");
    EXPECT_FALSE(StufeMoeglich(0, 1));
    EXPECT_FALSE(StufeMoeglich(10, 1));
    EXPECT_FALSE(StufeMoeglich(5, 4));
}

// The game's difficulty menu: every size and grade it can reach, a few seeds. Exactly one
// solution, of the asked grade by the grader and by the plain reference; a grade the size
// cannot reach gives the highest it can.
TEST(AufgabeMitStufe, JedeGroesseUndErreichbareStufe) {
    for (int n = 1; n <= 9; ++n)
        for (int stufe = 1; stufe <= HoechsteStufe; ++stufe)
            for (const std::uint64_t saat : {0ull, 7ull, 1234567ull}) {
                SCOPED_TRACE("n=" + std::to_string(n) + " Stufe " + std::to_string(stufe) +
                             " saat=" + std::to_string(saat));
                Spiel s;
                s.MaxAugen = n;
                SpielVorbereiten(s);
                const int erwartet = StufeMoeglich(n, stufe) ? stufe : ErreichbareStufe(n, stufe);
                ASSERT_EQ(AufgabeMitStufeErzeugen(s, saat, stufe), erwartet);
                const Loeser l(n, s.Zahlen);
                EXPECT_EQ(l.Zaehlen(), 1u);
                EXPECT_EQ(Einstufen(l), erwartet);
                EXPECT_EQ(Referenzstufe(n, s.Zahlen).Stufe(), erwartet);
            }
    EXPECT_EQ(ErreichbareStufe(1, 3), 1);
    EXPECT_EQ(ErreichbareStufe(2, 3), 2);
    EXPECT_EQ(ErreichbareStufe(2, 2), 2);
    EXPECT_EQ(ErreichbareStufe(9, 3), 3);
}

// A task with one solution that none of the rules finishes: graded so, here and by the
// reference, and with the rules of grade 2 only as well.
TEST(Einstufen, NurMitProbieren) {
    const char* text =
        "JjfheJgIbHfEEaJEdhaIAcaahHCDDJfaheGBAJggBdaBhcJcFFbJcBAeciIJgfbCIabKddcFJAFbBFgJdefdeIIfek"
        "cgA"
        "GiIJGcaHagKEfhddc";
    const Befund befund = AufgabePruefen(std::string(text) + "\r\n");
    ASSERT_EQ(befund.art, Befundart::InOrdnung) << befund.grund;
    Spiel s;
    AufgabeAnwenden(s, befund.aufgabe);
    const Zahlengitter z = s.Zahlen;
    const Loeser l(9, z);
    ASSERT_EQ(l.Zaehlen(), 1u);
    EXPECT_EQ(Einstufen(l), NurMitProbieren);
    EXPECT_EQ(Einstufen(l, 2), NurMitProbieren);
    EXPECT_EQ(Referenzstufe(9, z).Stufe(), NurMitProbieren);
    EXPECT_EQ(StufenName(NurMitProbieren), "nur mit Probieren");
    // The stones of the solution laid one by one: the rest gets no harder.
    int vorher = NurMitProbieren;
    Loeser fest(9, z);
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b) {
            ASSERT_TRUE(
                fest.Festlegen(a, b, {s.Stein(a, b).LoesungPos, s.Stein(a, b).LoesungWaagrecht}));
            const int g = Einstufen(fest);
            EXPECT_LE(g, vorher);
            vorher = g;
        }
    EXPECT_EQ(vorher, 1);
}
