// code DATEI: the one-line task code of a task file. aus-code CODE: the task file of a code.
#include <string>

#include "Aufgabencode.h"
#include "Befehle.h"
#include "Optionen.h"

namespace tavelo::werkzeug {

int BefehlCode(Argumente argumente, std::ostream& aus, std::ostream& fehler) {
    const std::optional<Aufruf> aufruf = Zerlegen("code", argumente, {}, fehler);
    if (!aufruf) return ExitAufruf;
    const std::optional<std::string_view> pfad = EineDatei("code", *aufruf, fehler);
    if (!pfad) return ExitAufruf;
    int code = ExitGut;
    const std::optional<Aufgabe> aufgabe = AufgabeAusDatei("code", *pfad, fehler, code);
    if (!aufgabe) return code;
    Spiel spiel;
    AufgabeAnwenden(spiel, *aufgabe);
    aus << AufgabeAlsCode(spiel) << '\n';
    return ExitGut;
}

int BefehlAusCode(Argumente argumente, std::ostream& aus, std::ostream& fehler) {
    // The words are joined, so a code split by the shell at a blank still reads.
    if (argumente.empty()) return FalscherAufruf("aus-code", "Es fehlt der Code", fehler);
    std::string text;
    for (std::string_view w : argumente) text.append(w).push_back(' ');
    const Codebefund befund = AufgabeAusCode(text);
    if (!befund.aufgabe) {
        fehler << Programm << " aus-code: " << befund.fehler << '\n';
        return ExitFehler;
    }
    Spiel spiel;
    AufgabeAnwenden(spiel, *befund.aufgabe);
    aus << AufgabeAlsText(spiel);
    return ExitGut;
}

}  // namespace tavelo::werkzeug
