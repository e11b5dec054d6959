/*
 * Checks that a date, a set size and a grade together fix one daily task, by comparing generated
 * boards as text. A helper sets up a fresh Spiel, generates the task into it and joins number code
 * and solution text into one string. The first test holds these strings against stored ones, then
 * runs solver and grader over the same numbers; the second compares strings with each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "Aufgabencode.h"
#include "Einstufung.h"
#include "Loeser.h"
#include "Stellung.h"
#include "Tagesaufgabe.h"

using namespace tavelo;

namespace {

// If gemacht is given, it receives the grade the generator reports, which can be lower than stufe:
// size 2 asked for 3 reports 2.
std::string Tagesaufgabe(Datum d, int n, int stufe, int* gemacht = nullptr) {
    Spiel s;
    s.MaxAugen = n;
    SpielVorbereiten(s);
    const int g = TagesaufgabeErzeugen(s, d, stufe);
    if (gemacht) *gemacht = g;
    return AufgabeAlsCode(s) + ' ' + StellungAlsText(s, false);
}

// The tasks of a few days, fixed for good: the same on every machine, and a change of the
// seed, the generator or the grader that moves them shows here.
TEST(Tagesaufgabe, FixedDaysGiveFixedTasks) {
    struct Fall {
        Datum datum;
        int n, stufe;
        const char* aufgabe;  // code and solution text
    };
    // Size 3 has 4 x 5 = 20 cells, hence 20 digits after the colon and 20 letters after the space.
    // The dates include a year's end and start and a leap day.
    const Fall faelle[] = {
        {std::chrono::year{2026} / 12 / 30, 6, 0,
         "6:35032144363525340201251103250413264116425006524466603615 "
         "cadeccaceCFAGCCgAEDgfGcdedbecbEGFEEaaaBgadGeAgfhdfbfabGa"},
        {std::chrono::year{2026} / 12 / 30, 6, 1,
         "6:30611066221043401546154024034546353536131050222324655162 "
         "bhBCFdafcCFbAbAdcaeAbEGEEFFfaAGabbGGehdEEccDbgdbDgcfGCAg"},
        {std::chrono::year{2026} / 12 / 30, 6, 2,
         "6:55014506524440163332145346526406014360133132226256211500 "
         "GgagefeaBEABDgebGCEgadGeceFdCCBbDCFGCaeCCGEdcfAeDaaaGaah"},
        {std::chrono::year{2026} / 12 / 30, 6, 3,
         "6:42025112325524635031336540044231466012351161540626534006 "
         "GfEdAceGDACAdcFaAgCCafdhFCabDfefaEGaCeaAGCBGDdfEEaBcCGfh"},
        {std::chrono::year{2027} / 1 / 1, 3, 1, "3:21002213033021310132 cbbdAdacabcCcAaaDDbe"},
        {std::chrono::year{2027} / 2 / 28, 9, 3,
         "9:"
         "92227230983146864191511629173940007148469350932309345685163157608087229736212144468573057"
         "940686045528557737889 "
         "ckeefiAGCIhjIdhHeKdabacCbgHaBJbEfbfJaIAcEBgdgkfCAEJaAAedhiggdGJgAJDHhcEhBbbfDddfJcdjFffai"
         "kfhcbIFgEJegfIaJibdbh"},
        {std::chrono::year{2028} / 2 / 29, 4, 2,
         "4:420304234433431121010134222100 EeDBABADcACcECDdcfEabEaAbbaFBc"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(DatumText(f.datum) + " Satz " + std::to_string(f.n) + " Stufe " +
                     std::to_string(f.stufe));
        int gemacht = -1;
        EXPECT_EQ(Tagesaufgabe(f.datum, f.n, f.stufe, &gemacht), f.aufgabe);
        // Generated a second time because the helper returns only text, while the solver needs
        // s.Zahlen.
        Spiel s;
        s.MaxAugen = f.n;
        SpielVorbereiten(s);
        TagesaufgabeErzeugen(s, f.datum, f.stufe);
        EXPECT_EQ(LoesungFehler(StellungAlsText(s, false), f.n), std::nullopt);
        if (f.stufe == 0) {
            EXPECT_EQ(gemacht, 0);
            continue;
        }
        // Unique and of the grade asked for.
        const Loeser loeser(f.n, s.Zahlen);
        // A failure here ends the whole test, so the grader never runs on such a task and later
        // rows stay unchecked.
        ASSERT_EQ(loeser.Zaehlen(2), 1u);
        EXPECT_EQ(gemacht, f.stufe);
        EXPECT_EQ(Einstufen(loeser), f.stufe);
    }
}

TEST(Tagesaufgabe, DaySizeAndGradeTellTasksApart) {
    const Datum d = std::chrono::year{2026} / 12 / 30;
    const std::string heute = Tagesaufgabe(d, 6, 2);
    // A repeated call must not depend on state left by the first.
    EXPECT_EQ(Tagesaufgabe(d, 6, 2), heute);
    EXPECT_NE(Tagesaufgabe(std::chrono::year{2026} / 12 / 31, 6, 2), heute);
    EXPECT_NE(Tagesaufgabe(d, 6, 1), heute);
    // The date has to matter at grade 0 too.
    EXPECT_NE(Tagesaufgabe(d, 6, 0), Tagesaufgabe(std::chrono::year{2026} / 12 / 31, 6, 0));
    // Size 2 has no grade 3: asking for it gives the day's grade 2 task of that size.
    int gemacht = 0;
    EXPECT_EQ(Tagesaufgabe(d, 2, 3, &gemacht), Tagesaufgabe(d, 2, 2));
    EXPECT_EQ(gemacht, 2);
    EXPECT_EQ(DatumText(std::chrono::year{2027} / 1 / 5), "05.01.2027");
}

}  // namespace
