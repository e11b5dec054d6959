// The solver's commands:
//   loesungen DATEI [--hoechstens K]   how many solutions the file's task has
//   eindeutig [--groesse N] [--saat S] [--stufe G]   a task file with exactly one solution
//   stufe DATEI                        how hard a task with one solution is
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Befehle.h"
#include "Eindeutig.h"
#include "Loeser.h"
#include "Optionen.h"
#include "Zufall.h"

namespace tavelo::werkzeug {

namespace {

// What the commands reading a task file work on. The flag changes no count; BefehlStufe uses it to
// word its message.
struct Dateiaufgabe {
    Loeser loeser;
    bool mitStellung;  // the file has a line 2, whose stones are fixed in `loeser`
};

// The task of the file named by the single word of `aufruf`, with its placement laid; nullopt
// after writing the message, `code` then set.
std::optional<Dateiaufgabe> LoeserAusDatei(std::string_view befehl, const Aufruf& aufruf,
                                           std::ostream& fehler, int& code) {
    // EineDatei writes its own message but knows no exit code, so the code is set here.
    // AufgabeAusDatei below sets it itself, which is why its failure is passed on as it is.
    const std::optional<std::string_view> pfad = EineDatei(befehl, aufruf, fehler);
    if (!pfad) {
        code = ExitAufruf;
        return std::nullopt;
    }
    const std::optional<Aufgabe> aufgabe = AufgabeAusDatei(befehl, *pfad, fehler, code);
    if (!aufgabe) return std::nullopt;
    Spiel spiel;
    AufgabeAnwenden(spiel, *aufgabe);
    // A checked file's placement keeps the rules of play, so every stone of it can be fixed.
    return Dateiaufgabe{Loeser::AusSpiel(spiel, true), aufgabe->stellung.has_value()};
}

}  // namespace

// Checks the limit before the file is touched, so a bad number is reported even when the file
// could not be read either.
int BefehlLoesungen(Argumente argumente, std::ostream& aus, std::ostream& fehler) {
    const std::optional<Aufruf> aufruf = Zerlegen("loesungen", argumente, {"--hoechstens"}, fehler);
    if (!aufruf) return ExitAufruf;
    std::uint64_t grenze = Loeser::OhneGrenze;
    if (const auto text = aufruf->Wert("--hoechstens")) {
        const std::optional<std::uint64_t> k = ZahlLesen<std::uint64_t>(*text);
        // Zero parses as a number, so it needs its own test beside the failed parse.
        if (!k || *k == 0)
            return FalscherAufruf(
                "loesungen",
                "Die Grenze muss eine ganze Zahl ab 1 sein, nicht „" + std::string(*text) + "“",
                fehler);
        grenze = *k;
    }
    int code = ExitGut;
    const std::optional<Dateiaufgabe> datei = LoeserAusDatei("loesungen", *aufruf, fehler, code);
    if (!datei) return code;
    const std::uint64_t anzahl = datei->loeser.Zaehlen(grenze);
    // Counting stops at the limit, so reaching it leaves open whether there are more. With
    // "--hoechstens 5", a task with 8 solutions and one with exactly 5 both print "mindestens 5";
    // one with 3 prints "3".
    if (grenze != Loeser::OhneGrenze && anzahl == grenze) aus << "mindestens ";
    aus << anzahl << '\n';
    return ExitGut;
}

// Settles size, seed and grade in turn, then generates. Nothing goes to `aus` until a task has
// been found, so redirected output holds either the task text or nothing.
int BefehlEindeutig(Argumente argumente, std::ostream& aus, std::ostream& fehler) {
    const std::optional<Aufruf> aufruf =
        Zerlegen("eindeutig", argumente, {"--groesse", "--saat", "--stufe"}, fehler);
    if (!aufruf) return ExitAufruf;
    if (!aufruf->woerter.empty())
        return FalscherAufruf(
            "eindeutig", "Unbekanntes Argument „" + std::string(aufruf->woerter[0]) + "“", fehler);
    int n = 6;
    if (const auto text = aufruf->Wert("--groesse")) {
        const std::optional<int> g = ZahlLesen<int>(*text);
        // The bound comes from HoechsteAugen, but the message spells out the 9: change both
        // together.
        if (!g || *g < 1 || *g > HoechsteAugen)
            return FalscherAufruf(
                "eindeutig",
                "Die Größe muss eine Zahl von 1 bis 9 sein, nicht „" + std::string(*text) + "“",
                fehler);
        n = *g;
    }
    // 0 is a valid seed, so whether one was given is decided by the option being present, not by
    // the value.
    std::uint64_t saat = 0;
    if (const auto text = aufruf->Wert("--saat")) {
        const std::optional<std::uint64_t> s = ZahlLesen<std::uint64_t>(*text);
        if (!s)
            return FalscherAufruf(
                "eindeutig",
                "Die Saat muss eine ganze Zahl von 0 bis 18446744073709551615 sein, nicht „" +
                    std::string(*text) + "“",
                fehler);
        saat = *s;
    } else {
        // Without --saat each run draws its own seed, and a successful run does not print it.
        // Whoever wants the same task again must pass a seed.
        saat = Zufall::AusUhr().Naechste();
    }
    // Stays 0 when no grade is asked for; the option cannot supply that value, since its range
    // starts at 1.
    int stufe = 0;
    if (const auto text = aufruf->Wert("--stufe")) {
        const std::optional<int> g = ZahlLesen<int>(*text);
        if (!g || *g < 1 || *g > HoechsteStufe)
            return FalscherAufruf("eindeutig",
                                  "Die Stufe muss eine Zahl von 1 bis " +
                                      std::to_string(HoechsteStufe) + " sein, nicht „" +
                                      std::string(*text) + "“",
                                  fehler);
        stufe = *g;
        // A grade within the general range can still be out of reach for a small set, so this test
        // needs the final `n` and must come after --groesse is read. With "--groesse 1" the
        // message names grade 1 as the only choice.
        if (!StufeMoeglich(n, stufe)) {
            fehler << Programm << " eindeutig: Beim Satz bis " << n
                   << " gibt es keine Aufgaben mit genau einer Lösung der Stufe " << stufe
                   << "; möglich ist "
                   << (n == 1 ? "nur Stufe 1"
                              : "Stufe 1 bis " + std::to_string(ErreichbareStufe(n, HoechsteStufe)))
                   << ".\n";
            return ExitAufruf;
        }
    }
    Spiel spiel;
    // The size reaches SpielVorbereiten and the generator only through `spiel`, so it has to be
    // set before both calls.
    spiel.MaxAugen = n;
    SpielVorbereiten(spiel);
    // A result of 0 means that no task was found, and `spiel` must not be written out then.
    if (EindeutigeAufgabeErzeugen(spiel, saat, stufe) == 0) {
        // Not seen for any size and reachable grade; reported rather than hidden.
        fehler << Programm << " eindeutig: Mit der Saat " << saat
               << " wurde keine passende Aufgabe gefunden; bitte eine andere Saat versuchen.\n";
        return ExitFehler;
    }
    aus << AufgabeAlsText(spiel);
    return ExitGut;
}

// Grades a task only after the solver has shown that it has exactly one solution; none or several
// end with ExitFehler.
int BefehlStufe(Argumente argumente, std::ostream& aus, std::ostream& fehler) {
    const std::optional<Aufruf> aufruf = Zerlegen("stufe", argumente, {}, fehler);
    if (!aufruf) return ExitAufruf;
    int code = ExitGut;
    const std::optional<Dateiaufgabe> datei = LoeserAusDatei("stufe", *aufruf, fehler, code);
    if (!datei) return code;
    // A limit of 2 is enough to tell none, one and several apart, and spares counting the rest: a
    // task with 500 solutions gives 2 here.
    const std::uint64_t anzahl = datei->loeser.Zaehlen(2);
    if (anzahl != 1) {
        // The file word exists at this point, because LoeserAusDatei has already read the task
        // through it.
        fehler << Programm << " stufe: Die Aufgabe in " << DateiNennen(aufruf->woerter[0])
               << (anzahl == 0 ? " hat keine Lösung" : " hat mehr als eine Lösung")
               << (datei->mitStellung ? ", die die Stellung in Zeile 2 fortsetzt" : "")
               << "; eine Stufe gibt es nur für Aufgaben mit genau einer Lösung.\n";
        return ExitFehler;
    }
    const int stufe = Einstufen(datei->loeser);
    aus << stufe << " (" << StufenName(stufe) << ")\n";
    return ExitGut;
}

}  // namespace tavelo::werkzeug
