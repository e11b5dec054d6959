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
// solution, line 2 the placement when a stone lies on the board. The file is replaced whole
// or stays as it was. A file that cannot be written gets the standard message; one in a
// folder where no new file can be made (so it could only be overwritten in place) gets it with
// that reason on a second line. A save killed midway leaves at most a file named like
// "aufgabe.tvl.tavelo-unfertig-Ab12Cd" beside it, which the next save to that file removes.
// The game is not changed. SIGXFSZ must be ignored, as the program does at start.
void SpielSpeichern(const tavelo::Spiel& spiel, Dialoge& dialoge, const QString& ordner);

// Asks for a file name and reads the task it holds. A file that cannot be opened gets the
// standard message; one that is no valid task file a message naming it and the reason
// ("Datei X ist keine gültige Tavelo-Datei:" and, on the next line, e.g. "Zeile 1 hat 57
// Zeichen, ..."). Returns the task when it passed every test of a task file; nullopt
// otherwise.
std::optional<tavelo::Aufgabe> SpielLaden(Dialoge& dialoge, const QString& ordner);

// The same for the file `name` the player named elsewhere (the command line): the same
// messages through `dialoge`, whose file dialogs are not asked.
std::optional<tavelo::Aufgabe> DateiLaden(Dialoge& dialoge, const QString& name);
