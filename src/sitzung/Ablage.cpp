/*
 * Locates the data folder and handles small files by path: replacing one whole, reading one up to
 * a limit, moving one aside. A write goes to a temporary file that takes the target's name on
 * commit, and then clears what interrupted earlier writes left beside it. A missing data folder or
 * a failed move comes back as an empty string, a failed read or write as false.
 */
#include "Ablage.h"

#include <algorithm>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tavelo {

QString DatenOrdner() {
    const QString ordner = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (ordner.isEmpty() || !QDir().mkpath(ordner)) return {};
    return ordner;
}

QString DatenDatei(const char* name) {
    const QString ordner = DatenOrdner();
    return ordner.isEmpty() ? QString() : QDir(ordner).filePath(QString::fromUtf8(name));
}

bool AtomarSchreiben(const QString& pfad, const QByteArray& inhalt, QString* grund) {
    const auto fehlt = [grund](const QString& warum) {
        if (grund) *grund = warum;
        return false;
    };
    const QString ordner = QFileInfo(pfad).absolutePath();
    if (!QDir().mkpath(ordner))
        return fehlt(QStringLiteral("Der Ordner „%1“ lässt sich nicht anlegen.")
                         .arg(QDir::toNativeSeparators(ordner)));
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return fehlt(datei.errorString());
    // The bytes reach the disk before the commit: a write refused there (a full disk, a file
    // size limit) then cancels, where a commit would put an empty file in the old one's place.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        // Copied first, since cancelWriting puts its own error text in place of the cause.
        const QString warum = datei.errorString();
        datei.cancelWriting();
        return fehlt(warum);
    }
    if (!datei.commit()) return fehlt(datei.errorString());
    LiegengebliebeneEntfernen(pfad);
    return true;
}

int LiegengebliebeneEntfernen(const QString& pfad, int alter) {
    const QFileInfo ziel(pfad);
    const QString name = ziel.fileName();
    const QDateTime grenze = QDateTime::currentDateTimeUtc().addSecs(-alter);
    int entfernt = 0;
    const QFileInfoList kandidaten = ziel.dir().entryInfoList(
        {name + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& f : kandidaten) {
        const QString rest = f.fileName().mid(name.size() + 1);
        const bool buchstaben =
            rest.size() == 6 && std::all_of(rest.begin(), rest.end(), [](QChar c) {
                return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
            });
        // The wildcard only narrows the search: "?" matches any character, so
        // "statistik.json.ab3def" gets this far and fails on the 3. With `alter` 60, a file
        // changed 59 seconds ago is later than `grenze` and stays.
        if (!buchstaben || !f.fileName().startsWith(name + u'.') || f.isSymLink() || !f.isFile() ||
            f.lastModified().toUTC() > grenze)
            continue;
        if (QFile::remove(f.filePath())) ++entfernt;
    }
    return entfernt;
}

bool BegrenztLesen(const QString& pfad, qint64 grenze, QByteArray& inhalt, bool& zuGross) {
    inhalt.clear();
    zuGross = false;
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly)) return false;
    // One byte beyond the limit tells a full file from a longer one: with `grenze` 10, a file of
    // 10 bytes gives 10 and fits, one of 50 gives 11, is too large and is cut to 10.
    inhalt = datei.read(grenze + 1);
    zuGross = inhalt.size() > grenze;
    if (zuGross) inhalt.truncate(static_cast<int>(grenze));
    return true;
}

QString BeiseiteLegen(const QString& pfad) {
    const QString stamm = pfad + QStringLiteral(".beschaedigt-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // A second file set aside within the same second gets "-1", the next "-2", up to "-999". A
    // rename that fails ends the search at once.
    for (int k = 0; k < 1000; ++k) {
        const QString ziel = k == 0 ? stamm : stamm + QLatin1Char('-') + QString::number(k);
        if (QFileInfo::exists(ziel)) continue;
        return QFile::rename(pfad, ziel) ? ziel : QString();
    }
    return {};
}

}  // namespace tavelo
