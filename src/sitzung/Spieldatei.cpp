#include "Spieldatei.h"

#include <QDir>
#include <QFile>

#include "Ablage.h"
#include "Spielstand.h"

namespace tavelo {

Spieldatei::Spieldatei(QString pfad) : pfad_(std::move(pfad)) {}

bool Spieldatei::Pruefen() {
    meldung_.clear();
    QByteArray text;
    bool zuGross = false;
    if (pfad_.isEmpty() || !BegrenztLesen(pfad_, SpielstandGrenze, text, zuGross)) return false;
    if (NeuerErkannt(text.toStdString())) {
        meldung_ = QStringLiteral(
            "Das letzte Spiel wurde von einer neueren Version von Tavelo allein gespeichert. "
            "Diese Version kann es nicht fortsetzen und lässt die Datei unverändert; ein Spiel, "
            "das jetzt offen bleibt, wird beim Beenden nicht gemerkt.");
        return false;
    }
    std::string grund = "Die Datei ist zu groß.";
    if (!zuGross && SpielstandGueltig(text.toStdString(), &grund)) return true;
    const QString beiseite = BeiseiteLegen(pfad_);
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
    if (pfad_.isEmpty() || !BegrenztLesen(pfad_, SpielstandGrenze, text, zuGross))
        return std::nullopt;
    std::string s = text.toStdString();
    if (NeuerErkannt(s)) {
        SpielstandGueltig(s, &fehler);
        return std::nullopt;
    }
    if (!zuGross && SpielstandGueltig(s, &fehler)) return s;
    if (zuGross) fehler = "Die Datei ist zu groß.";
    BeiseiteLegen(pfad_);
    return std::nullopt;
}

bool Spieldatei::NeuerErkannt(const std::string& text) {
    if (!SpielstandNeuererVersion(text)) return false;
    neuer_ = true;
    return true;
}

bool Spieldatei::Schreiben(const std::string& text) {
    return !pfad_.isEmpty() && !neuer_ && AtomarSchreiben(pfad_, QByteArray::fromStdString(text));
}

void Spieldatei::Entfernen() {
    if (!pfad_.isEmpty() && !neuer_) QFile::remove(pfad_);
}

}  // namespace tavelo
