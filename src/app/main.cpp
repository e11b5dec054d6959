// Tavelo allein. The program reads no settings and keeps none. Its command line (Befehlszeile.h)
// may name a task file, loaded once the main window shows.
#include "Hauptprogramm.h"

int main(int argc, char** argv) { return Hauptprogramm(argc, argv); }
