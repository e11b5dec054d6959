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
    bool Pruefen();
    // The sentence for the player after Pruefen(); empty when nothing was wrong.
    const QString& Meldung() const { return meldung_; }

    // The text of the game to take up; nullopt with the reason in `fehler` when it is gone, too
    // large or damaged (then it is set aside).
    std::optional<std::string> Lesen(std::string& fehler);
    // Replaces the file whole; false when it could not be written.
    bool Schreiben(const std::string& text);
    void Entfernen();

private:
    QString pfad_;
    QString meldung_;
};

}  // namespace tavelo
