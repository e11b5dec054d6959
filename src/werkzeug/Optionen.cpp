#include "Optionen.h"

#include <algorithm>
#include <string>

namespace tavelo::werkzeug {

std::optional<Aufruf> Zerlegen(std::string_view befehl, Argumente argumente,
                               std::initializer_list<std::string_view> namen,
                               std::ostream& fehler) {
    Aufruf a;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string_view wort = argumente[i];
        if (!wort.starts_with("--")) {
            a.woerter.push_back(wort);
            continue;
        }
        std::optional<std::string_view> wert;
        if (const auto gleich = wort.find('='); gleich != std::string_view::npos) {
            wert = wort.substr(gleich + 1);
            wort = wort.substr(0, gleich);
        }
        if (std::find(namen.begin(), namen.end(), wort) == namen.end()) {
            FalscherAufruf(befehl, "Unbekanntes Argument „" + std::string(argumente[i]) + "“",
                           fehler);
            return std::nullopt;
        }
        if (a.Wert(wort)) {
            FalscherAufruf(befehl, "Die Option " + std::string(wort) + " ist doppelt angegeben",
                           fehler);
            return std::nullopt;
        }
        if (!wert) {
            if (i + 1 >= argumente.size()) {
                FalscherAufruf(befehl, "Nach " + std::string(wort) + " fehlt der Wert", fehler);
                return std::nullopt;
            }
            wert = argumente[++i];
        }
        a.optionen.emplace_back(wort, *wert);
    }
    return a;
}

std::optional<std::string_view> EineDatei(std::string_view befehl, const Aufruf& aufruf,
                                          std::ostream& fehler) {
    if (aufruf.woerter.size() == 1) return aufruf.woerter.front();
    FalscherAufruf(befehl, aufruf.woerter.empty() ? "Es fehlt die Datei" : "Zu viele Argumente",
                   fehler);
    return std::nullopt;
}

}  // namespace tavelo::werkzeug
