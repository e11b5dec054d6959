#include "Dateibefehle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <string>

#include <signal.h>

#include "Aufgabendatei.h"
#include "Dialoge.h"
#include "Installation.h"
#include "Stellung.h"

namespace {

// Replaces the file `name` with `inhalt`, or leaves it as it was. The bytes go to a temporary
// file beside it, which takes the file's place only once everything is written, so a failed
// or interrupted save never leaves a half-written task file behind (except in a folder that
// allows no temporary file, where the file itself is written). An existing file that may not
// be written is refused, as a read-only file is by the classic save dialog.
bool DateiErsetzen(const QString& name, const std::string& inhalt) {
    // Over the process's file size limit the system would end the game by SIGXFSZ; ignored
    // for the write, the write fails instead and the game goes on.
    struct SignalIgnoriert {
        struct sigaction alt {};
        SignalIgnoriert() {
            struct sigaction neu {};
            neu.sa_handler = SIG_IGN;
            sigemptyset(&neu.sa_mask);
            sigaction(SIGXFSZ, &neu, &alt);
        }
        ~SignalIgnoriert() { sigaction(SIGXFSZ, &alt, nullptr); }
    } xfsz;
    QSaveFile datei(name);
    // A writable file in a folder where no temporary file can be made (a read-only folder) is
    // written in place; everywhere else the replacement stays atomic.
    datei.setDirectWriteFallback(true);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    const auto laenge = static_cast<qint64>(inhalt.size());
    // The bytes sit in Qt's buffer until flushed. QSaveFile::commit flushes it as well, but
    // does not notice when that write falls short (say, the disk is full) and would put the
    // truncated file in place; so flush here and give up on any failure.
    if (datei.write(inhalt.data(), laenge) != laenge || !datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

QString Dateiname(const QString& name) { return QDir::toNativeSeparators(name); }

}  // namespace

DialogOrdner DialogOrdnerFuer(const QString& programm) {
    DialogOrdner o{programm, programm};
    if (QFileInfo::exists(programm + QStringLiteral("/EINS.TVL"))) return o;
    const QString daneben =
        QDir::cleanPath(programm + QLatin1Char('/') +
                        QString::fromUtf8(tavelo::installation::AufgabenOrdnerVomProgramm));
    const QString installiert = QString::fromUtf8(tavelo::installation::AufgabenOrdner);
    if (QFileInfo(daneben).isDir())
        o.Laden = daneben;
    else if (QFileInfo(installiert).isDir())
        o.Laden = installiert;
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!dokumente.isEmpty()) o.Speichern = dokumente;
    return o;
}

void SpielSpeichern(const tavelo::Spiel& spiel, Dialoge& dialoge, const QString& ordner) {
    const std::optional<QString> name = dialoge.SpeichernName(ordner);
    if (!name) return;
    // CR LF after each line.
    if (!DateiErsetzen(*name, tavelo::AufgabeAlsText(spiel)))
        dialoge.Fehler(QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Dateiname(*name)));
}

std::optional<tavelo::Aufbau> SpielLaden(tavelo::Spiel& spiel, Dialoge& dialoge,
                                         const QString& ordner) {
    const std::optional<QString> name = dialoge.LadenName(ordner);
    if (!name) return std::nullopt;
    return DateiLaden(spiel, dialoge, *name);
}

std::optional<tavelo::Aufbau> DateiLaden(tavelo::Spiel& spiel, Dialoge& dialoge,
                                         const QString& name) {
    const std::optional<std::string> bytes =
        tavelo::AufgabendateiLesen(QFile::encodeName(name).toStdString());
    if (!bytes) {
        dialoge.Fehler(QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(Dateiname(name)));
        return std::nullopt;
    }
    // A file that fails the tests of a task file, or passes them with lines that are no valid
    // solution or placement (applied, it would leave a board that cannot be covered or stones
    // off their numbers), is refused whole with its reason, so a damaged or foreign file never
    // looks as if it had loaded. The game stays as it was.
    const tavelo::Befund befund = tavelo::AufgabePruefen(*bytes);
    if (befund.art != tavelo::Befundart::InOrdnung) {
        dialoge.Fehler(QStringLiteral("Datei %1 ist keine gültige Tavelo-Datei:\n%2.")
                           .arg(Dateiname(name), QString::fromStdString(befund.grund)));
        return std::nullopt;
    }
    // The loaded task replaces the one being played without a question.
    return tavelo::AufgabeAnwenden(spiel, befund.aufgabe);
}

void ZwischenAblegen(tavelo::Spiel& spiel) {
    spiel.Zwischenstand = tavelo::StellungAlsText(spiel, true);
}

bool ZwischenHolen(tavelo::Spiel& spiel) {
    if (spiel.Zwischenstand.empty()) return false;
    tavelo::StellungAusText(spiel, spiel.Zwischenstand, true);
    ++spiel.AnzZwischen;
    return true;
}
