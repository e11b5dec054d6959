// The saved last game in the player's data folder ("letztes-spiel.txt", Spielstand.h): looked
// at once at start, read when the player takes it up, written when a game is kept, removed
// once the game it holds is over. A file that does not read is set aside, never overwritten
// unseen. QtCore only.
#pragma once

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
    // Replaces the file whole; false when it could not be written or is a later version's.
    bool Schreiben(const std::string& text);
    // Removes the file, unless it is a later version's.
    void Entfernen();

private:
    // Whether `text` is a later version's game; if so the file is kept from now on.
    bool NeuerErkannt(const std::string& text);

    QString pfad_;
    QString meldung_;
    bool neuer_ = false;  // the file is a later version's: kept as it is
};

}  // namespace tavelo
