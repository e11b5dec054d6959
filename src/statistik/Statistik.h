// The player's statistics per set size (1..9) and difficulty (0 "Zufällig", 1..3), kept in a
// small versioned JSON file in the data folder:
//
//   {"format": "tavelo-statistik", "version": 1,
//    "eintraege": [{"groesse": 6, "stufe": 0, "begonnen": 3, "geloest": 1, "ohneHilfe": 1,
//                   "bestzeit": 247000, "wenigsteHilfen": 0, "zeiten": [247000]}, ...]}
//
// Times in milliseconds; "zeiten" holds the last 50 solved times, oldest first. Every count
// goes to the file at once, written whole (Ablage.h). Other instances of the game may count
// into the same file meanwhile, so a write does not put back the table this one read: under a
// lock beside the file ("statistik.json.lock") it reads the file anew, adds what this instance
// counted since its last write, and writes the sum, which is then the table shown. Reading at
// the start takes no lock. The counting rules and the merge are the model's (Zaehlung.h); this
// is their file. QtCore only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <QString>
#include <vector>

#include "Zaehlung.h"

namespace tavelo {

class Statistik {
public:
    static constexpr int Version = 1;
    static constexpr int HoechsteGroesse = StatistikGroessen;
    static constexpr int Stufen = StatistikStufen;  // 0 "Zufällig", 1..4 leicht .. sehr schwer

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
    // Counts a failed write left waiting are written once more.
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
    // The sentence for the player after Laden(), empty for Neu and Geladen. A write can change
    // the state as well (the file turned damaged, of a later version, or no plain file since
    // it was read); the sentence then tells that.
    QString Meldung() const;
    // Whether counts reach the file (false for NeuereVersion, Unbeschreibbar and KeineDatei).
    bool Schreibbar() const {
        return zustand_ != Zustand::NeuereVersion && zustand_ != Zustand::Unbeschreibbar &&
               zustand_ != Zustand::KeineDatei;
    }

    // Counts what a command meant for the task (Zaehlung.h) and writes when it counted
    // anything. A write that fails keeps the counts for the next one.
    void Zaehlen(const Ausgang& ausgang);

    // Everything back to zero, in the file as well, and with it whatever another instance
    // counted there since this one last wrote. The running task was begun before and no longer
    // counts when it is solved.
    void Leeren();

    // groesse 1..9, stufe 0..3.
    const StatistikEintrag& Eintrag(int groesse, int stufe) const;
    // False when the last write failed.
    bool Gespeichert() const { return gespeichert_; }
    // Why the last write failed, in German, in the system's words where it gave any; the file
    // is not named. Empty after a write that succeeded.
    const QString& Fehlergrund() const { return grund_; }
    const QString& Pfad() const { return pfad_; }

    // How long a write waits for another instance's lock before it fails, and the age after
    // which a lock whose owner cannot be checked (another host) counts as left behind. A lock
    // of a process that has ended is taken over at once.
    static constexpr int SperreWartenMs = 500;
    static constexpr int SperreVeraltetMs = 10'000;

private:
    Zustand Einlesen();
    void Speichern();
    bool Schreiben();

    QString pfad_;
    QString beiseite_;
    Zustand zustand_ = Zustand::Neu;
    bool spaeterBeiseite_ = false;  // set aside by a write, not at the start
    bool gespeichert_ = true;
    QString grund_;
    Statistiktabelle eintraege_{};  // shown: stand_ with zuwachs_ added
    Statistiktabelle stand_{};      // the table last read or written
    Statistiktabelle zuwachs_{};    // counted since the last write
    bool geleert_ = false;          // emptied since the last write
    Zaehlung zaehlung_;
};

// The file's text for the given entries (groesse 1..9 as index 0..8); entries never begun are
// left out.
QByteArray StatistikAlsJson(const Statistiktabelle& eintraege);

}  // namespace tavelo
