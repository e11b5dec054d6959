#include <gtest/gtest.h>

#include "Spielzeit.h"

using namespace tavelo;

namespace {

struct MitUhr : ::testing::Test {
    std::int64_t jetzt = 5'000'000;  // not 0, so a reading mixed up with a duration shows
    Spielzeit zeit{[this] { return std::chrono::milliseconds(jetzt); }};
    void Warten(std::int64_t ms) { jetzt += ms; }
};

TEST_F(MitUhr, RunsUntilTheSolutionAndThenStandsStill) {
    EXPECT_EQ(zeit.Dauer().count(), 0);
    Warten(1000);
    EXPECT_EQ(zeit.Dauer().count(), 0) << "before the start";
    zeit.Starten();
    Warten(247'500);
    EXPECT_EQ(zeit.Dauer().count(), 247'500);
    zeit.Geloest();
    Warten(60'000);
    zeit.Minimiert(true);
    zeit.Minimiert(false);
    Warten(60'000);
    EXPECT_EQ(zeit.Dauer().count(), 247'500);
    EXPECT_FALSE(zeit.Laeuft());
    EXPECT_EQ(GeloestZeitZeile(zeit.Dauer()), "in 4:07 min gelöst");
    // The next task starts from zero.
    zeit.Starten();
    Warten(10);
    EXPECT_EQ(zeit.Dauer().count(), 10);
}

// Minimised and solution shown pause it each; overlapping pauses count once.
TEST_F(MitUhr, PausesByMinimisingAndByTheSolution) {
    zeit.Starten();
    Warten(1000);
    zeit.Minimiert(true);
    Warten(50'000);
    EXPECT_EQ(zeit.Dauer().count(), 1000);
    zeit.LoesungGezeigt(true);
    Warten(50'000);
    zeit.Minimiert(false);  // still paused: the solution is shown
    Warten(50'000);
    EXPECT_EQ(zeit.Dauer().count(), 1000);
    zeit.Minimiert(false);  // repeated: changes nothing
    zeit.LoesungGezeigt(false);
    Warten(2000);
    EXPECT_EQ(zeit.Dauer().count(), 3000);
    EXPECT_TRUE(zeit.Laeuft());
}

TEST_F(MitUhr, ResumedGameAndStartedMinimised) {
    zeit.Minimiert(true);
    zeit.Starten(std::chrono::milliseconds(90'000));  // a resumed game, the window still minimised
    Warten(30'000);
    EXPECT_EQ(zeit.Dauer().count(), 90'000);
    zeit.Minimiert(false);
    Warten(1500);
    EXPECT_EQ(zeit.Dauer().count(), 91'500);
}

// A resumed time at the top of the range stays there while the clock runs on, through a
// pause and after it, instead of wrapping to a negative time (which a saved game writes as 0).
TEST_F(MitUhr, ATimeAtTheTopOfTheRangeStaysThere) {
    constexpr std::int64_t hoechst = INT64_MAX;
    zeit.Starten(std::chrono::milliseconds(hoechst - 100));
    Warten(1000);
    EXPECT_EQ(zeit.Dauer().count(), hoechst);
    zeit.Minimiert(true);
    EXPECT_EQ(zeit.Dauer().count(), hoechst);
    zeit.Minimiert(false);
    Warten(INT64_MAX / 2);
    EXPECT_EQ(zeit.Dauer().count(), hoechst);
}

TEST(Spielzeit, Texts) {
    const std::pair<std::int64_t, const char*> faelle[] = {
        {0, "0:00 min"},
        {999, "0:00 min"},
        {59'999, "0:59 min"},
        {60'000, "1:00 min"},
        {3'599'999, "59:59 min"},
        {3'600'000, "1:00:00 h"},
        {3'723'000, "1:02:03 h"},
        {-5, "0:00 min"},
        {100 * 3'600'000LL, "100:00:00 h"},
        {INT64_MAX, "2562047788015:12:55 h"},
    };
    for (const auto& [ms, text] : faelle)
        EXPECT_EQ(ZeitText(std::chrono::milliseconds(ms)), text) << ms;
}

}  // namespace
