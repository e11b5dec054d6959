// The task of the day: the same task for everyone on a given date, set size and grade, on
// every machine and in every later version that keeps the generator.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "Spiel.h"

namespace tavelo {

// A calendar date as the player's clock shows it; one that is not ok() names no day.
using Datum = std::chrono::year_month_day;

// The seed of the day's task for set size n and grade stufe (0..3). Fixed integer arithmetic
// on the date's digits, size and grade, mixed by the 64-bit generator of Zufall, so it is the
// same everywhere; different days, sizes or grades give different seeds.
std::uint64_t TagesSaat(Datum datum, int n, int stufe);

// Writes the day's task for spiel.MaxAugen (1..9) into Zahlen and the solution places, as a
// task start's generator does (spiel prepared with SpielVorbereiten; nothing else touched).
// stufe 0 ("Zufällig"): a cover drawn by AufgabeErzeugen from the day's seed; 1..3: a task
// with exactly one solution of that grade (lowered first to the highest the size has, see
// ErreichbareStufe) made by AufgabeMitStufeErzeugen from the seed. Returns the grade made, 0 for
// stufe 0.
int TagesaufgabeErzeugen(Spiel& spiel, Datum datum, int stufe);

// "30.12.2026": the date as the window title and the result panel name it.
std::string DatumText(Datum datum);

}  // namespace tavelo
