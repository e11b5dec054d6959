// The player's statistics per set size (1..9) and difficulty (0 "Zufällig", 1..3), kept in a
// small versioned JSON file in the data folder:
//
//   {"format": "tavelo-statistik", "version": 1,
//    "eintraege": [{"groesse": 6, "stufe": 0, "begonnen": 3, "geloest": 1, "ohneHilfe": 1,
//                   "bestzeit": 247000, "wenigsteHilfen": 0, "zeiten": [247000]}, ...]}
//
// Times in milliseconds; "zeiten" holds the last 50 solved times, oldest first. Every count
// goes to the file at once, written whole (Ablage.h). The counting rules are the model's
// (Zaehlung.h); this is their file. QtCore only.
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

    // Counts what a command meant for the task (Zaehlung.h) and writes the table when that
    // changed it.
    void Zaehlen(const Ausgang& ausgang);

    // Everything back to zero, in the file as well. The running task was begun before and no
    // longer counts when it is solved.
    void Leeren();

    // groesse 1..9, stufe 0..3.
    const StatistikEintrag& Eintrag(int groesse, int stufe) const;
    // False when the last write failed; the reason then in the system's words.
    bool Gespeichert() const { return gespeichert_; }
    const QString& Fehlergrund() const { return fehlergrund_; }
    const QString& Pfad() const { return pfad_; }

private:
    void Speichern();

    QString pfad_;
    QString beiseite_;
    Zustand zustand_ = Zustand::Neu;
    bool gespeichert_ = true;
    QString fehlergrund_;
    Statistiktabelle eintraege_{};
    Zaehlung zaehlung_;
};

// The file's text for the given entries (groesse 1..9 as index 0..8); entries never begun are
// left out.
QByteArray StatistikAlsJson(const Statistiktabelle& eintraege);

}  // namespace tavelo
