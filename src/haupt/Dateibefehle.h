// The commands for task files, over the game state and the dialog seam: "Laden aus Datei ..."
// and "Speichern in Datei ...". Neither looks at Fertig; both work in every state of play. The
// session starts a task that was read (tavelo::Partie::Laden).
#pragma once

#include <QString>

#include <optional>

#include "Aufgabendatei.h"
#include "Spiel.h"

class Dialoge;

// Where the file dialogs open first, for a program in the folder `programm`. The program's
// folder when the task files lie there, as in a build tree. An installed program's folder is
// system-wide and holds none: loading then starts in the installed task folder (looked for
// beside the program first, so a tree moved as a whole works too, then at the configured
// prefix), saving in the user's documents.
struct DialogOrdner {
    QString Laden;
    QString Speichern;
};
DialogOrdner DialogOrdnerFuer(const QString& programm);

// Asks for a file name (the dialog first opens in `ordner`) and writes the task: line 1 the
// solution, line 2 the placement when a stone lies on the board. A file that cannot be written
// gets the standard message and stays as it was. The game is not changed.
void SpielSpeichern(const tavelo::Spiel& spiel, Dialoge& dialoge, const QString& ordner);

// Asks for a file name and reads the task it holds. A file that cannot be opened gets the
// standard message; one that is no valid task file is ignored without a message. Returns the
// task when it passed every test of a task file; nullopt otherwise.
std::optional<tavelo::Aufgabe> SpielLaden(Dialoge& dialoge, const QString& ordner);

// The same for the file `name` the player named elsewhere (the command line): the same
// messages through `dialoge`, whose file dialogs are not asked.
std::optional<tavelo::Aufgabe> DateiLaden(Dialoge& dialoge, const QString& name);
