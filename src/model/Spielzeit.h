// The play time of a task: it runs from the task's start until the board is full, and stands
// still while the window is minimised or the solution is shown. The clock is handed in, so the
// program uses a steady clock and tests a clock of their own.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace tavelo {

// The reading of a clock that never goes back (the program: std::chrono::steady_clock).
using Uhr = std::function<std::chrono::milliseconds()>;

class Spielzeit {
public:
    explicit Spielzeit(Uhr uhr) : uhr_(std::move(uhr)) {}

    // A task starts: the time begins at `bisher` (0, or the time a resumed game had) and runs
    // unless the window is minimised; the solution counts as not shown and the task as not
    // solved.
    void Starten(std::chrono::milliseconds bisher = {});
    // The window was minimised (true) or shown again (false).
    void Minimiert(bool ja) { Setzen(minimiert_, ja); }
    // The solution is shown (true) or its window closed again (false).
    void LoesungGezeigt(bool ja) { Setzen(loesung_, ja); }
    // The board is full: the time stops until the next Starten. Later calls change nothing.
    void Geloest() { Setzen(geloest_, true); }

    // The time played so far; 0 before the first Starten.
    std::chrono::milliseconds Dauer() const;
    bool Laeuft() const { return gestartet_ && !minimiert_ && !loesung_ && !geloest_; }

private:
    void Setzen(bool& merkmal, bool wert);

    Uhr uhr_;
    std::int64_t gesammelt_ = 0;  // time of the finished running stretches
    std::int64_t seit_ = 0;       // clock reading when the current stretch began
    bool gestartet_ = false, minimiert_ = false, loesung_ = false, geloest_ = false;
};

// "4:07 min" below an hour, "1:02:03 h" from an hour on; whole seconds, cut off, not rounded.
// Negative times count as 0.
std::string ZeitText(std::chrono::milliseconds zeit);

// The result panel's line for a solved task: "in 4:07 min gelöst".
std::string GeloestZeitZeile(std::chrono::milliseconds zeit);

}  // namespace tavelo
