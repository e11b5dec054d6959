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
using tavelo::test::Referenzstufe;

namespace {

// Every board that a cover of the whole set gives, for a small size: all tilings of the board
// by dominoes, all orders of the stones on them, both turns of every stone.
std::vector<Zahlengitter> AlleFelder(int n) {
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
    std::vector<Zahlengitter> felder;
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
                felder.push_back(z);
            }
        while (std::next_permutation(folge.begin(), folge.end()));
    }
    return felder;
}

}  // namespace

// Sizes 1 and 2 completely: which grades exist is what StufeMoeglich says, and every board with
// one solution is graded as the plain reference grades it.
TEST(Einstufen, SmallSetsCompletely) {
    for (int n = 1; n <= 2; ++n) {
        int stufen[NurMitProbieren + 1] = {};
        for (const Zahlengitter& z : AlleFelder(n)) {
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

TEST(Einstufen, AsTheReference) {
    int stufen[NurMitProbieren + 1] = {};
    for (int n = 3; n <= 9; ++n)
        for (int stufe = 1; stufe <= HoechsteStufe; ++stufe)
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

TEST(Einstufen, NoneOrSeveralSolutions) {
    // Several covers: no sound step decides between them.
    Zahlengitter zwei{};
    for (int y = 0; y < 3; ++y) zwei[0][y] = 1;
    EXPECT_EQ(Loeser(1, zwei).Zaehlen(), 2u);
    EXPECT_EQ(Einstufen(Loeser(1, zwei)), NurMitProbieren);
    // Only zeros: stone 0-1 has no place at all.
    EXPECT_EQ(Einstufen(Loeser(1, Zahlengitter{})), 0);
}

TEST(Einstufen, LaidStonesMakeItNoHarder) {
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
TEST(EindeutigeAufgabe, EverySizeAndGrade) {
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

TEST(EindeutigeAufgabe, SameSeedSameTask) {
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

TEST(EindeutigeAufgabe, GradeNames) {
    EXPECT_EQ(StufenName(1), "leicht");
    EXPECT_EQ(StufenName(2), "mittel");
    EXPECT_EQ(StufenName(3), "schwer");
    EXPECT_EQ(StufenName(4), "sehr schwer");
    EXPECT_EQ(StufenName(0), "");
    EXPECT_FALSE(StufeMoeglich(0, 1));
    EXPECT_FALSE(StufeMoeglich(10, 1));
    EXPECT_FALSE(StufeMoeglich(5, 5));
    EXPECT_FALSE(StufeMoeglich(2, 3));
    EXPECT_TRUE(StufeMoeglich(3, 4));
}

// The game's difficulty menu: every size and grade it can reach, a few seeds. Exactly one
// solution, of the asked grade by the grader and by the plain reference; a grade the size
// cannot reach gives the highest it can.
TEST(AufgabeMitStufe, EverySizeAndReachableGrade) {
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
    EXPECT_EQ(ErreichbareStufe(2, 4), 2);
    EXPECT_EQ(ErreichbareStufe(9, 4), 4);
}

// A task with one solution that none of the rules finishes: graded so, here and by the
// reference, and with the rules of grade 2 only as well.
TEST(Einstufen, OnlyByTrial) {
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
