// The hint checked by the plain rules of Referenz.h on many random positions: every rule step
// names rules that alone, with the singles, lay the lit stone on the lit place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Ausschluss.h"
#include "Eindeutig.h"
#include "Generator.h"
#include "Kettenpruefung.h"
#include "Referenz.h"
#include "Spielzug.h"
#include "Tipp.h"
#include "Zufallsbelegung.h"

using namespace tavelo;

namespace {

// Whether the rules the hint names reach its stone, by the plain rules; tallies the names.
void Pruefen(const Spiel& s, const Tipp& t, std::map<std::string, int>& regeln) {
    ASSERT_FALSE(t.Regeln.empty());
    const int n = s.MaxAugen;
    std::string name;
    for (const Regel r : t.Regeln) name += std::string(RegelName(r)) + " ";
    ++regeln[name];
    test::Referenzstufe ref(n, s.Zahlen);
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b)
            if (s.Stein(a, b).AufDemFeld())
                ref.Festlegen(SatzIndex(n, a, b), {s.Stein(a, b).FeldPos, s.Stein(a, b).Waagrecht});
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y)
            for (const bool w : {true, false}) {
                if (!AusschlussSichtbar(s, {x, y}, w)) continue;
                const Zelle q = ZweiteZelle({x, y}, w);
                const int u = s.Zahlen[x][y], v = s.Zahlen[q.x][q.y];
                ref.Ausschliessen(SatzIndex(n, std::min(u, v), std::max(u, v)), {{x, y}, w});
            }
    const int k = SatzIndex(n, t.Stein.a, t.Stein.b);
    if (t.Schritt == TippSchritt::Streichen)
        EXPECT_TRUE(ref.Entfaellt(t.Regeln, k, t.Platz)) << name << t.Satz;
    else
        EXPECT_TRUE(ref.Erreicht(t.Regeln, k, t.Platz)) << name << t.Satz;
    // A rule beyond the singles has a reason on the board; a single has none.
    EXPECT_EQ(t.Grund.empty(), RegelStufe(t.Regeln.back()) == 1) << t.Satz;
}

}  // namespace

// Positions of three kinds, sizes 3..9 in turn: a board of the designed generator or one with
// one solution, stones laid at random (some wrong); a graded task with some of its solution's
// stones laid; and every hint along the way from the empty board of a graded task, each hint's
// stone laid. TAVELO_TIPP_STELLUNGEN sets how many (default 210).
TEST(TippPruefung, NamedRulesReachTheStone) {
    const char* zahl = std::getenv("TAVELO_TIPP_STELLUNGEN");
    const int stellungen = zahl ? std::atoi(zahl) : 210;
    std::map<std::string, int> regeln;
    int geprueft = 0, zufaellig = 0;
    for (int i = 0; i < stellungen; ++i) {
        const int n = 3 + i % 7, art = i / 7 % 3;
        const auto saat = static_cast<std::uint64_t>(i);
        SCOPED_TRACE("n=" + std::to_string(n) + " saat=" + std::to_string(saat));
        Spiel s;
        s.MaxAugen = n;
        SpielVorbereiten(s);
        Zufall z(saat);
        const int stufe = ErreichbareStufe(n, 2 + i % 2);
        if (art == 0 && i % 2) {
            AufgabeErzeugen(s, std::ref(z));
        } else {
            ASSERT_EQ(EindeutigeAufgabeErzeugen(s, saat, art == 0 ? 1 : stufe),
                      art == 0 ? 1 : stufe);
        }
        if (art == 2) {
            for (Tipp t = TippBerechnen(s); t.Art == TippArt::Regel; t = TippBerechnen(s)) {
                Pruefen(s, t, regeln);
                ++geprueft;
                if (t.Schritt == TippSchritt::Streichen) {
                    ASSERT_TRUE(AusschlussUmschalten(s, t.Platz.Anker, t.Platz.Waagrecht));
                } else {
                    AufsFeldSetzen(s.Stein(t.Stein.a, t.Stein.b), t.Platz.Anker.x, t.Platz.Anker.y,
                                   t.Platz.Waagrecht, s.Belegung);
                }
            }
            continue;
        }
        ++zufaellig;
        if (art == 0) {
            test::ZufallsBelegen(s, z);
        } else {
            for (int k = z.Ueber(SteinAnzahl(n)); k > 0; --k) {
                const int a = z.Ueber(n + 1), b = a + z.Ueber(n + 1 - a);
                SteinDaten& st = s.Stein(a, b);
                if (!st.AufDemFeld())
                    AufsFeldSetzen(st, st.LoesungPos.x, st.LoesungPos.y, st.LoesungWaagrecht,
                                   s.Belegung);
            }
        }
        const Tipp t = TippBerechnen(s);
        if (t.Art != TippArt::Regel) continue;
        Pruefen(s, t, regeln);
        ++geprueft;
    }
    for (const auto& [name, anzahl] : regeln) std::printf("  %5d  %s\n", anzahl, name.c_str());
    std::printf("  %d Stellungen, %d Regelschritte geprüft\n", zufaellig, geprueft);
    EXPECT_GT(geprueft, stellungen / 2);
}

// The first chain a hint gives, on the way along the hints from the empty board of "sehr
// schwer" tasks (the grade that needs chains), checked by an independent search that follows single
// steps only: the chain holds step by step, and it needs at most twice the forced stones of the
// shortest chain from any live place, plus one. Seed 29 of "sehr schwer" at sizes 8 and 9 is where
// the first single at each step leads the long way (four forced stones where one does).
TEST(TippKette, FirstChainHoldsAndIsNearTheShortest) {
    struct Fall {
        int n, stufe;
        std::uint64_t saat;
    };
    std::vector<Fall> faelle{{8, 4, 29}, {9, 4, 29}};
    for (int n = 6; n <= 9; ++n)
        for (std::uint64_t saat = 1; saat <= 6; ++saat) faelle.push_back({n, 4, saat});
    int ketten = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.n) + " " + std::to_string(f.stufe) + " " +
                     std::to_string(f.saat));
        Spiel s;
        s.MaxAugen = f.n;
        SpielVorbereiten(s);
        if (AufgabeMitStufeErzeugen(s, f.saat, f.stufe) != f.stufe) continue;
        for (;;) {
            const Tipp t = TippBerechnen(s);
            if (t.Art != TippArt::Regel) break;
            if (std::find(t.Regeln.begin(), t.Regeln.end(), Regel::Kette) != t.Regeln.end()) {
                const test::Kettenpruefung k(s);
                int lang = 0;
                EXPECT_TRUE(k.KetteHaelt(t, lang)) << t.Satz;
                const int kurz = k.Kuerzeste(lang);
                ASSERT_GE(kurz, 0) << t.Satz;
                EXPECT_LE(lang, 2 * kurz + 1) << t.Satz;
                ++ketten;
                break;
            }
            if (t.Schritt == TippSchritt::Streichen)
                AusschlussUmschalten(s, t.Platz.Anker, t.Platz.Waagrecht);
            else
                AufsFeldSetzen(s.Stein(t.Stein.a, t.Stein.b), t.Platz.Anker.x, t.Platz.Anker.y,
                               t.Platz.Waagrecht, s.Belegung);
        }
    }
    EXPECT_GE(ketten, 20) << "most of these tasks need a chain on the way";
}
