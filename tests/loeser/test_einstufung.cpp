#include <gtest/gtest.h>

#include "Eindeutig.h"
#include "Einstufung.h"
#include "Generator.h"
#include "Referenz.h"

using namespace tavelo;

namespace {

// The places left to all open stones together.
int Plaetze(const Einstufung& e, int n) {
    int c = 0;
    for (int k = 0; k < SteinAnzahl(n); ++k) c += e.PlatzAnzahl(k);
    return c;
}

}  // namespace

// A rule step reports as ruled out exactly the places that went: none whose cells a laid stone
// covers already, so a step that changes nothing never counts as progress.
TEST(Einstufung, RuledOutCountsOnlyLivePlaces) {
    int regelSchritte = 0;
    for (const int n : {4, 6, 9})
        for (std::uint64_t saat = 0; saat < 40; ++saat) {
            SCOPED_TRACE("n=" + std::to_string(n) + " saat=" + std::to_string(saat));
            Lagen loesung{};
            const Zahlengitter z = test::Zufallsbrett(n, saat, &loesung);
            // Stones of one cover fixed in set order, a few at a time, so that the board keeps
            // places whose cells are covered.
            Loeser l(n, z);
            for (int k = 0; k < SteinAnzahl(n); k += 1 + static_cast<int>(saat % 3)) {
                int a = 0;
                while (SatzIndex(n, a + 1, a + 1) <= k && a < n) ++a;
                const int b = k - SatzIndex(n, a, a) + a;
                ASSERT_TRUE(l.Festlegen(a, b, loesung[k]));
            }
            Einstufung e(l);
            while (!e.Fertig()) {
                const int vorher = Plaetze(e, n);
                const Schritt s = e.Naechster();
                if (s.Art == Regel::Keine || s.Widerspruch) break;
                if (s.Stein >= 0) continue;
                ++regelSchritte;
                EXPECT_GT(s.Weg, 0) << static_cast<int>(s.Art);
                EXPECT_EQ(vorher - Plaetze(e, n), s.Weg) << static_cast<int>(s.Art);
            }
        }
    EXPECT_GT(regelSchritte, 0);
}
