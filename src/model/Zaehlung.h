// The statistics' counting rules, without any file: what each outcome of a task adds to the
// table of one player's results per set size (1..9) and difficulty (0 "Zufällig", 1..4).
//
// The session decides what a command meant for the task (Ausgang: begun on the first act,
// solved once, solution shown, taken up again, replaced); this table adds it up. Times are in
// milliseconds.
#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tavelo {

// What a command meant for the task as a whole: the outcomes the host turns into counts and
// files. Groesse and Stufe name the task's row in the statistics (the set size and the chosen
// difficulty it was played under).
struct Ausgang {
    bool Begonnen = false;        // the player acted on the task for the first time
    bool Geloest = false;         // solved, the first time for this task and its solution unseen
    bool LoesungGezeigt = false;  // its solution was shown: it can no longer count as solved
    bool Fortgesetzt = false;     // a saved game was taken up: a continuation, no new start
    // A game the player had acted on and not finished gave way to another: its text
    // (Spielstand.h), to be kept for "Letztes Spiel fortsetzen".
    std::optional<std::string> Ersetzt;
    int Groesse = 0;
    int Stufe = 0;
    std::chrono::milliseconds Zeit{};  // with Geloest: the play time
    int Hilfen = 0;                    // with Geloest: the sum of the aid counters
    bool Leer() const {
        return !Begonnen && !Geloest && !LoesungGezeigt && !Fortgesetzt && !Ersetzt;
    }
};

struct StatistikEintrag {
    static constexpr int HoechstZeiten = 50;

    int begonnen = 0;
    int geloest = 0;
    int ohneHilfe = 0;                     // solved with every aid counter at 0
    std::optional<std::int64_t> bestzeit;  // ms, over every solved task
    std::optional<int> wenigsteHilfen;     // over every solved task
    std::vector<std::int64_t> zeiten;      // the last 50 solved times, oldest first

    // The median of `zeiten` (the middle one, or the mean of the two middle ones, cut to whole
    // ms); nullopt without any.
    std::optional<std::int64_t> Median() const {
        if (zeiten.empty()) return std::nullopt;
        std::vector<std::int64_t> s = zeiten;
        std::sort(s.begin(), s.end());
        const std::size_t m = s.size() / 2;
        return s.size() % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
    }
    friend bool operator==(const StatistikEintrag&, const StatistikEintrag&) = default;
};

inline constexpr int StatistikGroessen = 9;
inline constexpr int StatistikStufen = 5;  // 0 "Zufällig", 1 leicht .. 4 sehr schwer
// [groesse - 1][stufe]
using Statistiktabelle =
    std::array<std::array<StatistikEintrag, StatistikStufen>, StatistikGroessen>;

// The largest time or count kept: what a JSON number holds exactly.
inline constexpr std::int64_t GroessteZahl = std::int64_t{1} << 53;

class Zaehlung {
public:
    // Adds what `a` means to `t`; true when `t` changed. Begun counts once per Begonnen; a solve
    // counts unless the table was emptied since the task was begun or taken up.
    bool Eintragen(Statistiktabelle& t, const Ausgang& a) {
        bool geaendert = false;
        StatistikEintrag& e = t[std::clamp(a.Groesse, 1, StatistikGroessen) - 1]
                               [std::clamp(a.Stufe, 0, StatistikStufen - 1)];
        if (a.Begonnen || a.Fortgesetzt) zaehlt_ = true;
        if (a.Begonnen && e.begonnen < INT32_MAX) {
            ++e.begonnen;
            geaendert = true;
        }
        if (a.Geloest && zaehlt_) {
            // A resumed game begun before the table was emptied on another run: begun here.
            if (e.geloest >= e.begonnen) e.begonnen = e.geloest + 1;
            const std::int64_t ms = std::clamp<std::int64_t>(a.Zeit.count(), 0, GroessteZahl);
            const int hilfen = std::max(a.Hilfen, 0);
            ++e.geloest;
            if (hilfen == 0) ++e.ohneHilfe;
            e.bestzeit = e.bestzeit ? std::min(*e.bestzeit, ms) : ms;
            e.wenigsteHilfen = e.wenigsteHilfen ? std::min(*e.wenigsteHilfen, hilfen) : hilfen;
            e.zeiten.push_back(ms);
            if (e.zeiten.size() > StatistikEintrag::HoechstZeiten) e.zeiten.erase(e.zeiten.begin());
            geaendert = true;
        }
        return geaendert;
    }

    // Everything back to zero. The task running meanwhile was begun before and no longer
    // counts when it is solved.
    void Leeren(Statistiktabelle& t) {
        t = {};
        zaehlt_ = false;
    }

private:
    bool zaehlt_ = true;
};

}  // namespace tavelo
