// The faces and texts the game's windows share: the sans-serif dialog face and Qt's own German
// texts.
#pragma once

#include <QCoreApplication>
#include <QFont>
#include <QTranslator>

#include <memory>

// The dialog face at a size in pixels (at least 1; Qt accepts no pixel size of 0).
QFont DialogSchrift(int pixelGroesse, bool fett = false);

// Loads Qt's own German texts ("Strg+" in menus, dialog buttons) into `app` and makes German the
// default locale. Keep the result alive as long as the application; null when the translation
// file is not installed (the program then runs with Qt's English texts).
std::unique_ptr<QTranslator> DeutscheTexteLaden(QCoreApplication& app);
