// Position text: where every stone of the current set lies, two characters per stone in set
// order (a from 0 to MaxAugen, b from a to MaxAugen).
//
//   "00"            the stone is not on the board
//   column char     'a' + column when horizontal, 'A' + column when vertical
//   row char        'a' + row when Zahlen at the anchor is the smaller pip a, else 'A' + row
//
// The same form serves the current placement (FeldPos / Waagrecht) and the solution
// (LoesungPos / LoesungWaagrecht); a solution text also carries every board number.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Spiel.h"

namespace tavelo {

// The text of the current placement (aktuell = true) or of the solution (false). Only reads.
// A stone whose anchor column is negative is written as "00".
std::string StellungAlsText(const Spiel& spiel, bool aktuell);

// Applies a position text to the current set (spiel.MaxAugen, Spalten, Zeilen must be set by
// SpielVorbereiten).
//
// aktuell = true: every stone of the set on the board is first taken off (its two Belegung
// cells cleared, FeldPos (-1, -1)), then FeldPos / Waagrecht are set from the text. Belegung is
// not written for the new places: the caller lays the stones out afterwards. The case of the
// row character plays no part.
// aktuell = false: LoesungPos / LoesungWaagrecht are set, and Zahlen on both cells of every
// stone named: the anchor gets a when the row character is lower case, b otherwise. Cells no
// stone names keep their numbers.
//
// Characters with codes 0..32 are trimmed from both ends first. The text is not validated
// (see LoesungFehler / StellungFehler), but applying is safe for any text:
//   - a pair beyond the end of the text (too short a text) counts as "00";
//   - a pair whose first character is '0' is "00", whatever its second character;
//   - a pair whose anchor or second cell lies off the Spalten x Zeilen board counts as "00"
//     as well: that stone ends off the board in the placement applied, and no number is
//     written for it;
//   - characters after the last pair of the set are ignored.
// So nothing is read beyond the text and nothing written outside the board cells.
void StellungAusText(Spiel& spiel, std::string_view text, bool aktuell);

// The text with every character of code 0..32 removed from both ends.
std::string_view StellungTrimmen(std::string_view text);

// Whether `text` (untrimmed; it is trimmed as when applying) is a complete and correct
// solution of set size n (1..9): two characters per stone, every pair on the board with its
// second cell, no "00", and the stones covering every cell of the board exactly once.
// nullopt when it is, otherwise the first fault found as a German sentence without a line
// number, e.g. "Stein 0-1 (Zeichen 3-4 „aK“): das zweite Zeichen muss ein Buchstabe a bis h
// bzw. A bis H sein".
std::optional<std::string> LoesungFehler(std::string_view text, int n);

// Whether `text` is a valid current placement of set size n on the board numbers `zahlen`:
// two characters per stone, every stone on the board within the board with its second cell,
// no two stones sharing a cell, and the numbers under every stone being its two pips. Pairs
// beginning with '0' are stones in the tray. nullopt when valid, otherwise a German reason.
std::optional<std::string> StellungFehler(std::string_view text, int n, const Zahlengitter& zahlen);

// The board numbers that applying `text` as the solution of set size n would leave, starting
// from `zahlen` (unchanged for n outside 1..9); no Spiel is touched. Follows the rules of
// StellungAusText exactly (offending pairs write nothing), so it is meaningful for any text and
// exact for a valid one.
Zahlengitter LoesungsZahlen(std::string_view text, int n, Zahlengitter zahlen);

}  // namespace tavelo
