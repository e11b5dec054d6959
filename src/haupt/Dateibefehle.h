// The commands for task files and the intermediate store, over the game state and the dialog
// seam: "Laden aus Datei ...", "Speichern in Datei ...", "Ablegen" and "Holen". None of them
// looks at Fertig; all work in every state of play. The main window draws what they change.
#pragma once

#include <QString>

#include <optional>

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

// Asks for a file name and starts the task it holds. A file that cannot be opened gets the
// standard message; one that is no valid task file a message naming it and the reason
// ("Datei X ist keine gültige Tavelo-Datei:" and, on the next line, e.g. "Zeile 1 hat 57
// Zeichen, ..."). Returns the
// task start's Aufbau when a task was loaded (the window then shows the numbers, the set size
// and lays the stones out); nullopt when the game is unchanged.
std::optional<tavelo::Aufbau> SpielLaden(tavelo::Spiel& spiel, Dialoge& dialoge,
                                         const QString& ordner);

// The same for the file `name` the player named elsewhere (the command line): the same
// messages through `dialoge`, whose file dialogs are not asked.
std::optional<tavelo::Aufbau> DateiLaden(tavelo::Spiel& spiel, Dialoge& dialoge,
                                         const QString& name);

// Stores the current placement.
void ZwischenAblegen(tavelo::Spiel& spiel);

// Takes every stone off the board, sets the stored places and counts it. False, with nothing
// changed, when nothing is stored. The window then lays the stones out, which puts them there
// and the rest into the tray, hides the result panels and unlocks play.
bool ZwischenHolen(tavelo::Spiel& spiel);
