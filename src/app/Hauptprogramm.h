// The program's whole course from its command line to the end of its event loop: the
// application object and its names, Qt's German texts, the windows, the command line, the
// main window shown, a task file it names loaded, the window icon once the main window's first
// frame is painted. `main` is only this call; the start-up measurement runs the same course.
#pragma once

#include <functional>

class QWidget;

// `argc` and `argv` as main receives them; `argc` must outlive the call, as QApplication
// keeps it. `vorDemZeigen`, when given, sees the main window right before it is first shown
// (never when the command line asks for help, the version or is wrong). Returns the program's
// exit status.
int Hauptprogramm(int& argc, char** argv, const std::function<void(QWidget&)>& vorDemZeigen = {});

// Runs `tun` once, from the event loop right after the first paint event of `fenster` (when
// its first frame is done), unless `fenster` is gone by then. Work that the first frame does
// not show (the window icon, which the window system reads in every size it lists) waits so.
void NachDemErstenBild(QWidget& fenster, std::function<void()> tun);
