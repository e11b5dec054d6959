#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Aufgabendatei.h"
#include "Eindeutig.h"
#include "Referenz.h"

using namespace tavelo;

namespace {

std::string Lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

}  // namespace

// The task files next to the game: as they are in the source tree, valid, one line each with
// CR LF, of their size, with exactly one solution, the one their line 1 names, of the grade
// they were made for.
TEST(Aufgaben, NineFilesWithOneSolutionEach) {
    const struct {
        const char* name;
        int n, stufe;
    } dateien[] = {
        {"EINS.TVL", 1, 1},   {"ZWEI.TVL", 2, 2},  {"DREI.TVL", 3, 2},
        {"VIER.TVL", 4, 2},   {"FUENF.TVL", 5, 2}, {"SECHS.TVL", 6, 2},
        {"SIEBEN.TVL", 7, 2}, {"ACHT.TVL", 8, 2},  {"NEUN.TVL", 9, 2},
    };
    for (const auto& d : dateien) {
        SCOPED_TRACE(d.name);
        const std::optional<std::string> bytes =
            AufgabendateiLesen(std::string(TAVELO_BIN) + "/" + d.name);
        ASSERT_TRUE(bytes);
        EXPECT_EQ(*bytes, Lesen(std::string(TAVELO_AUFGABEN) + "/" + d.name));
        EXPECT_EQ(bytes->size(), static_cast<std::size_t>(TextLaenge(d.n) + 2));
        EXPECT_TRUE(bytes->ends_with("\r\n"));
        const Befund b = AufgabePruefen(*bytes);
        ASSERT_EQ(b.art, Befundart::InOrdnung) << b.grund;
        EXPECT_EQ(b.aufgabe.n, d.n);
        EXPECT_FALSE(b.aufgabe.stellung);

        Spiel s;
        AufgabeAnwenden(s, b.aufgabe);
        const Loeser l = Loeser::AusSpiel(s, false);
        EXPECT_EQ(l.Zaehlen(), 1u);
        EXPECT_EQ(Einstufen(l), d.stufe);
        Lagen loesung{};
        for (int a = 0; a <= d.n; ++a)
            for (int b2 = a; b2 <= d.n; ++b2)
                loesung[SatzIndex(d.n, a, b2)] = {s.Stein(a, b2).LoesungPos,
                                                  s.Stein(a, b2).LoesungWaagrecht};
        EXPECT_TRUE(test::IstBedeckung(d.n, s.Zahlen, loesung));
    }
}
