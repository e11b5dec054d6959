// neu [--groesse N] [--saat S]: a random task as the game makes one, as a task file.
#include <cstdint>
#include <optional>
#include <string>

#include "Befehle.h"
#include "Generator.h"
#include "Optionen.h"

namespace tavelo::werkzeug {

int BefehlNeu(Argumente argumente, std::ostream& aus, std::ostream& fehler) {
    const std::optional<Aufruf> aufruf =
        Zerlegen("neu", argumente, {"--groesse", "--saat"}, fehler);
    if (!aufruf) return ExitAufruf;
    if (!aufruf->woerter.empty())
        return FalscherAufruf(
            "neu", "Unbekanntes Argument „" + std::string(aufruf->woerter.front()) + "“", fehler);
    const std::optional<std::string_view> groesseText = aufruf->Wert("--groesse");
    const std::optional<std::string_view> saatText = aufruf->Wert("--saat");

    int n = 6;
    if (groesseText) {
        const std::optional<int> g = ZahlLesen<int>(*groesseText);
        if (!g || *g < 1 || *g > HoechsteAugen)
            return FalscherAufruf("neu",
                                  "Die Größe muss eine Zahl von 1 bis 9 sein, nicht „" +
                                      std::string(*groesseText) + "“",
                                  fehler);
        n = *g;
    }
    std::optional<std::uint64_t> saat;
    if (saatText) {
        saat = ZahlLesen<std::uint64_t>(*saatText);
        if (!saat)
            return FalscherAufruf(
                "neu",
                "Die Saat muss eine ganze Zahl von 0 bis 18446744073709551615 sein, nicht „" +
                    std::string(*saatText) + "“",
                fehler);
    }

    Zufall zufall = saat ? Zufall(*saat) : Zufall::AusUhr();
    Spiel spiel;
    spiel.MaxAugen = n;
    SpielVorbereiten(spiel);
    AufgabeErzeugen(spiel, std::ref(zufall));
    aus << AufgabeAlsText(spiel);
    return ExitGut;
}

}  // namespace tavelo::werkzeug
