// Windows on their screen: where a window's outer rectangle goes on a screen's usable area.
#include <QRect>

#include <gtest/gtest.h>

#include "Bildschirm.h"

namespace {

TEST(AufDenSchirm, StaysWhereItFitsOtherwiseMovesInAndGetsSmaller) {
    const QRect frei(0, 0, 800, 500);  // 1600 x 1000 at a scale of 2
    struct Fall {
        const char* name;
        QRect fenster, ziel;
    };
    const Fall faelle[] = {
        {"fits: place and size kept", {10, 10, 548, 400}, {10, 10, 548, 400}},
        {"touches the edges: kept", {0, 0, 800, 500}, {0, 0, 800, 500}},
        {"past the bottom: moved up", {217, 241, 554, 397}, {217, 103, 554, 397}},
        {"past the right: moved left", {300, 20, 554, 397}, {246, 20, 554, 397}},
        {"above and left of the screen: moved in", {-40, -9, 300, 200}, {0, 0, 300, 200}},
        {"higher than the screen: at the top, as high", {20, 159, 757, 520}, {20, 0, 757, 500}},
        {"too high and past the right", {196, 159, 757, 520}, {43, 0, 757, 500}},
        {"larger both ways: the whole area", {196, 159, 900, 600}, {0, 0, 800, 500}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(tavelo::plattform::AufDenSchirm(f.fenster, frei), f.ziel) << f.name;
    // A usable area that does not start at the origin (a panel on the left, a second screen).
    EXPECT_EQ(tavelo::plattform::AufDenSchirm({1500, 900, 400, 300}, {1280, 40, 1024, 728}),
              QRect(1500, 468, 400, 300));
    EXPECT_EQ(tavelo::plattform::AufDenSchirm({1200, 0, 400, 300}, {1280, 40, 1024, 728}),
              QRect(1280, 40, 400, 300));
}

}  // namespace
