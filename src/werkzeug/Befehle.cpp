/*
 * Turns the words after the program name into one command call. Ausfuehren answers the general
 * help and version requests itself; otherwise it looks up the first word in the table Befehle and
 * hands the rest to that entry's function. Usage text and dispatch read the same table, so they
 * cannot disagree about which commands exist. Commands call back into FalscherAufruf and
 * AufgabeAusDatei, so that usage errors and bad task files get the same wording and exit codes
 * everywhere.
 */
#include "Befehle.h"

#include <unistd.h>

#include <string>

namespace tavelo::werkzeug {

namespace {

bool IstHilfe(std::string_view w) { return w == "--help" || w == "-h" || w == "hilfe"; }

// Exact match only, no abbreviations. The pointer leads into the constant table, so it stays valid
// for the whole run; null means no such command.
const Befehl* Suchen(std::string_view name) {
    for (const Befehl& b : Befehle)
        if (b.name == name) return &b;
    return nullptr;
}

}  // namespace

void Gebrauch(std::ostream& aus) {
    aus << "Aufruf: " << Programm << " BEFEHL [ARGUMENTE]\n"
        << "Werkzeug für Tavelo-Dateien (*.tvl) des Spiels „Tavelo allein“.\n\nBefehle:\n";
    for (const Befehl& b : Befehle)
        aus << "  " << Programm << ' ' << b.aufruf << "\n      " << b.zweck << '\n';
    aus << "  " << Programm << " --help\n      zeigt diese Hilfe\n"
        << "  " << Programm << " --version\n      nennt die Version\n\n"
        << "DATEI „-“ liest die Aufgabendatei von der Standardeingabe.\n"
        << "Rückgabe: 0 erledigt bzw. gültig, 1 ungültige Aufgabendatei, 2 falscher Aufruf oder "
           "Datei nicht lesbar.\n";
}

int FalscherAufruf(std::string_view befehl, std::string_view meldung, std::ostream& fehler) {
    fehler << Programm << ' ' << befehl << ": " << meldung << '\n';
    // A name that is not in the table gets the message alone, without a usage line.
    if (const Befehl* b = Suchen(befehl))
        fehler << "Aufruf: " << Programm << ' ' << b->aufruf << '\n';
    return ExitAufruf;
}

int Ausfuehren(Argumente argumente, std::ostream& aus, std::ostream& fehler) {
    if (argumente.empty()) {
        fehler << Programm << ": Es fehlt ein Befehl.\n\n";
        Gebrauch(fehler);
        return ExitAufruf;
    }
    // Counts only as the sole word: "--help zeigen" falls through to Suchen and ends as an unknown
    // command.
    if (argumente.size() == 1 && IstHilfe(argumente[0])) {
        Gebrauch(aus);
        return ExitGut;
    }
    if (argumente.size() == 1 && argumente[0] == "--version") {
        aus << Versionstext << '\n';
        return ExitGut;
    }
    const Befehl* b = Suchen(argumente[0]);
    if (!b) {
        fehler << Programm << ": Unbekannter Befehl „" << std::string(argumente[0]) << "“.\n\n";
        Gebrauch(fehler);
        return ExitAufruf;
    }
    // May be empty, so each command has to report missing arguments itself.
    const Argumente rest = argumente.subspan(1);
    // "hilfe" is left out here, so after a command name it reaches the command as an ordinary
    // argument.
    if (rest.size() == 1 && (rest[0] == "--help" || rest[0] == "-h")) {
        aus << "Aufruf: " << Programm << ' ' << b->aufruf << '\n' << b->zweck << '\n';
        return ExitGut;
    }
    return b->funktion(rest, aus, fehler);
}

std::optional<Aufgabe> AufgabeAusDatei(std::string_view befehl, std::string_view pfad,
                                       std::ostream& fehler, int& code) {
    // "-" is standard input, which may be a pipe or a terminal: read as it comes, with the same
    // bound. A file of that name is still reached as "./-".
    const bool eingabe = pfad == "-";
    // For a file this is the path unchanged, so it also serves to open it; for "-" it is only a
    // label for messages.
    const std::string name = DateiNennen(pfad);
    const std::optional<std::string> bytes =
        eingabe ? AufgabeAusDeskriptorLesen(STDIN_FILENO) : AufgabendateiLesen(name);
    if (!bytes) {
        if (eingabe)
            fehler << Programm << ' ' << befehl
                   << ": Die Standardeingabe kann nicht gelesen werden\n";
        else
            fehler << Programm << ' ' << befehl << ": Datei „" << name
                   << "“ kann nicht geöffnet werden\n";
        code = ExitAufruf;
        return std::nullopt;
    }
    Befund befund = AufgabePruefen(*bytes);
    if (befund.art != Befundart::InOrdnung) {
        fehler << Programm << ' ' << befehl << ": " << name
               << " ist keine gültige Aufgabendatei: " << befund.grund << '\n';
        code = ExitFehler;
        return std::nullopt;
    }
    code = ExitGut;
    return std::move(befund.aufgabe);
}

}  // namespace tavelo::werkzeug
