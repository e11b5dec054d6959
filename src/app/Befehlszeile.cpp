#include "Befehlszeile.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>

#include <algorithm>
#include <map>
#include <utility>

#include "Installation.h"
#include "Symbol.h"

void AnwendungBenennen() {
    // The organisation name is the folder of QSettings' default file; the game's settings
    // (Einstellungen.h) live in a folder of the same name.
    QCoreApplication::setOrganizationName(QStringLiteral("tavelo-allein"));
    QCoreApplication::setApplicationName(QStringLiteral("tavelo-allein"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVELO_VERSION));
}

QStringList OhneFensterOptionen(const QStringList& argumente) {
    // QGuiApplication's and QApplication's options, with one dash or two; those of the first
    // list take the next argument as their value (or after "=").
    static const QStringList mitWert = {
        QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
        QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
        QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
        QStringLiteral("display"),         QStringLiteral("name"),
        QStringLiteral("session"),         QStringLiteral("style"),
        QStringLiteral("stylesheet"),      QStringLiteral("qmljsdebugger")};
    static const QStringList ohneWert = {QStringLiteral("reverse"), QStringLiteral("widgetcount"),
                                         QStringLiteral("nograb"), QStringLiteral("dograb"),
                                         QStringLiteral("sync")};
    QStringList rest;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (i == 0 || !a.startsWith(u'-') || a == QStringLiteral("-") ||
            a == QStringLiteral("--")) {
            rest << a;
            if (a == QStringLiteral("--") && i > 0) {
                rest << argumente.mid(i + 1);
                break;
            }
            continue;
        }
        QString name = a.mid(a.startsWith(QStringLiteral("--")) ? 2 : 1);
        const qsizetype gleich = name.indexOf(u'=');
        if (gleich >= 0) name.truncate(gleich);
        if (ohneWert.contains(name) && gleich < 0) continue;
        if (mitWert.contains(name)) {
            if (gleich < 0) ++i;  // the value is the next argument
            continue;
        }
        rest << a;
    }
    return rest;
}

void AnwendungEinrichten(QApplication&) {
    AnwendungBenennen();
    // The installed desktop entry, whose name is also the icon's in the hicolor theme.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(tavelo::installation::DesktopName));
}

QIcon ProgrammSymbol() {
    const QString name = QString::fromUtf8(tavelo::installation::DesktopName);
    // Beside the program first: installed into a prefix, or as the build renders them. Only
    // the files' presence is checked here; the theme lookup, which walks the desktop's icon
    // folders, is left to a program that has none of its own.
    const QString programm = QCoreApplication::applicationDirPath();
    std::map<int, QString> dateien;
    for (const int g : {16, 22, 24, 32, 48, 64, 128, 256}) {
        for (const QString& datei :
             {QStringLiteral("%1/../share/icons/hicolor/%2x%2/apps/%3.png")
                  .arg(programm)
                  .arg(g)
                  .arg(name),
              QStringLiteral("%1/../daten/icons/%2/%3.png").arg(programm).arg(g).arg(name)})
            if (QFileInfo::exists(datei)) {
                dateien.emplace(g, datei);
                break;
            }
    }
    if (!dateien.empty()) return QIcon(new SymbolDateien(std::move(dateien)));
    return QIcon::fromTheme(name);
}

namespace {

// The arguments as typed that hold an option the game does not know ("---", "--=x", "-hx",
// "--farbe=rot"), in German: "Unbekannte Option „---“." Only this game's own options are
// known, "-h", "-v" and their long forms, short ones also run together ("-hv"); what follows
// "--" is no option. Empty when none is found.
QString UnbekannteOptionen(const QStringList& argumente) {
    QStringList getippt;
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente[i];
        if (a == QStringLiteral("--")) break;
        if (!a.startsWith(u'-') || a.size() < 2) continue;
        bool bekannt = false;
        if (a.startsWith(QStringLiteral("--"))) {
            const QString name = a.mid(2).section(u'=', 0, 0);
            bekannt = name == QStringLiteral("help") || name == QStringLiteral("version");
        } else {
            bekannt =
                std::all_of(a.begin() + 1, a.end(), [](QChar c) { return c == u'h' || c == u'v'; });
        }
        if (!bekannt && !getippt.contains(a)) getippt << a;
    }
    if (getippt.isEmpty()) return {};
    for (QString& a : getippt) a = QStringLiteral("„%1“").arg(a);
    return (getippt.size() == 1 ? QStringLiteral("Unbekannte Option ")
                                : QStringLiteral("Unbekannte Optionen ")) +
           getippt.join(QStringLiteral(", ")) + u'.';
}

}  // namespace

Aufruf BefehlszeileLesen(const QStringList& argumente) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tavelo allein: Dominosteine auf ihre Zahlen legen."));
    // Own options rather than Qt's, so the descriptions are German whatever Qt's texts say.
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Zeigt die Versionsnummer an."));
    parser.addOption(hilfe);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("datei"),
        QStringLiteral("Tavelo-Datei (*.tvl), die zu Beginn geladen wird, wie mit "
                       "„Laden aus Datei ...“."),
        QStringLiteral("[datei"));
    // One argument, a file or a code, described on two lines; the usage line joins the two
    // halves of its syntax with a blank to "[datei | code]".
    parser.addPositionalArgument(
        QStringLiteral("code"),
        QStringLiteral("Aufgabencode wie 6:0132... statt der Datei, gespielt wie mit "
                       "„Aufgabe einfügen“."),
        QStringLiteral("| code]"));

    Aufruf aufruf;
    const QString hinweis = QStringLiteral("\n„%1 --help“ zeigt die Aufrufmöglichkeiten.\n")
                                .arg(QCoreApplication::applicationName());
    if (!parser.parse(argumente)) {
        aufruf.art = Aufruf::Art::Fehler;
        const QString unbekannt =
            parser.unknownOptionNames().isEmpty() ? QString() : UnbekannteOptionen(argumente);
        aufruf.text = (unbekannt.isEmpty() ? parser.errorText() : unbekannt) + hinweis;
        return aufruf;
    }
    if (parser.isSet(hilfe)) {
        aufruf.art = Aufruf::Art::Hilfe;
        aufruf.text = parser.helpText();
        return aufruf;
    }
    if (parser.isSet(version)) {
        aufruf.art = Aufruf::Art::Version;
        aufruf.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                    QCoreApplication::applicationVersion());
        return aufruf;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() > 1) {
        aufruf.art = Aufruf::Art::Fehler;
        aufruf.text = QStringLiteral("Nur eine Datei kann geladen werden.") + hinweis;
        return aufruf;
    }
    if (!dateien.isEmpty()) {
        const QString& a = dateien.first();
        // A seed with '#' goes the way of a code too, to be told what it is.
        if ((a.contains(u':') || a.contains(u'#')) && !QFileInfo::exists(a))
            aufruf.code = a;
        else
            aufruf.datei = a;
    }
    return aufruf;
}
