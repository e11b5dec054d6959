// The program's whole course from its command line to the end of its event loop: the
// application object and its names, Qt's German texts, the windows, the command line, the
// main window shown, a task file it names loaded, the window icon once the main window's first
// frame is painted. `main` is only this call; the start-up measurement runs the same course.
#pragma once

#include <functional>

#include "ErstesBild.h"

class QWidget;

// `argc` and `argv` as main receives them; `argc` must outlive the call, as QApplication
// keeps it. `vorDemZeigen`, when given, sees the main window right before it is first shown
// (never when the command line asks for help, the version or is wrong). Returns the program's
// exit status.
int Hauptprogramm(int& argc, char** argv, const std::function<void(QWidget&)>& vorDemZeigen = {});
