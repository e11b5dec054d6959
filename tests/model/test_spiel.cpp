#include <gtest/gtest.h>

#include "Generator.h"
#include "Spiel.h"

using namespace tavelo;

TEST(Steintabelle, SymmetrischUndVollstaendig) {
    Spiel s;
    SpielVorbereiten(s, nullptr);
    EXPECT_EQ(s.Steine[2][5], s.Steine[5][2]);
    EXPECT_EQ(s.Stein(2, 5).Augen1, 2);
    EXPECT_EQ(s.Stein(2, 5).Augen2, 5);
}

TEST(Generator, JedeZahlNPlus2MalUndLoesungDecktBrett) {
    for (int n = 1; n <= 9; ++n)
        for (std::uint64_t saat = 1; saat <= 40; ++saat) {
            Spiel s;
            s.MaxAugen = n;
            SpielVorbereiten(s, nullptr);
            Zufall z(saat);
            AufgabeErzeugen(s, std::ref(z));
            int zaehler[10] = {};
            int bedeckt[11][12] = {};
            for (int x = 0; x < s.Spalten; ++x)
                for (int y = 0; y < s.Zeilen; ++y) {
                    ASSERT_GE(s.Zahlen[x][y], 0);
                    ASSERT_LE(s.Zahlen[x][y], n);
                    ++zaehler[s.Zahlen[x][y]];
                }
            for (int v = 0; v <= n; ++v) EXPECT_EQ(zaehler[v], n + 2) << "n=" << n << " v=" << v;
            for (int a = 0; a <= n; ++a)
                for (int b = a; b <= n; ++b) {
                    const SteinDaten& st = s.Stein(a, b);
                    const Zelle p = st.LoesungPos, q = ZweiteZelle(p, st.LoesungWaagrecht);
                    ASSERT_TRUE(s.AufBrett(p) && s.AufBrett(q));
                    ++bedeckt[p.x][p.y];
                    ++bedeckt[q.x][q.y];
                    const int u = s.Zahlen[p.x][p.y], v = s.Zahlen[q.x][q.y];
                    EXPECT_TRUE((u == a && v == b) || (u == b && v == a));
                }
            for (int x = 0; x < s.Spalten; ++x)
                for (int y = 0; y < s.Zeilen; ++y) EXPECT_EQ(bedeckt[x][y], 1);
        }
}
