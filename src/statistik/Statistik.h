// The player's statistics per set size (1..9) and difficulty (0 "Zufällig", 1..3), kept in a
// small versioned JSON file in the data folder:
//
//   {"format": "tavelo-statistik", "version": 1,
//    "eintraege": [{"groesse": 6, "stufe": 0, "begonnen": 3, "geloest": 1, "ohneHilfe": 1,
//                   "bestzeit": 247000, "wenigsteHilfen": 0, "zeiten": [247000]}, ...]}
//
// Times in milliseconds; "zeiten" holds the last 50 solved times, oldest first. Every count
// goes to the file at once, written whole (Ablage.h). QtCore only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <QString>
#include <vector>

namespace tavelo {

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
    std::optional<std::int64_t> Median() const;
    friend bool operator==(const StatistikEintrag&, const StatistikEintrag&) = default;
};

class Statistik {
public:
    static constexpr int Version = 1;
    static constexpr int HoechsteGroesse = 9;
    static constexpr int Stufen = 4;  // 0 "Zufällig", 1 leicht, 2 mittel, 3 schwer

    enum class Zustand {
        Neu,             // no file yet: everything at zero
        Geladen,         // read
        Beiseitegelegt,  // damaged or foreign: moved aside (Beiseite()), started afresh
        Unbeschreibbar,  // damaged or foreign and could not be moved aside: started afresh,
                         // and the file is left alone (nothing is written over it)
        NeuereVersion,   // written by a later version: shown as far as this version reads it,
                         // counted in memory, never written, so the later data stays whole
        KeineDatei,      // a folder or another thing that is no plain file stands at the
                         // path: left alone, counted in memory, never written
    };

    // The store of the file at `pfad`; nothing is read before Laden().
    explicit Statistik(QString pfad);
    // Writes what was held back.
    ~Statistik();
    Statistik(const Statistik&) = delete;
    Statistik& operator=(const Statistik&) = delete;
    // The file in the player's data folder ("statistik.json"); empty without a data folder.
    static QString StandardPfad();

    // Reads the file. Call once at program start; Meldung() then says what the player must be
    // told, once.
    Zustand Laden();
    Zustand Stand() const { return zustand_; }
    QString Beiseite() const { return beiseite_; }
    // The sentence for the player after Laden(), empty for Neu and Geladen.
    QString Meldung() const;
    // Whether counts reach the file (false for NeuereVersion, Unbeschreibbar and KeineDatei).
    bool Schreibbar() const {
        return zustand_ != Zustand::NeuereVersion && zustand_ != Zustand::Unbeschreibbar &&
               zustand_ != Zustand::KeineDatei;
    }

    // A task starts (a new one, loaded from a file or a code, or from the solution window):
    // counts as begun, and becomes the running task.
    void Begonnen(int groesse, int stufe);
    // A resumed game: the running task again, begun already, so nothing is counted;
    // `loesungGesehen` carries over that its solution was shown.
    void Fortgesetzt(int groesse, int stufe, bool loesungGesehen);
    // The solution of the running task was shown: it can no longer count as solved.
    void LoesungGezeigt();
    // The running task was solved in `millisekunden` with `hilfen` aids (the sum of the aid
    // counters). Counts only once per running task, and not after LoesungGezeigt.
    void Geloest(std::int64_t millisekunden, int hilfen);

    // Holds back the next write: that change stays in memory until Nachholen, the next change
    // (whose write takes both) or the end of this object. The main window's first task counts
    // as begun while the window is built, and writing it need not delay the first frame.
    void Aufschieben() { aufschieben_ = true; }
    // Writes what Aufschieben held back, if anything.
    void Nachholen();

    // Everything back to zero, in the file as well. The running task was begun before and no
    // longer counts when it is solved.
    void Leeren();

    // groesse 1..9, stufe 0..3.
    const StatistikEintrag& Eintrag(int groesse, int stufe) const;
    // False when the last write failed.
    bool Gespeichert() const { return gespeichert_; }

private:
    struct Laufend {
        int groesse = 0, stufe = 0;
        bool offen = false;  // not yet solved, solution not shown
    };
    StatistikEintrag& Feld(int groesse, int stufe);
    void Speichern();

    QString pfad_;
    QString beiseite_;
    Zustand zustand_ = Zustand::Neu;
    bool gespeichert_ = true;
    bool aufschieben_ = false;  // the next write waits
    bool offen_ = false;        // a change waits to be written
    std::array<std::array<StatistikEintrag, Stufen>, HoechsteGroesse> eintraege_{};
    Laufend laufend_;
};

// The file's text for the given entries (groesse 1..9 as index 0..8); entries never begun are
// left out.
QByteArray StatistikAlsJson(const std::array<std::array<StatistikEintrag, Statistik::Stufen>,
                                             Statistik::HoechsteGroesse>& eintraege);

}  // namespace tavelo
