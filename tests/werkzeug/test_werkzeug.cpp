#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Aufgabendatei.h"
#include "Befehle.h"
#include "BefehlTest.h"

using namespace tavelo;
using namespace tavelo::werkzeug;
using befehltest::Enthaelt;
using befehltest::Lauf;
using befehltest::Starten;

namespace {

class Werkzeug : public befehltest::MitOrdner {
protected:
    // The built program through the shell: `argumente` is shell text, so it may redirect
    // standard input; `vor` comes before the program (a pipe, a folder change).
    Lauf Laufen(const std::string& argumente, const std::string& vor = "") {
        const std::string aus = (ordner / "aus.txt").string(),
                          fehler = (ordner / "fehler.txt").string();
        const std::string befehl =
            vor + "'" + TAVELO_WERKZEUG + "' " + argumente + " >'" + aus + "' 2>'" + fehler + "'";
        const int status = std::system(befehl.c_str());
        EXPECT_TRUE(WIFEXITED(status)) << "no crash: " << argumente;
        std::ostringstream a, f;
        a << std::ifstream(aus, std::ios::binary).rdbuf();
        f << std::ifstream(fehler, std::ios::binary).rdbuf();
        return Lauf{WEXITSTATUS(status), a.str(), f.str()};
    }
};

}  // namespace

TEST_F(Werkzeug, HelpAndWrongCall) {
    Lauf l = Starten({"--help"});
    EXPECT_EQ(l.code, 0);
    for (const Befehl& b : Befehle) EXPECT_TRUE(Enthaelt(l.aus, b.aufruf)) << b.name;
    EXPECT_TRUE(l.fehler.empty());

    l = Starten({});
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(Enthaelt(l.fehler, "Es fehlt ein Befehl"));
    EXPECT_TRUE(Enthaelt(l.fehler, "Aufruf:"));
    EXPECT_TRUE(l.aus.empty());

    l = Starten({"loesche", "x"});
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(Enthaelt(l.fehler, "Unbekannter Befehl „loesche“"));

    l = Starten({"--version"});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus, "tavelo-werkzeug (Tavelo allein) Version " TAVELO_VERSION "\n");
    EXPECT_TRUE(l.fehler.empty());
    EXPECT_EQ(Starten({"--version", "neu"}).code, 2) << "alone only";

    l = Starten({"neu", "--help"});
    EXPECT_EQ(l.code, 0);
    EXPECT_TRUE(Enthaelt(l.aus, "neu [--groesse N] [--saat S]"));
}

TEST_F(Werkzeug, NewMakesValidTasks) {
    // Default size 6.
    Lauf l = Starten({"neu", "--saat", "42"});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.aus.size(), 56u + 2u);
    EXPECT_EQ(l.aus.substr(56), "\r\n");
    EXPECT_EQ(Starten({"neu", "--saat", "42"}).aus, l.aus) << "same seed, same task";
    EXPECT_NE(Starten({"neu", "--saat", "43"}).aus, l.aus);
    EXPECT_EQ(Starten({"neu", "--saat=42", "--groesse=6"}).aus, l.aus);

    for (int n = 1; n <= 9; ++n) {
        const std::string g = std::to_string(n);
        const Lauf m = Starten({"neu", "--groesse", g, "--saat", "7"});
        ASSERT_EQ(m.code, 0) << m.fehler;
        const Befund b = AufgabePruefen(m.aus);
        EXPECT_EQ(b.art, Befundart::InOrdnung) << b.grund;
        EXPECT_EQ(b.aufgabe.n, n);
        EXPECT_FALSE(b.aufgabe.stellung);
    }
    // Without a seed: the clock; still a valid task.
    l = Starten({"neu", "--groesse", "9"});
    ASSERT_EQ(l.code, 0);
    EXPECT_EQ(AufgabePruefen(l.aus).art, Befundart::InOrdnung);
}

TEST_F(Werkzeug, NewWithWrongArguments) {
    struct Fall {
        std::vector<std::string_view> argumente;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{"neu", "--groesse", "0"}, "von 1 bis 9"},
        {{"neu", "--groesse", "10"}, "von 1 bis 9"},
        {{"neu", "--groesse", "-3"}, "von 1 bis 9"},
        {{"neu", "--groesse", "+3"}, "von 1 bis 9"},
        {{"neu", "--groesse", "sechs"}, "nicht „sechs“"},
        {{"neu", "--groesse", "6x"}, "von 1 bis 9"},
        {{"neu", "--groesse", ""}, "von 1 bis 9"},
        {{"neu", "--groesse", "99999999999999999999"}, "von 1 bis 9"},
        {{"neu", "--groesse"}, "fehlt der Wert"},
        {{"neu", "--groesse", "3", "--groesse", "4"}, "doppelt"},
        {{"neu", "--saat", "-1"}, "Saat muss"},
        {{"neu", "--saat", "1.5"}, "Saat muss"},
        {{"neu", "--saat", "18446744073709551616"}, "Saat muss"},
        {{"neu", "--farbe", "rot"}, "Unbekanntes Argument „--farbe“"},
        {{"neu", "6"}, "Unbekanntes Argument „6“"},
    };
    for (const Fall& f : faelle) {
        const Lauf l = Starten(f.argumente);
        EXPECT_EQ(l.code, 2) << f.meldung;
        EXPECT_TRUE(Enthaelt(l.fehler, f.meldung)) << l.fehler;
        EXPECT_TRUE(Enthaelt(l.fehler, "Aufruf: tavelo-werkzeug neu")) << l.fehler;
        EXPECT_TRUE(l.aus.empty()) << "no half task on the output";
    }
    EXPECT_EQ(Starten({"neu", "--saat", "18446744073709551615"}).code, 0);
}

TEST_F(Werkzeug, Check) {
    struct Fall {
        const char* name;
        std::string inhalt;
        int code;
        const char* meldung;  // on the output for 0, on the error stream otherwise
    };
    const Fall faelle[] = {
        {"gueltig", "BbaAAb\r\n", 0, "gültige Aufgabe, Satz bis 1 (3 Steine), ohne Stellung"},
        {"mit Stellung", "BbaAAb\n00aA00\n", 0, "mit Stellung (1 Stein auf dem Brett)"},
        {"leer", "", 1, "keine Zeile"},
        {"drei Zeilen", "BbaAAb\r\n000000\r\n000000\r\n", 1, "3 Zeilen"},
        {"57 Zeichen", std::string(57, 'a'), 1, "Zeile 1 hat 57 Zeichen"},
        {"binaer", std::string("\0\x01\x02\xff\xfe\x80", 6), 1, "Zeile 1: "},
        {"riesig", std::string(1'000'000, 'x'), 1, "224 Bytes"},
        {"Zeile 2 falsch", "BbaAAb\r\n00Ab00\r\n", 1, "Zeile 2: Stein 0-1"},
        {"Zeile 2 kuerzer", "BbaAAb\r\n00\r\n", 1, "Zeile 2 hat 2 Zeichen"},
    };
    for (const Fall& f : faelle) {
        const std::string pfad = Datei("f.tvl", f.inhalt);
        const Lauf l = Starten({"pruefen", pfad});
        EXPECT_EQ(l.code, f.code) << f.name << ": " << l.fehler;
        EXPECT_TRUE(Enthaelt(f.code == 0 ? l.aus : l.fehler, f.meldung))
            << f.name << ": " << l.aus << l.fehler;
    }
    Lauf l = Starten({"pruefen", (ordner / "fehlt.tvl").string()});
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(Enthaelt(l.fehler, "fehlt.tvl“ kann nicht geöffnet werden"));
    l = Starten({"pruefen", ""});
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(Enthaelt(l.fehler, "pruefen: Datei „“ kann nicht geöffnet werden")) << l.fehler;
    EXPECT_EQ(Starten({"pruefen", ordner.string()}).code, 2);
    EXPECT_EQ(Starten({"pruefen"}).code, 2);
    EXPECT_EQ(Starten({"pruefen", "a", "b"}).code, 2);
}

TEST_F(Werkzeug, UnknownOptionIsNoFileName) {
    const std::string pfad = Datei("eins.tvl", "BbaAAb\r\n");
    for (const std::string_view befehl : {"zeigen", "pruefen", "loesungen", "stufe"})
        for (const std::vector<std::string_view>& rest :
             {std::vector<std::string_view>{"--farbe"}, {"--farbe", pfad}, {pfad, "--farbe=rot"}}) {
            std::vector<std::string_view> argumente{befehl};
            argumente.insert(argumente.end(), rest.begin(), rest.end());
            const Lauf l = Starten(argumente);
            EXPECT_EQ(l.code, 2) << befehl << " " << rest.front();
            EXPECT_TRUE(Enthaelt(l.fehler, "Unbekanntes Argument „--farbe"))
                << befehl << ": " << l.fehler;
            EXPECT_TRUE(l.aus.empty()) << befehl;
        }
}

TEST_F(Werkzeug, ShowDrawsSolutionAndPlacement) {
    const Lauf l = Starten({"zeigen", Datei("eins.tvl", "BbaAAb\r\n00aA00\r\n")});
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_TRUE(Enthaelt(l.aus, "Satz bis 1: 3 Steine, Brett mit 2 Spalten und 3 Zeilen"));
    EXPECT_TRUE(Enthaelt(l.aus,
                         "      a b\n"
                         "   a  1 0\n"
                         "   b  1 0\n"
                         "   c  1 0\n"));
    // 0-1 lies across the top row, 1-1 and 0-0 stand below it side by side.
    EXPECT_TRUE(Enthaelt(l.aus,
                         "Lösung (Zeile 1):\n"
                         "  +---+---+\n"
                         "  | 1   0 |\n"
                         "  +---+---+\n"
                         "  | 1 | 0 |\n"
                         "  +   +   +\n"
                         "  | 1 | 0 |\n"
                         "  +---+---+\n"))
        << l.aus;
    EXPECT_TRUE(Enthaelt(l.aus, "Stellung (Zeile 2): 1 Stein auf dem Brett"));
    EXPECT_TRUE(Enthaelt(l.aus,
                         "  +---+---+\n"
                         "  | 1   0 |\n"
                         "  +---+---+\n"
                         "  | . | . |\n"
                         "  +---+---+\n"
                         "  | . | . |\n"
                         "  +---+---+\n"))
        << l.aus;

    const Lauf ohne = Starten({"zeigen", Datei("ohne.tvl", "BbaAAb")});
    EXPECT_EQ(ohne.code, 0);
    EXPECT_TRUE(Enthaelt(ohne.aus, "Keine Stellung"));

    EXPECT_EQ(Starten({"zeigen", Datei("kaputt.tvl", "BbaAAa\n")}).code, 1);
    EXPECT_EQ(Starten({"zeigen", (ordner / "fehlt.tvl").string()}).code, 2);
    EXPECT_EQ(Starten({"zeigen"}).code, 2);
}

TEST_F(Werkzeug, TheProgramItself) {
    Lauf l = Laufen("--help");
    EXPECT_EQ(l.code, 0);
    EXPECT_TRUE(Enthaelt(l.aus, "Aufruf: tavelo-werkzeug"));
    EXPECT_EQ(Laufen("").code, 2);
    EXPECT_EQ(Laufen("neu --groesse 12").code, 2);

    l = Laufen("neu --groesse 4 --saat 9");
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus, Starten({"neu", "--groesse", "4", "--saat", "9"}).aus);
    const std::string datei = Datei("vier.tvl", l.aus);
    EXPECT_EQ(Laufen("pruefen '" + datei + "'").code, 0);
    EXPECT_EQ(Laufen("zeigen '" + datei + "'").code, 0);
    EXPECT_EQ(Laufen("pruefen '" + Datei("kaputt.tvl", "xx") + "'").code, 1);
    l = Laufen("pruefen '" + (ordner / "fehlt.tvl").string() + "'");
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(Enthaelt(l.fehler, "kann nicht geöffnet werden"));
}

TEST_F(Werkzeug, VersionOfTheProgram) {
    const Lauf l = Laufen("--version");
    EXPECT_EQ(l.code, 0);
    EXPECT_TRUE(Enthaelt(l.aus, "Version " TAVELO_VERSION)) << l.aus;
    EXPECT_NE(std::string(TAVELO_VERSION).find('.'), std::string::npos) << "a real version number";
}

// "-" reads standard input wherever a task file is expected: a redirected file, a pipe, and
// a writer that never stops (the read ends at the bound, and the task is too long).
TEST_F(Werkzeug, DashReadsStandardInput) {
    const std::string eins = Datei("eins.tvl", "BbaAAb\r\n00aA00\r\n");
    const std::string kaputt = Datei("kaputt.tvl", "BbaAAa\r\n");
    const std::string zwei = Datei("zwei.tvl", "BbaAAb\r\n");  // two solutions, no grade
    struct Fall {
        std::string argumente, vor;
        int code;
        const char* text;  // on the output for 0, on the error stream otherwise
    };
    const Fall faelle[] = {
        {"pruefen - <'" + eins + "'", "", 0, "gültige Aufgabe, Satz bis 1"},
        {"pruefen -", "cat '" + eins + "' | ", 0, "mit Stellung (1 Stein auf dem Brett)"},
        {"zeigen -", "cat '" + eins + "' | ", 0, "Stellung (Zeile 2): 1 Stein auf dem Brett"},
        {"loesungen -", "cat '" + eins + "' | ", 0, "1"},
        {"stufe - <'" + eins + "'", "", 0, "leicht"},
        {"stufe - <'" + zwei + "'", "", 1, "Die Aufgabe in (Standardeingabe) hat mehr als eine"},
        {"pruefen -", "cat '" + kaputt + "' | ", 1,
         "(Standardeingabe) ist keine gültige Aufgabendatei"},
        {"pruefen - </dev/null", "", 1, "keine Zeile"},
        {"pruefen -", "yes | ", 1, "224 Bytes"},
        {"pruefen - -", "", 2, "Zu viele Argumente"},
    };
    for (const Fall& f : faelle) {
        const Lauf l = Laufen(f.argumente, f.vor);
        EXPECT_EQ(l.code, f.code) << f.vor << f.argumente << ": " << l.fehler;
        EXPECT_TRUE(Enthaelt(f.code == 0 ? l.aus : l.fehler, f.text))
            << f.argumente << ": " << l.aus << l.fehler;
    }
    // A file named "-" is reached by its path.
    std::filesystem::copy_file(eins, ordner / "-");
    EXPECT_EQ(Laufen("pruefen ./-", "cd '" + ordner.string() + "' && ").code, 0);
}

// A FIFO (with or without a writer), a device and a folder are no task files: refused at once
// as unopenable, never waited on.
TEST_F(Werkzeug, OnlyRegularFiles) {
    const std::string fifo = (ordner / "fifo.tvl").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string_view befehl : {"zeigen", "pruefen", "loesungen", "stufe"})
        for (const std::string& pfad : {fifo, std::string("/dev/null"), ordner.string()}) {
            const Lauf l = Laufen(std::string(befehl) + " '" + pfad + "'");
            EXPECT_EQ(l.code, 2) << befehl << " " << pfad;
            EXPECT_TRUE(Enthaelt(l.fehler, "Datei „" + pfad + "“ kann nicht geöffnet werden"))
                << l.fehler;
            EXPECT_TRUE(l.aus.empty());
        }
    // With a writer holding the FIFO open (the shell's redirection, kept by `sleep`).
    const Lauf l =
        Laufen("pruefen '" + fifo + "'", "sleep 30 <>'" + fifo + "' & trap 'kill $!' EXIT; ");
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(Enthaelt(l.fehler, "kann nicht geöffnet werden")) << l.fehler;
}

namespace {

// code and aus-code undo each other; a board the set cannot cover fails with the message.
TEST_F(Werkzeug, CodeAndAusCode) {
    const std::string pfad = Datei("f.tvl", "BbaAAb\r\n00aA00\r\n");
    const Lauf code = Starten({"code", pfad});
    ASSERT_EQ(code.code, 0) << code.fehler;
    // Worked example: column 0 holds 1 in every row, column 1 holds 0.
    EXPECT_EQ(code.aus, "1:111000\n");

    const Lauf datei = Starten({"aus-code", "1:111000"});
    ASSERT_EQ(datei.code, 0) << datei.fehler;
    const Befund befund = AufgabePruefen(datei.aus);
    ASSERT_EQ(befund.art, Befundart::InOrdnung) << befund.grund;
    EXPECT_FALSE(befund.aufgabe.stellung);
    EXPECT_EQ(Starten({"code", Datei("g.tvl", datei.aus)}).aus, "1:111000\n");

    const Lauf falsch = Starten({"aus-code", "1:000011"});
    EXPECT_EQ(falsch.code, 1);
    EXPECT_EQ(falsch.aus, "");
    EXPECT_EQ(falsch.fehler,
              "tavelo-werkzeug aus-code: Diese Zahlen lassen sich nicht mit einem "
              "vollen Satz belegen.\n");
    EXPECT_EQ(Starten({"aus-code"}).code, 2);
    EXPECT_EQ(Starten({"code", (ordner / "fehlt.tvl").string()}).code, 2);
}

}  // namespace
