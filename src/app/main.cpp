// Tavelo allein. The program keeps, between runs, the folder each file dialog last chose a
// file in, and Qt keeps its file dialogs' own state (history, view); both files lie in the
// game's folder of the user's configuration (Einstellungen.h). It reads no other settings.
// Its command line (Befehlszeile.h) may name a task file, loaded once the main window shows.
#include "Hauptprogramm.h"

int main(int argc, char** argv) { return Hauptprogramm(argc, argv); }
