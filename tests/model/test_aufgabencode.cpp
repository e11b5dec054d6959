#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Aufgabencode.h"
#include "Aufgabendatei.h"
#include "Generator.h"
#include "Loeser.h"
#include "Stellung.h"

using namespace tavelo;

namespace {

// The board numbers of a task, row by row as the game shows them.
std::vector<std::string> Zeilen(const Aufgabe& aufgabe) {
    Spiel s;
    AufgabeAnwenden(s, aufgabe);
    std::vector<std::string> zeilen;
    for (int y = 0; y < s.Zeilen; ++y) {
        std::string z;
        for (int x = 0; x < s.Spalten; ++x) z += static_cast<char>('0' + s.Zahlen[x][y]);
        zeilen.push_back(z);
    }
    return zeilen;
}

// Codes printed by the other program's generator, and their boards turned by hand: the
// code's digits come in rows of N+2, and each such row is one of our columns, top to bottom.
TEST(Aufgabencode, ForeignCodesGiveTheirBoards) {
    struct Fall {
        const char* code;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"1:110001", {"10", "10", "01"}},
        {"2:101210102220", {"112", "002", "112", "200"}},
        {"3:01201230012323123031", {"0222", "1333", "2020", "0033", "1111"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        const Codebefund befund = AufgabeAusCode(f.code);
        ASSERT_TRUE(befund.aufgabe) << befund.fehler;
        EXPECT_EQ(Zeilen(*befund.aufgabe), f.zeilen);
        EXPECT_FALSE(befund.aufgabe->stellung);
        // The solution that stands in for the missing one is a whole cover of these numbers.
        EXPECT_EQ(LoesungFehler(befund.aufgabe->loesung, befund.aufgabe->n), std::nullopt);

        Spiel s;
        AufgabeAnwenden(s, *befund.aufgabe);
        EXPECT_EQ(AufgabeAlsCode(s), f.code);
    }
}

// File -> code -> file at every size: the same numbers, and a solution that covers them.
TEST(Aufgabencode, RoundTripAtEverySize) {
    for (int n = 1; n <= HoechsteAugen; ++n) {
        SCOPED_TRACE(n);
        Spiel s;
        s.MaxAugen = n;
        SpielVorbereiten(s);
        Zufall z(1000 + n);
        AufgabeErzeugen(s, std::ref(z));
        const std::string code = AufgabeAlsCode(s);
        ASSERT_EQ(code.size(), static_cast<std::size_t>(2 + TextLaenge(n)));

        const Codebefund befund = AufgabeAusCode(code);
        ASSERT_TRUE(befund.aufgabe) << befund.fehler;
        EXPECT_EQ(befund.aufgabe->n, n);
        EXPECT_EQ(LoesungFehler(befund.aufgabe->loesung, n), std::nullopt);
        Spiel t;
        AufgabeAnwenden(t, *befund.aufgabe);
        for (int x = 0; x < s.Spalten; ++x)
            for (int y = 0; y < s.Zeilen; ++y) ASSERT_EQ(t.Zahlen[x][y], s.Zahlen[x][y]);
        // The written file reads back as the same task.
        const Befund datei = AufgabePruefen(AufgabeAlsText(t));
        ASSERT_EQ(datei.art, Befundart::InOrdnung);
        EXPECT_EQ(datei.aufgabe.loesung, befund.aufgabe->loesung);
    }
}

TEST(Aufgabencode, SpacesAndLineBreaksInTheCode) {
    const Codebefund befund = AufgabeAusCode("  \r\n2:101210\n102220 \t\n");
    ASSERT_TRUE(befund.aufgabe) << befund.fehler;
    EXPECT_EQ(Zeilen(*befund.aufgabe), (std::vector<std::string>{"112", "002", "112", "200"}));
}

// A task file's text in place of a code: taken with its placement and its own solution.
TEST(Aufgabencode, TextOfATaskFile) {
    const Codebefund befund = AufgabeAusCode("\n BbaAAb\r\n00aA00\r\n\n");
    ASSERT_TRUE(befund.aufgabe) << befund.fehler;
    EXPECT_EQ(befund.aufgabe->loesung, "BbaAAb");
    EXPECT_EQ(befund.aufgabe->stellung, "00aA00");
}

TEST(Aufgabencode, WrongCodesWithTheirMessage) {
    struct Fall {
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"0:10",
         "Ein Aufgabencode beginnt mit der Satzgröße 1 bis 9 und einem Doppelpunkt, "
         "etwa „6:“; dieser beginnt mit „0“."},
        {"10:1",
         "Ein Aufgabencode beginnt mit der Satzgröße 1 bis 9 und einem Doppelpunkt, "
         "etwa „6:“; dieser beginnt mit „10“."},
        {":110001",
         "Ein Aufgabencode beginnt mit der Satzgröße 1 bis 9 und einem Doppelpunkt, "
         "etwa „6:“; dieser beginnt mit „“."},
        {"6#123456",
         "Ein Code mit „#“ ist eine Zufallssaat, die nur das Programm versteht, "
         "das sie erzeugt hat; gebraucht wird der Code mit Doppelpunkt und den "
         "Zahlen des Bretts."},
        {"0132",
         "Einem Aufgabencode fehlt hier der Anfang aus Satzgröße 1 bis 9 und Doppelpunkt, "
         "etwa „6:“."},
        {"  20132013 201320132013201320132013201320132013201320132013\n",
         "Einem Aufgabencode fehlt hier der Anfang aus Satzgröße 1 bis 9 und Doppelpunkt, "
         "etwa „6:“. Zu 56 Zahlen gehört „6:“."},
        {"0132x",
         "Weder ein Aufgabencode noch der Text einer gültigen Aufgabendatei: Zeile 1 hat "
         "5 Zeichen, eine Lösung hat 6, 12, 20, 30, 42, 56, 72, 90 oder 110."},
        // Characters, not bytes: counted and shown whole, the head cut after 12 of them.
        {"6:\u0660\u0661", "Zeichen 1 nach dem Doppelpunkt („\u0660“) ist keine Ziffer."},
        {"1:11\u00e9001", "Zeichen 3 nach dem Doppelpunkt („\u00e9“) ist keine Ziffer."},
        {"1:\u00e9\u00e91", "Zeichen 1 nach dem Doppelpunkt („\u00e9“) ist keine Ziffer."},
        {"1:1\U0001F600", "Zeichen 2 nach dem Doppelpunkt („\U0001F600“) ist keine Ziffer."},
        {"1:1\xff"
         "0",
         "Zeichen 2 nach dem Doppelpunkt (das Byte 0xFF, kein UTF-8-Zeichen) ist "
         "keine Ziffer."},
        {"1:1\xc3",
         "Zeichen 2 nach dem Doppelpunkt (das Byte 0xC3, kein UTF-8-Zeichen) ist "
         "keine Ziffer."},
        {"1:1\xc0\xaf",
         "Zeichen 2 nach dem Doppelpunkt (das Byte 0xC0, kein UTF-8-Zeichen) ist "
         "keine Ziffer."},
        {"\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4:1",
         "Ein Aufgabencode beginnt mit der Satzgröße 1 bis 9 und einem Doppelpunkt, "
         "etwa „6:“; dieser beginnt mit "
         "„\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4\u00e4“."},
        {"1:11000", "Ein Code für den Satz bis 1 hat 6 Zahlen, dieser hat 5."},
        {"1:1100011", "Ein Code für den Satz bis 1 hat 6 Zahlen, dieser hat 7."},
        {"1:11a001", "Zeichen 3 nach dem Doppelpunkt („a“) ist keine Ziffer."},
        {"1:1:0001", "Zeichen 2 nach dem Doppelpunkt („:“) ist keine Ziffer."},
        {"1:110021", "Die Zahl 2 an Stelle 5 ist größer als die Satzgröße 1."},
        // Right length and digits, but 0 four times where the set has it three times.
        {"1:000011", "Diese Zahlen lassen sich nicht mit einem vollen Satz belegen."},
        // Each number twice as often as the set has it, yet no cover: 0-0 has no place.
        {"1:010101", "Diese Zahlen lassen sich nicht mit einem vollen Satz belegen."},
        {" \n ", "Es ist weder ein Aufgabencode noch eine Aufgabe da."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Codebefund befund = AufgabeAusCode(f.text);
        EXPECT_FALSE(befund.aufgabe);
        EXPECT_EQ(befund.fehler, f.meldung);
    }
}

}  // namespace
