// The merge of one instance's counts since its last write into the table another instance may
// have written meanwhile.
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <vector>

#include "Zaehlung.h"

using namespace tavelo;

namespace {

// Arguments follow the order begun, solved, solved without help, best time, fewest aids, times.
// Passing {} for either optional leaves it without a value, which differs from a best time or aid
// count of 0.
StatistikEintrag E(int begonnen, int geloest, int ohneHilfe, std::optional<std::int64_t> best,
                   std::optional<int> wenigste, std::vector<std::int64_t> zeiten) {
    StatistikEintrag e;
    e.begonnen = begonnen;
    e.geloest = geloest;
    e.ohneHilfe = ohneHilfe;
    e.bestzeit = best;
    e.wenigsteHilfen = wenigste;
    e.zeiten = std::move(zeiten);
    return e;
}

// Consecutive values make it visible which times were dropped: Folge(4, 45) runs from 4 to 48.
std::vector<std::int64_t> Folge(std::int64_t von, int anzahl) {
    std::vector<std::int64_t> v(anzahl);
    std::iota(v.begin(), v.end(), von);
    return v;
}

TEST(Zusammenfuehren, CountsAddMinimaHoldTimesAppendWithTheLast50Kept) {
    struct Fall {
        const char* was;
        StatistikEintrag stand, zuwachs, erwartet;
    };
    // Begun and solved are summed first, then begun is lifted to solved if it came out lower: 3 +
    // 0 begun against 3 + 1 solved gives 4, while 5 + 0 against 4 stays 5. Sums past INT32_MAX
    // stop there instead of wrapping.
    const std::vector<Fall> faelle{
        {"nothing counted here",
         E(3, 2, 1, 100, 0, {100, 200}),
         {},
         E(3, 2, 1, 100, 0, {100, 200})},
        {"onto a row never begun", {}, E(1, 1, 1, 70, 0, {70}), E(1, 1, 1, 70, 0, {70})},
        {"a better time and fewer aids here", E(3, 2, 1, 100, 2, {100, 200}),
         E(2, 2, 1, 90, 0, {90, 300}), E(5, 4, 2, 90, 0, {100, 200, 90, 300})},
        {"the file's best time and fewest aids stand", E(4, 2, 1, 50, 0, {50, 60}),
         E(1, 1, 0, 90, 3, {90}), E(5, 3, 1, 50, 0, {50, 60, 90})},
        {"begun only", E(2, 1, 0, 40, 1, {40}), E(3, 0, 0, {}, {}, {}), E(5, 1, 0, 40, 1, {40})},
        {"of 48 and 5 times the last 50", E(48, 48, 0, 1, 1, Folge(1, 48)),
         E(5, 5, 0, 101, 1, Folge(101, 5)),
         [] {
             // 48 + 5 = 53 times are three too many, so the oldest, 1 to 3, go. The best time
             // stays 1 although that time has left the list.
             auto z = Folge(4, 45);
             for (auto t : Folge(101, 5)) z.push_back(t);
             return E(53, 53, 0, 1, 1, z);
         }()},
        // A game begun before the other instance emptied the table, solved here after.
        {"solved where the file says nothing was begun", E(0, 0, 0, {}, {}, {}),
         E(0, 1, 1, 70, 0, {70}), E(1, 1, 1, 70, 0, {70})},
        {"solved where the file holds as many solved as begun", E(3, 3, 0, 10, 1, {10, 20, 30}),
         E(0, 1, 0, 40, 2, {40}), E(4, 4, 0, 10, 1, {10, 20, 30, 40})},
        {"solved with begun ones left open in the file", E(5, 3, 0, 10, 1, {10, 20, 30}),
         E(0, 1, 0, 40, 2, {40}), E(5, 4, 0, 10, 1, {10, 20, 30, 40})},
        {"held at the largest count", E(INT32_MAX, INT32_MAX - 1, 0, 5, 1, {5}),
         E(2, 2, 2, 5, 0, {5, 5}), E(INT32_MAX, INT32_MAX, 2, 5, 0, {5, 5, 5})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Fresh tables for each case, so no counts carry over from the one before.
        Statistiktabelle stand{}, zuwachs{};
        stand[5][1] = f.stand;
        zuwachs[5][1] = f.zuwachs;
        // Rows of their own on either side stay apart.
        stand[0][0] = E(7, 1, 1, 9, 0, {9});
        zuwachs[8][4] = E(1, 0, 0, {}, {}, {});
        Zusammenfuehren(stand, zuwachs);
        EXPECT_EQ(stand[5][1], f.erwartet);
        EXPECT_EQ(stand[0][0], E(7, 1, 1, 9, 0, {9}));
        EXPECT_EQ(stand[8][4], E(1, 0, 0, {}, {}, {}));
        // A neighbour of the merged row, untouched on both sides, must still equal a default
        // entry.
        EXPECT_EQ(stand[5][0], StatistikEintrag{});
    }
}

// Increments summed among themselves keep every begun and solved one as counted; only a
// table of results keeps begonnen at least geloest.
TEST(Zusammenfuehren, IncrementsSumWithoutRaisingBegun) {
    StatistikEintrag summe;
    Aufaddieren(summe, E(0, 1, 0, 80, 1, {80}));
    Aufaddieren(summe, E(1, 0, 0, {}, {}, {}));
    Aufaddieren(summe, E(0, 1, 1, 60, 0, {60}));
    // Begun stays at 1 below 2 solved. Raising it after each step would give 2 here, and the row
    // below would end at 6 begun instead of 5.
    EXPECT_EQ(summe, E(1, 2, 1, 60, 0, {80, 60}));
    StatistikEintrag stand = E(4, 2, 0, 100, 2, {100, 110});
    Hinzufuegen(stand, summe);
    // Times are appended in the order they were counted, not sorted.
    EXPECT_EQ(stand, E(5, 4, 1, 60, 0, {100, 110, 80, 60}));
}

}  // namespace
