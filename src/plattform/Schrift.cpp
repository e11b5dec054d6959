#include "Schrift.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>

#include <algorithm>

QFont DialogSchrift(int pixelGroesse, bool fett) {
    // Liberation Sans has the widths the panels were measured for, so the fixed-size boxes of the
    // result panels hold their texts ("Aufgabe gelöst !" needs 173 of its 177 pixels at 24 px;
    // DejaVu Sans would need 198). DejaVu Sans stands by where it is missing.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, pixelGroesse));
    f.setBold(fett);
    return f;
}

std::unique_ptr<QTranslator> DeutscheTexteLaden(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr;
    app.installTranslator(t.get());
    return t;
}
