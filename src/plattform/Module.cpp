/*
 * Turns a module name into a file path, loads that file and looks up one function in it. The path
 * lookup needs a running QCoreApplication, since it starts from the program's folder.
 */
#include "Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "Installation.h"

namespace tavelo::plattform {

QString ModulDatei(const char* modul) {
    const QString datei = QString::fromUtf8(modul) + QStringLiteral(".so");
    const QString daneben = QDir::cleanPath(
        QCoreApplication::applicationDirPath() + QLatin1Char('/') +
        QString::fromUtf8(installation::ModulOrdnerVomProgramm) + QLatin1Char('/') + datei);
    // Existence alone decides: a file here that then fails to load is reported as an error,
    // without trying the installed folder.
    if (QFileInfo::exists(daneben)) return daneben;
    const QString installiert =
        QString::fromUtf8(installation::ModulOrdner) + QLatin1Char('/') + datei;
    if (QFileInfo::exists(installiert)) return installiert;
    return {};
}

QFunctionPointer ModulFunktion(const char* modul, const char* funktion, QString* fehler) {
    const QString datei = ModulDatei(modul);
    if (datei.isEmpty()) {
        if (fehler)
            *fehler =
                QStringLiteral("Das Modul %1 ist nicht installiert.").arg(QString::fromUtf8(modul));
        return nullptr;
    }
    // Loading a loaded library again only counts it up; it is never unloaded, as the windows it
    // makes live on.
    QLibrary bibliothek(datei);
    if (!bibliothek.load()) {
        if (fehler) *fehler = bibliothek.errorString();
        return nullptr;
    }
    const QFunctionPointer f = bibliothek.resolve(funktion);
    if (!f && fehler) *fehler = bibliothek.errorString();
    // The address stays valid after `bibliothek` goes, as QLibrary's destructor does not unload.
    // On success `fehler` is left untouched.
    return f;
}

}  // namespace tavelo::plattform
