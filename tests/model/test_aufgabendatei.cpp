/*
 * Checks the task file's path in both directions: bytes from a file or descriptor are split into
 * lines, judged by AufgabePruefen, applied to a game by AufgabeAnwenden, and written out again by
 * AufgabeAlsText. The pure text rules run on strings in tables of cases; the reading and writing
 * tests use a temporary folder, FIFOs, devices and pipes. Generated games come from fixed seeds,
 * so a failing case can be repeated. The hand-written cases build on one size 1 solution and
 * placement, which the expected reasons and positions refer to.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Aufgabendatei.h"
#include "Generator.h"
#include "Spiel.h"
#include "Stellung.h"

using namespace tavelo;

namespace {

// Task of size 1 from the worked example: numbers 1 0 in every row.
constexpr const char* Loesung1 = "BbaAAb";
// Two characters stand for each stone, in the order 0-0, 0-1, 1-1: column letter, then row letter,
// with 00 for a stone not on the board. Here aA puts 0-1 at column 0, row 0, lying across. In the
// solution, Ab stands 1-1 upright from column 0, row 1, so the case of the letters carries the
// direction.
constexpr const char* Stellung1 = "00aA00";  // 0-1 on its solution place

// Joins lines with the given break. With letzterUmbruch false only the break after the last line
// is dropped: {"a", "b"} with LF becomes a, LF, b. An empty list gives an empty string either way.
std::string Text(const std::vector<std::string>& zeilen, const char* umbruch,
                 bool letzterUmbruch = true) {
    std::string t;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        t += zeilen[i];
        if (i + 1 < zeilen.size() || letzterUmbruch) t += umbruch;
    }
    return t;
}

// A generated task of size n, with `anteil` percent of the stones on their solution places.
void Erzeugen(Spiel& s, int n, std::uint64_t saat, int anteil) {
    // SpielVorbereiten gets nothing but the game, so the set size has to be in it beforehand.
    s.MaxAugen = n;
    SpielVorbereiten(s);
    Zufall z(saat);
    // std::ref lets the generator draw from z itself. With a copy, the draws below would start
    // again at the seed instead of going on where the generator stopped.
    AufgabeErzeugen(s, std::ref(z));
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) {
            // One draw per stone, also for those left out. A share of 0 skips every stone, and a
            // share of 100 lays them all.
            if (z.Ueber(100) >= anteil) continue;
            SteinDaten& st = s.Stein(a, b);
            st.FeldPos = st.LoesungPos;
            st.Waagrecht = st.LoesungWaagrecht;
            const Zelle q = ZweiteZelle(st.FeldPos, st.Waagrecht);
            // Both cells of the stone point to the same SteinDaten. Position and grid must be set
            // together here, because FeldBelegt and the written second line are tested on this
            // game without any layout step in between.
            s.Belegung[st.FeldPos.x][st.FeldPos.y] = s.Belegung[q.x][q.y] = &st;
        }
}

// A folder of its own for the running test, removed with its content when the object goes out of
// scope. Create it only inside a test body, since the name comes from the current test, and only
// once per test: a second one would get the same path and empty it.
struct TempOrdner {
    std::filesystem::path pfad;
    TempOrdner() {
        // The process id keeps test programs running side by side apart, the test name keeps the
        // tests of one program apart.
        pfad = std::filesystem::temp_directory_path() /
               ("tavelo_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder under the same name, so the test starts by
        // clearing it.
        std::filesystem::remove_all(pfad);
        std::filesystem::create_directories(pfad);
    }
    ~TempOrdner() { std::filesystem::remove_all(pfad); }
    std::string Datei(const std::string& name, std::string_view inhalt) const {
        const auto p = pfad / name;
        // Binary mode keeps CR LF and null bytes as given. The stream is a temporary, so the file
        // is flushed and closed at the end of this statement, before the path is handed out.
        std::ofstream(p, std::ios::binary)
            .write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
        return p.string();
    }
};

}  // namespace

TEST(Aufgabendatei, LineRules) {
    // Breaks are CR LF, LF or a lone CR, and a break at the very end opens no further line. CR LF
    // counts as one break, but LF CR as two, which leaves an empty line between them. The null
    // byte case passes its length explicitly, as a plain literal would end at the null.
    struct Fall {
        const char* name;
        std::string bytes;
        std::vector<std::string> zeilen;
    };
    const Fall faelle[] = {
        {"leer", "", {}},
        {"ohne Umbruch am Ende", "abc", {"abc"}},
        {"CR LF", "abc\r\ndef\r\n", {"abc", "def"}},
        {"LF", "abc\ndef\n", {"abc", "def"}},
        {"CR", "abc\rdef\r", {"abc", "def"}},
        {"gemischt, letzte ohne Umbruch", "abc\r\ndef\rghi\njkl", {"abc", "def", "ghi", "jkl"}},
        {"nur ein Umbruch", "\r\n", {""}},
        {"LF CR sind zwei Umbrueche", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"Leerzeile in der Mitte", "a\r\n\r\nb", {"a", "", "b"}},
        {"Nullbytes gehoeren zur Zeile", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZeilenTeilen(f.bytes), f.zeilen) << f.name;
}

TEST(Aufgabendatei, LimitAndSizes) {
    // The limit is the largest file the game writes: set size 9 with stones on the board, two
    // lines. Smaller sets stay below it.
    for (int n = 1; n <= 9; ++n) {
        Spiel s;
        Erzeugen(s, n, 5, 100);
        // For size 9 this is 2 * (110 + 2) = 224 bytes; size 8 reaches only 2 * (90 + 2) = 184.
        const std::size_t groesse = AufgabeAlsText(s).size();
        if (n < 9)
            EXPECT_LT(groesse, AufgabendateiGrenze) << n;
        else
            EXPECT_EQ(groesse, AufgabendateiGrenze);
    }
    // Indexed by set size, so entry 0 is only a filler. A line has (n + 1) * (n + 2) characters,
    // two per stone: size 6 has 28 stones and 56 characters.
    const int erwartet[] = {0, 6, 12, 20, 30, 42, 56, 72, 90, 110};
    for (int n = 1; n <= 9; ++n)
        EXPECT_EQ(GroesseZurLaenge(static_cast<std::size_t>(erwartet[n])), n);
    // 0 means that no set has this length. The values sit just beside valid lengths, at both ends
    // of the range, and at the size of a whole file.
    for (std::size_t l : {0u, 5u, 7u, 55u, 57u, 111u, 224u}) EXPECT_EQ(GroesseZurLaenge(l), 0) << l;
}

TEST(Aufgabendatei, Check) {
    Spiel neun;
    Erzeugen(neun, 9, 3, 50);
    const std::string groesste = AufgabeAlsText(neun);
    ASSERT_EQ(groesste.size(), AufgabendateiGrenze);  // two lines of 110 with CR LF

    struct Fall {
        const char* name;
        std::string bytes;
        Befundart art;
        const char* grund;  // part of the reason
        int n;
        bool zweiZeilen;
    };
    const Fall faelle[] = {
        {"eine Zeile CR LF", Text({Loesung1}, "\r\n"), Befundart::InOrdnung, "", 1, false},
        {"zwei Zeilen CR LF", Text({Loesung1, Stellung1}, "\r\n"), Befundart::InOrdnung, "", 1,
         true},
        {"LF", Text({Loesung1, Stellung1}, "\n"), Befundart::InOrdnung, "", 1, true},
        {"CR", Text({Loesung1, Stellung1}, "\r"), Befundart::InOrdnung, "", 1, true},
        {"ohne letzten Umbruch", Text({Loesung1, Stellung1}, "\r\n", false), Befundart::InOrdnung,
         "", 1, true},
        {"groesste Datei", groesste, Befundart::InOrdnung, "", 9, true},
        {"leer", "", Befundart::Ignoriert, "keine Zeile", 0, false},
        {"drei Zeilen", Text({Loesung1, Stellung1, Stellung1}, "\r\n"), Befundart::Ignoriert,
         "3 Zeilen", 0, false},
        {"drei Zeilen durch Leerzeile", Text({Loesung1, "", Stellung1}, "\r\n"),
         Befundart::Ignoriert, "3 Zeilen", 0, false},
        {"57 Zeichen", std::string(57, 'a') + "\r\n", Befundart::Ignoriert,
         "Zeile 1 hat 57 Zeichen", 0, false},
        {"ein Byte zu viel", groesste + "x", Befundart::Ignoriert, "224 Bytes", 0, false},
        {"binaer mit passender Laenge", std::string("\0\x01\xff\xfe\x80\x7f", 6),
         Befundart::Ungueltig, "Zeile 1: ", 1, false},
        {"Leerzeichen am Ende von Zeile 1", "BbaAA \r\n", Befundart::Ungueltig,
         "Zeile 1: Die Lösung hat 5 Zeichen", 1, false},
        {"Loesung deckt nicht", "BbaAAa\r\n", Befundart::Ungueltig, "Zeile 1: Stein 1-1", 1, false},
        {"leere zweite Zeile", Text({Loesung1, ""}, "\r\n"), Befundart::Ungueltig,
         "Zeile 2 hat 0 Zeichen", 1, true},
        {"zweite Zeile kuerzer", Text({Loesung1, "00aA"}, "\r\n"), Befundart::Ungueltig,
         "Zeile 2 hat 4", 1, true},
        {"zweite Zeile mit Leerzeichen", Text({Loesung1, "00aA0 "}, "\r\n"), Befundart::Ungueltig,
         "Zeile 2: Die Stellung hat 5", 1, true},
        {"Stein auf falschen Zahlen", Text({Loesung1, "00Ab00"}, "\r\n"), Befundart::Ungueltig,
         "Zeile 2: Stein 0-1", 1, true},
    };
    for (const Fall& f : faelle) {
        const Befund b = AufgabePruefen(f.bytes);
        EXPECT_EQ(b.art, f.art) << f.name << ": " << b.grund;
        // An empty f.grund is found in any string, so for the good cases it is the next check that
        // demands an empty reason.
        EXPECT_NE(b.grund.find(f.grund), std::string::npos) << f.name << ": " << b.grund;
        EXPECT_EQ(b.grund.empty(), f.art == Befundart::InOrdnung) << f.name;
        // An ignored file has no set size to compare. An invalid one does, and it also keeps its
        // second line, even an empty one.
        if (f.art != Befundart::Ignoriert) {
            EXPECT_EQ(b.aufgabe.n, f.n) << f.name;
            EXPECT_EQ(b.aufgabe.stellung.has_value(), f.zweiZeilen) << f.name;
        }
    }
}

TEST(Aufgabendatei, ApplyingStartsTheTask) {
    for (const bool mitStellung : {false, true}) {
        Spiel s;
        Erzeugen(s, 6, 11, 40);  // a game of size 6 in progress
        // Leftovers of the old game, set so that the checks below can tell a reset from a value
        // that was zero or empty anyway.
        s.AnzRueck = 3;
        s.Zwischenstand = "gespeichert";
        const Befund b = AufgabePruefen(mitStellung ? Text({Loesung1, Stellung1}, "\n")
                                                    : Text({Loesung1}, "\n"));
        ASSERT_EQ(b.art, Befundart::InOrdnung);
        const Aufbau aufbau = AufgabeAnwenden(s, b.aufgabe);
        // The window is told the new set: the 2 x 3 board's markers, stones 0-0 .. 1-1.
        EXPECT_TRUE(aufbau.Marken[1][2]);
        EXPECT_FALSE(aufbau.Marken[2][0]);
        EXPECT_TRUE(aufbau.Steine[1][1]);
        EXPECT_FALSE(aufbau.Steine[0][2]);
        EXPECT_EQ(aufbau.FeldMenu[1], true);
        EXPECT_EQ(aufbau.FeldMenu[2], false);
        EXPECT_EQ(s.MaxAugen, 1);
        EXPECT_EQ(s.Spalten, 2);
        EXPECT_EQ(s.Zeilen, 3);
        // Each row must read 1 0, which gives 1 * 10 + 0 = 10.
        for (int y = 0; y < 3; ++y) EXPECT_EQ(s.Zahlen[0][y] * 10 + s.Zahlen[1][y], 10);
        EXPECT_EQ(s.AnzRueck, 0);
        EXPECT_TRUE(s.Zwischenstand.empty());
        // Only a file with a placement line sets this flag; a bare solution starts an ordinary
        // empty board.
        EXPECT_EQ(s.AusDatei, mitStellung);
        EXPECT_EQ(s.Stein(0, 1).FeldPos, (mitStellung ? Zelle{0, 0} : KeineZelle));
        EXPECT_EQ(s.Stein(0, 0).FeldPos, KeineZelle);
        EXPECT_FALSE(FeldBelegt(s)) << "the layout enters the stones, not the load";
        EXPECT_EQ(StellungAlsText(s, false), Loesung1);
    }
}

TEST(Aufgabendatei, WriteAndLoadAgain) {
    for (int n = 1; n <= 9; ++n)
        for (const int anteil : {0, 60, 100}) {
            Spiel s;
            Erzeugen(s, n, static_cast<std::uint64_t>(n * 100 + anteil), anteil);
            const std::string text = AufgabeAlsText(s);
            const std::vector<std::string> zeilen = ZeilenTeilen(text);
            // Asked of the game and not derived from the share: at 60 percent, size 1 has only
            // three stones and the draws could leave the board empty.
            const bool belegt = FeldBelegt(s);
            ASSERT_EQ(zeilen.size(), belegt ? 2u : 1u) << n << "/" << anteil;
            // Splitting accepts every kind of break, so only joining again and comparing byte for
            // byte shows which breaks were written.
            EXPECT_EQ(text, Text(zeilen, "\r\n")) << "CR LF after every line";
            EXPECT_EQ(zeilen[0], StellungAlsText(s, false));
            if (belegt) {
                EXPECT_EQ(zeilen[1], StellungAlsText(s, true));
            }

            const Befund b = AufgabePruefen(text);
            ASSERT_EQ(b.art, Befundart::InOrdnung) << b.grund;
            Spiel t;
            AufgabeAnwenden(t, b.aufgabe);
            EXPECT_EQ(t.AusDatei, belegt);
            EXPECT_EQ(StellungAlsText(t, false), StellungAlsText(s, false));
            // The placement text must already match here, although AufgabeAnwenden leaves the
            // occupancy grid of t empty.
            EXPECT_EQ(StellungAlsText(t, true), StellungAlsText(s, true));
            for (int x = 0; x < s.Spalten; ++x)
                for (int y = 0; y < s.Zeilen; ++y) EXPECT_EQ(t.Zahlen[x][y], s.Zahlen[x][y]);
        }
}

TEST(Aufgabendatei, ReadAndWriteOnDisk) {
    TempOrdner ordner;
    const std::string gut = ordner.Datei("gut.tvl", Text({Loesung1, Stellung1}, "\r\n"));
    EXPECT_EQ(AufgabendateiLesen(gut), Text({Loesung1, Stellung1}, "\r\n"));

    // A huge file: only limit + 1 bytes are read, and that is no task file.
    const std::string gross = ordner.Datei("gross.tvl", std::string(5'000'000, 'a'));
    const std::optional<std::string> bytes = AufgabendateiLesen(gross);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), AufgabendateiGrenze + 1);
    EXPECT_EQ(AufgabePruefen(*bytes).art, Befundart::Ignoriert);

    EXPECT_EQ(AufgabendateiLesen((ordner.pfad / "fehlt.tvl").string()), std::nullopt);
    EXPECT_EQ(AufgabendateiLesen(ordner.pfad.string()), std::nullopt) << "a folder";
    // An empty file is read successfully as an empty string; nullopt is kept for files that cannot
    // be read.
    EXPECT_EQ(AufgabendateiLesen(ordner.Datei("leer.tvl", "")), std::string());

    const std::string ziel = (ordner.pfad / "neu.tvl").string();
    ASSERT_TRUE(AufgabendateiSchreiben(ziel, "BbaAAb\r\n"));
    // One byte shorter than the first text, so a write that did not truncate would leave an extra
    // LF at the end.
    ASSERT_TRUE(AufgabendateiSchreiben(ziel, "aaAB0\r\n"));  // replaces the whole content
    EXPECT_EQ(AufgabendateiLesen(ziel), "aaAB0\r\n");
    EXPECT_FALSE(AufgabendateiSchreiben((ordner.pfad / "kein" / "ordner.tvl").string(), "x"));
    EXPECT_FALSE(AufgabendateiSchreiben(ordner.pfad.string(), "x")) << "a folder";
}

// What is not a regular file is refused at once, without waiting: a FIFO with no writer would
// block an ordinary open for ever, and one with a writer would hand over whatever it sends.
TEST(Aufgabendatei, OnlyRegularFilesAreRead) {
    TempOrdner ordner;
    const std::string fifo = (ordner.pfad / "fifo.tvl").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(AufgabendateiLesen(fifo), std::nullopt) << "a FIFO without a writer";
    {
        // Opening for reading and writing succeeds on Linux with no reader present, where a
        // non-blocking open for writing alone would fail.
        const int schreiber = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);  // a writer that stays
        ASSERT_GE(schreiber, 0);
        ASSERT_EQ(::write(schreiber, "BbaAAb\r\n", 8), 8);
        EXPECT_EQ(AufgabendateiLesen(fifo), std::nullopt) << "a FIFO with a writer and data";
        ::close(schreiber);
    }
    // Opening these does not block, so they test the file type itself: /dev/null would otherwise
    // pass for an empty file, and /dev/zero never ends.
    for (const char* pfad : {"/dev/null", "/dev/zero", "/"})
        EXPECT_EQ(AufgabendateiLesen(pfad), std::nullopt) << pfad;

    // A link to a regular file is that file.
    const std::string ziel = ordner.Datei("ziel.tvl", "BbaAAb\r\n");
    const std::string link = (ordner.pfad / "link.tvl").string();
    ASSERT_EQ(::symlink(ziel.c_str(), link.c_str()), 0);
    EXPECT_EQ(AufgabendateiLesen(link), "BbaAAb\r\n");
}

// Standard input may be a pipe: read until its end, or until one byte past the limit while the
// writer goes on.
TEST(Aufgabendatei, FromADescriptorLimited) {
    struct Fall {
        std::string geschrieben;
        std::string erwartet;
    };
    // 224 + 50 = 274 bytes, of which 225 are expected back. Everything is written before the read
    // starts, in the same thread, so the text must fit into the pipe's buffer or the write would
    // block.
    const std::string lang(AufgabendateiGrenze + 50, 'x');
    const Fall faelle[] = {
        {"", ""},
        {"BbaAAb\r\n", "BbaAAb\r\n"},
        {lang, lang.substr(0, AufgabendateiGrenze + 1)},
    };
    for (const Fall& f : faelle) {
        int rohr[2];
        ASSERT_EQ(::pipe(rohr), 0);
        ASSERT_EQ(::write(rohr[1], f.geschrieben.data(), f.geschrieben.size()),
                  static_cast<ssize_t>(f.geschrieben.size()));
        // The writer stays open for the long text: the read must stop by its bound, not at EOF.
        if (f.geschrieben.size() <= AufgabendateiGrenze) ::close(rohr[1]);
        EXPECT_EQ(AufgabeAusDeskriptorLesen(rohr[0]), f.erwartet) << f.geschrieben.size();
        ::close(rohr[0]);
        // Closed only after the read, so that no end of file could have stopped it.
        if (f.geschrieben.size() > AufgabendateiGrenze) ::close(rohr[1]);
    }
    EXPECT_EQ(AufgabeAusDeskriptorLesen(-1), std::nullopt) << "a read error";
}
