// The saved last game in the player's data folder ("letztes-spiel.txt", Spielstand.h): looked
// at once at start, read when the player takes it up, written when a game is kept, removed
// once the game it holds is over. A file that does not read is set aside, never overwritten
// unseen. QtCore only.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>

namespace tavelo {

class Spieldatei {
public:
    // The file at `pfad`; empty: no data folder, nothing is kept.
    explicit Spieldatei(QString pfad);

    // At start: whether a valid game waits. A damaged one is set aside, and Meldung() says so.
    // One of a later version is no damage: it stays as it is, Meldung() says so, and this
    // object neither writes over it nor removes it from then on.
    bool Pruefen();
    // The sentence for the player after Pruefen(); empty when nothing was wrong.
    const QString& Meldung() const { return meldung_; }

    // The text of the game to take up; nullopt with the reason in `fehler` when it is gone, too
    // large or damaged (then it is set aside), or of a later version (then it is kept, as after
    // Pruefen).
    std::optional<std::string> Lesen(std::string& fehler);
    // Replaces the file whole; false when it could not be written or is a later version's,
    // with the reason in Fehlergrund().
    bool Schreiben(const std::string& text);
    // Removes the file, unless it is a later version's.
    void Entfernen();

    const QString& Pfad() const { return pfad_; }
    const QString& Fehlergrund() const { return grund_; }
    // Whether a game this object knows to be valid waits in the file.
    bool Wartet() const { return wartet_; }
    // Whether the file on disk is no longer what this object last read or wrote there (or
    // found missing): another instance of the game wrote or removed it meanwhile.
    bool Fremd() const;
    // The file's bytes as they are now, to keep them elsewhere; empty when it is missing.
    QByteArray Inhalt() const;
    // Writes bytes another instance left (see Fremd) as they are; false when it failed.
    bool Uebernehmen(const QByteArray& inhalt);

private:
    // Whether `text` is a later version's game; if so the file is kept from now on.
    bool NeuerErkannt(const std::string& text);

    QString pfad_;
    QString meldung_;
    QString grund_;
    bool neuer_ = false;   // the file is a later version's: kept as it is
    bool wartet_ = false;  // a valid game is there, as far as this object knows
    // The bytes this object last read or wrote in the file; nullopt: it found none there.
    std::optional<QByteArray> bekannt_;
};

}  // namespace tavelo
