// Task files ("Tavelo-Dateien", *.tvl): one or two lines of single-byte text. Line 1 is the
// solution's position text and fixes the set size by its length; line 2, present only when
// stones lay on the board, is the current placement of the same length.
//
// Loading goes in three steps, so that a file is applied whole or not at all:
//   bytes  = AufgabendateiLesen(pfad)        nullopt: the file cannot be opened
//   befund = AufgabePruefen(*bytes)          Ignoriert | Ungueltig | InOrdnung
//   AufgabeAnwenden(spiel, befund.aufgabe)   only when befund.art == InOrdnung
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Spiel.h"

namespace tavelo {

// The most a task file can hold: two lines of 110 characters, each ended by CR LF. Anything
// longer is not a task file, so no more than this (plus one byte, to tell) is ever read.
inline constexpr std::size_t AufgabendateiGrenze = 2 * (TextLaenge(HoechsteAugen) + 2);

// The first AufgabendateiGrenze + 1 bytes of the file at `pfad` (all of a shorter file);
// nullopt when it cannot be opened for reading (missing, no permission) or is no regular file
// (a folder, a FIFO, a device, a socket). The open never blocks: a FIFO without a writer is
// refused at once instead of waiting for one.
std::optional<std::string> AufgabendateiLesen(const std::string& pfad);

// The first AufgabendateiGrenze + 1 bytes readable from the open descriptor `fd` (up to its end
// when that comes first), waiting for data as the descriptor does; for standard input, which
// may be a pipe. nullopt on a read error. `fd` stays open.
std::optional<std::string> AufgabeAusDeskriptorLesen(int fd);

// Lines of a text: a line ends at CR LF, at a lone CR or at a lone LF; the last line needs no
// break; an empty text has no lines. The breaks are not part of the lines.
std::vector<std::string> ZeilenTeilen(std::string_view bytes);

// The set size (1..9) whose position text has exactly `laenge` characters, or 0.
int GroesseZurLaenge(std::size_t laenge);

struct Aufgabe {
    int n = 0;                            // set size 1..9
    std::string loesung;                  // line 1, as read
    std::optional<std::string> stellung;  // line 2, as read, when the file has one
};

enum class Befundart {
    Ignoriert,  // fails the two loading tests (line count, length of line 1); the game
                // ignores it without a message
    Ungueltig,  // passes them, but a line breaks the rules of position texts; the game
                // ignores it as a whole as well
    InOrdnung,  // may be applied
};

struct Befund {
    Befundart art = Befundart::Ignoriert;
    // German reason for Ignoriert and Ungueltig, naming the line where there is one, e.g.
    // "Zeile 1 hat 57 Zeichen ..."; empty for InOrdnung.
    std::string grund;
    Aufgabe aufgabe;  // filled for Ungueltig (as far as known) and InOrdnung
};

// Checks the bytes of a task file completely:
//   more than AufgabendateiGrenze bytes, no line, or more than two lines  -> Ignoriert
//   length of line 1 (untrimmed) not (i+1)(i+2) for any i in 1..9         -> Ignoriert
//   line 1 not a valid solution of size i                                 -> Ungueltig
//   line 2 not as long as line 1, or not a valid placement on the
//   numbers that line 1 writes                                            -> Ungueltig
Befund AufgabePruefen(std::string_view bytes);

// Starts the task of a checked file (befund.art == InOrdnung): MaxAugen := n,
// SpielVorbereiten(spiel), line 1 applied as the solution (writes Zahlen), line 2, if any,
// applied as the current placement and AusDatei := true. Returns the task start's Aufbau; the
// window applies it, shows the numbers, sets the check mark of "Neues Spiel mit" n and lays the
// stones out (FormResize).
Aufbau AufgabeAnwenden(Spiel& spiel, const Aufgabe& aufgabe);

// Whether any board cell (Spalten x Zeilen) is occupied in spiel.Belegung.
bool FeldBelegt(const Spiel& spiel);

// The content of a task file for the current game: the solution text, CR LF, and, when any
// board cell is occupied, the current placement text, CR LF.
std::string AufgabeAlsText(const Spiel& spiel);

// Writes `inhalt` to the file at `pfad`, creating it or replacing its whole content, bytes as
// they are. false when the file cannot be created or written.
bool AufgabendateiSchreiben(const std::string& pfad, std::string_view inhalt);

}  // namespace tavelo
