// tipp DATEI: the game's step hint for a task file, from its line 2 placement if it has one.
#include <string>

#include "Befehle.h"
#include "Optionen.h"
#include "Tipp.h"

namespace tavelo::werkzeug {

int BefehlTipp(Argumente argumente, std::ostream& aus, std::ostream& fehler) {
    const std::optional<Aufruf> aufruf = Zerlegen("tipp", argumente, {}, fehler);
    if (!aufruf) return ExitAufruf;
    const std::optional<std::string_view> pfad = EineDatei("tipp", *aufruf, fehler);
    if (!pfad) return ExitAufruf;
    int code = ExitGut;
    const std::optional<Aufgabe> aufgabe = AufgabeAusDatei("tipp", *pfad, fehler, code);
    // Exit 1 says "cannot be completed" here, so a file that is no task file is a usage error.
    if (!aufgabe) return ExitAufruf;

    Spiel spiel;
    AufgabeAnwenden(spiel, *aufgabe);
    const Tipp t = TippBerechnen(spiel);
    if (t.Art == TippArt::Keiner) {
        aus << "Alle Steine liegen: Die Aufgabe ist gelöst.\n\nRegel:\nGrund:\nSchritt:\n";
        return ExitGut;
    }
    aus << t.Satz << '\n';
    aus << t.Zellen[0].x << ',' << t.Zellen[0].y << ' ' << t.Zellen[1].x << ',' << t.Zellen[1].y
        << '\n';
    aus << "Regel:";
    for (std::size_t i = 0; i < t.Regeln.size(); ++i)
        aus << (i == 0 ? " " : ", ") << RegelName(t.Regeln[i]);
    aus << "\nGrund:";
    for (const Zelle z : t.Grund) aus << ' ' << z.x << ',' << z.y;
    aus << "\nSchritt: " << (t.Schritt == TippSchritt::Streichen ? "streichen" : "legen") << '\n';
    return t.Vollendbar ? ExitGut : ExitFehler;
}

}  // namespace tavelo::werkzeug
