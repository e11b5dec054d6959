// Whether the window system the program would start on can be reached, asked before the
// application object exists: Qt ends the process with an abort and an English text when its
// platform cannot connect, so the game looks first and says it in German.
#pragma once

#include <QString>

// The platforms Qt would try, in its order: "-platform NAME" on the command line, else
// QT_QPA_PLATFORM (a list split at ';'), else the desktop session's kind (XDG_SESSION_TYPE)
// and xcb. Each "xcb" is tried by connecting to the X display the command line's "-display"
// or DISPLAY names, each "wayland..." by connecting to the Wayland display; any other platform
// (offscreen, minimal, vnc, ...) counts as reachable and is left to Qt. Empty when one can be
// reached; otherwise the German message for standard error, naming what was tried.
QString FensterSystemFehlt(int argc, char** argv);
