#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Aufgabendatei.h"
#include "Befehle.h"
#include "BefehlTest.h"
#include "Eindeutig.h"

using namespace tavelo;
using namespace tavelo::werkzeug;
using befehltest::Enthaelt;
using befehltest::Lauf;
using befehltest::Starten;

namespace {

// Set size 1, every row "1 0": 1-1 and 0-0 upright in the same two rows, 0-1 across the third,
// so two solutions. Line 1 is one of them.
constexpr std::string_view ZweiLoesungen = "BbaAAb";

class LoeserBefehle : public befehltest::MitOrdner {};

}  // namespace

TEST_F(LoeserBefehle, CountsSolutions) {
    const std::string zwei = Datei("zwei.tvl", std::string(ZweiLoesungen) + "\r\n");
    // 0-0 upright in the lower two cells of the right column: one way to go on.
    const std::string eine = Datei("eine.tvl", std::string(ZweiLoesungen) + "\r\nBb0000\r\n");
    // and 1-1 upright in the upper two of the left one: the two cells left are not neighbours.
    const std::string keine = Datei("keine.tvl", std::string(ZweiLoesungen) + "\r\nBb00Aa\r\n");
    const struct {
        std::vector<std::string_view> argumente;
        std::string aus;
    } faelle[] = {
        {{"loesungen", zwei}, "2\n"},
        {{"loesungen", zwei, "--hoechstens", "1"}, "mindestens 1\n"},
        {{"loesungen", "--hoechstens=2", zwei}, "mindestens 2\n"},
        {{"loesungen", zwei, "--hoechstens", "3"}, "2\n"},
        {{"loesungen", eine}, "1\n"},
        {{"loesungen", keine}, "0\n"},
        {{"loesungen", keine, "--hoechstens", "1"}, "0\n"},
    };
    for (const auto& f : faelle) {
        const Lauf l = Starten(f.argumente);
        EXPECT_EQ(l.code, ExitGut) << f.argumente[1];
        EXPECT_EQ(l.aus, f.aus) << f.argumente[1];
        EXPECT_TRUE(l.fehler.empty()) << l.fehler;
    }
}

TEST_F(LoeserBefehle, Grade) {
    const std::string zwei = Datei("zwei.tvl", std::string(ZweiLoesungen) + "\r\n");
    const std::string eine = Datei("eine.tvl", std::string(ZweiLoesungen) + "\r\nBb0000\r\n");
    const std::string keine = Datei("keine.tvl", std::string(ZweiLoesungen) + "\r\nBb00Aa\r\n");

    Lauf l = Starten({"stufe", eine});
    EXPECT_EQ(l.code, ExitGut);
    EXPECT_EQ(l.aus, "1 (leicht)\n");

    l = Starten({"stufe", zwei});
    EXPECT_EQ(l.code, ExitFehler);
    EXPECT_TRUE(l.aus.empty());
    EXPECT_TRUE(Enthaelt(
        l.fehler,
        "hat mehr als eine Lösung; eine Stufe gibt es nur für Aufgaben mit genau einer Lösung"))
        << l.fehler;

    l = Starten({"stufe", keine});
    EXPECT_EQ(l.code, ExitFehler);
    EXPECT_TRUE(Enthaelt(l.fehler, "hat keine Lösung, die die Stellung in Zeile 2 fortsetzt"))
        << l.fehler;
}

TEST_F(LoeserBefehle, GradeOnlyByTrial) {
    const std::string vier = Datei(
        "vier.tvl",
        "JjfheJgIbHfEEaJEdhaIAcaahHCDDJfaheGBAJggBdaBhcJcFFbJcBAeciIJgfbCIabKddcFJAFbBFgJdefdeIIfek"
        "cgAGiIJGcaHagKEfhddc\r\n");
    const Lauf l = Starten({"stufe", vier});
    EXPECT_EQ(l.code, ExitGut) << l.fehler;
    EXPECT_EQ(l.aus, "5 (nur mit Probieren)\n");
}

// The hint for fixed files: the sentence, the two cells, the rules, the reason's cells and the
// kind of step; 0 completable, 1 not, 2 usage.
TEST_F(LoeserBefehle, Hint) {
    // Size 1, every row "1 0": two solutions, no shared place.
    const std::string zwei = Datei("zwei.tvl", std::string(ZweiLoesungen) + "\r\n");
    // 0-0 upright in the lower right: one way on; the 0 at the top right has one partner left.
    const std::string eine = Datei("eine.tvl", std::string(ZweiLoesungen) + "\r\nBb0000\r\n");
    // 1-1 upright in the upper left as well: the two free cells are no neighbours.
    const std::string keine = Datei("keine.tvl", std::string(ZweiLoesungen) + "\r\nBb00Aa\r\n");
    const std::string voll = Datei(
        "voll.tvl", std::string(ZweiLoesungen) + "\r\n" + std::string(ZweiLoesungen) + "\r\n");
    const std::string kaputt = Datei("kaputt.tvl", std::string(57, 'a') + "\r\n");
    // Named, so the arguments below, views on it, outlive their table.
    const std::string fehlt = (ordner / "fehlt.tvl").string();
    const struct {
        std::vector<std::string_view> argumente;
        int code;
        std::string aus;
    } faelle[] = {
        {{"tipp", eine},
         ExitGut,
         "Die 0 auf B1 hat nur noch einen freien Nachbarn, der zu einem freien Stein passt: dem "
         "Stein 0|1.\n0,0 1,0\nRegel: ZelleEinzeln\nGrund:\nSchritt: legen\n"},
        // 0|0 lies where the other solution has it: it only clashes with 1|1.
        {{"tipp", keine},
         ExitFehler,
         "Diese Stellung lässt sich nicht vollenden: Der Stein 0|0 passt nicht zu den anderen "
         "gelegten Steinen.\n1,1 1,2\nRegel:\nGrund:\nSchritt: legen\n"},
        // Two solutions, but a place that neither has: a removal step.
        {{"tipp", zwei},
         ExitGut,
         "Der Platz A2–B2 fällt für 0|1 weg: Alle Plätze des Steins 0|0 überschneiden sich auf "
         "B2, also kann kein anderer Stein auf B2 liegen.\n0,1 1,1\nRegel: Ueberschneidung\n"
         "Grund: 1,0 1,2\nSchritt: streichen\n"},
        {{"tipp", voll},
         ExitGut,
         "Alle Steine liegen: Die Aufgabe ist gelöst.\n\nRegel:\nGrund:\nSchritt:\n"},
        {{"tipp"}, ExitAufruf, ""},
        {{"tipp", eine, zwei}, ExitAufruf, ""},
        {{"tipp", fehlt}, ExitAufruf, ""},
        {{"tipp", kaputt}, ExitAufruf, ""},
    };
    for (const auto& f : faelle) {
        const Lauf l = Starten(f.argumente);
        EXPECT_EQ(l.code, f.code) << l.fehler;
        EXPECT_EQ(l.aus, f.aus);
        EXPECT_EQ(l.fehler.empty(), f.code != ExitAufruf) << l.fehler;
    }
}

TEST_F(LoeserBefehle, UniqueWritesATaskFile) {
    const Lauf l = Starten({"eindeutig", "--groesse", "5", "--saat", "9", "--stufe", "3"});
    ASSERT_EQ(l.code, ExitGut) << l.fehler;
    EXPECT_TRUE(l.fehler.empty());
    ASSERT_EQ(l.aus.size(), static_cast<std::size_t>(TextLaenge(5) + 2));
    EXPECT_TRUE(l.aus.ends_with("\r\n"));
    const Befund b = AufgabePruefen(l.aus);
    ASSERT_EQ(b.art, Befundart::InOrdnung) << b.grund;
    EXPECT_EQ(b.aufgabe.n, 5);
    EXPECT_FALSE(b.aufgabe.stellung);
    Spiel s;
    AufgabeAnwenden(s, b.aufgabe);
    const Loeser loeser = Loeser::AusSpiel(s, false);
    EXPECT_EQ(loeser.Zaehlen(), 1u);
    EXPECT_EQ(Einstufen(loeser), 3);

    // The same seed, the same file; the tool's grade agrees.
    EXPECT_EQ(Starten({"eindeutig", "--groesse=5", "--stufe=3", "--saat=9"}).aus, l.aus);
    EXPECT_EQ(Starten({"stufe", Datei("a.tvl", l.aus)}).aus, "3 (schwer)\n");

    // Without options: size 6, any grade, a seed from the clock.
    const Lauf frei = Starten({"eindeutig"});
    ASSERT_EQ(frei.code, ExitGut);
    const Befund bf = AufgabePruefen(frei.aus);
    ASSERT_EQ(bf.art, Befundart::InOrdnung);
    EXPECT_EQ(bf.aufgabe.n, 6);
    EXPECT_EQ(Starten({"loesungen", Datei("b.tvl", frei.aus)}).aus, "1\n");
}

TEST_F(LoeserBefehle, WrongCall) {
    const std::string zwei = Datei("zwei.tvl", std::string(ZweiLoesungen) + "\r\n");
    const std::string kaputt = Datei("kaputt.tvl", std::string(57, 'a') + "\r\n");
    const std::string fehlt = (ordner / "fehlt.tvl").string();
    const struct {
        std::vector<std::string_view> argumente;
        int code;
        std::string_view meldung;
    } faelle[] = {
        {{"loesungen"}, ExitAufruf, "Es fehlt die Datei"},
        {{"loesungen", zwei, zwei}, ExitAufruf, "Zu viele Argumente"},
        {{"loesungen", zwei, "--hoechstens", "0"}, ExitAufruf, "ganze Zahl ab 1"},
        {{"loesungen", zwei, "--hoechstens", "-3"}, ExitAufruf, "ganze Zahl ab 1"},
        {{"loesungen", zwei, "--hoechstens"}, ExitAufruf, "fehlt der Wert"},
        {{"loesungen", zwei, "--grenze", "3"}, ExitAufruf, "Unbekanntes Argument"},
        {{"loesungen", fehlt}, ExitAufruf, "kann nicht geöffnet werden"},
        {{"loesungen", kaputt}, ExitFehler, "keine gültige Aufgabendatei"},
        {{"stufe", kaputt}, ExitFehler, "keine gültige Aufgabendatei"},
        {{"stufe"}, ExitAufruf, "Es fehlt die Datei"},
        {{"eindeutig", "--groesse", "10"}, ExitAufruf, "von 1 bis 9"},
        {{"eindeutig", "--stufe", "5"}, ExitAufruf, "von 1 bis 4"},
        {{"eindeutig", "--stufe", "0"}, ExitAufruf, "von 1 bis 4"},
        {{"eindeutig", "--saat", "x"}, ExitAufruf, "Die Saat"},
        {{"eindeutig", "--groesse", "2", "--stufe", "3"}, ExitAufruf, "möglich ist Stufe 1 bis 2"},
        {{"eindeutig", "--groesse", "1", "--stufe", "2"}, ExitAufruf, "möglich ist nur Stufe 1"},
        {{"eindeutig", "--saat", "1", "--saat", "2"}, ExitAufruf, "doppelt"},
        {{"eindeutig", "neun"}, ExitAufruf, "Unbekanntes Argument"},
    };
    for (const auto& f : faelle) {
        const Lauf l = Starten(f.argumente);
        EXPECT_EQ(l.code, f.code) << f.meldung;
        EXPECT_TRUE(l.aus.empty()) << f.meldung;
        EXPECT_TRUE(Enthaelt(l.fehler, f.meldung)) << l.fehler;
    }
}
