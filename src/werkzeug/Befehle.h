// The commands of tavelo-werkzeug. main() only dispatches; each command lives in a source file
// of its own and is registered by one line in TAVELO_WERKZEUG_BEFEHLE below.
//
// Adding a command `foo`: write `int BefehlFoo(Argumente, std::ostream&, std::ostream&)` in
// Foo.cpp (namespace tavelo::werkzeug), add Foo.cpp to the list in CMakeLists.txt, and add
//     X("foo", BefehlFoo, "foo DATEI", "what it does")
// as one line here. The usage text and the dispatch follow from that line.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "Aufgabendatei.h"

namespace tavelo::werkzeug {

// The arguments after the command name.
using Argumente = std::span<const std::string_view>;
// Writes its results to `aus` and its messages to `fehler`; returns the exit code.
using Befehlsfunktion = int (*)(Argumente argumente, std::ostream& aus, std::ostream& fehler);

inline constexpr int ExitGut = 0;     // done / the file is valid
inline constexpr int ExitFehler = 1;  // the file is not a valid task file (reason on `fehler`)
inline constexpr int ExitAufruf = 2;  // wrong usage, or the file cannot be read

inline constexpr std::string_view Programm = "tavelo-werkzeug";
// The answer to "--version"; TAVELO_VERSION is the project's version, set by the build.
inline constexpr std::string_view Versionstext =
    "tavelo-werkzeug (Tavelo allein) Version " TAVELO_VERSION;
// How messages name the task file read from standard input ("-").
inline constexpr std::string_view StandardeingabeName = "(Standardeingabe)";
// The name messages give the task file at `pfad`: "-" is standard input.
inline std::string DateiNennen(std::string_view pfad) {
    return std::string(pfad == "-" ? StandardeingabeName : pfad);
}

// name, function, usage after the program name, purpose: one line per command, in the order
// the usage text lists them.
#define TAVELO_WERKZEUG_BEFEHLE(X)                                                                \
    X("neu", BefehlNeu, "neu [--groesse N] [--saat S]",                                           \
      "schreibt eine zufällige Aufgabe des Satzes bis N (1 bis 9, ohne Angabe 6) als "           \
      "Aufgabendatei auf die Standardausgabe; gleiche Saat, gleiche Aufgabe")                     \
    X("zeigen", BefehlZeigen, "zeigen DATEI",                                                     \
      "zeigt die Zahlen des Bretts, die Satzgröße, die Lösung und die Stellung der Datei")        \
    X("pruefen", BefehlPruefen, "pruefen DATEI",                                                  \
      "prüft, ob DATEI eine gültige Aufgabendatei ist (Rückgabe 0 gültig, 1 ungültig)")           \
    X("loesungen", BefehlLoesungen, "loesungen DATEI [--hoechstens K]",                           \
      "zählt die Lösungen der Aufgabe (mit Zeile 2 die, die deren Stellung fortsetzen); mit "   \
      "--hoechstens hört es bei K auf und meldet dann „mindestens K“")                            \
    X("eindeutig", BefehlEindeutig, "eindeutig [--groesse N] [--saat S] [--stufe G]",             \
      "erzeugt eine Aufgabe mit genau einer Lösung (Satz bis N, sonst 6; Stufe G: 1 leicht, "    \
      "2 mittel, 3 schwer, 4 sehr schwer) und schreibt die Aufgabendatei auf die "                \
      "Standardausgabe")                                                                          \
    X("stufe", BefehlStufe, "stufe DATEI",                                                        \
      "nennt die Stufe einer Aufgabe mit genau einer Lösung: 1 leicht, 2 mittel, 3 schwer, "     \
      "4 sehr schwer, 5 nur mit Probieren, wenn keine Regel der Stufen 1 bis 4 sie ganz löst "   \
      "(Rückgabe 0; 1 "                                                                          \
      "bei keiner oder mehreren Lösungen)")                                                       \
    X("tipp", BefehlTipp, "tipp DATEI",                                                           \
      "gibt den Tipp des Spiels zur Stellung in Zeile 2 (ohne sie zum leeren Brett): den Satz "   \
      "und in der zweiten Zeile die beiden Zellen als Spalte,Zeile (von 0 an, 0,0 oben links), "  \
      "dann „Regel:“ mit den Namen der Regeln, auf denen der Schritt beruht (ZelleEinzeln, "  \
      "SteinEinzeln, Ueberschneidung, Beruehrung, Doppelpaar, Zellpaar, Nachbarschaft, "          \
      "Zahlzaehlung, Paritaet, Zahlmenge, Kette, Teilung; leer, wenn es kein Regelschritt ist), " \
      "„Grund:“ mit den Zellen, auf denen die Begründung beruht (Spalte,Zeile; leer, wenn "  \
      "keine), und „Schritt: legen“, wenn der Platz der eines Steins ist, oder „Schritt: "  \
      "streichen“, wenn auf dem Platz kein Stein liegen kann; "                                 \
      "Rückgabe 0 wenn die Stellung sich vollenden lässt, 1 wenn nicht, 2 bei falschem Aufruf " \
      "oder einer Datei, die keine gültige Aufgabendatei ist")                                    \
    X("code", BefehlCode, "code DATEI",                                                           \
      "schreibt den einzeiligen Aufgabencode der Datei: Satzgröße, Doppelpunkt, die Zahlen "    \
      "des Bretts Spalte für Spalte von links, jede von oben (etwa 6:0132...)")                   \
    X("aus-code", BefehlAusCode, "aus-code CODE",                                                 \
      "schreibt die Aufgabendatei zu einem Aufgabencode; als Lösung steht die erste, die der "   \
      "Löser findet (Rückgabe 1 mit Meldung, wenn der Code falsch ist oder sich die Zahlen "    \
      "nicht mit einem vollen Satz belegen lassen)")

#define TAVELO_WERKZEUG_DEKLARATION(name, funktion, aufruf, zweck) \
    int funktion(Argumente, std::ostream&, std::ostream&);
TAVELO_WERKZEUG_BEFEHLE(TAVELO_WERKZEUG_DEKLARATION)
#undef TAVELO_WERKZEUG_DEKLARATION

struct Befehl {
    std::string_view name;
    Befehlsfunktion funktion;
    std::string_view aufruf;
    std::string_view zweck;
};

#define TAVELO_WERKZEUG_EINTRAG(name, funktion, aufruf, zweck) \
    Befehl{name, &funktion, aufruf, zweck},
inline constexpr Befehl Befehle[] = {TAVELO_WERKZEUG_BEFEHLE(TAVELO_WERKZEUG_EINTRAG)};
#undef TAVELO_WERKZEUG_EINTRAG

// The whole program below main(): `argumente` are the words after the program name.
// "--help" / "-h" / "hilfe" alone: usage on `aus`, 0; "--version" alone: Versionstext on `aus`,
// 0; no or an unknown command: message and
// usage on `fehler`, 2; "BEFEHL --help": that command's usage on `aus`, 0; otherwise the
// command's own result.
int Ausfuehren(Argumente argumente, std::ostream& aus, std::ostream& fehler);

// The usage text of every command.
void Gebrauch(std::ostream& aus);

// For the commands: writes "tavelo-werkzeug BEFEHL: meldung" and the command's usage line to
// `fehler` and returns ExitAufruf.
int FalscherAufruf(std::string_view befehl, std::string_view meldung, std::ostream& fehler);

// For the commands that take a task file: reads and checks the file at `pfad` ("-": standard
// input, read up to the same bound). Returns the task
// when it is valid; otherwise writes a German message to `fehler` and sets `code` to ExitAufruf
// (cannot be read) or ExitFehler (not a valid task file, with the reason naming the line).
std::optional<Aufgabe> AufgabeAusDatei(std::string_view befehl, std::string_view pfad,
                                       std::ostream& fehler, int& code);

}  // namespace tavelo::werkzeug
