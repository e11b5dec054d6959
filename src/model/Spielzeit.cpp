/*
 * Adds up the stretches in which play ran and works out the open one only on request, so no timer
 * has to tick. Starten begins a stretch, a flag changed through Setzen can close or reopen one,
 * and Dauer reads the sum without storing it.
 */
#include "Spielzeit.h"

#include <cstdio>
#include <limits>

namespace tavelo {

namespace {

// bisher + (jetzt - seit), held at the largest time instead of wrapping: a resumed game may
// bring a time near the top of the range, and a clock step back gives no negative stretch.
std::int64_t Dazu(std::int64_t bisher, std::int64_t seit, std::int64_t jetzt) {
    constexpr std::int64_t hoechstens = std::numeric_limits<std::int64_t>::max();
    std::int64_t strecke = 0;
    if (jetzt > seit && __builtin_sub_overflow(jetzt, seit, &strecke)) strecke = hoechstens;
    std::int64_t summe = 0;
    return __builtin_add_overflow(bisher, strecke, &summe) ? hoechstens : summe;
}

}  // namespace

void Spielzeit::Starten(std::chrono::milliseconds bisher) {
    gesammelt_ = bisher.count() < 0 ? 0 : bisher.count();
    gestartet_ = true;
    // minimiert_ keeps its value, so a task started in a minimised window gains no time until
    // Minimiert(false) sets seit_ afresh.
    loesung_ = geloest_ = false;
    seit_ = uhr_().count();
}

void Spielzeit::Setzen(bool& merkmal, bool wert) {
    if (merkmal == wert) return;
    // Must be read before merkmal is written, since merkmal is one of the flags Laeuft tests.
    // Running since 1000 and minimised at 5000 adds 4000; a second stop adds nothing.
    const bool lief = Laeuft();
    const std::int64_t jetzt = uhr_().count();
    if (lief) gesammelt_ = Dazu(gesammelt_, seit_, jetzt);
    merkmal = wert;
    if (Laeuft()) seit_ = jetzt;
}

std::chrono::milliseconds Spielzeit::Dauer() const {
    return std::chrono::milliseconds(Laeuft() ? Dazu(gesammelt_, seit_, uhr_().count())
                                              : gesammelt_);
}

std::string ZeitText(std::chrono::milliseconds zeit) {
    const std::int64_t ms = zeit.count();
    const std::int64_t s = ms < 0 ? 0 : ms / 1000;
    char text[48];
    // 3599999 ms gives s = 3599 and "59:59 min"; 3600000 ms gives "1:00:00 h".
    if (s < 3600)
        std::snprintf(text, sizeof text, "%lld:%02lld min", static_cast<long long>(s / 60),
                      static_cast<long long>(s % 60));
    else
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld h", static_cast<long long>(s / 3600),
                      static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return text;
}

std::string GeloestZeitZeile(std::chrono::milliseconds zeit) {
    return "in " + ZeitText(zeit) + " gelöst";
}

}  // namespace tavelo
