#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "Auswahl.h"
#include "Generator.h"
#include "Partie.h"
#include "Spielstand.h"
#include "Spielzug.h"
#include "Stellung.h"
#include "Verlauf.h"

using namespace tavelo;

namespace {

// A game of size 3 in progress, played through the same calls the window makes.
struct Testspiel {
    Spiel s;
    AuswahlDaten a;
    Verlauf v;

    Testspiel() {
        s.MaxAugen = 3;
        SpielVorbereiten(s);
        Zufall z(77);
        AufgabeErzeugen(s, std::ref(z));
        SteineAuslegenModell(s, a);
    }
    // Lays stone (a, b) on its solution place with a click on the frame there.
    void Legen(int p, int q) {
        const SteinDaten& st = s.Stein(p, q);
        ASSERT_TRUE(a.Setzen(s, st.LoesungPos.x, st.LoesungPos.y, st.LoesungWaagrecht));
        a.Sichtbar = true;
        ASSERT_EQ(tavelo::Legen(s, a, v).Art, ZugArt::Gelegt);
    }
    void Zuruecknehmen(int p, int q) {
        ASSERT_EQ(tavelo::Zuruecknehmen(s, a, s.Stein(p, q), v).Art, ZugArt::Zurueck);
    }
};

// Everything that must come back, as one text to compare.
std::string Bild(const Spiel& s, const Verlauf& v) {
    std::string t = StellungAlsText(s, false) + '|' + StellungAlsText(s, true) + '|' +
                    s.Zwischenstand + '|' + std::to_string(s.AnzSteine) + ' ' +
                    std::to_string(s.AnzAugen) + ' ' + std::to_string(s.AnzZwischen) + ' ' +
                    std::to_string(s.AnzRueck) + ' ' + std::to_string(s.AnzTipp) + ' ' +
                    std::to_string(s.AusDatei) + '|';
    for (int x = 0; x < GitterSpalten; ++x)
        for (int y = 0; y < GitterZeilen; ++y) {
            t += s.AusschlussWaag[x][y] ? 'w' : '.';
            t += s.AusschlussSenk[x][y] ? 's' : '.';
            t += s.Belegung[x][y] ? 'b' : '.';
        }
    t += '|' + std::to_string(v.Stand());
    for (const Verlagerung& e : v.Eintraege())
        t += ' ' + std::to_string(e.Stein.a) + std::to_string(e.Stein.b) + std::to_string(e.Von.x) +
             std::to_string(e.Von.y) + std::to_string(e.VonWaagrecht) + std::to_string(e.Nach.x) +
             std::to_string(e.Nach.y) + std::to_string(e.NachWaagrecht);
    return t;
}

Testspiel& Gespielt(Testspiel& p) {
    p.Legen(0, 1);
    p.Legen(2, 3);
    p.Legen(1, 1);
    p.s.Zwischenstand = StellungAlsText(p.s, true);
    p.Zuruecknehmen(2, 3);
    p.Legen(3, 3);
    p.Legen(2, 2);  // the newest move still done when the game ends
    p.Legen(0, 0);
    // The last lay undone: it stays in the history, to be redone.
    EXPECT_EQ(Rueckgaengig(p.s, p.a, p.v).Art, ZugArt::Zurueck);
    p.s.AnzSteine = 2;
    p.s.AnzAugen = 1;
    p.s.AnzTipp = 4;
    // A ruled-out mark on the first free pair across, one on the last pair down.
    bool gesetzt = false;
    for (int x = 0; x + 1 < p.s.Spalten && !gesetzt; ++x)
        for (int y = 0; y < p.s.Zeilen && !gesetzt; ++y)
            if (!p.s.Belegung[x][y] && !p.s.Belegung[x + 1][y])
                gesetzt = p.s.AusschlussWaag[x][y] = true;
    EXPECT_TRUE(gesetzt);
    p.s.AusschlussSenk[p.s.Spalten - 1][p.s.Zeilen - 2] = true;
    return p;
}

TEST(Spielstand, EndAndResumeGiveTheSameGame) {
    Testspiel alt;
    Gespielt(alt);
    const Spielbegleitung begleitung{std::chrono::milliseconds(247'000), 2,
                                     std::chrono::year{2026} / 12 / 30, false};
    const std::string text = SpielstandAlsText(alt.s, alt.v, begleitung);

    Testspiel neu;  // another game in progress, replaced by the resumed one
    neu.Legen(1, 2);
    Spielbegleitung b;
    const Wiederaufnahme w = SpielstandLesen(text, neu.s, neu.v, b);
    ASSERT_TRUE(w.ok) << w.fehler;
    SteineAuslegenModell(neu.s, neu.a);
    EXPECT_EQ(Bild(neu.s, neu.v), Bild(alt.s, alt.v));
    EXPECT_EQ(b, begleitung);
    EXPECT_TRUE(w.aufbau.Steine[3][3]);
    EXPECT_FALSE(w.aufbau.Marken[4][0]);

    // Undo after resuming takes back the last move before the end (2-2), as it would have.
    ASSERT_EQ(Rueckgaengig(neu.s, neu.a, neu.v).Art, ZugArt::Zurueck);
    EXPECT_FALSE(neu.s.Stein(2, 2).AufDemFeld());
    Rueckgaengig(alt.s, alt.a, alt.v);
    EXPECT_EQ(Bild(neu.s, neu.v), Bild(alt.s, alt.v));
    // Redo lays 2-2 again and then 0-0, the move undone before the end; and further back,
    // through the taking back of 2-3, both games go alike.
    EXPECT_EQ(Wiederherstellen(neu.s, neu.a, neu.v).Art, ZugArt::Gelegt);
    EXPECT_TRUE(neu.s.Stein(2, 2).AufDemFeld());
    Wiederherstellen(alt.s, alt.a, alt.v);
    EXPECT_EQ(Wiederherstellen(neu.s, neu.a, neu.v).Art, ZugArt::Gelegt);
    Wiederherstellen(alt.s, alt.a, alt.v);
    EXPECT_TRUE(neu.s.Stein(0, 0).AufDemFeld());
    for (int i = 0; i < 5; ++i) {
        Rueckgaengig(neu.s, neu.a, neu.v);
        Rueckgaengig(alt.s, alt.a, alt.v);
    }
    EXPECT_TRUE(neu.s.Stein(2, 3).AufDemFeld());
    EXPECT_EQ(Bild(neu.s, neu.v), Bild(alt.s, alt.v));
}

// An empty board, no history, no store, no day: the smallest game round trips as well.
TEST(Spielstand, FreshTask) {
    Testspiel alt;
    const std::string text = SpielstandAlsText(alt.s, alt.v, {});
    Testspiel neu;
    neu.Legen(0, 0);
    Spielbegleitung b{std::chrono::milliseconds(5), 3, std::chrono::year{2000} / 1 / 1, true};
    ASSERT_TRUE(SpielstandLesen(text, neu.s, neu.v, b).ok);
    SteineAuslegenModell(neu.s, neu.a);
    EXPECT_EQ(Bild(neu.s, neu.v), Bild(alt.s, alt.v));
    EXPECT_EQ(b, Spielbegleitung{});
}

std::string Signiert(std::string rumpf) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : rumpf) h = (h ^ c) * 0x100000001b3ull;
    char t[17];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(h));
    return rumpf + "pruefsumme " + t + '\n';
}

std::string Ersetzen(std::string text, const std::string& alt, const std::string& neu) {
    const std::size_t i = text.find(alt);
    EXPECT_NE(i, std::string::npos) << alt;
    return text.replace(i, alt.size(), neu);
}

// The edges of the time and the day read back exactly: the longest play time, a leap day, the
// first and the last day the format holds.
TEST(Spielstand, EdgesOfTimeAndDayReadBackExactly) {
    const Spielbegleitung faelle[] = {
        {std::chrono::milliseconds(INT64_MAX), 3, std::chrono::year{2024} / 2 / 29, false},
        {std::chrono::milliseconds(0), 0, std::chrono::year{1} / 1 / 1, true},
        {std::chrono::milliseconds(1), 1, std::chrono::year{9999} / 12 / 31, false},
    };
    for (const Spielbegleitung& begleitung : faelle) {
        SCOPED_TRACE(begleitung.Zeit.count());
        Testspiel alt;
        const std::string text = SpielstandAlsText(alt.s, alt.v, begleitung);
        Testspiel neu;
        Spielbegleitung b;
        ASSERT_TRUE(SpielstandLesen(text, neu.s, neu.v, b).ok);
        EXPECT_EQ(b, begleitung);
    }
}

// A text whose header names a later version is told apart from a damaged one, whatever its
// checksum and lines say, and changes nothing; a header at or below ours, or not a plain
// decimal version, is damage as before.
TEST(Spielstand, ALaterVersionIsNotDamage) {
    Testspiel alt;
    const std::string text = SpielstandAlsText(alt.s, alt.v, {});
    const std::string rumpf = text.substr(0, text.rfind("pruefsumme "));
    const std::pair<std::string, bool> faelle[] = {
        {"Tavelo-Spielstand 2\nganz anders\n", true},
        {Signiert(Ersetzen(rumpf, "Spielstand 1", "Spielstand 2")), true},
        {"Tavelo-Spielstand 10\n", true},
        {"Tavelo-Spielstand 1.5\n", true},
        {"Tavelo-Spielstand 0002\n", true},
        {"Tavelo-Spielstand 99999999999999999999999999999\n", true},
        {text, false},
        {Signiert(Ersetzen(rumpf, "Spielstand 1", "Spielstand 1.0")), false},
        {Signiert(Ersetzen(rumpf, "Spielstand 1", "Spielstand 0.9")), false},
        {Signiert(Ersetzen(rumpf, "Spielstand 1", "Spielstand -2")), false},
        {Signiert(Ersetzen(rumpf, "Spielstand 1", "Spielstand 2x")), false},
        {Signiert(Ersetzen(rumpf, "Spielstand 1", "Spielstand 2.")), false},
        {Signiert(Ersetzen(rumpf, "Spielstand 1", "Spielstand 1e9")), false},
        {"Tavelo-Spielstand 2", false},  // no line end: not even a header
    };
    for (const auto& [inhalt, neuer] : faelle) {
        SCOPED_TRACE(inhalt.substr(0, inhalt.find('\n')));
        EXPECT_EQ(SpielstandNeuererVersion(inhalt), neuer);
        Testspiel neu;
        neu.Legen(1, 2);
        const std::string vorher = Bild(neu.s, neu.v);
        Spielbegleitung b;
        const Wiederaufnahme w = SpielstandLesen(inhalt, neu.s, neu.v, b);
        EXPECT_EQ(w.neuereVersion, neuer);
        if (neuer) {
            EXPECT_FALSE(w.ok);
            EXPECT_NE(w.fehler.find("neueren Version"), std::string::npos) << w.fehler;
            EXPECT_EQ(Bild(neu.s, neu.v), vorher);
        }
    }
}

// A damaged text is refused whole: the game being played stays as it was.
TEST(Spielstand, DamagedIsRefused) {
    Testspiel alt;
    Gespielt(alt);
    const std::string text =
        SpielstandAlsText(alt.s, alt.v, {std::chrono::milliseconds(1000), 1, std::nullopt, false});
    const std::string rumpf = text.substr(0, text.rfind("pruefsumme "));
    const std::string stellung = "stellung " + StellungAlsText(alt.s, true);
    std::string gedreht = text;
    gedreht[text.size() / 2] ^= 1;

    const std::pair<std::string, std::string> faelle[] = {
        {"", "Die Prüfsumme fehlt"},
        {text.substr(0, text.size() - 1),
         "Die Prüfsumme stimmt nicht: der Spielstand ist beschädigt"},
        {text.substr(0, text.size() / 2), "Die Prüfsumme fehlt"},
        {gedreht, "Die Prüfsumme stimmt nicht: der Spielstand ist beschädigt"},
        {Signiert(Ersetzen(rumpf, "Tavelo-Spielstand 1", "Tavelo-Spielstand 0")),
         "Kein Spielstand von Tavelo allein (die erste Zeile ist nicht „Tavelo-Spielstand 1“)"},
        {Signiert(Ersetzen(rumpf, "\nzeit ", "\nzeitt ")), "Zeile 8: erwartet „zeit“"},
        {Signiert(Ersetzen(rumpf, "\nzeit 1000", "\nzeit -1")),
         "Zeile 8: eine Zeit in Millisekunden erwartet"},
        {Signiert(Ersetzen(rumpf, "\nstufe 1", "\nstufe 5")),
         "Zeile 9: eine Stufe 0 bis 4 erwartet"},
        {Signiert(Ersetzen(rumpf, "\ntag -", "\ntag 2026-13-01")),
         "Zeile 10: ein Datum JJJJ-MM-TT oder - erwartet"},
        {Signiert(Ersetzen(rumpf, "\ntag -", "\ntag 2026-02-31")),
         "Zeile 10: den 31.02.2026 gibt es nicht"},
        {Signiert(Ersetzen(rumpf, "\ntag -", "\ntag 2025-02-29")),
         "Zeile 10: den 29.02.2025 gibt es nicht"},
        {Signiert(Ersetzen(rumpf, "\ntag -", "\ntag 2026-04-31")),
         "Zeile 10: den 31.04.2026 gibt es nicht"},
        {Signiert(Ersetzen(rumpf, "\nzeit 1000", "\nzeit 9223372036854775808")),
         "Zeile 8: eine Zeit in Millisekunden erwartet"},
        {Signiert(Ersetzen(rumpf, "\nverlauf 6 7", "\nverlauf 8 7")),
         "Zeile 12: zwei Zahlen erwartet, die erste nicht größer"},
        {Signiert(Ersetzen(rumpf, "\nverlauf 6 7", "\nverlauf 6 8")), "Die Zeile „zug“ fehlt"},
        {Signiert(Ersetzen(rumpf, "\nzug 0 1 -1 -1 0", "\nzug 0 4 -1 -1 0")),
         "Zeile 13: ein Stein des Satzes und zwei Orte erwartet"},
        {Signiert(rumpf + "mehr\n"), "Zeile 20: Zeilen nach dem Verlauf"},
        {Signiert(Ersetzen(rumpf, "zaehler 2 1", "zaehler x 1")),
         "Zeile 5: ein Zähler ist keine Zahl ab 0"},
    };
    for (const auto& [kaputt, meldung] : faelle) {
        SCOPED_TRACE(meldung);
        Testspiel neu;
        neu.Legen(1, 2);
        neu.s.AnzRueck = 9;
        const std::string vorher = Bild(neu.s, neu.v);
        Spielbegleitung b{std::chrono::milliseconds(5), 3, std::nullopt, true};
        const Wiederaufnahme w = SpielstandLesen(kaputt, neu.s, neu.v, b);
        EXPECT_FALSE(w.ok);
        EXPECT_EQ(w.fehler, meldung);
        EXPECT_EQ(Bild(neu.s, neu.v), vorher);
        EXPECT_EQ(b, (Spielbegleitung{std::chrono::milliseconds(5), 3, std::nullopt, true}));
        std::string grund;
        EXPECT_FALSE(SpielstandGueltig(kaputt, &grund));
        EXPECT_EQ(grund, meldung);
    }
    EXPECT_TRUE(SpielstandGueltig(text));

    // A placement with a stone from the tray put onto the cells of one that lies.
    std::string falsch = StellungAlsText(alt.s, true);
    std::size_t liegt = 0, frei = 0;
    while (falsch[liegt] == '0') liegt += 2;
    while (falsch[frei] != '0') frei += 2;
    falsch.replace(frei, 2, falsch.substr(liegt, 2));
    Testspiel neu;
    Spielbegleitung b;
    const Wiederaufnahme w =
        SpielstandLesen(Signiert(Ersetzen(rumpf, stellung, "stellung " + falsch)), neu.s, neu.v, b);
    EXPECT_FALSE(w.ok);
    EXPECT_TRUE(w.fehler.starts_with("Zeile 3: ")) << w.fehler;
}

}  // namespace

namespace {

// Any text that reads must play on without harm: words of a saved game replaced at random
// (checksum renewed, so the content checks are what decides), and every accepted game undone
// and redone to its ends, with the occupancy kept consistent throughout.
TEST(Spielstand, WhatIsReadPlaysSafely) {
    Testspiel alt;
    Gespielt(alt);
    const std::string text = SpielstandAlsText(alt.s, alt.v, {});
    const std::string rumpf = text.substr(0, text.rfind("pruefsumme "));
    std::vector<std::size_t> woerter;  // positions where a word after a key begins
    for (std::size_t i = 1; i < rumpf.size(); ++i)
        if (rumpf[i - 1] == ' ') woerter.push_back(i);
    Zufall z(2026);
    int angenommen = 0;
    for (int lauf = 0; lauf < 3000; ++lauf) {
        std::string t = rumpf;
        const std::size_t von =
            woerter[static_cast<std::size_t>(z.Ueber(static_cast<int>(woerter.size())))];
        const std::size_t bis = std::min(t.find_first_of(" \n", von), t.size());
        t.replace(von, bis - von, std::to_string(z.Ueber(14) - 2));
        Testspiel neu;
        Spielbegleitung b;
        if (!SpielstandLesen(Signiert(t), neu.s, neu.v, b).ok) continue;
        ++angenommen;
        SteineAuslegenModell(neu.s, neu.a);
        auto stimmig = [&] {
            int belegt = 0, liegen = 0;
            for (int x = 0; x < GitterSpalten; ++x)
                for (int y = 0; y < GitterZeilen; ++y) belegt += neu.s.Belegung[x][y] != nullptr;
            for (int p = 0; p <= neu.s.MaxAugen; ++p)
                for (int q = p; q <= neu.s.MaxAugen; ++q) {
                    const SteinDaten& st = neu.s.Stein(p, q);
                    if (!st.AufDemFeld()) continue;
                    ++liegen;
                    const Zelle r = ZweiteZelle(st.FeldPos, st.Waagrecht);
                    if (neu.s.Belegung[st.FeldPos.x][st.FeldPos.y] != &st ||
                        neu.s.Belegung[r.x][r.y] != &st)
                        return false;
                }
            return belegt == 2 * liegen;
        };
        ASSERT_TRUE(stimmig()) << t;
        while (neu.v.KannRueckgaengig(neu.s)) {
            const std::size_t vorher = neu.v.Stand();
            Rueckgaengig(neu.s, neu.a, neu.v);
            ASSERT_TRUE(stimmig()) << t;
            if (neu.v.Stand() >= vorher) break;  // the history was found not to fit: cleared
        }
        while (neu.v.KannWiederherstellen(neu.s)) {
            const std::size_t vorher = neu.v.Stand();
            Wiederherstellen(neu.s, neu.a, neu.v);
            ASSERT_TRUE(stimmig()) << t;
            if (neu.v.Stand() <= vorher) break;
        }
    }
    // Many replacements keep the text valid (a counter, a time, a stone's place in the
    // history): the loop above did play games, not only refusals.
    EXPECT_GT(angenommen, 100);
}

}  // namespace

namespace {

// The longest play time goes through a session and back: resumed, the clock running on, and
// kept again, it is still the longest, not 0.
TEST(Spielstand, TheLongestTimeSurvivesAResumedSession) {
    Testspiel alt;
    const std::string text = SpielstandAlsText(
        alt.s, alt.v, {std::chrono::milliseconds(INT64_MAX), 0, std::nullopt, false});
    std::int64_t jetzt = 1000;
    Partie p(Zufall(1), [&] { return std::chrono::milliseconds(jetzt); });
    std::string fehler;
    ASSERT_TRUE(p.Fortsetzen(text, fehler)) << fehler;
    jetzt += 60'000;
    const auto wieder = p.Spielstand();
    ASSERT_TRUE(wieder);
    EXPECT_NE(wieder->find("\nzeit 9223372036854775807\n"), std::string::npos) << *wieder;
}

}  // namespace
