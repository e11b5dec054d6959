/*
 * Checks the text form of a board: two characters per stone in table order, either a place or "00"
 * for none. StellungAusText applies such a text to a Spiel, its flag choosing the solution or the
 * current placement, and StellungAlsText writes either one back. The tests compare exact letters
 * on the six-cell board of size one, then run round trips over generated tasks and random bytes.
 * Reading tolerates faulty texts and drops the stones it can't place, while LoesungFehler and
 * StellungFehler return a reason for refusing them.
 */
#include <gtest/gtest.h>

#include "Generator.h"
#include "Spiel.h"
#include "Stellung.h"

using namespace tavelo;

namespace {

// An empty game of size n. The size reaches SpielVorbereiten only through MaxAugen, so it has to
// be assigned before the call.
struct SpielMit : Spiel {
    explicit SpielMit(int n) {
        MaxAugen = n;
        SpielVorbereiten(*this);
    }
};

// Lays stone (a, b) on the board the way the window does: FeldPos, Waagrecht, both cells.
void Legen(Spiel& s, int a, int b, Zelle anker, bool waagrecht) {
    // Neither the target cells nor an earlier place is looked at: the caller passes cells on the
    // board, and old entries in Belegung stay.
    SteinDaten& st = s.Stein(a, b);
    st.FeldPos = anker;
    st.Waagrecht = waagrecht;
    // The second cell lies to the right of the anchor when horizontal and below it when vertical:
    // (0,0) gives (1,0) or (0,1).
    const Zelle q = ZweiteZelle(anker, waagrecht);
    s.Belegung[anker.x][anker.y] = &st;
    s.Belegung[q.x][q.y] = &st;
}

}  // namespace

TEST(Stellung, WorkedExampleOfSizeOne) {
    SpielMit s(1);
    // 7 can't be a number at size one, so a cell that still holds it was not written.
    for (auto& spalte : s.Zahlen) spalte.fill(7);
    // "Bb" puts 0-0 on column 1, row 1, the upper-case column meaning vertical. "aA" puts 0-1
    // horizontally on (0,0), the upper-case row meaning that the larger number is on the anchor.
    // "Ab" puts 1-1 vertically on (0,1). Column 0 thus holds only ones and column 1 only zeros.
    StellungAusText(s, "BbaAAb", false);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(s.Zahlen[0][y], 1) << y;
        EXPECT_EQ(s.Zahlen[1][y], 0) << y;
    }
    EXPECT_EQ(s.Zahlen[2][0], 7);  // beyond the board: untouched
    EXPECT_EQ(s.Zahlen[0][3], 7);
    EXPECT_EQ(s.Stein(0, 1).LoesungPos, (Zelle{0, 0}));
    EXPECT_TRUE(s.Stein(0, 1).LoesungWaagrecht);
    EXPECT_EQ(s.Stein(0, 0).LoesungPos, (Zelle{1, 1}));
    EXPECT_FALSE(s.Stein(0, 0).LoesungWaagrecht);
    EXPECT_EQ(StellungAlsText(s, false), "BbaAAb");

    // Applying a solution lays no stone, so the current placement is still "00" for all three.
    EXPECT_EQ(StellungAlsText(s, true), "000000");
    Legen(s, 0, 1, {0, 0}, true);
    // Legen stores no order of the two numbers, so the upper-case row letter has to come from what
    // the solution text left in the game.
    EXPECT_EQ(StellungAlsText(s, true), "00aA00");
}

namespace {

// A generated task of size n; `anteil` percent of its stones laid on their solution places.
struct Aufgabe : SpielMit {
    Aufgabe(int n, std::uint64_t saat, int anteil = 0) : SpielMit(n) {
        Zufall z(saat);
        // std::ref lets the generator advance this z, so the draws below continue its sequence
        // instead of repeating it from the seed.
        AufgabeErzeugen(*this, std::ref(z));
        for (int a = 0; a <= n; ++a)
            for (int b = a; b <= n; ++b)
                if (z.Ueber(100) < anteil)
                    Legen(*this, a, b, Stein(a, b).LoesungPos, Stein(a, b).LoesungWaagrecht);
    }
};

// Looks only at the cells of s's board, so both games must have the same size; the rest of the
// grid is not compared.
bool FeldGleich(const Spiel& s, const Spiel& t) {
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y)
            if (s.Zahlen[x][y] != t.Zahlen[x][y]) return false;
    return true;
}

}  // namespace

TEST(Stellung, RoundTripForEverySize) {
    for (int n = 1; n <= 9; ++n)
        for (std::uint64_t saat = 1; saat <= 10; ++saat) {
            // The share grows with the seed from 10 to 100 percent, so the last seed of each size
            // gives a full board.
            const Aufgabe s(n, saat, static_cast<int>(saat * 10));
            const std::string loesung = StellungAlsText(s, false);
            const std::string stellung = StellungAlsText(s, true);
            ASSERT_EQ(loesung.size(), static_cast<std::size_t>(TextLaenge(n)));
            EXPECT_EQ(LoesungFehler(loesung, n), std::nullopt) << loesung;
            EXPECT_EQ(StellungFehler(stellung, n, s.Zahlen), std::nullopt) << stellung;

            // t starts without a task, so whatever matches s afterwards came through the two
            // texts.
            SpielMit t(n);
            StellungAusText(t, loesung, false);
            StellungAusText(t, stellung, true);
            EXPECT_TRUE(FeldGleich(s, t)) << loesung;
            // t began with an untouched grid, so this compares all cells, also those beyond the
            // board.
            EXPECT_EQ(LoesungsZahlen(loesung, n, Zahlengitter{}), t.Zahlen);
            for (int a = 0; a <= n; ++a)
                for (int b = a; b <= n; ++b) {
                    EXPECT_EQ(t.Stein(a, b).LoesungPos, s.Stein(a, b).LoesungPos);
                    EXPECT_EQ(t.Stein(a, b).LoesungWaagrecht, s.Stein(a, b).LoesungWaagrecht);
                    EXPECT_EQ(t.Stein(a, b).FeldPos, s.Stein(a, b).FeldPos);
                    // "00" carries no direction, so Waagrecht can only be compared for stones that
                    // lie on the board.
                    if (s.Stein(a, b).AufDemFeld()) {
                        EXPECT_EQ(t.Stein(a, b).Waagrecht, s.Stein(a, b).Waagrecht);
                    }
                }
            EXPECT_EQ(StellungAlsText(t, false), loesung);
            EXPECT_EQ(StellungAlsText(t, true), stellung);
        }
}

TEST(Stellung, WritesLowerAndUpperCase) {
    SpielMit s(2);
    // 0-0 horizontal on (0,0), its row character upper case; 0-1 vertical on (0,1) with 1 (the
    // larger pip) on the anchor; the other stones without a place (not a full covering: only
    // the letters matter here).
    StellungAusText(s, "aAAB00000000", false);
    // "AB" is column 0, row 1, vertical, with the larger number first: 1 goes to row 1 and 0 to
    // row 2.
    EXPECT_EQ(s.Zahlen[0][1], 1);
    EXPECT_EQ(s.Zahlen[0][2], 0);
    EXPECT_EQ(s.Stein(0, 2).LoesungPos, KeineZelle);
    // A double stone is always written with a lower-case row character; a stone without a
    // place as "00".
    EXPECT_EQ(StellungAlsText(s, false), "aaAB00000000");
}

TEST(Stellung, TrimsOnlyAtTheEnds) {
    // The length is given because the literal holds a zero byte, at which the view would otherwise
    // end: 6 blanks, 6 letters and 3 blanks make 15. The literal is split after \x01 since the
    // following B, b and a are hex digits and would join the escape.
    EXPECT_EQ(StellungTrimmen(std::string_view(" \t\r\n\0\x01"
                                               "BbaAAb\x20\x1f\n",
                                               15)),
              "BbaAAb");
    EXPECT_EQ(StellungTrimmen("!BbaAAb!"), "!BbaAAb!");  // code 33 is no blank
    EXPECT_EQ(StellungTrimmen("Bb aAAb"), "Bb aAAb");
    EXPECT_EQ(StellungTrimmen(" \n\t "), "");

    SpielMit s(1);
    // Reading trims by itself, for the solution here and for the placement below, so callers can
    // pass a line with its line break.
    StellungAusText(s, "\r\n  BbaAAb \t\r\n", false);
    EXPECT_EQ(StellungAlsText(s, false), "BbaAAb");
    StellungAusText(s, " 00aA00\n", true);
    EXPECT_EQ(s.Stein(0, 1).FeldPos, (Zelle{0, 0}));
}

TEST(Stellung, AppliesTheCurrentPlacement) {
    SpielMit s(1);
    StellungAusText(s, "BbaAAb", false);
    struct Fall {
        const char* name;
        const char* text;
        std::array<Zelle, 3> feldPos;  // 0-0, 0-1, 1-1
        // Expected direction of 0-1. It is false for "000000" although the stone lay horizontally
        // before: taking a stone off also resets its direction.
        bool waagrecht01;
    };
    // The solution has 0-1 horizontally on (0,0). "00AB00" moves it to (0,1), vertical, which
    // shows that the place comes from the text and not from the solution. In "0Zaa0b" a leading 0
    // alone means no place, whatever follows it.
    const Fall faelle[] = {
        {"wie geschrieben", "00aA00", {KeineZelle, {0, 0}, KeineZelle}, true},
        {"Zeilenzeichen klein", "00aa00", {KeineZelle, {0, 0}, KeineZelle}, true},
        {"alle im Vorrat", "000000", {KeineZelle, KeineZelle, KeineZelle}, false},
        {"0 vorn, zweites Zeichen egal", "0Zaa0b", {KeineZelle, {0, 0}, KeineZelle}, true},
        {"volle Stellung", "BbaAAb", {Zelle{1, 1}, {0, 0}, {0, 1}}, true},
        {"senkrecht", "00AB00", {KeineZelle, {0, 1}, KeineZelle}, false},
    };
    for (const Fall& f : faelle) {
        // Before: every stone on its solution place, entered in Belegung.
        for (int a = 0; a <= 1; ++a)
            for (int b = a; b <= 1; ++b)
                Legen(s, a, b, s.Stein(a, b).LoesungPos, s.Stein(a, b).LoesungWaagrecht);
        StellungAusText(s, f.text, true);
        // Every stone was taken off first, also those put back on the same cells; the new
        // places are not entered: the layout does that.
        for (const auto& spalte : s.Belegung)
            for (const SteinDaten* st : spalte) EXPECT_EQ(st, nullptr) << f.name;
        EXPECT_EQ(s.Stein(0, 0).FeldPos, f.feldPos[0]) << f.name;
        EXPECT_EQ(s.Stein(0, 1).FeldPos, f.feldPos[1]) << f.name;
        EXPECT_EQ(s.Stein(1, 1).FeldPos, f.feldPos[2]) << f.name;
        EXPECT_EQ(s.Stein(0, 1).Waagrecht, f.waagrecht01) << f.name;
        EXPECT_EQ(s.Stein(0, 1).LoesungPos, (Zelle{0, 0})) << f.name << ": the solution stays";
    }
}

TEST(Stellung, FaultyTextsWriteNothingOutside) {
    struct Fall {
        const char* name;
        std::string text;
        // Per stone 0-0, 0-1, 1-1: the solution place left by applying the text as the solution.
        std::array<Zelle, 3> loesung;
    };
    // Size one has columns 0 to 1 and rows 0 to 2. C is column 2 and d is row 3, both outside;
    // "bb" lies horizontally from column 1 and would need column 2, "Bc" vertically from row 2 and
    // would need row 3. In each case only the faulty stone loses its place, and the pairs after it
    // are still read at their own positions.
    const Fall faelle[] = {
        {"zu kurz: fehlende Paare sind 00", "Bba", {Zelle{1, 1}, KeineZelle, KeineZelle}},
        {"leer", "", {KeineZelle, KeineZelle, KeineZelle}},
        {"Spalte ausserhalb", "CbaAAb", {KeineZelle, {0, 0}, {0, 1}}},
        {"Zeile ausserhalb", "BdaAAb", {KeineZelle, {0, 0}, {0, 1}}},
        {"zweite Haelfte rechts ausserhalb", "bbaAAb", {KeineZelle, {0, 0}, {0, 1}}},
        {"zweite Haelfte unten ausserhalb", "BcaAAb", {KeineZelle, {0, 0}, {0, 1}}},
        {"Zeichen unter A", "!!aAAb", {KeineZelle, {0, 0}, {0, 1}}},
        {"Bytes ueber 127",
         "\xff\x80"
         "aAAb",
         {KeineZelle, {0, 0}, {0, 1}}},
        {"zu lang: der Rest zaehlt nicht", "BbaAAbZZZZ", {Zelle{1, 1}, {0, 0}, {0, 1}}},
    };
    for (const Fall& f : faelle) {
        SpielMit s(1);
        for (auto& spalte : s.Zahlen) spalte.fill(7);
        StellungAusText(s, f.text, false);
        EXPECT_EQ(s.Stein(0, 0).LoesungPos, f.loesung[0]) << f.name;
        EXPECT_EQ(s.Stein(0, 1).LoesungPos, f.loesung[1]) << f.name;
        EXPECT_EQ(s.Stein(1, 1).LoesungPos, f.loesung[2]) << f.name;
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y)
                if (x >= 2 || y >= 3) {
                    EXPECT_EQ(s.Zahlen[x][y], 7) << f.name;
                }
        Zahlengitter sieben;
        for (auto& spalte : sieben) spalte.fill(7);
        // LoesungsZahlen starts from the grid passed in, so given the same sevens it must end with
        // the same numbers as applying the text.
        EXPECT_EQ(LoesungsZahlen(f.text, 1, sieben), s.Zahlen) << f.name;
        // The check is stricter than the reader: texts that still place some or all stones are
        // refused too.
        EXPECT_NE(LoesungFehler(f.text, 1), std::nullopt) << f.name;

        StellungAusText(s, f.text, true);
        // a + b numbers the stones 0-0, 0-1 and 1-1 as 0, 1 and 2. This holds for size one only;
        // at size two, 0-2 and 1-1 would both give 2.
        for (int a = 0; a <= 1; ++a)
            for (int b = a; b <= 1; ++b)
                EXPECT_EQ(s.Stein(a, b).FeldPos, f.loesung[a + b]) << f.name;
    }
}

TEST(Stellung, ArbitraryBytesStayOnTheBoard) {
    // Random texts of every length around the right one, with bytes biased towards the
    // letters and digits a text uses: nothing lands outside the board.
    Zufall z(99);
    const std::string zeichen = "0aAbBcCdDeEfFgGhHiIjJkKlL !\x7f\xff";
    for (int runde = 0; runde < 3000; ++runde) {
        const int n = 1 + z.Ueber(9);
        SpielMit s(n);
        // -5 is no number of a stone, so it marks cells that were not written.
        for (auto& spalte : s.Zahlen) spalte.fill(-5);
        // The length runs from three below to three above the right one, for size one from 3 to 9
        // characters.
        std::string text(static_cast<std::size_t>(TextLaenge(n) - 3 + z.Ueber(7)), ' ');
        for (char& c : text)
            c = z.Ueber(4) == 0 ? static_cast<char>(z.Ueber(256))
                                : zeichen[z.Ueber(static_cast<int>(zeichen.size()))];
        StellungAusText(s, text, false);
        StellungAusText(s, text, true);
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y) {
                if (x >= s.Spalten || y >= s.Zeilen) {
                    ASSERT_EQ(s.Zahlen[x][y], -5) << text;
                } else {
                    // -5 stays allowed on the board, since a cell that no placed stone covers
                    // keeps it.
                    ASSERT_GE(s.Zahlen[x][y], -5);
                    ASSERT_LE(s.Zahlen[x][y], n);
                }
            }
        for (int a = 0; a <= n; ++a)
            for (int b = a; b <= n; ++b)
                for (const auto& [p, w] :
                     {std::pair{s.Stein(a, b).FeldPos, s.Stein(a, b).Waagrecht},
                      std::pair{s.Stein(a, b).LoesungPos, s.Stein(a, b).LoesungWaagrecht}})
                    ASSERT_TRUE(p == KeineZelle || (s.ImFeld(p) && s.ImFeld(ZweiteZelle(p, w))))
                        << text;
        // The text written back never fails to read back the same.
        const std::string zurueck = StellungAlsText(s, true);
        StellungAusText(s, zurueck, true);
        // Compared with the text written out, not with the random one, whose faulty pairs have
        // become "00" by now.
        ASSERT_EQ(StellungAlsText(s, true), zurueck);
    }
}

TEST(Stellung, Checks) {
    // Gives column 0 three ones and column 1 three zeros, the numbers that the placements below
    // have to match.
    const Zahlengitter zahlen = LoesungsZahlen("BbaAAb", 1, Zahlengitter{});
    struct Fall {
        const char* name;
        std::string text;
        bool loesung;          // checked as a solution, else as a placement on `zahlen`
        const char* erwartet;  // part of the reason; nullptr: valid
    };
    // "Aa" in "BbaAAa" needs (0,0), which 0-1 already covers; the reason counts from 1, hence
    // "Spalte 1, Zeile 1". "Ab" puts 0-1 on two ones, which don't fit it. In "BbBb00" both stones
    // want (1,1), and the shared cell is the reported reason although the two zeros there wouldn't
    // fit 0-1 either.
    const Fall faelle[] = {
        {"Loesung gueltig", "BbaAAb", true, nullptr},
        {"Loesung mit Leerzeichen an den Enden", " BbaAAb\r\n", true, nullptr},
        {"Loesung zu kurz", "BbaAA", true, "hat 5 Zeichen"},
        {"Loesung zu lang", "BbaAAbAb", true, "hat 8 Zeichen"},
        {"Loesung mit 00", "00aAAb", true, "Stein 0-0"},
        {"Loesung mit 0 vorn", "0baAAb", true, "auf dem Brett liegen"},
        {"Spalte ausserhalb", "CbaAAb", true, "erste Zeichen"},
        {"Zeile ausserhalb", "BdaAAb", true, "zweite Zeichen"},
        {"Zeichen unter A", "B!aAAb", true, "zweite Zeichen"},
        {"zweite Haelfte ausserhalb", "BcaAAb", true, "zweite Hälfte"},
        {"Zelle doppelt", "BbaAAa", true, "Spalte 1, Zeile 1"},
        {"Stellung gueltig", "00aA00", false, nullptr},
        {"Stellung Gross/Klein egal", "00aa00", false, nullptr},
        {"Stellung leer", "000000", false, nullptr},
        {"Stellung 0 mit beliebigem Zeichen", "0~aA0!", false, nullptr},
        {"Stellung voll", "BbaAAb", false, nullptr},
        {"Stellung falsche Zahlen", "00Ab00", false, "Zahlen 1 und 1"},
        {"Stellung Feld geteilt", "BbBb00", false, "schon von einem anderen Stein belegt"},
        {"Stellung ausserhalb", "00ad00", false, "zweite Zeichen"},
        {"Stellung zu kurz", "00aA0", false, "hat 5 Zeichen"},
    };
    for (const Fall& f : faelle) {
        const std::optional<std::string> grund =
            f.loesung ? LoesungFehler(f.text, 1) : StellungFehler(f.text, 1, zahlen);
        if (!f.erwartet) {
            EXPECT_EQ(grund, std::nullopt) << f.name;
        } else {
            // ASSERT leaves the test when there is no reason, so the next line never dereferences
            // an empty optional.
            ASSERT_TRUE(grund) << f.name;
            EXPECT_NE(grund->find(f.erwartet), std::string::npos) << f.name << ": " << *grund;
        }
    }
    // Set sizes that do not exist are refused, not looked up.
    EXPECT_TRUE(LoesungFehler("", 0));
    // 132 is 11 * 12, the length a text of size ten would have, so the refusal can't be due to a
    // wrong length.
    EXPECT_TRUE(StellungFehler(std::string(132, 'A'), 10, zahlen));
}
