#include <gtest/gtest.h>

#include "Generator.h"
#include "Spiel.h"
#include "Stellung.h"

using namespace tavelo;

namespace {

struct SpielMit : Spiel {
    explicit SpielMit(int n) {
        MaxAugen = n;
        SpielVorbereiten(*this, nullptr);
    }
};

// Lays stone (a, b) on the board the way the window does: FeldPos, Waagrecht, both cells.
void Legen(Spiel& s, int a, int b, Zelle anker, bool waagrecht) {
    SteinDaten& st = s.Stein(a, b);
    st.FeldPos = anker;
    st.Waagrecht = waagrecht;
    const Zelle q = ZweiteZelle(anker, waagrecht);
    s.Belegung[anker.x][anker.y] = &st;
    s.Belegung[q.x][q.y] = &st;
}

}  // namespace

TEST(Stellung, BeispielGroesseEins) {
    SpielMit s(1);
    for (auto& spalte : s.Zahlen) spalte.fill(7);
    StellungAusText(s, "BbaAAb", false);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(s.Zahlen[0][y], 1) << y;
        EXPECT_EQ(s.Zahlen[1][y], 0) << y;
    }
    EXPECT_EQ(s.Zahlen[2][0], 7);  // beyond the board: untouched
    EXPECT_EQ(s.Zahlen[0][3], 7);
    EXPECT_EQ(s.Stein(0, 1).LoesungPos, (Zelle{0, 0}));
    EXPECT_TRUE(s.Stein(0, 1).LoesungWaagrecht);
    EXPECT_EQ(s.Stein(0, 0).LoesungPos, (Zelle{1, 1}));
    EXPECT_FALSE(s.Stein(0, 0).LoesungWaagrecht);
    EXPECT_EQ(StellungAlsText(s, false), "BbaAAb");

    EXPECT_EQ(StellungAlsText(s, true), "000000");
    Legen(s, 0, 1, {0, 0}, true);
    EXPECT_EQ(StellungAlsText(s, true), "00aA00");
}
