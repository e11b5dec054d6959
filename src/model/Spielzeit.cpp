#include "Spielzeit.h"

#include <cstdio>

namespace tavelo {

void Spielzeit::Starten(std::int64_t bisher) {
    gesammelt_ = bisher < 0 ? 0 : bisher;
    gestartet_ = true;
    loesung_ = geloest_ = false;
    seit_ = uhr_();
}

void Spielzeit::Setzen(bool& merkmal, bool wert) {
    if (merkmal == wert) return;
    const bool lief = Laeuft();
    const std::int64_t jetzt = uhr_();
    if (lief) gesammelt_ += jetzt - seit_;
    merkmal = wert;
    if (Laeuft()) seit_ = jetzt;
}

std::int64_t Spielzeit::Millisekunden() const {
    return Laeuft() ? gesammelt_ + (uhr_() - seit_) : gesammelt_;
}

std::string ZeitText(std::int64_t millisekunden) {
    const std::int64_t s = millisekunden < 0 ? 0 : millisekunden / 1000;
    char text[48];
    if (s < 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld min", static_cast<long long>(s / 60),
                      static_cast<long long>(s % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld h", static_cast<long long>(s / 3600),
                      static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return text;
}

std::string GeloestZeitZeile(std::int64_t millisekunden) {
    return "in " + ZeitText(millisekunden) + " gelöst";
}

}  // namespace tavelo
