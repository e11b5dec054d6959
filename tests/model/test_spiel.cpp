#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "Generator.h"
#include "GeneratorWoertlich.h"
#include "Spiel.h"

using namespace tavelo;

TEST(Steintabelle, SymmetricAndComplete) {
    // One stone for every unordered pair of pip counts 0..9, the same one under [a][b] and
    // [b][a], with the smaller count as Augen1, whatever the set size of the task.
    for (int n : {1, 6, 9}) {
        Spiel s;
        s.MaxAugen = n;
        SpielVorbereiten(s);
        std::set<const SteinDaten*> verschieden;
        for (int a = 0; a < TabellenGroesse; ++a)
            for (int b = 0; b < TabellenGroesse; ++b) {
                const SteinDaten* st = s.Steine[a][b];
                ASSERT_NE(st, nullptr);
                EXPECT_EQ(st, s.Steine[b][a]) << a << "," << b;
                EXPECT_EQ(st->Augen1, std::min(a, b)) << a << "," << b;
                EXPECT_EQ(st->Augen2, std::max(a, b)) << a << "," << b;
                verschieden.insert(st);
            }
        EXPECT_EQ(verschieden.size(), 55u);
    }
}

TEST(Generator, EveryNumberNPlus2TimesAndSolutionCoversBoard) {
    for (int n = 1; n <= 9; ++n)
        for (std::uint64_t saat = 1; saat <= 40; ++saat) {
            Spiel s;
            s.MaxAugen = n;
            SpielVorbereiten(s);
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
                    ASSERT_TRUE(s.ImFeld(p) && s.ImFeld(q));
                    ++bedeckt[p.x][p.y];
                    ++bedeckt[q.x][q.y];
                    const int u = s.Zahlen[p.x][p.y], v = s.Zahlen[q.x][q.y];
                    EXPECT_TRUE((u == a && v == b) || (u == b && v == a));
                }
            for (int x = 0; x < s.Spalten; ++x)
                for (int y = 0; y < s.Zeilen; ++y) EXPECT_EQ(bedeckt[x][y], 1);
        }
}

namespace {

// The tray as a picture, one string per slot row: "ab" for stone a-b, ".." for an empty slot.
std::vector<std::string> VorratBild(const Spiel& s) {
    std::vector<std::string> bild;
    for (int y = 0; y < s.VorratZeilen; ++y) {
        std::string zeile;
        for (int x = 0; x < s.VorratSpalten; ++x) {
            const SteinDaten* st = s.Vorrat[x][y];
            zeile += st ? std::string{char('0' + st->Augen1), char('0' + st->Augen2)} : "..";
            if (x + 1 < s.VorratSpalten) zeile += ' ';
        }
        bild.push_back(zeile);
    }
    return bild;
}

}  // namespace

TEST(SpielVorbereiten, TraySlots) {
    struct Fall {
        int n;
        int spalten, zeilen;
        std::vector<std::string> bild;
    };
    // One set size a row, the tray as it shows.
    // clang-format off
    const Fall faelle[] = {
        {1, 3, 2, {"00 01 ..", "11 .. .."}},
        {6, 8, 4, {"00 01 02 03 04 05 06 ..",
                   "11 12 13 14 15 16 .. 66",
                   "22 23 24 25 26 .. 55 56",
                   "33 34 35 36 .. 44 45 46"}},
        {9, 11, 6, {"00 01 02 03 04 05 06 07 08 09 ..",
                    "11 12 13 14 15 16 17 18 19 .. ..",
                    "22 23 24 25 26 27 28 29 .. .. 99",
                    "33 34 35 36 37 38 39 .. .. 88 89",
                    "44 45 46 47 48 49 .. .. 77 78 79",
                    "55 56 57 58 59 .. .. 66 67 68 69"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        Spiel s;
        s.MaxAugen = f.n;
        SpielVorbereiten(s);
        EXPECT_EQ(s.VorratSpalten, f.spalten);
        EXPECT_EQ(s.VorratZeilen, f.zeilen);
        EXPECT_EQ(VorratBild(s), f.bild) << "n=" << f.n;
        for (int a = 0; a <= f.n; ++a)
            for (int b = a; b <= f.n; ++b) {
                const Zelle v = s.Stein(a, b).VorratPos;
                EXPECT_EQ(s.Vorrat[v.x][v.y], &s.Stein(a, b));
            }
    }
}

TEST(SpielVorbereiten, ResetsAndSaysWhatTheWindowShows) {
    Spiel s;
    s.MaxAugen = 9;
    SpielVorbereiten(s);
    Zufall z(5);
    AufgabeErzeugen(s, std::ref(z));
    // A game in progress: stones on the board, aids used, a stored placement.
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b) {
            SteinDaten& st = s.Stein(a, b);
            st.FeldPos = st.LoesungPos;
            st.Waagrecht = st.LoesungWaagrecht;
            st.Ebene = 3;
            const Zelle q = ZweiteZelle(st.FeldPos, st.Waagrecht);
            s.Belegung[st.FeldPos.x][st.FeldPos.y] = s.Belegung[q.x][q.y] = &st;
        }
    s.AnzSteine = s.AnzAugen = s.AnzZwischen = s.AnzRueck = 4;
    s.AusDatei = s.Fertig = true;
    s.Zwischenstand = "irgendwas";
    const Zahlengitter zahlen = s.Zahlen;
    const Zelle loesung = s.Stein(4, 7).LoesungPos;
    const bool waagrecht = s.Stein(4, 7).Waagrecht;

    s.MaxAugen = 3;
    const Aufbau aufbau = SpielVorbereiten(s);

    EXPECT_EQ(s.Spalten, 4);
    EXPECT_EQ(s.Zeilen, 5);
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y) {
            EXPECT_EQ(s.Belegung[x][y], nullptr);
            EXPECT_EQ(aufbau.Marken[x][y], x < 4 && y < 5) << x << "," << y;
        }
    for (int a = 0; a <= 9; ++a)
        for (int b = a; b <= 9; ++b) {
            EXPECT_EQ(s.Stein(a, b).FeldPos, KeineZelle);
            EXPECT_EQ(s.Stein(a, b).Sichtbar, b <= 3);
            EXPECT_EQ(aufbau.Steine[a][b], b <= 3);
            EXPECT_EQ(s.Stein(a, b).Ebene, 3);  // kept
        }
    for (int k = 0; k <= 9; ++k) EXPECT_EQ(aufbau.FeldMenu[k], k <= 3);
    EXPECT_EQ(s.AnzSteine + s.AnzAugen + s.AnzZwischen + s.AnzRueck, 0);
    EXPECT_FALSE(s.AusDatei);
    EXPECT_TRUE(s.Fertig);  // the stone layout clears it, not the task start
    EXPECT_TRUE(s.Zwischenstand.empty());
    // The numbers (also the old ones beyond the smaller board) and the solution stay.
    EXPECT_EQ(s.Zahlen, zahlen);
    EXPECT_EQ(s.Stein(4, 7).LoesungPos, loesung);
    EXPECT_EQ(s.Stein(4, 7).Waagrecht, waagrecht);
}

namespace {

// Draws from a script, recording over what each draw was asked.
struct Drehbuch {
    std::vector<int> werte;
    std::vector<int> gefragt;
    int operator()(int n) {
        gefragt.push_back(n);
        const int w = werte.at(gefragt.size() - 1);
        EXPECT_LT(w, n);
        return w;
    }
};

std::string Deckung(const Spiel& s) {
    std::string t;
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b) {
            const SteinDaten& st = s.Stein(a, b);
            t += std::to_string(st.LoesungPos.x) + std::to_string(st.LoesungPos.y) +
                 (st.LoesungWaagrecht ? "w " : "s ");
        }
    return t;
}

}  // namespace

TEST(Generator, DrawsInTheOrderOrientationStoneSide) {
    struct Fall {
        const char* name;
        std::vector<int> werte;
        std::vector<int> gefragt;
        std::string deckung;        // LoesungPos and orientation of 0-0, 0-1, 1-1
        std::array<int, 6> zahlen;  // column 0 rows 0..2, then column 1
    };
    const Fall faelle[] = {
        // Vertical first stone 0-0 on (0,0); then (0,2) and (1,0) are forced, so no orientation
        // is drawn. Removing 0-0 moved the last entry 1-1 into the first slot, so the second
        // stone draw (0) picks 1-1.
        {"senkrecht",
         {1, 0, 1, 0, 0, 0, 1},
         {2, 3, 2, 2, 2, 1, 2},
         "00s 10s 02w ",
         {0, 0, 1, 0, 1, 1}},
        // Horizontal first stone: the next anchor is the fallback cell (0,1), the free cell
        // nearest the top left, with a drawn orientation; the last stone is forced.
        {"waagrecht",
         {0, 2, 0, 1, 1, 1, 0, 0},
         {2, 3, 2, 2, 2, 2, 1, 2},
         "11s 01s 00w ",
         {1, 0, 1, 1, 0, 0}},
    };
    for (const Fall& f : faelle) {
        Spiel s;
        s.MaxAugen = 1;
        SpielVorbereiten(s);
        Drehbuch d{f.werte, {}};
        AufgabeErzeugen(s, std::ref(d));
        EXPECT_EQ(d.gefragt, f.gefragt) << f.name;
        EXPECT_EQ(Deckung(s), f.deckung) << f.name;
        const std::array<int, 6> zahlen{s.Zahlen[0][0], s.Zahlen[0][1], s.Zahlen[0][2],
                                        s.Zahlen[1][0], s.Zahlen[1][1], s.Zahlen[1][2]};
        EXPECT_EQ(zahlen, f.zahlen) << f.name;
    }
}

TEST(Generator, AllThreeCoversOfSizeOne) {
    // Per cell, row by row: 'w' in a horizontal stone, 's' in a vertical one.
    std::set<std::string> gesehen;
    for (std::uint64_t saat = 0; saat < 200; ++saat) {
        Spiel s;
        s.MaxAugen = 1;
        SpielVorbereiten(s);
        Zufall z(saat);
        AufgabeErzeugen(s, std::ref(z));
        char form[3][2] = {};
        for (int a = 0; a <= 1; ++a)
            for (int b = a; b <= 1; ++b) {
                const SteinDaten& st = s.Stein(a, b);
                const Zelle p = st.LoesungPos, q = ZweiteZelle(p, st.LoesungWaagrecht);
                form[p.y][p.x] = form[q.y][q.x] = st.LoesungWaagrecht ? 'w' : 's';
            }
        gesehen.insert(std::string(&form[0][0], 6));
    }
    EXPECT_EQ(gesehen, (std::set<std::string>{"wwwwww", "wwssss", "ssssww"}));
}

// The shipped generator against the literal one of the rules (GeneratorWoertlich.h), fed the
// same draws: the same draws asked for, the same numbers, the same solution places. Where the
// two could part (the tie among equal sums, the order of the neighbour scan, the list's
// refilling from its end), most of these tasks would differ.
TEST(Generator, EqualToTheLiteralProcedure) {
    for (int n = 1; n <= 9; ++n)
        for (std::uint64_t saat = 1; saat <= 100; ++saat) {
            SCOPED_TRACE("n=" + std::to_string(n) + " seed=" + std::to_string(saat));
            Spiel s;
            for (auto& spalte : s.Zahlen) spalte.fill(42);
            s.MaxAugen = n;
            SpielVorbereiten(s);
            Zufall z(saat);
            std::vector<int> gefragt;
            AufgabeErzeugen(s, [&](int k) {
                gefragt.push_back(k);
                return z.Ueber(k);
            });
            Zufall zw(saat);
            const woertlich::Aufgabe w = woertlich::AufgabeErzeugen(n, std::ref(zw));
            ASSERT_EQ(w.fehler, "");
            ASSERT_EQ(gefragt, w.gefragt);
            for (int x = 0; x < GitterSpalten; ++x)
                for (int y = 0; y < GitterZeilen; ++y) {
                    const bool brett = x <= n && y <= n + 1;
                    // Cells beyond the board keep what they held.
                    ASSERT_EQ(s.Zahlen[x][y], brett ? w.zahlen[x][y] : 42) << x << "," << y;
                }
            for (int a = 0; a <= n; ++a)
                for (int b = a; b <= n; ++b) {
                    const SteinDaten& st = s.Stein(a, b);
                    ASSERT_EQ(
                        (woertlich::Platz{st.LoesungPos.x, st.LoesungPos.y, st.LoesungWaagrecht}),
                        w.loesung[a][b])
                        << a << "-" << b;
                }
        }
}
