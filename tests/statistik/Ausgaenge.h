// The outcomes of a task as the session reports them, for feeding a statistics file in tests.
#pragma once

#include <chrono>
#include <cstdint>

#include "Zaehlung.h"

namespace test {

inline tavelo::Ausgang Zeile(int groesse, int stufe) {
    tavelo::Ausgang a;
    a.Groesse = groesse;
    a.Stufe = stufe;
    return a;
}

inline tavelo::Ausgang Begonnen(int groesse, int stufe) {
    tavelo::Ausgang a = Zeile(groesse, stufe);
    a.Begonnen = true;
    return a;
}

inline tavelo::Ausgang Fortgesetzt(int groesse, int stufe) {
    tavelo::Ausgang a = Zeile(groesse, stufe);
    a.Fortgesetzt = true;
    return a;
}

inline tavelo::Ausgang Geloest(int groesse, int stufe, std::int64_t ms, int hilfen) {
    tavelo::Ausgang a = Zeile(groesse, stufe);
    a.Geloest = true;
    a.Zeit = std::chrono::milliseconds(ms);
    a.Hilfen = hilfen;
    return a;
}

}  // namespace test
