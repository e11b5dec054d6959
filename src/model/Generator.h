// The task generator: covers the board with the whole set at random and writes the numbers.
#pragma once

#include "Spiel.h"
#include "Zufall.h"

namespace tavelo {

// Covers the Spalten x Zeilen board of the current set with every stone of it, writes the
// covering's pips into Zahlen and each stone's place into LoesungPos / LoesungWaagrecht.
// Must follow SpielVorbereiten. Draws, per pass, in this order: the orientation (only when no
// cell is forced), the stone, the side. Touches nothing else: cells beyond the board keep
// their numbers, the current placement, counters and flags stay. Refreshing the markers is
// the caller's step.
void AufgabeErzeugen(Spiel& spiel, const Ziehung& ziehe);

}  // namespace tavelo
