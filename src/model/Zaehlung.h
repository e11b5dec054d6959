// The statistics' counting rules, without any file: what each outcome of a task adds to the
// table of one player's results per set size (1..9) and difficulty (0 "Zufällig", 1..4).
//
// The session decides what a command meant for the task (Ausgang: begun on the first act,
// solved once, solution shown, taken up again, replaced); this table adds it up. Times are in
// milliseconds. Several instances of the game may count into one file: each keeps what it
// counted since its last write and adds that to what it reads at the next (Zusammenfuehren).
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

// Adds the increment `zuwachs` to `summe`, both counted from zero: the counts summed (held at
// INT32_MAX), best time and fewest aids the smaller, the new times after the older ones with the
// last 50 kept.
inline void Aufaddieren(StatistikEintrag& summe, const StatistikEintrag& zuwachs) {
    const auto plus = [](int a, int b) {
        return static_cast<int>(std::min<std::int64_t>(std::int64_t{a} + b, INT32_MAX));
    };
    summe.begonnen = plus(summe.begonnen, zuwachs.begonnen);
    summe.geloest = plus(summe.geloest, zuwachs.geloest);
    summe.ohneHilfe = plus(summe.ohneHilfe, zuwachs.ohneHilfe);
    const auto kleiner = [](auto& ziel, const auto& dazu) {
        if (dazu) ziel = ziel ? std::min(*ziel, *dazu) : *dazu;
    };
    kleiner(summe.bestzeit, zuwachs.bestzeit);
    kleiner(summe.wenigsteHilfen, zuwachs.wenigsteHilfen);
    summe.zeiten.insert(summe.zeiten.end(), zuwachs.zeiten.begin(), zuwachs.zeiten.end());
    if (summe.zeiten.size() > StatistikEintrag::HoechstZeiten)
        summe.zeiten.erase(summe.zeiten.begin(),
                           summe.zeiten.end() - StatistikEintrag::HoechstZeiten);
}

// Adds an increment to one row of a player's results: as Aufaddieren, and begonnen never below
// geloest (a game begun before its table was emptied, solved after, is begun in the new table).
inline void Hinzufuegen(StatistikEintrag& stand, const StatistikEintrag& zuwachs) {
    Aufaddieren(stand, zuwachs);
    stand.begonnen = std::max(stand.begonnen, stand.geloest);
}

// The merge of the results another instance may have written meanwhile (`stand`, as read) with
// this instance's increments since its last write, row by row.
inline void Zusammenfuehren(Statistiktabelle& stand, const Statistiktabelle& zuwachs) {
    for (std::size_t g = 0; g < stand.size(); ++g)
        for (std::size_t s = 0; s < stand[g].size(); ++s) Hinzufuegen(stand[g][s], zuwachs[g][s]);
}

class Zaehlung {
public:
    // The row of the table that `a` counts in.
    static StatistikEintrag& Zeile(Statistiktabelle& t, const Ausgang& a) {
        return t[std::clamp(a.Groesse, 1, StatistikGroessen) - 1]
                [std::clamp(a.Stufe, 0, StatistikStufen - 1)];
    }

    // What `a` adds to its row, counted from zero; an empty entry when it adds nothing. Begun
    // counts once per Begonnen; a solve counts unless the table was emptied since the task was
    // begun or taken up.
    StatistikEintrag Zuwachs(const Ausgang& a) {
        StatistikEintrag z;
        if (a.Begonnen || a.Fortgesetzt) zaehlt_ = true;
        if (a.Begonnen) z.begonnen = 1;
        if (a.Geloest && zaehlt_) {
            const std::int64_t ms = std::clamp<std::int64_t>(a.Zeit.count(), 0, GroessteZahl);
            const int hilfen = std::max(a.Hilfen, 0);
            z.geloest = 1;
            z.ohneHilfe = hilfen == 0;
            z.bestzeit = ms;
            z.wenigsteHilfen = hilfen;
            z.zeiten = {ms};
        }
        return z;
    }

    // Adds what `a` means to `t`; true when `t` changed.
    bool Eintragen(Statistiktabelle& t, const Ausgang& a) {
        const StatistikEintrag z = Zuwachs(a);
        if (z == StatistikEintrag{}) return false;
        StatistikEintrag& e = Zeile(t, a);
        const StatistikEintrag vorher = e;
        Hinzufuegen(e, z);
        return e != vorher;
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
