#include "Ablage.h"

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

bool AtomarSchreiben(const QString& pfad, const QByteArray& inhalt) {
    if (!QDir().mkpath(QFileInfo(pfad).absolutePath())) return false;
    QSaveFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    // The bytes reach the disk before the commit: a write refused there (a full disk, a file
    // size limit) then cancels, where a commit would put an empty file in the old one's place.
    if (datei.write(inhalt) != inhalt.size() || !datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

bool BegrenztLesen(const QString& pfad, qint64 grenze, QByteArray& inhalt, bool& zuGross) {
    inhalt.clear();
    zuGross = false;
    QFile datei(pfad);
    if (!QFileInfo(pfad).isFile() || !datei.open(QIODevice::ReadOnly)) return false;
    inhalt = datei.read(grenze + 1);
    zuGross = inhalt.size() > grenze;
    if (zuGross) inhalt.truncate(static_cast<int>(grenze));
    return true;
}

QString BeiseiteLegen(const QString& pfad) {
    const QString stamm = pfad + QStringLiteral(".beschaedigt-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int k = 0; k < 1000; ++k) {
        const QString ziel = k == 0 ? stamm : stamm + QLatin1Char('-') + QString::number(k);
        if (QFileInfo::exists(ziel)) continue;
        return QFile::rename(pfad, ziel) ? ziel : QString();
    }
    return {};
}

}  // namespace tavelo
