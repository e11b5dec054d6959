#include <gtest/gtest.h>

#include "Aufgabendatei.h"
#include "Eindeutig.h"
#include "Einstufung.h"
#include "Generator.h"
#include "Kettenpruefung.h"
#include "Referenz.h"
#include "Spielzug.h"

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

// The next step's explanation is the one with the fewest objects, not the first that a fixed
// order of rules and places comes to. Each position also holds a longer one that such an order
// meets first: the grader's first rule (`erste`; "" for a single) leaves no single by itself, so
// it would need a second use; a chain where a rule without one rules a place out; the chain of
// the first place in reading order, with more forced stones than the shortest from any live
// place (`kette`, found by exhaustive search; 0: a rule of grade 2 already ends a chain there).
TEST(Einstufung, ShortestExplanationWins) {
    const struct {
        const char* name;
        const char* loesung;
        const char* stellung;  // line 2, "" for the empty board
        const char* regeln;    // the uses taken, or the single
        int objekte;           // what they name, the single counted as one; a removal leaves none
        bool streichen;
        const char* erste;
        int kette;  // the fewest forced stones of any chain, by exhaustive search
    } faelle[] = {
        {"a single before any use", "AaBbaeDcAccEDabdbACb", "00Bbae00000000000000", "ZelleEinzeln",
         1, false, "", 0},
        {"one use before two", "acccAaDdCaaDCdDaaeBa", "", "Nachbarschaft", 2 + 1, false,
         "Ueberschneidung", 0},
        {"a use of two objects before an earlier one of four", "ccabbEbDDdAdcAcbacaa",
         "00ab0000Dd00000000aa", "Paritaet", 2 + 1, false, "Beruehrung", 0},
        {"two uses of fewer objects before earlier ones", "bdaCDAaBbeaACaccDDAd",
         "0000DA00000000cc00Ad", "Paritaet, Paritaet", 2 + 2 + 1, false, "Nachbarschaft", 0},
        {"two uses before a chain or a removal", "AaaeCCBCDcDABaAcCace", "",
         "Ueberschneidung, Beruehrung", 2 + 2 + 1, false, "Ueberschneidung", 0},
        {"Zahlmenge before a chain", "AccCDAceabCABcaecdaa", "", "Zahlmenge", 4 + 1, false,
         "Beruehrung", 0},
        {"a removal before a chain", "FaEEbEaAGeAdGcFfeHaFaGFDbDdbCfeCaBddacDeGaaHchCaGgdadgcc",
         "Fa0000aA00Ad0000000000FD00db0000aB00ac00GaaH00Ca00dadgcc", "Paritaet", 2, true,
         "Paritaet", 2},
        {"the shortest chain from another place", "abCCBCcAceaecBDcaaAc", "00000000ce0000Dc0000",
         "Kette", 2 + 1 + 1, false, "Kette", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Spiel s;
        const Befund b = AufgabePruefen(std::string(f.loesung) + "\r\n" +
                                        (*f.stellung ? std::string(f.stellung) + "\r\n" : ""));
        ASSERT_EQ(b.art, Befundart::InOrdnung) << b.grund;
        AufgabeAnwenden(s, b.aufgabe);
        // The board's grid as the window fills it, which the chain check reads.
        for (int a = 0; a <= s.MaxAugen; ++a)
            for (int c = a; c <= s.MaxAugen; ++c)
                if (SteinDaten& st = s.Stein(a, c); st.AufDemFeld())
                    AufsFeldSetzen(st, st.FeldPos.x, st.FeldPos.y, st.Waagrecht, s.Belegung);
        const Loeser l = Loeser::AusSpiel(s, true);
        const Einstufung e(l);
        const Erklaerung x = e.Erklaeren();
        ASSERT_TRUE(x.Gefunden);
        std::string regeln;
        int objekte = x.Streichen ? 0 : 1;
        for (const Anwendung& a : x.Schritte) {
            regeln += (regeln.empty() ? "" : ", ") + std::string(RegelName(a.Art));
            objekte += Objekte(a);
        }
        if (x.Schritte.empty()) regeln = RegelName(x.Einzel);
        EXPECT_EQ(regeln, f.regeln);
        EXPECT_EQ(objekte, f.objekte);
        EXPECT_EQ(x.Streichen, f.streichen);

        Einstufung grader = e;
        const Schritt erst = grader.Naechster();
        EXPECT_EQ(erst.Stein >= 0 ? "" : RegelName(erst.Art), f.erste);
        // A rule taken before the explanation's own first one gets no single by itself.
        if (erst.Stein < 0 && erst.Art != x.Schritte.front().Art) {
            EXPECT_LT(grader.Naechster().Stein, 0);
        }
        EXPECT_EQ(test::Kettenpruefung(s).Kuerzeste(8), f.kette);
        if (!x.Schritte.empty() && x.Schritte.front().Art == Regel::Kette) {
            EXPECT_EQ(x.Schritte.front().FolgeAnzahl, f.kette);
        }
    }
}
