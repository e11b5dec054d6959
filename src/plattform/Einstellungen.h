// What the game keeps between runs: all of it in one folder of the user's configuration,
// EinstellungsOrdner(), "$XDG_CONFIG_HOME/tavelo-allein" (~/.config/tavelo-allein):
//   tavelo-allein.conf  the game's own settings (see Einstellungen)
//   QtProject.conf      the state Qt's file dialogs keep of themselves (their folder history,
//                       view and side bar), which Qt writes under that fixed name
#pragma once

#include <QSettings>
#include <QString>

#include <memory>

namespace tavelo::plattform {

// The folder, as above; not created until something is written.
QString EinstellungsOrdner();

// The game's own settings file in EinstellungsOrdner. Keys:
//   Dateidialoge/Laden, Dateidialoge/Speichern  the folder each file dialog last chose a file in
//   Spiel/Schwierigkeit                         the difficulty last chosen, 0..3, for the next
//                                               start ("Zufällig" when missing)
//   Spiel/Koordinaten                           true: the board's frame always shows its
//                                               column letters and row numbers (off when
//                                               missing)
// A file that cannot be written (a full disk, a file size limit) keeps nothing, silently.
std::unique_ptr<QSettings> Einstellungen();

// Directs the settings Qt writes for itself (native format, user scope; without this
// "~/.config/QtProject.conf") into EinstellungsOrdner. Once at start, before any window.
void QtEinstellungenUmleiten();

}  // namespace tavelo::plattform
