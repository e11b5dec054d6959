// Small files in the player's data folder: written whole or not at all, and a file that
// cannot be read kept aside instead of being overwritten. QtCore only.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavelo {

// The player's data folder for this game (QStandardPaths::AppDataLocation), created when
// missing. Empty when there is none to be had.
QString DatenOrdner();

// The file `name` in DatenOrdner(); empty without a data folder. The game keeps two there:
inline constexpr const char* StatistikName = "statistik.json";
inline constexpr const char* FortsetzungsName = "letztes-spiel.txt";  // the game to resume
// A second game to resume: one another instance kept in the first file while this one played.
inline constexpr const char* ZweitesSpielName = "letztes-spiel-2.txt";
QString DatenDatei(const char* name);

// Writes `inhalt` to `pfad` through a temporary file in the same folder that replaces it only
// when complete, so a crash or a full disk leaves the old file as it was. Creates the folder.
// False when the file cannot be written. After a write that succeeded, the temporary files of
// earlier writes to `pfad` that a kill left behind are removed (LiegengebliebeneEntfernen).
// When it fails, `grund` (if given) gets the reason in the system's words.
bool AtomarSchreiben(const QString& pfad, const QByteArray& inhalt, QString* grund = nullptr);

// Removes the temporary files that a write to `pfad` leaves when the program is killed between
// giving the finished file its temporary name and renaming it: "<name>.XXXXXX" beside it, six
// ASCII letters, a plain file (no link, no folder), untouched for at least `alter` seconds so a
// write of another instance under way keeps its file. Nothing else is touched. Returns how
// many went.
int LiegengebliebeneEntfernen(const QString& pfad, int alter = 60);

// Reads at most `grenze` bytes of `pfad`; `zuGross` tells that the file is longer. Empty
// `inhalt` and false when it cannot be opened (a missing file is not an error to the caller).
bool BegrenztLesen(const QString& pfad, qint64 grenze, QByteArray& inhalt, bool& zuGross);

// Moves the file at `pfad` aside to "<name>.beschaedigt-<date-time>[-k]" in the same folder,
// a name that does not exist yet, so nothing earlier is replaced. The new path; empty when the
// file could not be moved (then it is left where it was).
QString BeiseiteLegen(const QString& pfad);

}  // namespace tavelo
