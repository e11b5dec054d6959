// neu [--groesse N] [--saat S]: a random task as the game makes one, as a task file.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "Befehle.h"
#include "Generator.h"

namespace tavelo::werkzeug {

namespace {

// The whole word as a decimal number without sign, or nullopt.
template <typename Zahl>
std::optional<Zahl> ZahlLesen(std::string_view wort) {
    Zahl wert{};
    if (wort.empty() || wort.front() == '+' || wort.front() == '-') return std::nullopt;
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), wert);
    if (fehler != std::errc{} || ende != wort.data() + wort.size()) return std::nullopt;
    return wert;
}

}  // namespace

int BefehlNeu(Argumente argumente, std::ostream& aus, std::ostream& fehler) {
    std::optional<std::string_view> groesseText, saatText;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string_view wort = argumente[i];
        std::optional<std::string_view> wert;
        if (const auto gleich = wort.find('='); wort.starts_with("--") && gleich != std::string_view::npos) {
            wert = wort.substr(gleich + 1);
            wort = wort.substr(0, gleich);
        }
        std::optional<std::string_view>* ziel = wort == "--groesse" ? &groesseText
                                               : wort == "--saat"   ? &saatText
                                                                    : nullptr;
        if (!ziel) return FalscherAufruf("neu", "Unbekanntes Argument \"" + std::string(argumente[i]) + "\"", fehler);
        if (*ziel) return FalscherAufruf("neu", "Die Option " + std::string(wort) + " ist doppelt angegeben", fehler);
        if (!wert) {
            if (i + 1 >= argumente.size())
                return FalscherAufruf("neu", "Nach " + std::string(wort) + " fehlt der Wert", fehler);
            wert = argumente[++i];
        }
        *ziel = *wert;
    }

    int n = 6;
    if (groesseText) {
        const std::optional<int> g = ZahlLesen<int>(*groesseText);
        if (!g || *g < 1 || *g > HoechsteAugen)
            return FalscherAufruf("neu", "Die Größe muss eine Zahl von 1 bis 9 sein, nicht \"" +
                                             std::string(*groesseText) + "\"",
                                  fehler);
        n = *g;
    }
    std::optional<std::uint64_t> saat;
    if (saatText) {
        saat = ZahlLesen<std::uint64_t>(*saatText);
        if (!saat)
            return FalscherAufruf("neu", "Die Saat muss eine ganze Zahl von 0 bis 18446744073709551615 sein, nicht \"" +
                                             std::string(*saatText) + "\"",
                                  fehler);
    }

    Zufall zufall = saat ? Zufall(*saat) : Zufall::AusUhr();
    Spiel spiel;
    spiel.MaxAugen = n;
    SpielVorbereiten(spiel, nullptr);
    AufgabeErzeugen(spiel, std::ref(zufall));
    aus << AufgabeAlsText(spiel);
    return ExitGut;
}

}  // namespace tavelo::werkzeug
