// The game's own shared modules. A part that needs a Qt library nothing at the start needs (the
// window "Statistik" Qt Charts with Qt OpenGL, the print dialog Qt Print Support) is built as a
// module of its own and loaded the first time it is used: linked into the program, the dynamic
// linker would load and relocate those libraries at every start.
//
// A module lies in the folder of modules beside the program (the installed tree's
// lib/tavelo-allein, found from bin/ so that a moved tree finds its own; the build tree has
// the same layout), else in the folder it was installed to. It stays loaded to the end.
#pragma once

#include <QString>
#include <QtGlobal>

namespace tavelo::plattform {

// The address of the function `funktion` of the module `modul` (its name without ".so", e.g.
// "tavelo-statistik"), loading the module on the first call. nullptr when no module of that
// name loads or it lacks the function; `fehler` then says why (the file and the loader's
// message), for the player.
QFunctionPointer ModulFunktion(const char* modul, const char* funktion, QString* fehler = nullptr);

// The file the module `modul` is loaded from: the first of the two folders that holds it;
// empty when neither does.
QString ModulDatei(const char* modul);

}  // namespace tavelo::plattform
