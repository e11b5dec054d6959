// The game's command line: what it asks for, the help and version texts of the built program,
// and the task file it names loaded as "Laden aus Datei ..." loads a file.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

#include "Befehlszeile.h"
#include "Dialoge.h"
#include "Hauptprogramm.h"
#include "Symbol.h"
#include "THauptfenster.h"

namespace {

TEST(Befehlszeile, WhatTheArgumentsAskFor) {
    AnwendungEinrichten(*qApp);
    using Art = Aufruf::Art;
    struct Fall {
        QStringList argumente;
        Art art;
        std::optional<QString> datei;
        std::optional<QString> code{};
    };
    // A name with a colon that exists is a file, one that does not a code.
    QTemporaryDir ordner;
    const QString mitDoppelpunkt = ordner.filePath(QStringLiteral("6:0132.tvl"));
    QFile(mitDoppelpunkt).open(QIODevice::WriteOnly);
    const Fall faelle[] = {
        {{"6:0132"}, Art::Spielen, std::nullopt, QStringLiteral("6:0132")},
        {{"6dh#123"}, Art::Spielen, std::nullopt, QStringLiteral("6dh#123")},
        {{""}, Art::Spielen, QString()},
        {{mitDoppelpunkt}, Art::Spielen, mitDoppelpunkt},
        {{}, Art::Spielen, std::nullopt},
        {{"/tmp/EINS.TVL"}, Art::Spielen, QStringLiteral("/tmp/EINS.TVL")},
        {{"--", "-seltsam.tvl"}, Art::Spielen, QStringLiteral("-seltsam.tvl")},
        {{"--version"}, Art::Version, std::nullopt},
        {{"-v", "EINS.TVL"}, Art::Version, std::nullopt},
        {{"--help"}, Art::Hilfe, std::nullopt},
        {{"-h"}, Art::Hilfe, std::nullopt},
        {{"--farbe"}, Art::Fehler, std::nullopt},
        {{"---"}, Art::Fehler, std::nullopt},
        {{"--=x"}, Art::Fehler, std::nullopt},
        {{"a.tvl", "b.tvl"}, Art::Fehler, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        const Aufruf a = BefehlszeileLesen(QStringList{"tavelo-allein"} + f.argumente);
        EXPECT_EQ(a.art, f.art);
        EXPECT_EQ(a.datei, f.datei);
        EXPECT_EQ(a.code, f.code);
        if (f.art == Art::Fehler) {
            EXPECT_TRUE(a.text.contains("tavelo-allein --help"));
        }
        if (f.art == Art::Version) {
            EXPECT_EQ(a.text, "tavelo-allein " TAVELO_VERSION "\n");
        }
    }
    EXPECT_EQ(QCoreApplication::applicationName(), "tavelo-allein");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "de.tavelo.TaveloAllein");
}

// An unknown option is named as it was typed, whatever Qt makes of its name; known ones run
// together stay known, and after "--" nothing is an option.
TEST(Befehlszeile, UnknownOptionsAreNamedAsTyped) {
    const std::pair<QStringList, QString> faelle[] = {
        {{"---"}, QStringLiteral("Unbekannte Option „---“.")},
        {{"--=x"}, QStringLiteral("Unbekannte Option „--=x“.")},
        {{"--farbe"}, QStringLiteral("Unbekannte Option „--farbe“.")},
        {{"--farbe=rot"}, QStringLiteral("Unbekannte Option „--farbe=rot“.")},
        {{"-hx"}, QStringLiteral("Unbekannte Option „-hx“.")},
        {{"-help"}, QStringLiteral("Unbekannte Option „-help“.")},
        {{"-x", "--", "-y"}, QStringLiteral("Unbekannte Option „-x“.")},
        {{"-x", "a.tvl", "---", "-x"}, QStringLiteral("Unbekannte Optionen „-x“, „---“.")},
    };
    for (const auto& [argumente, text] : faelle) {
        SCOPED_TRACE(argumente.join(' ').toStdString());
        const Aufruf a = BefehlszeileLesen(QStringList{"tavelo-allein"} + argumente);
        EXPECT_EQ(a.art, Aufruf::Art::Fehler);
        EXPECT_TRUE(a.text.startsWith(text + u'\n')) << a.text.toStdString();
    }
    EXPECT_EQ(BefehlszeileLesen({"tavelo-allein", "-hv"}).art, Aufruf::Art::Hilfe);
}

// In the build tree the icon comes from the rendered pictures beside the program, in all
// eight sizes, each picture of the size it is listed for.
TEST(Symbol, InTheBuildFolderTheRenderedImages) {
    const QIcon symbol = ProgrammSymbol();
    ASSERT_FALSE(symbol.isNull());
    const QList<QSize> groessen = symbol.availableSizes();
    EXPECT_EQ(groessen.size(), 8);
    for (const int g : {16, 48, 256}) {
        SCOPED_TRACE(g);
        EXPECT_TRUE(groessen.contains(QSize(g, g)));
        EXPECT_EQ(symbol.pixmap(QSize(g, g)).size(), QSize(g, g));
    }
}

// A picture is read when a size it serves is asked for, not before: the file of size 32 is
// written after the icon was made. A size between two files comes from the larger one,
// scaled down; one above all from the largest; a file that cannot be read gives nothing.
TEST(Symbol, ReadsOnlyTheRequestedSize) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    auto bild = [&](int g, QColor farbe) {
        QImage b(g, g, QImage::Format_ARGB32);
        b.fill(farbe);
        const QString datei = ordner.filePath(QStringLiteral("%1.png").arg(g));
        EXPECT_TRUE(b.save(datei));
        return datei;
    };
    const QString klein = bild(16, Qt::red);
    const QString mittel = ordner.filePath(QStringLiteral("32.png"));
    const QString kaputt = ordner.filePath(QStringLiteral("64.png"));
    const QIcon symbol(new SymbolDateien({{16, klein}, {32, mittel}, {64, kaputt}}));
    bild(32, Qt::blue);
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Bild");
    f.close();

    struct Fall {
        int verlangt;
        QSize groesse;
        QColor farbe;
    };
    const Fall faelle[] = {
        {16, {16, 16}, Qt::red},
        {32, {32, 32}, Qt::blue},
        {12, {12, 12}, Qt::red},
        {20, {20, 20}, Qt::blue},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.verlangt);
        const QImage b = symbol.pixmap(QSize(fall.verlangt, fall.verlangt)).toImage();
        EXPECT_EQ(b.size(), fall.groesse);
        EXPECT_EQ(b.pixelColor(b.width() / 2, b.height() / 2), fall.farbe);
    }
    EXPECT_TRUE(symbol.pixmap(QSize(64, 64)).isNull());
    EXPECT_TRUE(symbol.pixmap(QSize(100, 100)).isNull());
    EXPECT_TRUE(QIcon(new SymbolDateien({})).isNull());
}

// Work put after the first frame runs once the window's first paint event is through, once,
// and not before it.
TEST(NachDemErstenBild, RunsOnceAfterTheFirstPaintedPicture) {
    class Fenster : public QWidget {
    public:
        int gemalt = 0;

    protected:
        void paintEvent(QPaintEvent*) override { ++gemalt; }
    };
    Fenster w;
    int gelaufen = 0, gemaltDabei = -1;
    tavelo::plattform::NachDemErstenBild(w, [&] {
        ++gelaufen;
        gemaltDabei = w.gemalt;
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(gelaufen, 0);
    w.resize(50, 40);
    w.show();
    QTRY_COMPARE(gelaufen, 1);
    EXPECT_EQ(gemaltDabei, 1);
    w.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(gelaufen, 1);
}

struct Ergebnis {
    int code = -1;
    QString aus;
    QString fehler;
};

// The window system's own options go, with their values; everything of the game's stays.
TEST(Befehlszeile, OhneFensterOptionen) {
    struct Fall {
        QStringList argumente, rest;
    };
    const Fall faelle[] = {
        {{"-platform", "xcb", "--version"}, {"--version"}},
        {{"--platform", "offscreen", "a.tvl"}, {"a.tvl"}},
        {{"-style=fusion", "-reverse", "-display", ":1", "-h"}, {"-h"}},
        {{"-qwindowgeometry", "100x100", "-stylesheet", "a.qss", "-v"}, {"-v"}},
        {{"--farbe", "-"}, {"--farbe", "-"}},
        {{"--", "-platform"}, {"--", "-platform"}},  // after "--" only files
        {{"a.tvl", "b.tvl"}, {"a.tvl", "b.tvl"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.join(' ').toStdString());
        EXPECT_EQ(OhneFensterOptionen(QStringList{"tavelo-allein"} + f.argumente),
                  QStringList{"tavelo-allein"} + f.rest);
    }
}

// Runs the built game with `argumente` under LANG=C, so nothing German comes from the
// environment, and without a display: the help, the version and a wrong option need none.
Ergebnis Starten(const QStringList& argumente, const QStringList& zusatz = {}) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.remove("QT_QPA_PLATFORM");
    umgebung.remove("DISPLAY");
    umgebung.remove("WAYLAND_DISPLAY");
    umgebung.remove("XDG_SESSION_TYPE");
    for (const QString& z : zusatz) umgebung.insert(z.section(u'=', 0, 0), z.section(u'=', 1));
    umgebung.insert("LANG", "C");
    umgebung.remove("LC_ALL");
    umgebung.remove("LANGUAGE");
    p.setProcessEnvironment(umgebung);
    p.start(QStringLiteral(TAVELO_PROGRAMM), argumente);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

TEST(Befehlszeile, TheProgramShowsHelpAndVersionInGermanWithoutADisplayAndEnds) {
    const Ergebnis version = Starten({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.aus, "tavelo-allein " TAVELO_VERSION "\n");

    const Ergebnis hilfe = Starten({"--help"});
    EXPECT_EQ(hilfe.code, 0);
    for (const char* teil : {"Aufruf:", "Optionen:", "-h, --help", "Zeigt diese Hilfe an.",
                             "-v, --version", "Zeigt die Versionsnummer an.", "[datei | code]",
                             "Laden aus Datei ...", "6:0132...", "Aufgabe einfügen"}) {
        SCOPED_TRACE(teil);
        EXPECT_TRUE(hilfe.aus.contains(QString::fromUtf8(teil))) << hilfe.aus.toStdString();
    }

    const Ergebnis falsch = Starten({"--farbe"});
    EXPECT_EQ(falsch.code, 1);
    EXPECT_TRUE(falsch.aus.isEmpty());
    EXPECT_TRUE(falsch.fehler.contains(QStringLiteral("Unbekannte Option „--farbe“")))
        << falsch.fehler.toStdString();

    // With an option of the window system beside it.
    const Ergebnis mitQt = Starten({"-platform", "xcb", "-v"});
    EXPECT_EQ(mitQt.code, 0);
    EXPECT_EQ(mitQt.aus, "tavelo-allein " TAVELO_VERSION "\n");
}

// Every other start without a display says in German that the game needs a graphical session
// and ends with status 1, rather than Qt aborting in English: no argument, a file, a code,
// Qt's own options, and the platform named xcb by the environment with a display that does
// not answer.
TEST(Befehlszeile, WithoutADisplayTheGameSaysSoInGermanAndEnds) {
    struct Fall {
        QStringList argumente, umgebung;
    };
    const Fall faelle[] = {
        {{}, {}},
        {{QStringLiteral(TAVELO_AUFGABEN "/DREI.TVL")}, {}},
        {{"6:0132"}, {}},
        {{"6dh#123"}, {}},
        {{"--", "-seltsam.tvl"}, {}},
        {{"-platform", "xcb", "-style", "fusion"}, {}},
        {{}, {"QT_QPA_PLATFORM=xcb"}},
        {{}, {"QT_QPA_PLATFORM=xcb", "DISPLAY=:9999"}},
        {{"-display", ":9999"}, {}},
        {{}, {"QT_QPA_PLATFORM=wayland;xcb", "WAYLAND_DISPLAY=gibt-es-nicht-9"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE((f.argumente + f.umgebung).join(' ').toStdString());
        const Ergebnis e = Starten(f.argumente, f.umgebung);
        EXPECT_EQ(e.code, 1);
        EXPECT_TRUE(e.aus.isEmpty());
        EXPECT_TRUE(e.fehler.startsWith(QStringLiteral(
            "Tavelo allein braucht eine grafische Sitzung (X11 oder Wayland) und findet keine: ")))
            << e.fehler.toStdString();
        EXPECT_FALSE(e.fehler.contains(QStringLiteral("qt.qpa"))) << e.fehler.toStdString();
    }
    EXPECT_TRUE(Starten({"-display", ":9999"}).fehler.contains(QStringLiteral("„:9999“")));
}

class Probedialoge : public Dialoge {
public:
    QStringList fehler;
    int gefragt = 0;
    std::optional<QString> SpeichernName(const QString&) override {
        ++gefragt;
        return std::nullopt;
    }
    std::optional<QString> LadenName(const QString&) override {
        ++gefragt;
        return std::nullopt;
    }
    void Fehler(const QString& text) override { fehler << text; }
};

class Datei : public ::testing::Test {
protected:
    void SetUp() override {
        w.DialogeSetzen(&dialoge);
        w.Klient()->resize(749, 434);
        w.FormResize();
    }
    Probedialoge dialoge;
    THauptfenster w;
};

TEST_F(Datei, TheNamedFileStartsItsTaskWithoutAFileDialog) {
    const QString name = QStringLiteral(TAVELO_AUFGABEN "/DREI.TVL");
    w.DateiOeffnen(name);
    EXPECT_EQ(dialoge.gefragt, 0);
    EXPECT_TRUE(dialoge.fehler.isEmpty());
    EXPECT_EQ(w.Sitzung().Zustand().MaxAugen, 3);
    EXPECT_TRUE(w.Menu().MenuMit[2]->isChecked());
    EXPECT_FALSE(w.Menu().MenuMit[5]->isChecked());
    EXPECT_TRUE(w.Menu().MenuFeld[3]->isVisible());
    EXPECT_FALSE(w.Menu().MenuFeld[4]->isVisible());
}

// An empty argument names itself in the message; a seed given as the argument gets the same
// explanation as when pasted.
TEST_F(Datei, AnEmptyNameAndASeedAreToldAsTheyAre) {
    w.DateiOeffnen(QString());
    EXPECT_EQ(dialoge.fehler, QStringList{QStringLiteral("Datei „“ kann nicht geöffnet werden")});
    dialoge.fehler.clear();
    const Aufruf a = BefehlszeileLesen({"tavelo-allein", "6dh#123"});
    ASSERT_TRUE(a.code);
    w.Sitzung().CodeOeffnen(*a.code);
    ASSERT_EQ(dialoge.fehler.size(), 1);
    EXPECT_TRUE(dialoge.fehler.front().contains(QStringLiteral("Zufallssaat")))
        << dialoge.fehler.front().toStdString();
}

TEST_F(Datei, AMissingFileGivesTheMessageAndLeavesTheNewTask) {
    const auto zahlen = w.Sitzung().Zustand().Zahlen;
    // An empty argument names itself too.
    for (const auto& [name, meldung] :
         {std::pair{"/gibt/es/nicht.tvl", "Datei „/gibt/es/nicht.tvl“ kann nicht geöffnet werden"},
          std::pair{"", "Datei „“ kann nicht geöffnet werden"}}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(BefehlszeileLesen({"tavelo-allein", name}).datei, QString::fromUtf8(name));
        dialoge.fehler.clear();
        w.DateiOeffnen(QString::fromUtf8(name));
        EXPECT_EQ(dialoge.gefragt, 0);
        EXPECT_EQ(dialoge.fehler, QStringList{QString::fromUtf8(meldung)});
        EXPECT_EQ(w.Sitzung().Zustand().MaxAugen, 6);
        EXPECT_EQ(w.Sitzung().Zustand().Zahlen, zahlen);
    }
}

}  // namespace
