#include <gtest/gtest.h>

#include <vector>

#include "Aufgabendatei.h"
#include "Ausschluss.h"
#include "Eindeutig.h"
#include "Generator.h"
#include "Kettenpruefung.h"
#include "Referenz.h"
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

// Does what the hint says: lays its stone, or marks its place as holding none.
void Befolgen(Spiel& s, const Tipp& t) {
    if (t.Schritt == TippSchritt::Streichen) {
        ASSERT_TRUE(AusschlussUmschalten(s, t.Platz.Anker, t.Platz.Waagrecht)) << t.Satz;
    } else {
        Legen(s, t.Stein, t.Platz);
    }
}

// Follows the hints until one of the wanted kind comes.
Tipp FolgenBis(Spiel& s, auto bedingung) {
    for (int i = 0; i < 20 * AlleSteine; ++i) {
        const Tipp t = TippBerechnen(s);
        if (bedingung(t) || t.Art == TippArt::Keiner) return t;
        Befolgen(s, t);
    }
    return {};
}

}  // namespace

// Case 1: a stone on matching numbers, but not where the only solution has it.
TEST(Tipp, WrongStoneFirst) {
    Spiel s;
    Eindeutige(s, 4, 1, 3);
    // The first stone, in set order, with a free place that is not its solution place.
    for (int a = 0; a <= 4; ++a)
        for (int b = a; b <= 4; ++b) {
            for (int x = 0; x < s.Spalten; ++x)
                for (int y = 0; y < s.Zeilen; ++y)
                    for (const bool w : {true, false}) {
                        const Zelle q = ZweiteZelle({x, y}, w);
                        if (!s.ImFeld(q)) continue;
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
TEST(Tipp, RulesUpToTheSolution) {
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
        int staerkste = 0, gelegt = 0;
        for (int i = 0; gelegt < SteinAnzahl(f.n) && i < 20 * AlleSteine; ++i) {
            const Tipp t = TippBerechnen(s);
            ASSERT_EQ(t.Art, TippArt::Regel) << i;
            // A stone's place is its solution place; a place that goes is none.
            EXPECT_EQ(t.Platz == Loesungsplatz(s, t.Stein), t.Schritt == TippSchritt::Legen)
                << t.Satz;
            staerkste = std::max(staerkste, Stufe(t));
            if (t.Schritt == TippSchritt::Streichen) {
                EXPECT_TRUE(t.Satz.starts_with("Der Platz ")) << t.Satz;
            } else if (Stufe(t) > 1) {
                EXPECT_NE(t.Satz.find(" kann nur noch "), std::string::npos) << t.Satz;
            }
            gelegt += t.Schritt == TippSchritt::Legen;
            Befolgen(s, t);
        }
        EXPECT_EQ(staerkste, f.stufe);
        EXPECT_EQ(TippBerechnen(s).Art, TippArt::Keiner);  // all laid
    }
}

// Case 3: on the task no rule finishes, the hints get stuck once and then name a place that
// every completion shares, here the one solution's.
TEST(Tipp, SharedPlaceWhenNoRuleApplies) {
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
TEST(Tipp, SeveralCompletionsWithoutASharedPlace) {
    Spiel s;
    Laden(s, "BbaAAb\r\n");
    ASSERT_EQ(LoesungenZaehlen(s, false), 2u);
    // First the middle place of 0|1 goes, which neither solution has; once it is marked, the
    // rules have nothing more to say.
    const Tipp weg = TippBerechnen(s);
    ASSERT_EQ(weg.Schritt, TippSchritt::Streichen);
    EXPECT_EQ(weg.Platz, (Lage{{0, 1}, true}));
    const Tipp t = FolgenBis(s, [](const Tipp& t) { return t.Art != TippArt::Regel; });
    ASSERT_EQ(t.Art, TippArt::Mehrdeutig);
    // With the mark, every stone has two places left: the first of the fewest.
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
TEST(Tipp, NeverContradictsAllCompletions) {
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
                if (!s.ImFeld(q) || s.Belegung[l.Anker.x][l.Anker.y] || s.Belegung[q.x][q.y])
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

TEST(Tipp, CountsOnlyWhenItSaysSomething) {
    Spiel s;
    Eindeutige(s, 2, 1, 0);
    EXPECT_EQ(ErgebnisTexte(s).AnzTipp, "");
    EXPECT_EQ(TippGeben(s).Art, TippArt::Regel);
    EXPECT_EQ(TippGeben(s).Art, TippArt::Regel);
    EXPECT_EQ(s.AnzTipp, 2);
    EXPECT_EQ(ErgebnisTexte(s).AnzTipp, "2 mal Tipp genommen");
    EXPECT_EQ(ErgebnisTexte(s).AnzRueck, "0 mal Steine korrigiert");  // the four lines stay
    s.Fertig = true;
    EXPECT_EQ(TippGeben(s).Art, TippArt::Keiner);
    EXPECT_EQ(s.AnzTipp, 2);
    s.Fertig = false;
    for (int a = 0; a <= 2; ++a)
        for (int b = a; b <= 2; ++b) Legen(s, {a, b}, Loesungsplatz(s, {a, b}));
    EXPECT_EQ(TippGeben(s).Art, TippArt::Keiner);  // the board is full
    EXPECT_EQ(s.AnzTipp, 2);
    SpielVorbereiten(s);
    EXPECT_EQ(s.AnzTipp, 0);
}

// Marks: set and cleared by toggling on free pairs only, hidden while a stone covers either
// cell and back when it leaves, cleared by every task start and by AusschluesseLoeschen.
TEST(Ausschluss, UnderStonesAndAtATaskStart) {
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

// One small position per rule and case, each a random position of a graded task: the cells
// lit, the rules named, the cells of the reason and the sentence. Where a cheaper explanation
// exists than the rule a position was first found for, that one is given (a one-cell region
// rather than a count of numbers, a removal rather than two chains). The plain rules of
// Referenz.h confirm that the named rules alone, with the singles, lay the lit stone there.
TEST(Tipp, SentencePerRuleAndCase) {
    const struct {
        const char* name;
        const char* loesung;
        const char* stellung;  // line 2, "" for the empty board
        const char* zellen;
        const char* regeln;
        const char* grund;
        const char* satz;
    } faelle[] = {
        {"ZelleEinzeln", "AaBbaeDcAccEDabdbACb", "00Bbae00000000000000", "0,0 0,1", "ZelleEinzeln",
         "",
         "Die 0 auf A2 hat nur noch einen freien Nachbarn, der zu einem freien Stein passt: dem "
         "Stein 0|0."},
        {"SteinEinzeln", "AaBbaeDcAccEDabdbACb", "", "0,4 1,4", "SteinEinzeln", "",
         "Der Stein 0|2 passt nur noch hier."},
        {"Ueberschneidung", "AaBbaeDcAccEDabdbACb", "0000ae00000000000000", "1,1 1,2",
         "Ueberschneidung", "0,0 0,1",
         "Der Stein 0|1 kann nur noch hier liegen: Alle Plätze des Steins 0|0 überschneiden sich "
         "auf A2, also kann kein anderer Stein auf A2 liegen."},
        {"Beruehrung", "aeAccCDACaDdaBaaBcCd", "", "0,0 1,0", "Beruehrung", "0,2 1,2 2,2 3,2",
         "Der Stein 2|2 kann nur noch hier liegen: Läge der Stein 2|2 auf B3 und C3, bliebe für "
         "den Stein 0|2 kein Platz, denn dort berührt 2|2 alle Plätze von 0|2."},
        {"Doppelpaar", "DaAabdbcAccECaBaDCae", "Da000000000000000000", "2,0 2,1", "Doppelpaar",
         "3,3 2,4 3,4",
         "Die 1 auf C1 kann nur noch der Stein 1|3 bedecken: Auf D5 passt nur noch der Stein 1|2, "
         "also liegt er dort und nirgends sonst."},
        {"Zellpaar", "DcAdbBDAceCCbaAaBDac", "", "1,0 2,0", "Zellpaar", "1,3 2,3 1,4",
         "Der Stein 1|3 kann nur noch hier liegen: Läge der Stein 1|3 auf B4 und C4, könnten B1 "
         "und B5 nur noch den Stein 1|2 aufnehmen, und er kann nicht auf beiden liegen."},
        {"Nachbarschaft, keine Zelle", "cbBAaCaeCccaceDcadAa", "000000000000000000Aa", "0,4 1,4",
         "Nachbarschaft", "0,2 0,3",
         "Die 0 auf A5 kann nur noch der Stein 0|3 bedecken: Läge der Stein 0|2 auf A4 und A5, "
         "bliebe für A3 kein Stein."},
        {"Nachbarschaft, derselbe Stein", "acbaAaCCDaDcceaebbad", "", "3,2 3,3", "Nachbarschaft",
         "0,3 0,4 1,4 2,4 3,4",
         "Der Stein 1|2 kann nur noch hier liegen: Läge der Stein 1|2 auf B5 und C5, bräuchten A5 "
         "und D5 beide den Stein 2|3."},
        {"Nachbarschaft, keine Zelle 2", "ceDbaaabcdaDCBcaacae", "0000000000aD000000ae", "0,2 1,2",
         "Nachbarschaft", "0,0 0,1",
         "Die 2 auf A3 kann nur noch der Stein 2|3 bedecken: Läge der Stein 0|2 auf A2 und A3, "
         "bliebe für A1 kein Stein."},
        {"Paritaet, ein Bereich", "aeacDaDDbaccCDadAabb", "ae00Da00000000ad0000", "1,0 2,0",
         "Paritaet", "1,2 2,2 3,2 2,3 3,3 2,4 3,4",
         "Der Stein 1|1 kann nur noch hier liegen: Läge der Stein 1|1 auf B3 und C3, bliebe ein "
         "freier Bereich aus den 5 Zellen D3, C4, D4, C5 und D5, und eine ungerade Zahl von Zellen "
         "lässt sich nicht mit Steinen füllen."},
        {"Paritaet, ein Bereich 2", "DbaEaAbBcaABbCCdaDDd", "00000000ca00000000Dd", "0,1 0,2",
         "Paritaet", "0,0 1,0 1,1 2,1 3,1 2,2 3,2 2,3",
         "Der Stein 1|2 kann nur noch hier liegen: Läge der Stein 1|2 auf C3 und C4, bliebe ein "
         "freier Bereich aus den 7 Zellen A1, B1, A2, B2, C2, D2 und D3, und eine ungerade Zahl "
         "von Zellen lässt sich nicht mit Steinen füllen."},
        {"Beruehrung (ein Platz fällt)", "cbBBbdABAdcAbeDdaAcc", "", "1,0 2,0", "Beruehrung",
         "3,0 1,1",
         "Der Platz B1–C1 fällt für 2|2 weg: Läge der Stein 2|2 auf B1 und C1, bliebe für den "
         "Stein 1|2 kein Platz, denn dort berührt 2|2 alle Plätze von 1|2."},
        {"Beruehrung (ein Platz fällt) 2", "CbaABccaDdAcabaeDBCd", "", "1,2 2,2", "Beruehrung",
         "3,2 1,3",
         "Der Platz B3–C3 fällt für 0|0 weg: Läge der Stein 0|0 auf B3 und C3, bliebe für den "
         "Stein 0|2 kein Platz, denn dort berührt 0|0 alle Plätze von 0|2."},
        {"Ueberschneidung, Zahlzaehlung", "dbdfDcCeAcCbaeafEcBbAAbabddAde", "", "2,1 2,2",
         "Ueberschneidung, Zahlzaehlung", "1,0 0,1 1,1 1,2 4,2 4,5",
         "Die 1 auf C2 kann nur noch der Stein 1|1 bedecken. Zuerst: Alle Plätze des Steins 2|2 "
         "überschneiden sich auf B2, also kann kein anderer Stein auf B2 liegen. Dann: Die Zellen "
         "E3 und E6 mit der 1 können nur noch die Steine 0|1 und 1|4 aufnehmen, und die beiden "
         "tragen die 1 genau zweimal; also legen sie ihre 1 auf keine andere Zelle."},
        {"Ueberschneidung (ein Platz fällt)", "CbabCdaaaecaACBcDDDb", "", "2,2 3,2",
         "Ueberschneidung", "3,1 3,3",
         "Der Platz C3–D3 fällt für 0|3 weg: Alle Plätze des Steins 3|3 überschneiden sich auf D3, "
         "also kann kein anderer Stein auf D3 liegen."},
        {"Zahlmenge", "bbdfCDDDaddCedbCafaeABeeeadGaacadBCfFbFfag",
         "0000000000000000000000ee00000000000000Ff00", "0,6 1,6", "Zahlmenge", "4,3 5,3 0,4 0,5",
         "Die 5 auf A7 kann nur noch der Stein 5|5 bedecken: Die Steine 1|1, 1|3 und 1|4 können "
         "ihre 1 nur noch auf die 4 Zellen E4, F4, A5 und A6 legen, genau so viele, wie sie die 1 "
         "tragen; also bleibt keine davon für einen anderen Stein."},
        {"Zahlmenge, ein Doppelstein", "cdcabBABbcadaeaacEDb", "", "0,1 0,2", "Zahlmenge",
         "3,0 2,2 0,4",
         "Die 0 auf A3 kann nur noch der Stein 0|3 bedecken: Die 3 Zellen D1, C3 und A5 mit der 1 "
         "können nur noch die Steine 0|1, 1|1 und 1|3 aufnehmen, und 1|1 kann nur eine davon "
         "bedecken; also liegt jeder dieser Steine auf einer von ihnen."},
        {"Ueberschneidung (ein Platz fällt) 2", "CccAadABaaBbaecbceDc", "", "2,3 3,3",
         "Ueberschneidung", "3,2 3,4",
         "Der Platz C4–D4 fällt für 0|3 weg: Alle Plätze des Steins 3|3 überschneiden sich auf D4, "
         "also kann kein anderer Stein auf D4 liegen."},
        {"Kette (ein Platz fällt)", "BccEcDbBDaAabAaeccAc", "", "1,4 2,4", "Kette", "0,1 0,3 0,4",
         "Der Platz B5–C5 fällt für 1|2 weg: Läge der Stein 1|2 auf B5 und C5, müsste 2|3 folgen, "
         "und dann bliebe für A2 kein Stein."},
        {"Zahlmenge, ein Doppelstein (ein Platz fällt)", "aaaDccCdDdcbBbAbaeca", "", "0,1 1,1",
         "Zahlmenge", "3,1 0,2 0,4",
         "Der Platz A2–B2 fällt für 1|2 weg: Die 3 Zellen D2, A3 und A5 mit der 2 können nur noch "
         "die Steine 1|2, 2|2 und 2|3 aufnehmen, und 2|2 kann nur eine davon bedecken; also liegt "
         "jeder dieser Steine auf einer von ihnen."},
        {"Kette (ein Platz fällt), bis zu einem Stein", "DdaBCACeAeBeEDdFdaadDbEbacaaCc",
         "0000000000000000000000000000Cc", "2,1 3,1", "Kette", "0,3 1,3",
         "Der Platz C2–D2 fällt für 0|2 weg: Läge der Stein 0|2 auf C2 und D2, müsste 2|2 folgen, "
         "und dann bliebe für den Stein 2|3 kein Platz."},
        {"Paritaet, ein Bereich 3", "CdbBDAccAabaBDDdADac", "00bB0000000000000000", "3,0 3,1",
         "Paritaet", "2,2 3,2 2,3 3,3 2,4 3,4",
         "Die 0 auf D2 kann nur noch der Stein 0|2 bedecken: Läge der Stein 0|3 auf D2 und D3, "
         "bliebe ein freier Bereich aus den 5 Zellen C3, C4, D4, C5 und D5, und eine ungerade Zahl "
         "von Zellen lässt sich nicht mit Steinen füllen."},
        {"Kette", "abCCBCcAceaecBDcaaAc", "00000000ce0000Dc0000", "0,4 1,4", "Kette",
         "1,2 2,2 1,3 2,3",
         "Der Stein 1|2 kann nur noch hier liegen: Läge der Stein 1|2 auf B3 und C3, müsste 0|0 "
         "folgen, und dann bliebe für B5 kein Stein."},
        {"Zahlzaehlung", "acBEbbcDEAccceEEDAAebAcFadEcAa", "", "4,0 4,1", "Zahlzaehlung", "3,0 2,5",
         "Die 4 auf E1 kann nur noch der Stein 0|4 bedecken: Die Steine 1|4 und 2|4 können ihre 4 "
         "nur noch auf D1 und C6 legen, genau so viele Zellen, wie sie die 4 tragen; also bleibt "
         "keine davon für einen anderen Stein."},
    };
    auto text = [](const auto& zellen) {
        std::string r;
        for (const Zelle z : zellen)
            r += (r.empty() ? "" : " ") + std::to_string(z.x) + "," + std::to_string(z.y);
        return r;
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Spiel s;
        Laden(s, std::string(f.loesung) + "\r\n" +
                     (*f.stellung ? std::string(f.stellung) + "\r\n" : std::string()));
        const Tipp t = TippBerechnen(s);
        ASSERT_EQ(t.Art, TippArt::Regel);
        EXPECT_EQ(text(t.Zellen), f.zellen);
        std::string regeln;
        for (const Regel r : t.Regeln)
            regeln += (regeln.empty() ? "" : ", ") + std::string(RegelName(r));
        EXPECT_EQ(regeln, f.regeln);
        EXPECT_EQ(text(t.Grund), f.grund);
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y)
                EXPECT_EQ(t.GrundMarken[x][y],
                          std::find(t.Grund.begin(), t.Grund.end(), Zelle{x, y}) != t.Grund.end());
        EXPECT_EQ(t.Satz, f.satz);

        test::Referenzstufe ref(s.MaxAugen, s.Zahlen);
        for (int a = 0; a <= s.MaxAugen; ++a)
            for (int b = a; b <= s.MaxAugen; ++b)
                if (s.Stein(a, b).AufDemFeld())
                    ref.Festlegen(SatzIndex(s.MaxAugen, a, b),
                                  {s.Stein(a, b).FeldPos, s.Stein(a, b).Waagrecht});
        const int k = SatzIndex(s.MaxAugen, t.Stein.a, t.Stein.b);
        if (t.Schritt == TippSchritt::Streichen) {
            EXPECT_TRUE(t.Satz.starts_with("Der Platz "));
            EXPECT_TRUE(ref.Entfaellt(t.Regeln, k, t.Platz));
            continue;
        }
        // The rule before the last one is needed: the last alone does not get there.
        if (t.Regeln.size() == 2) {
            test::Referenzstufe nurLetzte = ref;
            EXPECT_FALSE(nurLetzte.Erreicht({t.Regeln.back()}, k, t.Platz));
        }
        EXPECT_TRUE(ref.Erreicht(t.Regeln, k, t.Platz));
    }
}

// A split on a stone or a cell: each place left to it leads by singles to the same stone on
// the same place, which the hint lays in fewer objects (the stone or cell, its places, the
// stones they force, the placement) than the chain it would give otherwise. On the first task
// the shortest chain (by exhaustive search) forces one stone and only rules a place out, the
// hint's own chain that leaves a single forces two. On the second the split names eight
// objects; a chain of four forced stones exists, which the hint's search for short chains (three
// stones deep) does not reach. Found along the hints of "sehr schwer" tasks.
TEST(Tipp, SplitWhenShorterThanTheChain) {
    const struct {
        int n;
        std::uint64_t saat;
        const char* satz;
        const char* grund;
        int kuerzeste;  // the fewest forced stones of any chain
    } faelle[] = {
        {7, 34,
         "Der Stein 3|7 liegt hier: Wo auch 2|7 liegt, auf E4 und F4 oder auf A8 und A9: jedes "
         "Mal muss 3|7 hier folgen.",
         "4,3 5,3 0,7 0,8", 1},
        {7, 274,
         "Der Stein 3|3 liegt hier: Welcher Stein auch auf A3 liegt, 0|1 auf A3 und B3 (dann "
         "folgt 1|6) oder 0|7 auf A3 und A4 (dann folgen 0|5, 5|5 und 3|6): jedes Mal muss 3|3 "
         "hier folgen.",
         "6,0 7,0 0,2 1,2 2,2 0,3 1,3 2,3 0,4 1,4", 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.saat);
        Spiel s;
        s.MaxAugen = f.n;
        SpielVorbereiten(s);
        ASSERT_EQ(AufgabeMitStufeErzeugen(s, f.saat, 4), 4);
        const Tipp t = FolgenBis(s, [](const Tipp& t) {
            return std::find(t.Regeln.begin(), t.Regeln.end(), Regel::Teilung) != t.Regeln.end();
        });
        ASSERT_EQ(t.Art, TippArt::Regel);
        EXPECT_EQ(t.Regeln, std::vector<Regel>{Regel::Teilung});
        EXPECT_EQ(t.Schritt, TippSchritt::Legen);
        EXPECT_EQ(t.Satz, f.satz);
        EXPECT_EQ(t.Platz, Loesungsplatz(s, t.Stein));
        ZellenPassen(t);
        std::string grund;
        for (const Zelle z : t.Grund)
            grund += (grund.empty() ? "" : " ") + std::to_string(z.x) + "," + std::to_string(z.y);
        EXPECT_EQ(grund, f.grund);
        EXPECT_TRUE(t.Versuch.empty());
        EXPECT_EQ(test::Kettenpruefung(s).Kuerzeste(8), f.kuerzeste);

        // The split alone, with the singles and the marks set so far, lays the stone there.
        test::Referenzstufe ref(s.MaxAugen, s.Zahlen);
        for (int x = 0; x < s.Spalten; ++x)
            for (int y = 0; y < s.Zeilen; ++y) {
                if (const SteinDaten* st = s.Belegung[x][y]; st && st->FeldPos == Zelle{x, y})
                    ref.Festlegen(SatzIndex(s.MaxAugen, st->Augen1, st->Augen2),
                                  {st->FeldPos, st->Waagrecht});
                for (const bool waag : {true, false}) {
                    const Zelle q = ZweiteZelle({x, y}, waag);
                    if (q.x >= s.Spalten || q.y >= s.Zeilen || !AusschlussSichtbar(s, {x, y}, waag))
                        continue;
                    const int u = s.Zahlen[x][y], v = s.Zahlen[q.x][q.y];
                    ref.Ausschliessen(SatzIndex(s.MaxAugen, std::min(u, v), std::max(u, v)),
                                      {{x, y}, waag});
                }
            }
        EXPECT_TRUE(
            ref.Erreicht({Regel::Teilung}, SatzIndex(s.MaxAugen, t.Stein.a, t.Stein.b), t.Platz));
    }
}
