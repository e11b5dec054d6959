/*
 * Looks after one saved-game file and remembers what it last saw there. bekannt_ holds the bytes
 * last read or written, so Fremd can tell when another instance has changed the file; wartet_ says
 * whether a valid game is there, and neuer_ locks the file against writing, moving and removal.
 * Pruefen and Lesen set this state from the disk, Uebernehmen and Entfernen bring it up to date
 * after a change.
 */
#include "Spieldatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Ablage.h"
#include "Spielstand.h"

namespace tavelo {

Spieldatei::Spieldatei(QString pfad) : pfad_(std::move(pfad)) {}

bool Spieldatei::Pruefen() {
    meldung_.clear();
    wartet_ = false;
    bekannt_.reset();
    QByteArray text;
    bool zuGross = false;
    if (pfad_.isEmpty() || !BegrenztLesen(pfad_, SpielstandGrenze, text, zuGross)) return false;
    bekannt_ = text;
    // Asked before the validity check, because a text that fails that check is moved aside, and a
    // later version's file has to stay in place.
    if (NeuerErkannt(text.toStdString())) {
        meldung_ = QStringLiteral(
            "Das letzte Spiel wurde von einer neueren Version von Tavelo allein gespeichert. "
            "Diese Version kann es nicht fortsetzen und lässt die Datei unverändert; ein Spiel, "
            "das jetzt offen bleibt, wird beim Beenden nicht gemerkt.");
        return false;
    }
    std::string grund = "Die Datei ist zu groß.";
    if (!zuGross && SpielstandGueltig(text.toStdString(), &grund)) return wartet_ = true;
    const QString beiseite = BeiseiteLegen(pfad_);
    // Once moved, the file is missing at pfad_, and nullopt records just that; with the old bytes
    // kept, Fremd would report a change this object made itself.
    if (!beiseite.isEmpty()) bekannt_.reset();
    const QString warum = QString::fromStdString(grund);
    meldung_ = beiseite.isEmpty() ? QStringLiteral(
                                        "Das gespeicherte letzte Spiel „%1“ ist beschädigt und "
                                        "ließ sich nicht beiseitelegen; es lässt sich nicht "
                                        "fortsetzen.\n%2")
                                        .arg(QDir::toNativeSeparators(pfad_), warum)
                                  : QStringLiteral(
                                        "Das gespeicherte letzte Spiel war beschädigt und lässt "
                                        "sich nicht fortsetzen. Es wurde unter dem Namen „%1“ "
                                        "aufbewahrt.\n%2")
                                        .arg(QDir::toNativeSeparators(beiseite), warum);
    return false;
}

std::optional<std::string> Spieldatei::Lesen(std::string& fehler) {
    QByteArray text;
    bool zuGross = false;
    fehler = "Die Datei ist nicht mehr da.";
    wartet_ = false;
    if (pfad_.isEmpty() || !BegrenztLesen(pfad_, SpielstandGrenze, text, zuGross)) {
        bekannt_.reset();
        return std::nullopt;
    }
    bekannt_ = text;
    std::string s = text.toStdString();
    if (NeuerErkannt(s)) {
        // Called only for the reason it puts in `fehler`; the result is not used.
        SpielstandGueltig(s, &fehler);
        return std::nullopt;
    }
    if (!zuGross && SpielstandGueltig(s, &fehler)) {
        wartet_ = true;
        return s;
    }
    if (zuGross) fehler = "Die Datei ist zu groß.";
    if (!BeiseiteLegen(pfad_).isEmpty()) bekannt_.reset();
    wartet_ = false;
    return std::nullopt;
}

bool Spieldatei::NeuerErkannt(const std::string& text) {
    if (!SpielstandNeuererVersion(text)) return false;
    // Nothing sets this back, so the lock holds for the life of the object, even if the file is
    // replaced later.
    neuer_ = true;
    return true;
}

bool Spieldatei::Schreiben(const std::string& text) {
    if (pfad_.isEmpty() || neuer_) {
        grund_ = QStringLiteral("Die Datei stammt von einer neueren Version von Tavelo allein.");
        return false;
    }
    if (!Uebernehmen(QByteArray::fromStdString(text))) return false;
    wartet_ = true;
    return true;
}

bool Spieldatei::Uebernehmen(const QByteArray& inhalt) {
    // On failure bekannt_ and wartet_ keep their values, matching the old file that
    // AtomarSchreiben leaves in place.
    if (pfad_.isEmpty() || neuer_ || !AtomarSchreiben(pfad_, inhalt, &grund_)) return false;
    bekannt_ = inhalt;
    // Bytes from another instance may be no valid game, so they are checked before the file counts
    // as waiting.
    wartet_ = SpielstandGueltig(inhalt.toStdString());
    return true;
}

void Spieldatei::Entfernen() {
    if (pfad_.isEmpty() || neuer_) return;
    QFile::remove(pfad_);
    bekannt_.reset();
    wartet_ = false;
}

QByteArray Spieldatei::Inhalt() const {
    QByteArray text;
    bool zuGross = false;
    if (pfad_.isEmpty() || !BegrenztLesen(pfad_, SpielstandGrenze, text, zuGross)) return {};
    return text;
}

bool Spieldatei::Fremd() const {
    if (pfad_.isEmpty()) return false;
    const bool da = QFileInfo(pfad_).isFile();
    // With the file or the remembered bytes missing, presence decides: both missing is no change,
    // only one missing means the file was removed or created meanwhile. Contents are compared only
    // when both are there.
    if (!da || !bekannt_) return da != bekannt_.has_value();
    return Inhalt() != *bekannt_;
}

}  // namespace tavelo
