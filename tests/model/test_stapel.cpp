#include <gtest/gtest.h>

#include <vector>

#include "Generator.h"
#include "Spiel.h"
#include "Stapel.h"
#include "StapelWoertlich.h"

using namespace tavelo;

namespace {

struct Feld : Spiel {
    explicit Feld(int n) {
        MaxAugen = n;
        SpielVorbereiten(*this);
    }
    void Legen(int a, int b, Zelle anker, bool waagrecht) {
        SteinDaten& st = Stein(a, b);
        st.FeldPos = anker;
        st.Waagrecht = waagrecht;
        const Zelle q = ZweiteZelle(anker, waagrecht);
        Belegung[anker.x][anker.y] = &st;
        Belegung[q.x][q.y] = &st;
    }
    bool Frei(Zelle z) const { return ImFeld(z) && !Belegung[z.x][z.y]; }
    int Ebene(int a, int b) const { return Stein(a, b).Ebene; }
    std::vector<int> Ebenen() const {
        std::vector<int> e;
        for (int a = 0; a <= MaxAugen; ++a)
            for (int b = a; b <= MaxAugen; ++b) e.push_back(Stein(a, b).Ebene);
        return e;
    }
};

std::vector<Paar> Liste(const NachVorn& v) { return {v.begin(), v.end()}; }

}  // namespace

TEST(Stapel, LiteralWalkCountsCallsOnAnEmptyBoard) {
    struct Fall {
        int n;
        std::int64_t aufrufe;
    };
    for (const Fall f : {Fall{6, 12869}, Fall{9, 705431}}) {
        Feld s(f.n);
        const auto e = woertlich::SteineStapeln(s, s.Steine, s.Spalten - 1, 0, s.Belegung);
        EXPECT_EQ(e.aufrufe, f.aufrufe) << "n=" << f.n;
        EXPECT_EQ(e.maxEbene, 0);
        EXPECT_EQ(e.nachVorn.anzahl, 0);
    }
}

TEST(Stapel, EmptyBoardAndStartOutsideOnlyReset) {
    Feld s(6);
    s.Legen(0, 0, {0, 0}, true);
    struct Fall {
        const char* name;
        Zelle start;
        bool leer;
    };
    for (const Fall f :
         {Fall{"leeres Brett", {6, 0}, true}, Fall{"links vom Brett", {-1, 0}, false},
          Fall{"unter dem Brett", {0, 8}, false}, Fall{"ueber dem Brett", {0, -1}, false},
          Fall{"weit rechts", {40, 0}, false}}) {
        Belegungsgitter gitter = f.leer ? Belegungsgitter{} : s.Belegung;
        for (int a = 0; a <= 9; ++a)
            for (int b = a; b <= 9; ++b) s.Stein(a, b).Ebene = 5;
        const NachVorn v = SteineStapeln(s, s.Steine, f.start.x, f.start.y, gitter);
        EXPECT_EQ(v.anzahl, 0) << f.name;
        for (int e : s.Ebenen()) EXPECT_EQ(e, 0) << f.name;
        EXPECT_EQ(s.Ebene(7, 7), 5) << f.name << ": stones outside the set keep their level";
    }
}

TEST(Stapel, WorkedExampleOfSizeOne) {
    Feld s(1);
    s.Legen(0, 0, {0, 0}, true);
    s.Legen(1, 1, {1, 1}, false);
    s.Legen(0, 1, {0, 1}, false);
    // Started on the second half of [0][0]: the walk continues from its anchor (0, 0).
    NachVorn v = SteineStapeln(s, s.Steine, 1, 0, s.Belegung);
    EXPECT_EQ(s.Ebene(0, 0), 1);
    EXPECT_EQ(s.Ebene(1, 1), 2);
    EXPECT_EQ(s.Ebene(0, 1), 3);
    EXPECT_EQ(Liste(v), (std::vector<Paar>{{0, 0}, {1, 1}, {0, 1}}));

    v = SteineStapeln(s, s.Steine, 0, 1, s.Belegung);
    EXPECT_EQ(s.Ebenen(), (std::vector<int>{0, 1, 0}));
    EXPECT_EQ(Liste(v), (std::vector<Paar>{{0, 1}}));
}

TEST(Stapel, HigherLevelWinsOverAFreeCell) {
    // (0, 0) free: the left stone is reached through it with level 1, then from the right
    // stone with level 2, and ends in front.
    Feld s(1);
    s.Legen(0, 0, {1, 0}, false);
    s.Legen(0, 1, {0, 1}, false);
    const NachVorn v = SteineStapeln(s, s.Steine, 1, 0, s.Belegung);
    EXPECT_EQ(s.Ebene(0, 0), 1);
    EXPECT_EQ(s.Ebene(0, 1), 2);
    EXPECT_EQ(Liste(v), (std::vector<Paar>{{0, 0}, {0, 1}}));
}

TEST(Stapel, CornerTouchOnlySameLevelInTableOrder) {
    Feld s(2);
    s.Legen(1, 2, {0, 0}, true);   // left of the free start cell (2, 0)
    s.Legen(0, 0, {2, 1}, false);  // below it; the two touch only at a corner
    const NachVorn v = SteineStapeln(s, s.Steine, 2, 0, s.Belegung);
    EXPECT_EQ(s.Ebene(1, 2), 1);
    EXPECT_EQ(s.Ebene(0, 0), 1);
    EXPECT_EQ(Liste(v), (std::vector<Paar>{{0, 0}, {1, 2}}));
}

TEST(Stapel, FastWalkEqualsLiteralOnRandomBoards) {
    int verglichen = 0, mitStein = 0;
    for (int n = 1; n <= 9; ++n)
        for (std::uint64_t saat = 1; saat <= 60; ++saat) {
            Feld s(n);
            Zufall z(saat * 1000 + static_cast<std::uint64_t>(n));
            AufgabeErzeugen(s, std::ref(z));
            // Kind 0: part of the generated solution; 1: part of another covering (the solution
            // of another seed); 2: a random packing of stones laid wherever two cells are free.
            const int art = static_cast<int>(saat % 3);
            if (art == 1) {
                Feld anders(n);
                Zufall z2(saat + 77);
                AufgabeErzeugen(anders, std::ref(z2));
                for (int a = 0; a <= n; ++a)
                    for (int b = a; b <= n; ++b) {
                        s.Stein(a, b).LoesungPos = anders.Stein(a, b).LoesungPos;
                        s.Stein(a, b).LoesungWaagrecht = anders.Stein(a, b).LoesungWaagrecht;
                    }
            }
            const int prozent = z.Ueber(101);  // share of stones laid, 0 and 100 included
            for (int a = 0; a <= n; ++a)
                for (int b = a; b <= n; ++b) {
                    if (z.Ueber(100) >= prozent) continue;
                    if (art < 2) {
                        s.Legen(a, b, s.Stein(a, b).LoesungPos, s.Stein(a, b).LoesungWaagrecht);
                        continue;
                    }
                    for (int versuch = 0; versuch < 20; ++versuch) {
                        const Zelle p{z.Ueber(s.Spalten), z.Ueber(s.Zeilen)};
                        const bool w = z.Ueber(2) == 0;
                        if (s.Frei(p) && s.Frei(ZweiteZelle(p, w))) {
                            s.Legen(a, b, p, w);
                            break;
                        }
                    }
                }
            // Start cells as the game uses them: the top right cell and the anchor of a laid
            // stone; and any board cell.
            std::vector<Zelle> starts{{s.Spalten - 1, 0}, {z.Ueber(s.Spalten), z.Ueber(s.Zeilen)}};
            for (int a = 0; a <= n; ++a)
                for (int b = a; b <= n; ++b)
                    if (s.Stein(a, b).AufDemFeld() && z.Ueber(4) == 0)
                        starts.push_back(s.Stein(a, b).FeldPos);
            for (const Zelle start : starts) {
                const auto w = woertlich::SteineStapeln(s, s.Steine, start.x, start.y, s.Belegung);
                const std::vector<int> erwartet = s.Ebenen();
                const Belegungsgitter vorher = s.Belegung;
                const NachVorn v = SteineStapeln(s, s.Steine, start.x, start.y, s.Belegung);
                ASSERT_EQ(s.Ebenen(), erwartet) << "n=" << n << " saat=" << saat;
                ASSERT_EQ(Liste(v), Liste(w.nachVorn)) << "n=" << n << " saat=" << saat;
                ASSERT_EQ(s.Belegung, vorher);
                ++verglichen;
                mitStein += w.maxEbene > 1;
            }
        }
    EXPECT_GT(mitStein, verglichen / 2) << "the boards should mostly hold chains of stones";
}

TEST(Stapel, TrayToTheFront) {
    Feld s(6);
    // The whole tray: columns from the right, each from the top down.
    NachVorn v = VorratNachVorn(s, s.VorratSpalten - 1, 0);
    std::vector<Paar> erwartet;
    for (int x = 7; x >= 0; --x)
        for (int y = 0; y < 4; ++y)
            if (SteinDaten* st = s.Vorrat[x][y]) erwartet.push_back({st->Augen1, st->Augen2});
    EXPECT_EQ(erwartet.size(), 28u);
    EXPECT_EQ(Liste(v).front(), (Paar{6, 6}));
    EXPECT_EQ(Liste(v), erwartet);

    // A returned stone's own slot: the stone itself, those below it, then column by column to
    // the left from its row down. Stones on the board are passed over.
    s.Legen(3, 4, {0, 0}, true);  // from slot (1, 3)
    v = VorratNachVorn(s, 2, 2);  // slot of 2-4
    EXPECT_EQ(Liste(v), (std::vector<Paar>{{2, 4}, {3, 5}, {2, 3}, {2, 2}, {3, 3}}));

    EXPECT_EQ(VorratNachVorn(s, 7, 4).anzahl, 0);   // start row VorratZeilen
    EXPECT_EQ(VorratNachVorn(s, -1, 0).anzahl, 0);  // start column below 0
}
