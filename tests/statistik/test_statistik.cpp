#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <vector>

#include <csignal>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include "Ablage.h"
#include "Ausgaenge.h"
#include "Statistik.h"

using tavelo::Statistik;
using tavelo::StatistikEintrag;
using Zustand = Statistik::Zustand;

namespace {

using test::Begonnen;
using test::Fortgesetzt;
using test::Geloest;

struct MitOrdner : ::testing::Test {
    QTemporaryDir ordner;
    QString pfad = ordner.filePath(QStringLiteral("statistik.json"));

    void Schreiben(const QByteArray& inhalt) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QByteArray Inhalt(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList Dateien() { return QDir(ordner.path()).entryList(QDir::Files, QDir::Name); }
};

// Starts, solves and resumed games as the session reports them (a second solve of one task,
// and a solve after its solution was shown, the session does not report); what the file keeps.
TEST_F(MitOrdner, CountingAfterARun) {
    {
        Statistik s(pfad);
        EXPECT_EQ(s.Laden(), Zustand::Neu);
        EXPECT_EQ(s.Meldung(), QString());
        s.Zaehlen(Begonnen(6, 0));
        s.Zaehlen(Geloest(6, 0, 247'000, 0));
        s.Zaehlen(Begonnen(6, 0));  // its solution was shown
        s.Zaehlen(Begonnen(6, 0));
        s.Zaehlen(Geloest(6, 0, 100'000, 3));
        s.Zaehlen(Begonnen(3, 2));  // begun, then the game ended; resumed, it is not begun again
        s.Zaehlen(Fortgesetzt(3, 2));
        s.Zaehlen(Geloest(3, 2, 50'000, 1));
        s.Zaehlen(Begonnen(4, 1));
        s.Zaehlen(Fortgesetzt(4, 1));  // its solution had been shown before the game ended
        EXPECT_TRUE(s.Gespeichert());
    }
    Statistik s(pfad);
    ASSERT_EQ(s.Laden(), Zustand::Geladen);
    const StatistikEintrag& e = s.Eintrag(6, 0);
    EXPECT_EQ(e.begonnen, 3);
    EXPECT_EQ(e.geloest, 2);
    EXPECT_EQ(e.ohneHilfe, 1);
    EXPECT_EQ(e.bestzeit, 100'000);
    EXPECT_EQ(e.wenigsteHilfen, 0);
    EXPECT_EQ(e.zeiten, (std::vector<std::int64_t>{247'000, 100'000}));
    EXPECT_EQ(e.Median(), 173'500);
    const StatistikEintrag& d = s.Eintrag(3, 2);
    EXPECT_EQ(std::tie(d.begonnen, d.geloest, d.ohneHilfe), std::tuple(1, 1, 0));
    EXPECT_EQ(d.wenigsteHilfen, 1);
    const StatistikEintrag& v = s.Eintrag(4, 1);
    EXPECT_EQ(std::tie(v.begonnen, v.geloest), std::tuple(1, 0));
    EXPECT_EQ(s.Eintrag(6, 1), StatistikEintrag{});
}

// Only the last 50 times stay; the best time and the fewest aids are of every solved task.
TEST_F(MitOrdner, TheLast50Times) {
    Statistik s(pfad);
    s.Laden();
    for (int i = 0; i < 55; ++i) {
        s.Zaehlen(Begonnen(9, 3));
        s.Zaehlen(Geloest(9, 3, i == 0 ? 500 : 1000 + i, i == 0 ? 0 : 2));
    }
    Statistik t(pfad);
    ASSERT_EQ(t.Laden(), Zustand::Geladen);
    const StatistikEintrag& e = t.Eintrag(9, 3);
    ASSERT_EQ(e.zeiten.size(), 50u);
    EXPECT_EQ(e.zeiten.front(), 1005);
    EXPECT_EQ(e.zeiten.back(), 1054);
    EXPECT_EQ(e.bestzeit, 500);
    EXPECT_EQ(e.wenigsteHilfen, 0);
    EXPECT_EQ(e.Median(), 1029);  // (1029 + 1030) / 2, cut
    EXPECT_EQ(std::tie(e.begonnen, e.geloest, e.ohneHilfe), std::tuple(55, 55, 1));
}

// A damaged or foreign file is kept aside byte for byte; the statistics start afresh and
// write a new file.
TEST_F(MitOrdner, DamagedFileIsSetAside) {
    const std::pair<const char*, QByteArray> faelle[] = {
        {"kein JSON", "Hallo"},
        {"abgeschnitten", R"({"format": "tavelo-statistik", "version": 1, "eintr)"},
        {"fremd", R"({"format": "anderes", "version": 1, "eintraege": []})"},
        {"ohne Version", R"({"format": "tavelo-statistik", "eintraege": []})"},
        {"negativ", R"({"format": "tavelo-statistik", "version": 1, "eintraege": [{"groesse": 6,
            "stufe": 0, "begonnen": -1, "geloest": 0, "ohneHilfe": 0, "zeiten": []}]})"},
        {"mehr geloest als begonnen", R"({"format": "tavelo-statistik", "version": 1,
            "eintraege": [{"groesse": 6, "stufe": 0, "begonnen": 1, "geloest": 2,
            "ohneHilfe": 0, "bestzeit": 5, "wenigsteHilfen": 0, "zeiten": [5, 6]}]})"},
        {"Groesse 10", R"({"format": "tavelo-statistik", "version": 1, "eintraege": [{"groesse":
            10, "stufe": 0, "begonnen": 1, "geloest": 0, "ohneHilfe": 0, "zeiten": []}]})"},
        {"doppelt", R"({"format": "tavelo-statistik", "version": 1, "eintraege": [
            {"groesse": 2, "stufe": 0, "begonnen": 1, "geloest": 0, "ohneHilfe": 0, "zeiten": []},
            {"groesse": 2, "stufe": 0, "begonnen": 1, "geloest": 0, "ohneHilfe": 0, "zeiten": []}]})"},
        {"Bruch unter 1", R"({"format": "tavelo-statistik", "version": 0.5, "eintraege": []})"},
        {"Version 0", R"({"format": "tavelo-statistik", "version": 0, "eintraege": []})"},
        {"Version als Text", R"({"format": "tavelo-statistik", "version": "2", "eintraege": []})"},
        {"binaer", QByteArray("\0\xff\x01{", 4)},
        {"zu lang", QByteArray(300 * 1024, ' ') + R"({"format": "tavelo-statistik"})"},
    };
    for (const auto& [name, inhalt] : faelle) {
        SCOPED_TRACE(name);
        for (const QString& f : Dateien()) QFile::remove(ordner.filePath(f));
        Schreiben(inhalt);
        Statistik s(pfad);
        ASSERT_EQ(s.Laden(), Zustand::Beiseitegelegt);
        EXPECT_FALSE(QFile::exists(pfad));
        EXPECT_EQ(Inhalt(s.Beiseite()), inhalt);
        EXPECT_TRUE(s.Beiseite().startsWith(pfad + QStringLiteral(".beschaedigt-")));
        EXPECT_TRUE(s.Meldung().contains(s.Beiseite())) << s.Meldung().toStdString();
        EXPECT_EQ(s.Eintrag(6, 0), StatistikEintrag{});
        s.Zaehlen(Begonnen(6, 0));
        Statistik t(pfad);
        EXPECT_EQ(t.Laden(), Zustand::Geladen);
        EXPECT_EQ(t.Eintrag(6, 0).begonnen, 1);
    }
    // A second damaged file does not replace the first one kept aside.
    Schreiben("kaputt 2");
    Statistik s(pfad);
    ASSERT_EQ(s.Laden(), Zustand::Beiseitegelegt);
    EXPECT_EQ(Dateien().size(), 2u);
}

// A file of a later version is read as far as this layout goes, and never written: counts go
// on in memory, and the later version finds its file as it left it.
TEST_F(MitOrdner, FileOfANewerVersion) {
    const QByteArray lesbar = R"({"format": "tavelo-statistik", "version": 2, "neu": [1, 2],
        "eintraege": [{"groesse": 6, "stufe": 1, "begonnen": 4, "geloest": 2, "ohneHilfe": 1,
        "bestzeit": 61000, "wenigsteHilfen": 0, "zeiten": [61000, 90000], "serie": 3}]})";
    const QByteArray fremd = R"({"format": "tavelo-statistik", "version": 7, "eintraege": "x"})";
    // Versions no integer type holds, and fractions above ours.
    const QByteArray riesig = R"({"format": "tavelo-statistik", "version": 1e308})";
    const QByteArray bruch = R"({"format": "tavelo-statistik", "version": 1.5, "eintraege": []})";
    const QByteArray lang =
        R"({"format": "tavelo-statistik", "version": 123456789012345678901234567890})";
    for (const QByteArray& inhalt : {lesbar, fremd, riesig, bruch, lang}) {
        SCOPED_TRACE(inhalt.left(60).toStdString());
        Schreiben(inhalt);
        Statistik s(pfad);
        ASSERT_EQ(s.Laden(), Zustand::NeuereVersion);
        EXPECT_FALSE(s.Schreibbar());
        EXPECT_FALSE(s.Meldung().isEmpty());
        const int vorher = s.Eintrag(6, 1).begonnen;
        EXPECT_EQ(vorher, inhalt == lesbar ? 4 : 0);
        s.Zaehlen(Begonnen(6, 1));
        s.Zaehlen(Geloest(6, 1, 30'000, 0));
        EXPECT_EQ(s.Eintrag(6, 1).begonnen, vorher + 1);
        EXPECT_EQ(s.Eintrag(6, 1).bestzeit, 30'000);
        s.Leeren();
        EXPECT_EQ(Inhalt(pfad), inhalt);
        EXPECT_EQ(Dateien(), QStringList{QStringLiteral("statistik.json")});
    }
}

// A folder, or a FIFO, where the file belongs is told about and left alone: nothing is read
// from it, moved, or written into it, and the counts go on in memory.
TEST_F(MitOrdner, AFolderOrFifoInPlaceOfTheFile) {
    for (const bool ordnerStattDatei : {true, false}) {
        SCOPED_TRACE(ordnerStattDatei ? "Ordner" : "FIFO");
        QFile::remove(pfad);
        QDir(ordner.path()).rmdir(QStringLiteral("statistik.json"));
        if (ordnerStattDatei) {
            ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("statistik.json")));
            QFile f(pfad + QStringLiteral("/darin"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        } else {
            ASSERT_EQ(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
        }
        Statistik s(pfad);
        ASSERT_EQ(s.Laden(), Zustand::KeineDatei);
        EXPECT_FALSE(s.Schreibbar());
        EXPECT_TRUE(s.Meldung().contains(QStringLiteral("„") + pfad + QStringLiteral("“")))
            << s.Meldung().toStdString();
        EXPECT_EQ(s.Meldung().contains(QStringLiteral("ein Ordner")), ordnerStattDatei);
        s.Zaehlen(Begonnen(6, 0));
        EXPECT_EQ(s.Eintrag(6, 0).begonnen, 1);
        const QFileInfo danach(pfad);
        EXPECT_EQ(danach.isDir(), ordnerStattDatei);
        EXPECT_FALSE(danach.isFile());
        if (ordnerStattDatei) {
            EXPECT_EQ(QDir(pfad).entryList(QDir::Files), QStringList{QStringLiteral("darin")});
        }
        EXPECT_EQ(
            QDir(ordner.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("statistik.json")});
        if (ordnerStattDatei) QFile::remove(pfad + QStringLiteral("/darin"));
    }
}

// The temporary file a kill leaves between naming the finished file and renaming it goes at
// the next write of the same file that succeeds; the same name written a moment ago (another
// instance's write under way), other names, links, folders and the other data file's
// leftovers stay.
TEST_F(MitOrdner, LeftoversOfAKilledWriteGoAtTheNextWrite) {
    const QDir d(ordner.path());
    const QDateTime alt = QDateTime::currentDateTimeUtc().addSecs(-120);
    const auto anlegen = [&](const QString& name, bool veraltet) {
        QFile f(d.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
        f.flush();
        if (veraltet) {
            ASSERT_TRUE(f.setFileTime(alt, QFileDevice::FileModificationTime));
        }
    };
    const QStringList bleiben = {
        QStringLiteral("letztes-spiel.txt.QwErTy"),
        QStringLiteral("statistik.json.abc"),
        QStringLiteral("statistik.json.abc12f"),
        QStringLiteral("statistik.json.AbCdEfG"),
        QStringLiteral("Statistik.json.AbCdEf"),
        QStringLiteral("statistik.jsonxAbCdEf"),
        QStringLiteral("statistik.json.beschaedigt-20260101-101010"),
    };
    for (const QString& n : bleiben) anlegen(n, true);
    anlegen(QStringLiteral("statistik.json.jflSgR"), true);
    anlegen(QStringLiteral("statistik.json.GoWzUA"), true);
    anlegen(QStringLiteral("statistik.json.Frisch"), false);
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("letztes-spiel.txt.QwErTy")),
                            d.filePath(QStringLiteral("statistik.json.VerLnk"))));
    ASSERT_TRUE(d.mkdir(QStringLiteral("statistik.json.OrdNer")));
    QFile(d.filePath(QStringLiteral("statistik.json.VerLnk")))
        .setFileTime(alt, QFileDevice::FileModificationTime);

    // A write that fails removes nothing.
    const QString inOrdner = d.filePath(QStringLiteral("statistik.json.OrdNer"));
    EXPECT_FALSE(tavelo::AtomarSchreiben(inOrdner, "x"));
    EXPECT_TRUE(d.exists(QStringLiteral("statistik.json.jflSgR")));

    Statistik s(pfad);
    s.Laden();
    s.Zaehlen(Begonnen(6, 0));
    QStringList erwartet = bleiben;
    erwartet << QStringLiteral("statistik.json") << QStringLiteral("statistik.json.Frisch")
             << QStringLiteral("statistik.json.VerLnk") << QStringLiteral("statistik.json.OrdNer");
    erwartet.sort();
    EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name)
                  .join(u' ')
                  .toStdString(),
              erwartet.join(u' ').toStdString());

    // The saved game's writes take their own leftovers.
    const QString spiel = d.filePath(QStringLiteral("letztes-spiel.txt"));
    ASSERT_TRUE(tavelo::AtomarSchreiben(spiel, "Spiel"));
    EXPECT_FALSE(d.exists(QStringLiteral("letztes-spiel.txt.QwErTy")));
    EXPECT_TRUE(d.exists(QStringLiteral("statistik.json.Frisch")));
}

TEST_F(MitOrdner, ClearingWritesAnEmptyStatistics) {
    Statistik s(pfad);
    s.Laden();
    s.Zaehlen(Begonnen(5, 3));
    s.Zaehlen(Geloest(5, 3, 1000, 0));
    s.Zaehlen(Begonnen(5, 3));
    s.Leeren();
    s.Zaehlen(Geloest(5, 3, 2000, 0));  // begun before the clearing: not counted
    Statistik t(pfad);
    ASSERT_EQ(t.Laden(), Zustand::Geladen);
    EXPECT_EQ(t.Eintrag(5, 3), StatistikEintrag{});
}

// A write the disk refuses (here a file size limit of 0, in a child process, with SIGXFSZ
// ignored as the game does) leaves the old file as it was and reports the failure.
TEST_F(MitOrdner, ARefusedWriteKeepsTheOldFile) {
    Schreiben("alt");
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit null{0, 0};
        setrlimit(RLIMIT_FSIZE, &null);
        _exit(tavelo::AtomarSchreiben(pfad, QByteArray(100, 'x')) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write reported success";
    EXPECT_EQ(Inhalt(pfad), "alt");
    EXPECT_EQ(Dateien(), QStringList{QStringLiteral("statistik.json")});
}

// Two instances on one file, each counting a begun and a solved task, in any order of their
// writes: nothing of either is lost, nor anything the file held before; each shows the sum it
// wrote last.
TEST_F(MitOrdner, TwoInstancesOnOneFileAddUp) {
    Schreiben(R"({"format": "tavelo-statistik", "version": 1, "eintraege": [{"groesse": 6,
        "stufe": 0, "begonnen": 5, "geloest": 3, "ohneHilfe": 1, "bestzeit": 1000,
        "wenigsteHilfen": 0, "zeiten": [1000, 2000, 3000]}]})");
    struct Fall {
        const char* reihenfolge;  // a, b: begun; A, B: solved
        std::vector<std::int64_t> zeiten;
    };
    const std::vector<Fall> faelle{
        {"aAbB", {1000, 2000, 3000, 400, 900}},
        {"bBaA", {1000, 2000, 3000, 900, 400}},
        {"abBA", {1000, 2000, 3000, 900, 400}},
        {"baAB", {1000, 2000, 3000, 400, 900}},
    };
    const QByteArray vorher = Inhalt(pfad);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.reihenfolge);
        Schreiben(vorher);
        Statistik a(pfad), b(pfad);
        ASSERT_EQ(a.Laden(), Zustand::Geladen);
        ASSERT_EQ(b.Laden(), Zustand::Geladen);
        for (const char* c = f.reihenfolge; *c; ++c) switch (*c) {
                case 'a': a.Zaehlen(Begonnen(6, 0)); break;
                case 'b': b.Zaehlen(Begonnen(6, 0)); break;
                case 'A': a.Zaehlen(Geloest(6, 0, 400, 0)); break;
                case 'B': b.Zaehlen(Geloest(6, 0, 900, 2)); break;
            }
        EXPECT_TRUE(a.Gespeichert() && b.Gespeichert());
        Statistik neu(pfad);
        ASSERT_EQ(neu.Laden(), Zustand::Geladen);
        const StatistikEintrag& e = neu.Eintrag(6, 0);
        EXPECT_EQ(std::tie(e.begonnen, e.geloest, e.ohneHilfe), std::tuple(7, 5, 2));
        EXPECT_EQ(e.bestzeit, 400);
        EXPECT_EQ(e.wenigsteHilfen, 0);
        EXPECT_EQ(e.zeiten, f.zeiten);
        // The one that wrote last shows the file.
        const Statistik& zuletzt = f.reihenfolge[3] == 'A' ? a : b;
        EXPECT_EQ(zuletzt.Eintrag(6, 0), e);
        EXPECT_FALSE(QFile::exists(pfad + QStringLiteral(".lock")));
    }
}

// A lock another instance holds makes the write fail after a short wait, the counts kept for
// the next write; a lock left by a process that has ended is taken over at once.
TEST_F(MitOrdner, ALockHeldByAnotherInstanceOrLeftBehind) {
    const QString sperrpfad = pfad + QStringLiteral(".lock");
    Statistik s(pfad);
    s.Laden();
    s.Zaehlen(Begonnen(4, 1));
    ASSERT_TRUE(s.Gespeichert());
    const QByteArray geschrieben = Inhalt(pfad);
    {
        QLockFile fremd(sperrpfad);
        ASSERT_TRUE(fremd.tryLock(0));
        s.Zaehlen(Geloest(4, 1, 5000, 0));
        EXPECT_FALSE(s.Gespeichert());
        EXPECT_EQ(s.Fehlergrund(), QStringLiteral("von einem anderen Tavelo-Fenster gesperrt"));
        EXPECT_EQ(Inhalt(pfad), geschrieben);
        EXPECT_EQ(s.Eintrag(4, 1).geloest, 1);  // shown all the same
        s.Zaehlen(Begonnen(4, 1));
        EXPECT_FALSE(s.Gespeichert());
    }
    s.Zaehlen(Begonnen(4, 1));
    EXPECT_TRUE(s.Gespeichert());
    EXPECT_EQ(s.Fehlergrund(), QString());
    {
        Statistik t(pfad);
        t.Laden();
        EXPECT_EQ(std::tie(t.Eintrag(4, 1).begonnen, t.Eintrag(4, 1).geloest), std::tuple(3, 1));
    }

    // Left behind by a process killed while it held the lock.
    const pid_t kind = fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        QLockFile sperre(sperrpfad);
        _exit(sperre.tryLock(0) ? 0 : 1);  // no destructor: the lock file stays
    }
    int status = 0;
    ASSERT_EQ(waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(sperrpfad));
    s.Zaehlen(Begonnen(4, 1));
    EXPECT_TRUE(s.Gespeichert()) << s.Fehlergrund().toStdString();
    EXPECT_FALSE(QFile::exists(sperrpfad));
    Statistik t(pfad);
    t.Laden();
    EXPECT_EQ(t.Eintrag(4, 1).begonnen, 4);
}

// Counts a failed write left waiting reach the file when the statistics go at the end of the
// run.
TEST_F(MitOrdner, CountsLeftByAFailedWriteGoAtTheEnd) {
    {
        Statistik s(pfad);
        s.Laden();
        QLockFile fremd(pfad + QStringLiteral(".lock"));
        ASSERT_TRUE(fremd.tryLock(0));
        s.Zaehlen(Begonnen(2, 0));
        s.Zaehlen(Geloest(2, 0, 800, 1));
        ASSERT_FALSE(s.Gespeichert());
        EXPECT_FALSE(QFile::exists(pfad));
        fremd.unlock();
    }
    Statistik t(pfad);
    ASSERT_EQ(t.Laden(), Zustand::Geladen);
    EXPECT_EQ(t.Eintrag(2, 0), (StatistikEintrag{1, 1, 0, 800, 1, {800}}));
}

// Emptying empties the file, with what another instance counted since this one last wrote;
// an emptying that could not be written still empties at the next write, which keeps what was
// counted after it.
TEST_F(MitOrdner, EmptyingAlsoTakesWhatAnotherInstanceCounted) {
    Statistik a(pfad), b(pfad);
    a.Laden();
    a.Zaehlen(Begonnen(7, 2));
    b.Laden();
    b.Zaehlen(Begonnen(7, 2));
    b.Zaehlen(Geloest(7, 2, 3000, 0));
    a.Leeren();
    EXPECT_TRUE(a.Gespeichert());
    EXPECT_EQ(a.Eintrag(7, 2), StatistikEintrag{});
    {
        Statistik t(pfad);
        ASSERT_EQ(t.Laden(), Zustand::Geladen);
        EXPECT_EQ(t.Eintrag(7, 2), StatistikEintrag{});
    }
    b.Zaehlen(Begonnen(7, 2));
    EXPECT_EQ(b.Eintrag(7, 2), (StatistikEintrag{1, 0, 0, {}, {}, {}}));

    {
        QLockFile fremd(pfad + QStringLiteral(".lock"));
        ASSERT_TRUE(fremd.tryLock(0));
        a.Leeren();
        EXPECT_FALSE(a.Gespeichert());
    }
    b.Zaehlen(Begonnen(7, 2));
    a.Zaehlen(Begonnen(7, 2));
    ASSERT_TRUE(a.Gespeichert());
    Statistik t(pfad);
    t.Laden();
    EXPECT_EQ(t.Eintrag(7, 2).begonnen, 1);
}

// The file changed under a running instance between two of its writes: a damaged one is kept
// aside as at the start and the counts go on from the table last read or written; one of a
// later version, or a folder in its place, is not written over, and no further write tries.
TEST_F(MitOrdner, TheFileTurnedDamagedOrOfALaterVersionBetweenTwoWrites) {
    const QByteArray kaputt = "{\"format\": \"tavelo-statistik\", \"versi";
    const QByteArray neuer = R"({"format": "tavelo-statistik", "version": 2, "eintraege": [
        {"groesse": 3, "stufe": 1, "begonnen": 9, "geloest": 4, "ohneHilfe": 0,
         "bestzeit": 100, "wenigsteHilfen": 1, "zeiten": [100]}]})";
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        Zustand danach;
        bool gespeichert;
    };
    const std::vector<Fall> faelle{
        {"damaged", [&] { Schreiben(kaputt); }, Zustand::Beiseitegelegt, true},
        {"of a later version", [&] { Schreiben(neuer); }, Zustand::NeuereVersion, false},
        {"a folder in its place",
         [&] {
             QFile::remove(pfad);
             QDir(ordner.path()).mkdir(QStringLiteral("statistik.json"));
         },
         Zustand::KeineDatei, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        QDir(ordner.path()).rmdir(QStringLiteral("statistik.json"));
        for (const QString& d : Dateien()) QFile::remove(ordner.filePath(d));
        Statistik s(pfad);
        ASSERT_EQ(s.Laden(), Zustand::Neu);
        s.Zaehlen(Begonnen(3, 1));
        ASSERT_TRUE(s.Gespeichert());
        f.aendern();
        s.Zaehlen(Geloest(3, 1, 2000, 0));
        EXPECT_EQ(s.Stand(), f.danach);
        EXPECT_EQ(s.Gespeichert(), f.gespeichert);
        EXPECT_FALSE(s.Meldung().isEmpty());
        if (f.gespeichert) {
            EXPECT_EQ(Inhalt(s.Beiseite()), kaputt);
            EXPECT_TRUE(s.Meldung().contains(s.Beiseite())) << s.Meldung().toStdString();
            Statistik t(pfad);
            ASSERT_EQ(t.Laden(), Zustand::Geladen);
            EXPECT_EQ(std::tie(t.Eintrag(3, 1).begonnen, t.Eintrag(3, 1).geloest),
                      std::tuple(1, 1));
            continue;
        }
        EXPECT_FALSE(s.Fehlergrund().isEmpty());
        EXPECT_FALSE(s.Fehlergrund().contains(ordner.path()));
        EXPECT_FALSE(s.Schreibbar());
        s.Zaehlen(Begonnen(3, 1));
        if (f.danach == Zustand::NeuereVersion) {
            EXPECT_EQ(Inhalt(pfad), neuer);
            // Shown as far as this version reads it, with this run's counts since its write.
            EXPECT_EQ(s.Eintrag(3, 1).geloest, 5);
            EXPECT_EQ(Dateien(), QStringList{QStringLiteral("statistik.json")});
        } else {
            EXPECT_TRUE(QFileInfo(pfad).isDir());
            EXPECT_EQ(Dateien(), QStringList{});
        }
    }
}

// The reason of a failed write is the system's where it gives one, and names no path.
TEST_F(MitOrdner, TheReasonOfAFailedWrite) {
    Schreiben("");
    const QString darunter = pfad + QStringLiteral("/tiefer/statistik.json");
    Statistik s(darunter);
    s.Laden();
    s.Zaehlen(Begonnen(1, 0));
    EXPECT_FALSE(s.Gespeichert());
    EXPECT_EQ(s.Fehlergrund(), qt_error_string(ENOTDIR));
    EXPECT_FALSE(s.Fehlergrund().contains(ordner.path()));
}

// Two processes count into one file at the same moment, ten rounds: every begun and solved
// task of both is in the file.
TEST_F(MitOrdner, TwoProcessesCountingAtOnceLoseNothing) {
    constexpr int Runden = 10;
    for (int runde = 0; runde < Runden; ++runde) {
        int los[2];
        ASSERT_EQ(pipe(los), 0);
        pid_t kinder[2];
        for (int k = 0; k < 2; ++k) {
            kinder[k] = fork();
            ASSERT_GE(kinder[k], 0);
            if (kinder[k] == 0) {
                close(los[1]);
                Statistik s(pfad);
                s.Laden();
                char c;
                if (read(los[0], &c, 1) != 0) _exit(2);  // both start when the pipe closes
                s.Zaehlen(Begonnen(6, 0));
                s.Zaehlen(Geloest(6, 0, 1000 * (k + 1), k));
                _exit(s.Gespeichert() ? 0 : 1);
            }
        }
        close(los[0]);
        close(los[1]);
        for (const pid_t kind : kinder) {
            int status = 0;
            ASSERT_EQ(waitpid(kind, &status, 0), kind);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
    }
    Statistik t(pfad);
    ASSERT_EQ(t.Laden(), Zustand::Geladen);
    const StatistikEintrag& e = t.Eintrag(6, 0);
    EXPECT_EQ(std::tie(e.begonnen, e.geloest, e.ohneHilfe),
              std::tuple(2 * Runden, 2 * Runden, Runden));
    EXPECT_EQ(e.zeiten.size(), 2u * Runden);
}

}  // namespace
