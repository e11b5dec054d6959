// What the main window asks of the player through the window system's dialogs: a file name to
// save to or load from, and the acknowledgement of an error. The program uses QtDialoge; tests
// hand in a double that answers with file names, so no dialog opens.
#pragma once

#include <QFileDialog>
#include <QObject>
#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class Dialoge {
public:
    virtual ~Dialoge() = default;
    // The file chosen in the save dialog (SpielSpeichernDialog), the first time opened in
    // `ordner`; nullopt when the player cancelled.
    virtual std::optional<QString> SpeichernName(const QString& ordner) = 0;
    // The same for the open dialog (SpielLadenDialog).
    virtual std::optional<QString> LadenName(const QString& ordner) = 0;
    // Shows the error message `text`, as plain text, and returns once the player has
    // acknowledged it.
    virtual void Fehler(const QString& text) = 0;
};

// The two file dialogs as the game configures them, not yet shown. Both are Qt's own widget
// dialogs (not the desktop's), so filters, default suffix and checks behave the same
// everywhere; neither gets a title of ours (Qt's German "Speichern unter" / "Öffnen" shows).
//
// Save: filters "Tavelo-Dateien (*.tvl)" and "Alle Dateien (*.*)", default suffix "TVL", asks
// before replacing a file, refuses a file in a folder that does not exist (with Qt's own
// "folder not found" warning, the dialog stays open).
// Open: filters "Tavelo-Dateien (*.tvl)" and "Alle Dateien [*.*)", default suffix "tvl", the
// file must exist.
// In both, a name typed without extension whose completion does not exist means the file of
// the other spelling ("TVL" / "tvl") where that one exists, as on a file system that ignores
// case; so a game saved as "meins" loads as "meins", and "EINS" finds "EINS.TVL".
//
// Qt takes a filter's patterns from the parentheses at its end, which "Alle Dateien [*.*)"
// lacks. So every filter carries its pattern in a second pair of parentheses behind the caption
// ("Alle Dateien [*.*) (*)"), and HideNameFilterDetails makes the dialog show only the caption.
// "*" is what the caption calls "*.*": all files, also those without a dot.
//
// Every message either dialog shows, its own and Qt's, is plain text: a file name in it reads
// as written.
std::unique_ptr<QFileDialog> SpielSpeichernDialog(QWidget* eltern, const QString& ordner);
std::unique_ptr<QFileDialog> SpielLadenDialog(QWidget* eltern, const QString& ordner);

// The program's dialogs: the file dialogs above, run modally over `eltern`, and a critical
// message box titled like `eltern`'s window. Each file dialog opens where the player last chose
// a file in it, in this run or an earlier one (kept in the game's settings, Einstellungen.h);
// the first time, or when that folder is gone, in the folder it is given.
class QtDialoge : public QObject, public Dialoge {
public:
    explicit QtDialoge(QWidget* eltern);

    std::optional<QString> SpeichernName(const QString& ordner) override;
    std::optional<QString> LadenName(const QString& ordner) override;
    void Fehler(const QString& text) override;

private:
    std::optional<QString> Waehlen(QFileDialog& dialog, QString& letzterOrdner,
                                   const QString& schluessel);

    QWidget* eltern_;
    QString speichernOrdner_;  // empty until the save dialog was confirmed once, in any run
    QString ladenOrdner_;
};
