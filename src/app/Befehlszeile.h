// The game's command line: `tavelo-allein [--help] [--version] [DATEI | CODE]`. Beyond these the
// window system's own options, which QApplication takes away.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for.
struct Aufruf {
    enum class Art {
        Spielen,  // start the game, with `datei` loaded or `code` started when given
        Hilfe,    // print `text` to standard output and end successfully
        Version,  // the same
        Fehler,   // print `text` to standard error and end with status 1
    };
    Art art = Art::Spielen;
    QString text;
    std::optional<QString> datei;
    // A task code in place of the file: an argument with a ':' (or a seed's '#', so it is told
    // what it is) that names no existing file.
    std::optional<QString> code;
};

// The program's names, set before any application object exists: organisation and
// application name "tavelo-allein" and the project's version.
void AnwendungBenennen();

// The program's names as the desktop knows them: AnwendungBenennen and the desktop file name.
// The display name stays unset, so window titles stay the designed ones. The window icon is
// ProgrammSymbol's, set by the program entry.
void AnwendungEinrichten(QApplication& app);

// The program's icon: the pictures installed beside the program (its prefix's hicolor folder,
// or the build tree's rendered ones), read only when a size is asked for; only when there are
// none, the desktop's icon theme is asked for the desktop file's name. Null when neither has
// it.
QIcon ProgrammSymbol();

// `argumente` without the window system's own options (-platform xcb, -display :1, -style
// fusion, -reverse, ...), which QApplication takes away: the command line as the game reads it
// once QApplication has run, for reading it before, where no display is needed.
QStringList OhneFensterOptionen(const QStringList& argumente);

// Reads `argumente` (program name first, as QCoreApplication::arguments gives them) after
// AnwendungEinrichten. Texts are German; the help's frame ("Aufruf", "Optionen") comes from
// Qt's German texts, so they must be loaded before.
Aufruf BefehlszeileLesen(const QStringList& argumente);
