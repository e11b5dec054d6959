#include "Dateibefehle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <string>

#include <errno.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Aufgabendatei.h"
#include "Dialoge.h"
#include "Installation.h"
#include "Stellung.h"

namespace {

// The name a save gives its new bytes until they take the file's place, beside the file:
// "aufgabe.tvl.tavelo-unfertig-Ab12Cd". A save that is killed before that leaves it behind;
// the name tells the player which program left it and that it is no finished task file, and
// the next save to the same file removes it.
const QString UnfertigZusatz = QStringLiteral(".tavelo-unfertig-");
constexpr int UnfertigZufall = 6;  // the "XXXXXX" of mkstemp

// Removes what killed saves to the file `basis` left in `ordner`: exactly the names the save
// gives, so no other file (a player's "aufgabe.tvl.Kopie1") is touched.
void UnfertigeEntfernen(const QDir& ordner, const QString& basis) {
    const QString anfang = basis + UnfertigZusatz;
    const QStringList namen = ordner.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& n : namen) {
        if (!n.startsWith(anfang) || n.size() != anfang.size() + UnfertigZufall) continue;
        bool zufall = true;
        for (const QChar c : QStringView(n).sliced(anfang.size()))
            zufall = zufall && c.isLetterOrNumber() && c.unicode() < 128;
        if (zufall) ::unlink(QFile::encodeName(ordner.filePath(n)).constData());
    }
}

bool AllesSchreiben(int fd, const std::string& inhalt) {
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        geschrieben += static_cast<std::size_t>(n);
    }
    return true;
}

enum class Ersetzt {
    Ja,
    Nein,             // cannot be created or written: the standard message
    OrdnerNurLesbar,  // a writable file in a folder where no new file can be made
};

// Replaces the file `name` with `inhalt`, or leaves it as it was: the bytes go to a new file
// beside it, which takes the file's place (rename) only once everything is written and on
// disk. So a failed or killed save never leaves a half-written or empty task file. Where no
// new file can be made beside it (a read-only folder), the file is not written in place: a
// kill between truncating and writing would leave it empty, and a shorter task cannot be
// written over a longer one without that step. A file that may not be written is refused, as
// a read-only file is by the save dialog. A file that is a link is replaced where it points.
// Expects SIGXFSZ ignored (the program does so at start), so that a file over the process's
// size limit fails the write instead of ending the game.
Ersetzt DateiErsetzen(const QString& name, const std::string& inhalt) {
    QFileInfo info(name);
    if (info.isSymLink() && info.exists()) info = QFileInfo(info.canonicalFilePath());
    if (info.exists() && !info.isFile()) return Ersetzt::Nein;
    const QByteArray ziel = QFile::encodeName(info.absoluteFilePath());
    const QDir ordner = info.absoluteDir();
    const QByteArray ordnerPfad = QFile::encodeName(ordner.absolutePath());
    struct stat alt {};
    const bool vorhanden = ::stat(ziel.constData(), &alt) == 0;
    if (vorhanden && ::access(ziel.constData(), W_OK) != 0) return Ersetzt::Nein;

    UnfertigeEntfernen(ordner, info.fileName());
    QByteArray muster = ziel + QFile::encodeName(UnfertigZusatz) + QByteArray(UnfertigZufall, 'X');
    const int fd = ::mkstemp(muster.data());
    if (fd < 0) {
        const bool ordnerGesperrt = ::access(ordnerPfad.constData(), W_OK) != 0;
        return vorhanden && ordnerGesperrt ? Ersetzt::OrdnerNurLesbar : Ersetzt::Nein;
    }
    // The replacement keeps the permissions of the file it replaces; a new file gets those any
    // new file gets (0666 less the umask), not mkstemp's 0600.
    mode_t rechte = 0;
    if (vorhanden) {
        rechte = alt.st_mode & 07777;
    } else {
        const mode_t maske = ::umask(0);
        ::umask(maske);
        rechte = 0666 & ~maske;
    }
    const bool gut = ::fchmod(fd, rechte) == 0 && AllesSchreiben(fd, inhalt) && ::fsync(fd) == 0;
    const bool zu = ::close(fd) == 0;
    if (!gut || !zu || ::rename(muster.constData(), ziel.constData()) != 0) {
        ::unlink(muster.constData());
        return Ersetzt::Nein;
    }
    return Ersetzt::Ja;
}

// A file's name as a message names it: in German quotes, so that an empty name still shows.
QString Dateiname(const QString& name) {
    return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(name));
}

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
    const Ersetzt e = DateiErsetzen(*name, tavelo::AufgabeAlsText(spiel));
    if (e == Ersetzt::Ja) return;
    QString text = QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Dateiname(*name));
    if (e == Ersetzt::OrdnerNurLesbar)
        text += QStringLiteral(
            "\nIn ihrem Ordner kann keine neue Datei angelegt werden. Die Datei wird nur durch "
            "eine vollständig geschriebene neue ersetzt, damit sie nie halb geschrieben "
            "zurückbleibt.");
    dialoge.Fehler(text);
}

std::optional<tavelo::Aufgabe> SpielLaden(Dialoge& dialoge, const QString& ordner) {
    const std::optional<QString> name = dialoge.LadenName(ordner);
    if (!name) return std::nullopt;
    return DateiLaden(dialoge, *name);
}

std::optional<tavelo::Aufgabe> DateiLaden(Dialoge& dialoge, const QString& name) {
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
    return befund.aufgabe;
}
