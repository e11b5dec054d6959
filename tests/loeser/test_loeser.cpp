#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Loeser.h"
#include "Referenz.h"

using namespace tavelo;
using tavelo::test::IstBedeckung;
using tavelo::test::Referenzzaehler;
using tavelo::test::Zufallsbrett;

namespace {

// Board numbers from rows written top to bottom, one digit per cell ('.' = -1).
Zahlengitter Feld(std::initializer_list<std::string_view> zeilen) {
    Zahlengitter z{};
    int y = 0;
    for (std::string_view zeile : zeilen) {
        for (int x = 0; x < static_cast<int>(zeile.size()); ++x)
            z[x][y] = zeile[x] == '.' ? -1 : zeile[x] - '0';
        ++y;
    }
    return z;
}

std::string Schluessel(int n, const Lagen& l) {
    std::string s;
    for (int k = 0; k < SteinAnzahl(n); ++k)
        s += std::to_string(l[k].Anker.x) + "," + std::to_string(l[k].Anker.y) +
             (l[k].Waagrecht ? "w " : "s ");
    return s;
}

}  // namespace

// Every board of many seeds, small sizes, against the plain counter; with and without a cap.
TEST(Loeser, CountsAsTheReference) {
    const struct {
        int n, saaten;
    } faelle[] = {{1, 2000}, {2, 2000}, {3, 1000}, {4, 300}, {5, 60}, {6, 20}};
    for (const auto& f : faelle)
        for (int saat = 0; saat < f.saaten; ++saat) {
            const Zahlengitter z = Zufallsbrett(f.n, saat);
            const std::uint64_t erwartet = Referenzzaehler(f.n, z).Zaehlen();
            const Loeser l(f.n, z);
            ASSERT_EQ(l.Zaehlen(), erwartet) << "n=" << f.n << " saat=" << saat;
            for (std::uint64_t grenze : {1u, 2u, 3u})
                ASSERT_EQ(l.Zaehlen(grenze), std::min(erwartet, grenze))
                    << "n=" << f.n << " saat=" << saat;
        }
}

TEST(Loeser, HandCountedBoards) {
    const struct {
        const char* name;
        int n;
        Zahlengitter z;
        std::uint64_t anzahl;
    } faelle[] = {
        // 1-1 and 0-0 stand upright in the same two rows, 0-1 lies across the third.
        {"zwei Spalten 1 und 0", 1, Feld({"10", "10", "10"}), 2},
        // All three across; or 0-0 and 0-1 upright above 1-1; or 0-0 across above 0-1, 1-1.
        {"Treppe", 1, Feld({"00", "01", "11"}), 3},
        {"nur Nullen", 1, Feld({"00", "00", "00"}), 0},
        {"Zahl ausserhalb", 1, Feld({"10", "1.", "10"}), 0},
        {"Zahl zu gross", 1, Feld({"10", "12", "10"}), 0},
    };
    for (const auto& f : faelle) EXPECT_EQ(Loeser(f.n, f.z).Zaehlen(), f.anzahl) << f.name;
}

TEST(Loeser, FromAPlacement) {
    // 1-1 upright on the top two cells of the left column, 0-0 upright on the bottom two of
    // the right one: both fit, but the two cells left over are not neighbours.
    Loeser sperre(1, Feld({"10", "10", "10"}));
    ASSERT_TRUE(sperre.Festlegen(1, 1, {{0, 0}, false}));
    ASSERT_TRUE(sperre.Festlegen(0, 0, {{1, 1}, false}));
    EXPECT_TRUE(sperre.Ok());
    EXPECT_EQ(sperre.Zaehlen(), 0u);

    for (int n = 3; n <= 5; ++n)
        for (int saat = 0; saat < 30; ++saat) {
            Lagen loesung{};
            const Zahlengitter z = Zufallsbrett(n, saat, &loesung);
            // The first k stones of the drawn cover in set order, and the drawn cover's place
            // of one stone moved to another place where it fits, which may block.
            for (int k : {1, 3, SteinAnzahl(n) / 2, SteinAnzahl(n)}) {
                Loeser l(n, z);
                Referenzzaehler r(n, z);
                int i = 0;
                for (int a = 0; a <= n; ++a)
                    for (int b = a; b <= n; ++b, ++i)
                        if (i < k) {
                            ASSERT_TRUE(l.Festlegen(a, b, loesung[i]));
                            r.Legen(a, b, loesung[i].Anker, loesung[i].Waagrecht);
                        }
                const std::uint64_t c = l.Zaehlen();
                EXPECT_GE(c, 1u);
                EXPECT_EQ(c, r.Zaehlen()) << "n=" << n << " saat=" << saat << " k=" << k;
                if (k == SteinAnzahl(n)) {
                    EXPECT_EQ(c, 1u);
                }
            }
            bool anders = false;
            for (int x = 0; x <= n && !anders; ++x)
                for (int y = 0; y <= n + 1 && !anders; ++y)
                    for (bool w : {true, false}) {
                        const Zelle q = ZweiteZelle({x, y}, w);
                        if (q.x > n || q.y > n + 1) continue;
                        const int a = std::min(z[x][y], z[q.x][q.y]),
                                  b = std::max(z[x][y], z[q.x][q.y]);
                        const Lage lage{{x, y}, w};
                        if (lage == loesung[SatzIndex(n, a, b)]) continue;
                        Loeser l(n, z);
                        ASSERT_TRUE(l.Festlegen(a, b, lage));
                        Referenzzaehler r(n, z);
                        r.Legen(a, b, lage.Anker, lage.Waagrecht);
                        EXPECT_EQ(l.Zaehlen(), r.Zaehlen()) << "n=" << n << " saat=" << saat;
                        anders = true;
                        break;
                    }
        }
}

TEST(Loeser, FixingRefusesRuleBreaks) {
    const Zahlengitter z = Feld({"10", "10", "10"});
    const struct {
        const char* name;
        int a, b;
        Lage lage;
    } faelle[] = {
        {"zweite Zelle rechts ausserhalb", 0, 1, {{1, 0}, true}},
        {"zweite Zelle unten ausserhalb", 1, 1, {{0, 2}, false}},
        {"Anker ausserhalb", 0, 0, {{-1, 0}, false}},
        {"andere Zahlen", 0, 1, {{0, 0}, false}},
        {"Stein nicht im Satz", 0, 2, {{0, 0}, true}},
        {"Zelle schon belegt", 0, 1, {{0, 1}, true}},
        {"Stein schon gelegt", 1, 1, {{0, 1}, false}},
    };
    for (const auto& f : faelle) {
        Loeser l(1, z);
        ASSERT_TRUE(l.Festlegen(1, 1, {{0, 0}, false}));
        EXPECT_FALSE(l.Festlegen(f.a, f.b, f.lage)) << f.name;
        EXPECT_FALSE(l.Ok()) << f.name;
        EXPECT_EQ(l.Zaehlen(), 0u) << f.name;
        EXPECT_EQ(l.Fest()[SatzIndex(1, 0, 1)].Anker, KeineZelle) << f.name;
    }
    // The pips may come in either order.
    Loeser l(1, z);
    EXPECT_TRUE(l.Festlegen(1, 0, {{0, 0}, true}));
    EXPECT_EQ(l.Zaehlen(), 1u);

    for (int n : {0, 10, -1}) {
        Loeser ohne(n, z);
        EXPECT_FALSE(ohne.Ok()) << n;
        EXPECT_FALSE(ohne.Festlegen(0, 0, {{0, 0}, true})) << n;
        EXPECT_EQ(ohne.Zaehlen(), 0u) << n;
    }
}

TEST(Loeser, EnumerationGivesEveryCoverOnce) {
    for (int n = 2; n <= 6; ++n)
        for (int saat = 0; saat < 20; ++saat) {
            Lagen gezogen{};
            const Zahlengitter z = Zufallsbrett(n, saat, &gezogen);
            Loeser l(n, z);
            if (saat % 2) {
                ASSERT_TRUE(l.Festlegen(0, 0, gezogen[0]));  // kept in every cover
            }
            std::set<std::string> gesehen;
            const std::uint64_t c = l.Aufzaehlen(Loeser::OhneGrenze, [&](const Lagen& lagen) {
                EXPECT_TRUE(IstBedeckung(n, z, lagen)) << "n=" << n << " saat=" << saat;
                if (saat % 2) {
                    EXPECT_EQ(lagen[0], gezogen[0]);
                }
                EXPECT_TRUE(gesehen.insert(Schluessel(n, lagen)).second) << "doppelt";
                return true;
            });
            EXPECT_EQ(c, l.Zaehlen());
            EXPECT_EQ(c, gesehen.size());
            EXPECT_TRUE(gesehen.count(Schluessel(n, gezogen))) << "n=" << n << " saat=" << saat;

            int aufrufe = 0;
            EXPECT_EQ(l.Aufzaehlen(Loeser::OhneGrenze, [&](const Lagen&) { return ++aufrufe < 1; }),
                      1u);
            EXPECT_EQ(aufrufe, 1);
            aufrufe = 0;
            EXPECT_EQ(l.Aufzaehlen(2, [&](const Lagen&) { return ++aufrufe > 0; }),
                      std::min<std::uint64_t>(c, 2));
        }
}

TEST(Loeser, FromTheGame) {
    Spiel s;
    s.MaxAugen = 7;
    SpielVorbereiten(s);
    Zufall zufall(42);
    AufgabeErzeugen(s, std::ref(zufall));
    const std::uint64_t alle = Loeser(7, s.Zahlen).Zaehlen();
    EXPECT_EQ(LoesungenZaehlen(s, false), alle);
    EXPECT_EQ(LoesungenZaehlen(s, true), alle);  // nothing lies on the board yet

    // Stones on their solution places: the count can only fall, down to 1 with all of them.
    std::uint64_t vorher = alle;
    for (int a = 0; a <= 7; ++a) {
        for (int b = a; b <= 7; ++b) {
            SteinDaten& st = s.Stein(a, b);
            st.FeldPos = st.LoesungPos;
            st.Waagrecht = st.LoesungWaagrecht;
        }
        const std::uint64_t jetzt = LoesungenZaehlen(s, true);
        EXPECT_GE(jetzt, 1u);
        EXPECT_LE(jetzt, vorher);
        vorher = jetzt;
    }
    EXPECT_EQ(vorher, 1u);
    EXPECT_EQ(LoesungenZaehlen(s, false), alle);
    EXPECT_EQ(LoesungenZaehlen(s, true, 1), 1u);

    // A lying stone whose numbers are not its pips breaks the rules: no cover, Ok() false.
    SteinDaten& st = s.Stein(0, 1);
    st.FeldPos = s.Stein(0, 0).LoesungPos;
    st.Waagrecht = s.Stein(0, 0).LoesungWaagrecht;
    EXPECT_FALSE(Loeser::AusSpiel(s, true).Ok());
    EXPECT_EQ(LoesungenZaehlen(s, true), 0u);
}
