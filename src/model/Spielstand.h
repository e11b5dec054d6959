// A game in progress as a small text, to end the program and take the game up again exactly
// where it was: the task, the placement, the counters, the intermediate store, the ruled-out
// marks, the play time, the undo history and what the session keeps beside them.
//
//   Tavelo-Spielstand 1
//   loesung BbaAAb                       the solution's position text (fixes the set size)
//   stellung 00aA00                      the current placement
//   zwischenstand -                      the intermediate store, "-" when empty
//   zaehler 0 1 0 2 0                    AnzSteine AnzAugen AnzZwischen AnzRueck AnzTipp
//   ausdatei 0
//   ausschluss 000000 010000             marks right / below, per cell column by column
//   zeit 247000                          play time in ms
//   stufe 2                              the chosen difficulty 0..3
//   tag 2026-12-30                       the day of a task of the day, "-" for any other
//   loesung-gezeigt 0
//   verlauf 1 2                          history: entries done, entries in all
//   zug 0 1 -1 -1 0 0 0 1                stone a b, from x y waagrecht, to x y waagrecht
//   ...
//   pruefsumme 1f0c...                   FNV-1a 64 of every byte before this line
//
// Lines end with LF. Reading checks everything, so a text that reads can be played on: a
// damaged text is refused as a whole and nothing is changed.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Spiel.h"
#include "Tagesaufgabe.h"
#include "Verlauf.h"

namespace tavelo {

// What the session keeps of a game beside Spiel and Verlauf.
struct Spielbegleitung {
    std::chrono::milliseconds Zeit{};  // play time so far
    int Stufe = 0;                     // chosen difficulty 0..4
    std::optional<Datum> Tag;          // set for a task of the day
    bool LoesungGezeigt = false;       // the solution was shown: no longer counts as solved
    friend bool operator==(const Spielbegleitung&, const Spielbegleitung&) = default;
};

// The most a game's text may hold: far above any game played (each history entry is about 25
// bytes), so a reader reads no more than this.
inline constexpr std::size_t SpielstandGrenze = 4 * 1024 * 1024;

std::string SpielstandAlsText(const Spiel& spiel, const Verlauf& verlauf,
                              const Spielbegleitung& begleitung);

struct Wiederaufnahme {
    bool ok = false;
    // Not ok because a later version of the game wrote the text: it is not damaged, only not
    // readable here, so its file is to be kept as it is, not set aside.
    bool neuereVersion = false;
    std::string fehler;  // German reason when !ok
    Aufbau aufbau{};     // the task start's Aufbau when ok
};

// Reads a game's text back. When it is whole and valid: MaxAugen and SpielVorbereiten, the
// solution (numbers), the placement's places (FeldPos / Waagrecht; Belegung as after loading a
// file, so the caller lays the stones out with SteineAuslegenModell as for any task start), the
// counters, AusDatei, Zwischenstand, the marks, the history and `begleitung` are set, and the
// Aufbau is returned. Otherwise nothing of the three is changed and `fehler` names the first
// fault.
Wiederaufnahme SpielstandLesen(std::string_view text, Spiel& spiel, Verlauf& verlauf,
                               Spielbegleitung& begleitung);

// Whether SpielstandLesen would take the text, without touching any game (for enabling
// "Letztes Spiel fortsetzen" at start); the reason in `fehler` when not.
bool SpielstandGueltig(std::string_view text, std::string* fehler = nullptr);

// Whether the text's first line is the header of a later version ("Tavelo-Spielstand 2", or
// any decimal version above 1), whatever follows it: such a text is refused by
// SpielstandLesen with neuereVersion set.
bool SpielstandNeuererVersion(std::string_view text);

}  // namespace tavelo
