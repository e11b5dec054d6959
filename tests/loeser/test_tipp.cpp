#include <gtest/gtest.h>

#include <vector>

#include "Aufgabendatei.h"
#include "Ausschluss.h"
#include "Eindeutig.h"
#include "Generator.h"
#include "Spielzug.h"
#include "Tipp.h"

using namespace tavelo;

namespace {

// A task with one solution that none of the rules finishes (found by running the generator of
// unique tasks with no grade over many seeds: 2 of 30000 at size 9 were such).
constexpr const char* NurMitProbierenText =
    "JjfheJgIbHfEEaJEdhaIAcaahHCDDJfaheGBAJggBdaBhcJcFFbJcBAeciIJgfbCIabKddcFJAFbBFgJdefdeIIfekcgAG"
    "iIJ"
    "GcaHagKEfhddc\r\n";

void Laden(Spiel& s, std::string_view text) {
    const Befund b = AufgabePruefen(text);
    ASSERT_EQ(b.art, Befundart::InOrdnung) << b.grund;
    AufgabeAnwenden(s, b.aufgabe);
}

void Eindeutige(Spiel& s, int n, int stufe, std::uint64_t saat) {
    s.MaxAugen = n;
    SpielVorbereiten(s);
    ASSERT_EQ(EindeutigeAufgabeErzeugen(s, saat, stufe), stufe);
}

void Legen(Spiel& s, Paar p, Lage l) {
    AufsFeldSetzen(s.Stein(p.a, p.b), l.Anker.x, l.Anker.y, l.Waagrecht, s.Belegung);
}

Lage Loesungsplatz(const Spiel& s, Paar p) {
    return {s.Stein(p.a, p.b).LoesungPos, s.Stein(p.a, p.b).LoesungWaagrecht};
}

// The lit cells are the place's two cells, in the grid and in the list.
void ZellenPassen(const Tipp& t) {
    EXPECT_EQ(t.Zellen[0], t.Platz.Anker);
    EXPECT_EQ(t.Zellen[1], ZweiteZelle(t.Platz.Anker, t.Platz.Waagrecht));
    int an = 0;
    for (const auto& spalte : t.Marken)
        for (bool m : spalte) an += m;
    EXPECT_EQ(an, 2);
    for (const Zelle z : t.Zellen) EXPECT_TRUE(t.Marken[z.x][z.y]);
}

// The grade of a rule step: that of its hardest rule.
int Stufe(const Tipp& t) {
    int g = 0;
    for (const Regel r : t.Regeln) g = std::max(g, RegelStufe(r));
    return g;
}

// Follows the hints, laying each stone they name, until one of the wanted kind comes.
Tipp FolgenBis(Spiel& s, auto bedingung) {
    for (int i = 0; i < AlleSteine; ++i) {
        const Tipp t = TippBerechnen(s);
        if (bedingung(t) || t.Art == TippArt::Keiner) return t;
        Legen(s, t.Stein, t.Platz);
    }
    return {};
}

}  // namespace

// Case 1: a stone on matching numbers, but not where the only solution has it.
TEST(Tipp, FalscherSteinZuerst) {
    Spiel s;
    Eindeutige(s, 4, 1, 3);
    // The first stone, in set order, with a free place that is not its solution place.
    for (int a = 0; a <= 4; ++a)
        for (int b = a; b <= 4; ++b) {
            for (int x = 0; x < s.Spalten; ++x)
                for (int y = 0; y < s.Zeilen; ++y)
                    for (const bool w : {true, false}) {
                        const Zelle q = ZweiteZelle({x, y}, w);
                        if (!s.AufBrett(q)) continue;
                        const int u = s.Zahlen[x][y], v = s.Zahlen[q.x][q.y];
                        if (!((u == a && v == b) || (u == b && v == a))) continue;
                        if (Lage{{x, y}, w} == Loesungsplatz(s, {a, b})) continue;
                        Legen(s, {a, b}, {{x, y}, w});
                        const Tipp t = TippBerechnen(s);
                        EXPECT_EQ(t.Art, TippArt::Falsch);
                        EXPECT_FALSE(t.Vollendbar);
                        EXPECT_EQ(t.Stein, (Paar{a, b}));
                        EXPECT_EQ(t.Platz, (Lage{{x, y}, w}));
                        EXPECT_EQ(t.Satz, "Diese Stellung lässt sich nicht vollenden: Der Stein " +
                                              std::to_string(a) + "|" + std::to_string(b) +
                                              " liegt falsch.");
                        ZellenPassen(t);
                        return;
                    }
        }
    FAIL() << "no misplaced stone found";
}

// Case 2: from the empty board of each grade, the hints follow the rules until a stone's
// place is fixed, name the strongest rule taken, and lay out the one solution.
TEST(Tipp, RegelnBisZurLoesung) {
    const struct {
        int n, stufe;
        std::uint64_t saat;
    } faelle[] = {{3, 1, 1}, {6, 2, 2}, {7, 3, 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE("n=" + std::to_string(f.n) + " stufe " + std::to_string(f.stufe));
        Spiel s;
        Eindeutige(s, f.n, f.stufe, f.saat);
        const Tipp erster = TippBerechnen(s);
        ASSERT_EQ(erster.Art, TippArt::Regel);
        EXPECT_EQ(Stufe(erster), 1);
        EXPECT_EQ(erster.Satz.rfind("Der Stein ", 0) == 0 || erster.Satz.rfind("Die ", 0) == 0,
                  true)
            << erster.Satz;
        ZellenPassen(erster);
        int staerkste = 0;
        for (int i = 0; i < SteinAnzahl(f.n); ++i) {
            const Tipp t = TippBerechnen(s);
            ASSERT_EQ(t.Art, TippArt::Regel) << i;
            EXPECT_EQ(t.Platz, Loesungsplatz(s, t.Stein)) << t.Satz;
            staerkste = std::max(staerkste, Stufe(t));
            if (Stufe(t) > 1) {
                EXPECT_NE(t.Satz.find(" kann nur noch "), std::string::npos) << t.Satz;
            }
            Legen(s, t.Stein, t.Platz);
        }
        EXPECT_EQ(staerkste, f.stufe);
        EXPECT_EQ(TippBerechnen(s).Art, TippArt::Keiner);  // all laid
    }
}

// Case 3: on the task no rule finishes, the hints get stuck once and then name a place that
// every completion shares, here the one solution's.
TEST(Tipp, GemeinsamerPlatzWennKeineRegelGreift) {
    Spiel s;
    Laden(s, NurMitProbierenText);
    ASSERT_EQ(Einstufen(Loeser::AusSpiel(s, false)), NurMitProbieren);
    const Tipp t = FolgenBis(s, [](const Tipp& t) { return t.Art != TippArt::Regel; });
    ASSERT_EQ(t.Art, TippArt::Gemeinsam);
    EXPECT_TRUE(t.Vollendbar);
    EXPECT_EQ(t.Platz, Loesungsplatz(s, t.Stein));
    EXPECT_EQ(t.Satz, "Alle Lösungen legen hier den Stein " + std::to_string(t.Stein.a) + "|" +
                          std::to_string(t.Stein.b) + ".");
    ZellenPassen(t);
}

// Case 4: size 1 with every row "1 0" has two solutions that share no place.
TEST(Tipp, MehrereVollendungenOhneGemeinsamenPlatz) {
    Spiel s;
    Laden(s, "BbaAAb\r\n");
    ASSERT_EQ(LoesungenZaehlen(s, false), 2u);
    const Tipp t = TippBerechnen(s);
    ASSERT_EQ(t.Art, TippArt::Mehrdeutig);
    // 0|0 and 1|1 have two places each, 0|1 three: the first of the fewest.
    EXPECT_EQ(t.Stein, (Paar{0, 0}));
    EXPECT_NE(t.Satz.find("der Stein 0|0 hat die wenigsten Plätze"), std::string::npos) << t.Satz;
    ZellenPassen(t);
    Loeser l = Loeser::AusSpiel(s, false);
    ASSERT_TRUE(l.Festlegen(0, 0, t.Platz));
    EXPECT_EQ(l.Zaehlen(), 1u);
}

// Random positions, right and wrong stones mixed: the hint agrees with the solver. Completable
// exactly when it says so; a lit place lies in a completion, in every one for a rule or a
// shared place; a named wrong stone lies where it is lit.
TEST(Tipp, WidersprichtNieAllenVollendungen) {
    int arten[5] = {};
    for (const int n : {3, 6, 9})
        for (std::uint64_t saat = 0; saat < 60; ++saat) {
            SCOPED_TRACE("n=" + std::to_string(n) + " saat=" + std::to_string(saat));
            Spiel s;
            s.MaxAugen = n;
            SpielVorbereiten(s);
            Zufall z(saat);
            if (saat % 2) {
                AufgabeErzeugen(s, std::ref(z));
            } else {
                ASSERT_GE(EindeutigeAufgabeErzeugen(s, saat), 1);
            }
            // Lay some stones: mostly at their solution place, some anywhere they fit.
            const int wuerfe = z.Ueber(SteinAnzahl(n));
            for (int i = 0; i < wuerfe; ++i) {
                const int a = z.Ueber(n + 1), b = a + z.Ueber(n + 1 - a);
                if (s.Stein(a, b).AufDemFeld()) continue;
                Lage l = Loesungsplatz(s, {a, b});
                if (z.Ueber(4) == 0) l = {{z.Ueber(s.Spalten), z.Ueber(s.Zeilen)}, z.Ueber(2) == 0};
                const Zelle q = ZweiteZelle(l.Anker, l.Waagrecht);
                if (!s.AufBrett(q) || s.Belegung[l.Anker.x][l.Anker.y] || s.Belegung[q.x][q.y])
                    continue;
                const int u = s.Zahlen[l.Anker.x][l.Anker.y], v = s.Zahlen[q.x][q.y];
                if (std::min(u, v) != a || std::max(u, v) != b) continue;
                Legen(s, {a, b}, l);
            }
            const Tipp t = TippBerechnen(s);
            ++arten[static_cast<int>(t.Art)];
            const Loeser stellung = Loeser::AusSpiel(s, true);
            ASSERT_TRUE(stellung.Ok());
            EXPECT_EQ(t.Vollendbar, stellung.Zaehlen(1) == 1);
            if (t.Art == TippArt::Keiner) continue;
            ZellenPassen(t);
            if (t.Art == TippArt::Falsch) {
                EXPECT_EQ(s.Stein(t.Stein.a, t.Stein.b).FeldPos, t.Platz.Anker);
                if (t.Satz.ends_with("liegt falsch.")) {
                    Loeser ohne(n, s.Zahlen);
                    for (int a = 0; a <= n; ++a)
                        for (int b = a; b <= n; ++b)
                            if (s.Stein(a, b).AufDemFeld() && !(Paar{a, b} == t.Stein))
                                ohne.Festlegen(a, b,
                                               {s.Stein(a, b).FeldPos, s.Stein(a, b).Waagrecht});
                    EXPECT_EQ(ohne.Zaehlen(1), 1u);
                }
                continue;
            }
            EXPECT_FALSE(s.Stein(t.Stein.a, t.Stein.b).AufDemFeld());
            Loeser mit = stellung;
            ASSERT_TRUE(mit.Festlegen(t.Stein.a, t.Stein.b, t.Platz));
            EXPECT_EQ(mit.Zaehlen(1), 1u) << t.Satz;
            if (t.Art != TippArt::Mehrdeutig) {
                Loeser ohne = stellung;
                ohne.Ausschliessen(t.Stein.a, t.Stein.b, t.Platz);
                EXPECT_EQ(ohne.Zaehlen(1), 0u) << t.Satz;
            }
        }
    // The positions reach every case but the shared place, which needs a stuck grader.
    EXPECT_GT(arten[static_cast<int>(TippArt::Falsch)], 0);
    EXPECT_GT(arten[static_cast<int>(TippArt::Regel)], 0);
    EXPECT_GT(arten[static_cast<int>(TippArt::Mehrdeutig)], 0);
}

TEST(Tipp, ZaehltNurWennEsEtwasSagt) {
    Spiel s;
    Eindeutige(s, 2, 1, 0);
    EXPECT_EQ(ErgebnisTexte(s).AnzTipp, "");
    EXPECT_EQ(MenuTippClick(s).Art, TippArt::Regel);
    EXPECT_EQ(MenuTippClick(s).Art, TippArt::Regel);
    EXPECT_EQ(s.AnzTipp, 2);
    EXPECT_EQ(ErgebnisTexte(s).AnzTipp, "2 mal Tipp genommen");
    EXPECT_EQ(ErgebnisTexte(s).AnzRueck, "0 mal Steine korrigiert");  // the four lines stay
    s.Fertig = true;
    EXPECT_EQ(MenuTippClick(s).Art, TippArt::Keiner);
    EXPECT_EQ(s.AnzTipp, 2);
    s.Fertig = false;
    for (int a = 0; a <= 2; ++a)
        for (int b = a; b <= 2; ++b) Legen(s, {a, b}, Loesungsplatz(s, {a, b}));
    EXPECT_EQ(MenuTippClick(s).Art, TippArt::Keiner);  // the board is full
    EXPECT_EQ(s.AnzTipp, 2);
    SpielVorbereiten(s);
    EXPECT_EQ(s.AnzTipp, 0);
}

// Marks: set and cleared by toggling on free pairs only, hidden while a stone covers either
// cell and back when it leaves, cleared by every task start and by AusschluesseLoeschen.
TEST(Ausschluss, UnterSteinenUndBeimAufgabenstart) {
    Spiel s;
    s.MaxAugen = 3;
    SpielVorbereiten(s);
    Zufall z(1);
    AufgabeErzeugen(s, std::ref(z));
    const Zelle p{1, 1};
    EXPECT_TRUE(AusschlussUmschalten(s, p, true));
    EXPECT_TRUE(AusschlussSichtbar(s, p, true));
    EXPECT_FALSE(AusschlussSichtbar(s, p, false));  // the other orientation is its own pair
    EXPECT_FALSE(AusschlussUmschalten(s, p, true));
    EXPECT_FALSE(AusschlussSichtbar(s, p, true));
    EXPECT_TRUE(AusschlussUmschalten(s, p, false));

    // A stone on the right-hand cell of nothing, on the lower cell of the vertical mark.
    SteinDaten& st = s.Stein(s.Zahlen[1][2] < s.Zahlen[2][2] ? s.Zahlen[1][2] : s.Zahlen[2][2],
                             s.Zahlen[1][2] < s.Zahlen[2][2] ? s.Zahlen[2][2] : s.Zahlen[1][2]);
    AufsFeldSetzen(st, 1, 2, true, s.Belegung);
    EXPECT_FALSE(AusschlussSichtbar(s, p, false));
    EXPECT_TRUE(s.AusschlussSenk[1][1]);              // kept, only hidden
    EXPECT_FALSE(AusschlussUmschalten(s, p, false));  // a covered pair is not toggled
    EXPECT_TRUE(s.AusschlussSenk[1][1]);
    InDenVorratSetzen(st, s.Belegung);
    EXPECT_TRUE(AusschlussSichtbar(s, p, false));

    // Off the board: the last column has no right neighbour, the last row none below.
    EXPECT_FALSE(AusschlussUmschalten(s, {3, 0}, true));
    EXPECT_FALSE(AusschlussUmschalten(s, {0, 4}, false));
    EXPECT_FALSE(AusschlussUmschalten(s, {-1, 0}, true));
    s.Fertig = true;
    EXPECT_FALSE(AusschlussUmschalten(s, {0, 0}, true));
    s.Fertig = false;

    ASSERT_TRUE(AusschlussUmschalten(s, {0, 0}, true));
    AusschluesseLoeschen(s);
    EXPECT_FALSE(AusschlussSichtbar(s, {0, 0}, true));
    EXPECT_FALSE(AusschlussSichtbar(s, p, false));

    ASSERT_TRUE(AusschlussUmschalten(s, {0, 0}, true));
    ASSERT_TRUE(AusschlussUmschalten(s, {2, 3}, false));
    SpielVorbereiten(s);
    EXPECT_FALSE(AusschlussSichtbar(s, {0, 0}, true));
    EXPECT_FALSE(AusschlussSichtbar(s, {2, 3}, false));
    // Marks change no rule: the hint is the same with and without them.
    ASSERT_TRUE(AusschlussUmschalten(s, {0, 0}, true));
    const Tipp mit = TippBerechnen(s);
    AusschluesseLoeschen(s);
    EXPECT_EQ(TippBerechnen(s).Satz, mit.Satz);
}
