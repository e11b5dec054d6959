#include "Einstellungen.h"

#include <QStandardPaths>

namespace tavelo::plattform {

QString EinstellungsOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tavelo-allein");
}

std::unique_ptr<QSettings> Einstellungen() {
    return std::make_unique<QSettings>(EinstellungsOrdner() + QStringLiteral("/tavelo-allein.conf"),
                                       QSettings::IniFormat);
}

void QtEinstellungenUmleiten() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, EinstellungsOrdner());
}

}  // namespace tavelo::plattform
