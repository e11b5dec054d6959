// Task files and the intermediate store in the main window: saving and loading through the
// dialog seam with file names (no dialog opens), files that are ignored or cannot be opened or
// created, atomic replacement of a saved file, Ablegen and Holen in every state of play, and
// how the program's file dialogs are set up.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Aufgabendatei.h"
#include "Auswahl.h"
#include "Dateibefehle.h"
#include "Dialoge.h"
#include "Einstellungen.h"
#include "Hauptfixture.h"
#include "PartieZugang.h"
#include "Stapel.h"
#include "Stellung.h"
#include "TAuswahl.h"
#include "THauptfenster.h"
#include "TMarke.h"
#include "TStein.h"

using namespace tavelo;

namespace {

// Answers the dialogs with prepared file names and records what was asked and shown.
class Probedialoge : public Dialoge {
public:
    std::optional<QString> speichern;  // answer of the save dialog; nullopt: cancelled
    std::optional<QString> laden;
    QStringList ordner;  // folders the dialogs were opened in
    QStringList fehler;  // error messages shown

    std::optional<QString> SpeichernName(const QString& o) override {
        ordner << o;
        return speichern;
    }
    std::optional<QString> LadenName(const QString& o) override {
        ordner << o;
        return laden;
    }
    void Fehler(const QString& text) override { fehler << text; }
};

std::string Lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return "<nicht lesbar>";
    return f.readAll().toStdString();
}

void Schreiben(const QString& pfad, const std::string& bytes) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

bool Root() { return geteuid() == 0; }

// Permissions do not bind root, so a check of them run as root would prove nothing. As root
// the test runs again in a child process of this program that has given up root for the
// unprivileged user nobody (through setpriv); the parent takes the child's verdict. Returns
// false when the caller is not root and runs the check itself.
bool OhneRootWiederholt(const char* test) {
    if (!Root()) return false;
    QProcess kind;
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QStringLiteral("setpriv"),
               {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                QStringLiteral("--gtest_filter=Datei.%1").arg(QString::fromLatin1(test))});
    EXPECT_TRUE(kind.waitForFinished(120000));
    const QString ausgabe = QString::fromLocal8Bit(kind.readAll());
    EXPECT_EQ(kind.exitStatus(), QProcess::NormalExit) << ausgabe.toStdString();
    EXPECT_EQ(kind.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test"))) << ausgabe.toStdString();
    return true;
}

// Everything of the game that loading, saving or the store may change, and where the stone
// controls are.
struct Stand {
    int MaxAugen = 0;
    int ZellGroesse = 0;
    std::vector<int> zahlen;  // the board's cells, column by column
    std::vector<Zelle> feldPos, loesungPos;
    std::vector<bool> waagrecht, loesungWaagrecht, aufDemRand;
    std::array<int, 4> zaehler{};
    bool AusDatei = false;
    bool Fertig = false;
    std::string Zwischenstand;
    std::vector<bool> haken;  // check marks of "Neues Spiel mit"
};

// ---------------------------------------------------------------------------------------------

class Datei : public HauptFixture {
protected:
    Datei() : HauptFixture(20240612) {}
    void SetUp() override {
        ASSERT_TRUE(tmp.isValid());
        w.DialogeSetzen(&dialoge);
        Klient(749, 434);
    }

    QString Pfad(const QString& name) const { return tmp.filePath(name); }

    void Speichern(const QString& pfad) {
        dialoge.speichern = pfad;
        w.Menu().MenuSpielSpeichern->trigger();
    }
    void Laden(const QString& pfad) {
        dialoge.laden = pfad;
        w.Menu().MenuSpielLaden->trigger();
    }
    void Ablegen() { w.Menu().MenuZwischenAblegen->trigger(); }
    void Holen() { w.Menu().MenuZwischenHolen->trigger(); }

    // Lays stones on their solution places, as the player would.
    void Lege(std::initializer_list<Paar> paare) {
        for (Paar p : paare) LegeLoesung(p);
    }
    // Puts the frame on the solution place of stone p and clicks it: the play path, which
    // lays the stone only while play is not locked.
    void Spielzug(Paar p) {
        const SteinDaten& d = w.Sitzung().Zustand().Stein(p.a, p.b);
        AuswahlDaten& rahmen =
            tavelo::PartieZugang::Auswahl(tavelo::PartieZugang::Von(w.Sitzung()));
        rahmen.FeldPos = d.LoesungPos;
        rahmen.Waagrecht = d.LoesungWaagrecht;
        rahmen.Sichtbar = true;
        w.Sitzung().Tun(&tavelo::Partie::Legen);
    }
    // Takes stone p back into the tray, as a right press on it does.
    void Zurueck(Paar p) { w.Sitzung().Tun(&tavelo::Partie::Zuruecknehmen, p); }

    // The numbers of the current board; cells beyond it are no part of the task.
    std::vector<int> Zahlen() const {
        const tavelo::Spiel& s = w.Sitzung().Zustand();
        std::vector<int> z;
        for (int x = 0; x < s.Spalten; ++x)
            for (int y = 0; y < s.Zeilen; ++y) z.push_back(s.Zahlen[x][y]);
        return z;
    }

    Stand Jetzt() const {
        const tavelo::Spiel& s = w.Sitzung().Zustand();
        Stand t;
        t.MaxAugen = s.MaxAugen;
        t.ZellGroesse = w.Layout().ZellGroesse;
        t.zahlen = Zahlen();
        for (int a = 0; a <= s.MaxAugen; ++a)
            for (int b = a; b <= s.MaxAugen; ++b) {
                const SteinDaten& d = s.Stein(a, b);
                t.feldPos.push_back(d.FeldPos);
                t.waagrecht.push_back(d.Waagrecht);
                t.loesungPos.push_back(d.LoesungPos);
                t.loesungWaagrecht.push_back(d.LoesungWaagrecht);
                t.aufDemRand.push_back(w.Stein(a, b)->parentWidget() == w.FeldRand());
            }
        t.zaehler = {s.AnzSteine, s.AnzAugen, s.AnzZwischen, s.AnzRueck};
        t.AusDatei = s.AusDatei;
        t.Fertig = s.Fertig;
        t.Zwischenstand = s.Zwischenstand;
        for (QAction* a : w.Menu().MenuMit) t.haken.push_back(a->isChecked());
        return t;
    }

    static void GleicherStand(const Stand& ist, const Stand& soll) {
        EXPECT_EQ(ist.MaxAugen, soll.MaxAugen);
        EXPECT_EQ(ist.ZellGroesse, soll.ZellGroesse);
        EXPECT_EQ(ist.zahlen, soll.zahlen);
        EXPECT_EQ(ist.feldPos, soll.feldPos);
        EXPECT_EQ(ist.waagrecht, soll.waagrecht);
        EXPECT_EQ(ist.loesungPos, soll.loesungPos);
        EXPECT_EQ(ist.loesungWaagrecht, soll.loesungWaagrecht);
        EXPECT_EQ(ist.aufDemRand, soll.aufDemRand);
        EXPECT_EQ(ist.zaehler, soll.zaehler);
        EXPECT_EQ(ist.AusDatei, soll.AusDatei);
        EXPECT_EQ(ist.Fertig, soll.Fertig);
        EXPECT_EQ(ist.Zwischenstand, soll.Zwischenstand);
        EXPECT_EQ(ist.haken, soll.haken);
    }

    // Exactly the stones `liegen` lie on the board, on their solution places, entered in
    // Belegung and drawn on the board frame; every other stone of the set is in its tray slot.
    void NurDieseAufDemFeld(std::initializer_list<Paar> liegen) {
        const tavelo::Spiel& s =
            tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
        int belegt = 0;
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y) belegt += s.Belegung[x][y] ? 1 : 0;
        EXPECT_EQ(belegt, 2 * static_cast<int>(liegen.size()));
        for (int a = 0; a <= s.MaxAugen; ++a)
            for (int b = a; b <= s.MaxAugen; ++b) {
                SCOPED_TRACE(std::to_string(a) + "-" + std::to_string(b));
                const SteinDaten& d = s.Stein(a, b);
                TStein* st = w.Stein(a, b);
                EXPECT_TRUE(st->Sichtbar());
                if (std::find(liegen.begin(), liegen.end(), Paar{a, b}) != liegen.end()) {
                    EXPECT_EQ(d.FeldPos, d.LoesungPos);
                    EXPECT_EQ(d.Waagrecht, d.LoesungWaagrecht);
                    EXPECT_EQ(s.Belegung[d.FeldPos.x][d.FeldPos.y], &d);
                    EXPECT_EQ(st->parentWidget(), w.FeldRand());
                } else {
                    EXPECT_EQ(d.FeldPos, KeineZelle);
                    EXPECT_EQ(st->parentWidget(), w.Klient());
                }
            }
    }

    void ZaehlerSetzen() {
        tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
        s.AnzSteine = 2;
        s.AnzAugen = 3;
        s.AnzZwischen = 1;
        s.AnzRueck = 4;
    }

    // A game of set size 4 in progress with counters and a stored position: what a file that
    // is ignored must leave as it is.
    void SpielInGang() {
        w.Menu().MenuMit[3]->trigger();
        Lege({{0, 0}, {1, 3}});
        Ablegen();
        Lege({{4, 4}});
        ZaehlerSetzen();
    }

    // The window outlives these (its base comes first), so it lets go of the dialogs first.
    ~Datei() override { w.DialogeSetzen(nullptr); }

    Probedialoge dialoge;
    QTemporaryDir tmp;
};

// ---------------------------------------------------------------------------------------------
// Saving and loading

TEST_F(Datei, NoStoneOnTheBoardSavesOneLineWhichLoadsWithEveryStoneInTheTray) {
    const Stand gespeichert = Jetzt();
    const QString pfad = Pfad(QStringLiteral("leer.tvl"));
    Speichern(pfad);
    EXPECT_EQ(dialoge.ordner, QStringList{w.DialogOrdner()});
    EXPECT_TRUE(dialoge.fehler.isEmpty());
    const std::string bytes = Lesen(pfad);
    ASSERT_EQ(bytes.size(), 56u + 2u);
    EXPECT_EQ(bytes.substr(56), "\r\n");
    EXPECT_EQ(bytes.find_first_of("\r\n"), 56u);
    GleicherStand(Jetzt(), gespeichert);  // saving changes nothing

    w.Menu().MenuSpielNeu->trigger();
    ASSERT_NE(Zahlen(), gespeichert.zahlen);
    Laden(pfad);
    EXPECT_TRUE(dialoge.fehler.isEmpty());
    GleicherStand(Jetzt(), gespeichert);
    NurDieseAufDemFeld({});
    EXPECT_FALSE(w.Sitzung().Zustand().AusDatei);
    // The markers show the loaded numbers.
    EXPECT_EQ(w.Marke(3, 4)->text(), QString::number(w.Sitzung().Zustand().Zahlen[3][4]));
}

TEST_F(Datei, MidGameSavesTwoLinesWhichLoadTheStonesAgainWithCountersAtZero) {
    Lege({{0, 0}, {2, 5}, {6, 6}});
    ZaehlerSetzen();
    Ablegen();
    const Stand vorher = Jetzt();
    const QString pfad = Pfad(QStringLiteral("mitte.tvl"));
    Speichern(pfad);
    const std::string bytes = Lesen(pfad);
    ASSERT_EQ(bytes.size(), 2u * (56u + 2u));
    EXPECT_EQ(bytes.substr(56, 2), "\r\n");
    EXPECT_EQ(bytes.substr(114), "\r\n");
    GleicherStand(Jetzt(), vorher);

    // Played at another size, the file brings back size 6 with its check mark and layout.
    w.Menu().MenuMit[8]->trigger();
    ASSERT_EQ(w.Sitzung().Zustand().MaxAugen, 9);
    Laden(pfad);
    const tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    EXPECT_TRUE(dialoge.fehler.isEmpty());
    EXPECT_EQ(s.MaxAugen, 6);
    EXPECT_EQ(s.Spalten, 7);
    EXPECT_EQ(s.Zeilen, 8);
    EXPECT_EQ(w.Layout().ZellGroesse, vorher.ZellGroesse);
    EXPECT_EQ(Zahlen(), vorher.zahlen);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(w.Menu().MenuMit[k]->isChecked(), k == 5) << k;
    EXPECT_TRUE(w.Menu().MenuFeld[6]->isVisible());
    EXPECT_FALSE(w.Menu().MenuFeld[7]->isVisible());
    NurDieseAufDemFeld({{0, 0}, {2, 5}, {6, 6}});
    EXPECT_TRUE(s.AusDatei);
    EXPECT_EQ(s.AnzSteine + s.AnzAugen + s.AnzZwischen + s.AnzRueck, 0);
    EXPECT_TRUE(s.Zwischenstand.empty());
    EXPECT_FALSE(s.Fertig);
}

TEST_F(Datei, SavingWorksAfterTheSolutionWasShownAndChangesNothing) {
    Lege({{1, 2}});
    const QString vorLoesung = Pfad(QStringLiteral("vor.tvl"));
    Speichern(vorLoesung);
    w.Menu().MenuSpielLoesung->trigger();
    ASSERT_TRUE(w.Sitzung().Zustand().Fertig);
    const Stand vorher = Jetzt();
    const QString nachLoesung = Pfad(QStringLiteral("nach.tvl"));
    Speichern(nachLoesung);
    EXPECT_TRUE(dialoge.fehler.isEmpty());
    EXPECT_EQ(Lesen(nachLoesung), Lesen(vorLoesung));
    GleicherStand(Jetzt(), vorher);
    EXPECT_FALSE(w.Tafeln().Fertig->isHidden());
}

TEST_F(Datei, CancelledDialogsChangeAndWriteNothing) {
    SpielInGang();
    const Stand vorher = Jetzt();
    dialoge.speichern.reset();
    dialoge.laden.reset();
    w.Menu().MenuSpielSpeichern->trigger();
    w.Menu().MenuSpielLaden->trigger();
    EXPECT_EQ(dialoge.ordner.size(), 2);
    EXPECT_TRUE(dialoge.fehler.isEmpty());
    EXPECT_TRUE(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    GleicherStand(Jetzt(), vorher);
}

// Files that fail the two loading tests, and files that pass them but break the rules of
// position texts: both are ignored as a whole, without a message.
TEST_F(Datei, AFileThatIsNoTaskFileIsRefusedWithItsNameAndReasonAndChangesNothing) {
    Lege({{1, 4}, {3, 3}});
    const QString quelle = Pfad(QStringLiteral("quelle.tvl"));
    Speichern(quelle);
    const std::string datei = Lesen(quelle);
    const std::string z1 = datei.substr(0, 56);
    const std::string z2 = datei.substr(58, 56);
    // Stones 1-4 and 3-3 (pairs 10 and 18 in set order) swapped in line 2: both lie on the
    // board, but not on their numbers.
    std::string vertauscht = z2;
    ASSERT_NE(vertauscht.substr(20, 2), "00");
    ASSERT_NE(vertauscht.substr(36, 2), "00");
    vertauscht.replace(20, 2, z2.substr(36, 2));
    vertauscht.replace(36, 2, z2.substr(20, 2));

    struct Fall {
        const char* name;
        std::string bytes;
        Befundart art;
        const char* grund = nullptr;  // the reason the message gives, where checked word for word
    };
    const std::vector<Fall> faelle = {
        {"leer", "", Befundart::Ignoriert},
        {"nur ein Zeilenende", "\r\n", Befundart::Ignoriert},  // one empty line of length 0
        {"drei Zeilen", z1 + "\r\n" + z1 + "\r\n" + z1 + "\r\n", Befundart::Ignoriert},
        {"57 Zeichen", z1 + "a\r\n", Befundart::Ignoriert,
         "Zeile 1 hat 57 Zeichen, eine Lösung hat 6, 12, 20, 30, 42, 56, 72, 90 oder 110"},
        {"länger als jede Aufgabendatei", std::string(400, 'a'), Befundart::Ignoriert},
        {"falsche Buchstaben", std::string(56, 'z') + "\r\n", Befundart::Ungueltig},
        {"Leerzeichen am Anfang von Zeile 1", " " + z1.substr(0, 55) + "\r\n",
         Befundart::Ungueltig},
        {"leere zweite Zeile", z1 + "\r\n\r\n", Befundart::Ungueltig},
        {"zweite Zeile kürzer", z1 + "\r\n" + z2.substr(0, 54) + "\r\n", Befundart::Ungueltig},
        {"Steine nicht auf ihren Zahlen", z1 + "\r\n" + vertauscht + "\r\n", Befundart::Ungueltig},
    };

    SpielInGang();
    const QString pfad = Pfad(QStringLiteral("fall.tvl"));
    const QString anfang = QStringLiteral("Datei „%1“ ist keine gültige Tavelo-Datei:\n")
                               .arg(QDir::toNativeSeparators(pfad));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Befund befund = AufgabePruefen(f.bytes);
        ASSERT_EQ(befund.art, f.art);  // the case is what it claims to be
        Schreiben(pfad, f.bytes);
        const Stand vorher = Jetzt();
        dialoge.fehler.clear();
        Laden(pfad);
        GleicherStand(Jetzt(), vorher);
        ASSERT_EQ(dialoge.fehler.size(), 1);
        EXPECT_EQ(dialoge.fehler[0], anfang + QString::fromStdString(befund.grund) + u'.');
        if (f.grund) {
            EXPECT_TRUE(dialoge.fehler[0].contains(QString::fromUtf8(f.grund)));
        }
    }
    // The same for a file named elsewhere (the command line).
    dialoge.fehler.clear();
    const Stand vorher = Jetzt();
    w.DateiOeffnen(pfad);
    GleicherStand(Jetzt(), vorher);
    ASSERT_EQ(dialoge.fehler.size(), 1);
    EXPECT_TRUE(dialoge.fehler[0].startsWith(anfang));
}

TEST_F(Datei, LineBreaksOfAnyKindAndALastLineWithoutBreakLoad) {
    Lege({{0, 3}, {5, 6}});
    const QString quelle = Pfad(QStringLiteral("quelle.tvl"));
    Speichern(quelle);
    const Stand gespeichert = Jetzt();
    const std::string datei = Lesen(quelle);
    const std::string z1 = datei.substr(0, 56);
    const std::string z2 = datei.substr(58, 56);

    struct Fall {
        const char* name;
        std::string bytes;
        bool zweiZeilen;
    };
    const std::vector<Fall> faelle = {
        {"CR LF", z1 + "\r\n" + z2 + "\r\n", true},
        {"LF", z1 + "\n" + z2 + "\n", true},
        {"CR", z1 + "\r" + z2 + "\r", true},
        {"gemischt, ohne letzten Umbruch", z1 + "\n" + z2, true},
        {"eine Zeile ohne Umbruch", z1, false},
        {"eine Zeile mit CR", z1 + "\r", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        w.Menu().MenuMit[1]->trigger();  // another size and other numbers before each load
        const QString pfad = Pfad(QStringLiteral("umbruch.tvl"));
        Schreiben(pfad, f.bytes);
        Laden(pfad);
        EXPECT_TRUE(dialoge.fehler.isEmpty());
        EXPECT_EQ(w.Sitzung().Zustand().MaxAugen, 6);
        EXPECT_EQ(Zahlen(), gespeichert.zahlen);
        EXPECT_EQ(w.Sitzung().Zustand().AusDatei, f.zweiZeilen);
        if (f.zweiZeilen)
            NurDieseAufDemFeld({{0, 3}, {5, 6}});
        else
            NurDieseAufDemFeld({});
    }
}

// The nine files that come with the game lie where the dialogs open and load as tasks of
// their size.
TEST_F(Datei, TheShippedTaskFilesLoadFromTheDialogFolder) {
    const char* namen[] = {"EINS",  "ZWEI",   "DREI", "VIER", "FUENF",
                           "SECHS", "SIEBEN", "ACHT", "NEUN"};
    for (int n = 1; n <= 9; ++n) {
        SCOPED_TRACE(namen[n - 1]);
        const QString pfad =
            QDir(w.DialogOrdner()).filePath(QString::fromLatin1(namen[n - 1]) + ".TVL");
        ASSERT_TRUE(QFile::exists(pfad));
        Laden(pfad);
        EXPECT_TRUE(dialoge.fehler.isEmpty());
        EXPECT_EQ(w.Sitzung().Zustand().MaxAugen, n);
        EXPECT_TRUE(w.Menu().MenuMit[n - 1]->isChecked());
        EXPECT_EQ(LoesungFehler(StellungAlsText(w.Sitzung().Zustand(), false), n), std::nullopt);
    }
}

// ---------------------------------------------------------------------------------------------
// Files that cannot be opened or created

TEST_F(Datei, LoadingWhatCannotBeOpenedNamesTheFileAndChangesNothing) {
    QDir(tmp.path()).mkdir(QStringLiteral("ordner.tvl"));
    SpielInGang();
    for (const QString& name : {QStringLiteral("fehlt.tvl"), QStringLiteral("ordner.tvl")}) {
        SCOPED_TRACE(name.toStdString());
        dialoge.fehler.clear();
        const Stand vorher = Jetzt();
        Laden(Pfad(name));
        EXPECT_EQ(dialoge.fehler,
                  QStringList{QStringLiteral("Datei „%1“ kann nicht geöffnet werden")
                                  .arg(QDir::toNativeSeparators(Pfad(name)))});
        GleicherStand(Jetzt(), vorher);
    }
}

TEST_F(Datei, LoadingAFileWithoutReadRightsNamesTheFile) {
    if (OhneRootWiederholt("LoadingAFileWithoutReadRightsNamesTheFile")) return;
    const QString pfad = Pfad(QStringLiteral("gesperrt.tvl"));
    Speichern(pfad);
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::Permissions()));
    SpielInGang();
    const Stand vorher = Jetzt();
    Laden(pfad);
    EXPECT_EQ(dialoge.fehler, QStringList{QStringLiteral("Datei „%1“ kann nicht geöffnet werden")
                                              .arg(QDir::toNativeSeparators(pfad))});
    GleicherStand(Jetzt(), vorher);
}

// A FIFO (or any file that is no regular file) would block the open until some writer came;
// the game refuses it at once with the standard message.
TEST_F(Datei, LoadingAFifoGivesTheMessageAtOnce) {
    const QString pfad = Pfad(QStringLiteral("rohr.tvl"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pfad).constData(), 0600), 0);
    SpielInGang();
    const Stand vorher = Jetzt();
    Laden(pfad);
    EXPECT_EQ(dialoge.fehler, QStringList{QStringLiteral("Datei „%1“ kann nicht geöffnet werden")
                                              .arg(QDir::toNativeSeparators(pfad))});
    GleicherStand(Jetzt(), vorher);
}

TEST_F(Datei, SavingIntoAFolderThatDoesNotExistNamesTheFile) {
    Lege({{2, 2}});
    const Stand vorher = Jetzt();
    const QString pfad = Pfad(QStringLiteral("fehlt/aufgabe.tvl"));
    Speichern(pfad);
    EXPECT_EQ(dialoge.fehler, QStringList{QStringLiteral("Datei „%1“ kann nicht erstellt werden")
                                              .arg(QDir::toNativeSeparators(pfad))});
    EXPECT_FALSE(QFile::exists(pfad));
    GleicherStand(Jetzt(), vorher);
}

// In a read-only folder no new file can be made beside a writable file there, so it could
// only be overwritten in place, where a kill between truncating and writing leaves it empty:
// such a save is refused with that reason, and the file stays as it was.
TEST_F(Datei, SavingOverAWritableFileInAReadOnlyFolderIsRefusedWithTheReason) {
    if (OhneRootWiederholt("SavingOverAWritableFileInAReadOnlyFolderIsRefusedWithTheReason"))
        return;
    QDir(tmp.path()).mkdir(QStringLiteral("nurlesen"));
    const QString ordner = Pfad(QStringLiteral("nurlesen"));
    const QString pfad = ordner + QStringLiteral("/alt.tvl");
    const QString standard =
        QStringLiteral("Datei „%1“ kann nicht erstellt werden").arg(QDir::toNativeSeparators(pfad));
    Lege({{0, 1}, {4, 6}});
    struct Fall {
        const char* name;
        QFileDevice::Permissions datei;
        bool mitGrund;  // the second line that says why
    };
    const Fall faelle[] = {
        {"writable file", QFileDevice::ReadOwner | QFileDevice::WriteOwner, true},
        {"read-only file", QFileDevice::ReadOwner, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Schreiben(pfad, "alter Inhalt\r\n");
        ASSERT_TRUE(QFile::setPermissions(pfad, f.datei));
        ASSERT_TRUE(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        dialoge.fehler.clear();
        Speichern(pfad);
        QFile::setPermissions(
            ordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        ASSERT_EQ(dialoge.fehler.size(), 1);
        if (f.mitGrund) {
            EXPECT_TRUE(dialoge.fehler[0].startsWith(standard + u'\n'));
            EXPECT_TRUE(dialoge.fehler[0].contains(
                QStringLiteral("In ihrem Ordner kann keine neue Datei angelegt werden")));
        } else {
            EXPECT_EQ(dialoge.fehler[0], standard);
        }
        EXPECT_EQ(Lesen(pfad), "alter Inhalt\r\n");
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.tvl"});
    }
}

// A save that fails while writing (here: the file size limit of the process, which holds for
// root as well) leaves the old file as it was and no new file beside it. The program ignores
// the system signal for a file over the limit, so that the write fails instead.
TEST_F(Datei, AnInterruptedSaveKeepsTheOldFileWholeAndReportsTheError) {
    const QString pfad = Pfad(QStringLiteral("alt.tvl"));
    Schreiben(pfad, "alter Inhalt\r\n");
    Lege({{0, 1}, {4, 6}});

    rlimit alt{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &alt), 0);
    rlimit knapp = alt;
    knapp.rlim_cur = 20;  // less than the 116 bytes to write
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    const Stand vorher = Jetzt();
    Speichern(pfad);
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, signal);
    GleicherStand(Jetzt(), vorher);

    EXPECT_EQ(dialoge.fehler, QStringList{QStringLiteral("Datei „%1“ kann nicht erstellt werden")
                                              .arg(QDir::toNativeSeparators(pfad))});
    EXPECT_EQ(Lesen(pfad), "alter Inhalt\r\n");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt.tvl"});

    // Without the limit the same save replaces the file.
    dialoge.fehler.clear();
    Speichern(pfad);
    EXPECT_TRUE(dialoge.fehler.isEmpty());
    EXPECT_EQ(Lesen(pfad).size(), 116u);
}

// A save killed midway: a child process of this test saves over "alt.tvl" under a file size
// limit of 20 bytes with SIGXFSZ at its default, so the system ends it inside the write. The
// old file stays whole, what it leaves beside it says what it is, and the next save to that
// file removes it, and nothing else.
TEST(Speichern, AKilledSaveLeavesAFileOfItsOwnNameThatTheNextSaveRemoves) {
    const QByteArray kind = qgetenv("TAVELO_TEST_GETOETET");
    if (!kind.isEmpty()) {
        Spiel spiel;
        spiel.MaxAugen = 4;  // 32 bytes to write
        SpielVorbereiten(spiel);
        Probedialoge d;
        d.speichern = QString::fromLocal8Bit(kind);
        rlimit knapp{};
        getrlimit(RLIMIT_FSIZE, &knapp);
        knapp.rlim_cur = 20;
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &knapp);
        SpielSpeichern(spiel, d, QString());
        std::_Exit(0);  // not reached when the save was killed
    }
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("alt.tvl"));
    Schreiben(pfad, "alter Inhalt\r\n");
    Schreiben(tmp.filePath(QStringLiteral("alt.tvl.Kopie1")), "x");
    Schreiben(tmp.filePath(QStringLiteral("anders.tvl.tavelo-unfertig-Ab12Cd")), "x");

    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("TAVELO_TEST_GETOETET"), pfad);
    p.setProcessEnvironment(umgebung);
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=Speichern.") +
             QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name())});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitStatus(), QProcess::CrashExit) << "the save was not killed";

    EXPECT_EQ(Lesen(pfad), "alter Inhalt\r\n");
    QStringList uebrig = QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden);
    uebrig.removeAll(QStringLiteral("alt.tvl"));
    uebrig.removeAll(QStringLiteral("alt.tvl.Kopie1"));
    uebrig.removeAll(QStringLiteral("anders.tvl.tavelo-unfertig-Ab12Cd"));
    ASSERT_EQ(uebrig.size(), 1) << uebrig.join(' ').toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^alt\\.tvl\\.tavelo-unfertig-[A-Za-z0-9]{6}$"))
                    .match(uebrig[0])
                    .hasMatch())
        << uebrig[0].toStdString();

    Spiel spiel;
    spiel.MaxAugen = 1;
    SpielVorbereiten(spiel);
    Probedialoge d;
    d.speichern = pfad;
    SpielSpeichern(spiel, d, QString());
    EXPECT_TRUE(d.fehler.isEmpty());
    EXPECT_EQ(Lesen(pfad).size(), 8u);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"alt.tvl", "alt.tvl.Kopie1", "anders.tvl.tavelo-unfertig-Ab12Cd"}));
}

// ---------------------------------------------------------------------------------------------
// Ablegen and Holen

TEST_F(Datei, HolenWithNothingStoredDoesNothingAndCountsNothing) {
    Lege({{1, 1}});
    const Stand vorher = Jetzt();
    Holen();
    GleicherStand(Jetzt(), vorher);
    EXPECT_EQ(w.Sitzung().Zustand().AnzZwischen, 0);
}

TEST_F(Datei, AblegenOnAnEmptyBoardThenHolenReturnsEveryStoneAndCountsOnce) {
    Ablegen();
    EXPECT_EQ(w.Sitzung().Zustand().Zwischenstand, std::string(56, '0'));
    EXPECT_EQ(w.Sitzung().Zustand().AnzZwischen, 0);  // storing counts nothing
    Lege({{0, 2}, {3, 5}, {6, 6}});
    Holen();
    NurDieseAufDemFeld({});
    EXPECT_EQ(w.Sitzung().Zustand().AnzZwischen, 1);
    // The text stays stored: it can be brought back again.
    Lege({{4, 4}});
    Holen();
    NurDieseAufDemFeld({});
    EXPECT_EQ(w.Sitzung().Zustand().AnzZwischen, 2);
}

TEST_F(Datei, AblegenTwiceKeepsOnlyTheLaterPosition) {
    Lege({{0, 0}});
    Ablegen();
    Lege({{2, 3}});
    Ablegen();
    Zurueck({0, 0});
    Zurueck({2, 3});
    Lege({{5, 5}});
    Holen();
    NurDieseAufDemFeld({{0, 0}, {2, 3}});
    EXPECT_EQ(w.Sitzung().Zustand().AnzZwischen, 1);
}

TEST_F(Datei, AfterEveryTaskStartHolenDoesNothingUntilAblegen) {
    Lege({{1, 5}});
    const QString pfad = Pfad(QStringLiteral("start.tvl"));
    Speichern(pfad);

    struct Fall {
        const char* name;
        std::function<void()> start;
    };
    const std::vector<Fall> faelle = {
        {"Neue Aufgabe", [&] { w.Menu().MenuSpielNeu->trigger(); }},
        {"Neues Spiel mit", [&] { w.Menu().MenuMit[5]->trigger(); }},
        {"Aufgabe wiederholen", [&] { w.Menu().MenuSpielWieder->trigger(); }},
        {"Laden aus Datei", [&] { Laden(pfad); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Lege({{0, 4}, {2, 2}});
        Ablegen();
        ASSERT_FALSE(w.Sitzung().Zustand().Zwischenstand.empty());
        f.start();
        const Stand vorher = Jetzt();
        EXPECT_TRUE(vorher.Zwischenstand.empty());
        Holen();
        GleicherStand(Jetzt(), vorher);
        EXPECT_EQ(w.Sitzung().Zustand().AnzZwischen, 0);
        // Ablegen again makes Holen work again.
        Ablegen();
        Holen();
        EXPECT_EQ(w.Sitzung().Zustand().AnzZwischen, 1);
    }
}

// After a solve "Holen" restores and unlocks; after "Lösung zeigen" the task is over and
// "Holen" does nothing until the next task.
TEST_F(Datei, HolenAfterCompletionRestoresAndUnlocksButNotAfterTheSolution) {
    tavelo::Spiel& s = tavelo::PartieZugang::Zustand(tavelo::PartieZugang::Von(w.Sitzung()));
    Lege({{0, 1}, {3, 4}});
    Ablegen();
    for (int a = 0; a <= 6; ++a)
        for (int b = a; b <= 6; ++b)
            if (!(a == 6 && b == 6)) Lege({{a, b}});
    // The last stone through the frame, as a player lays it: the task is solved.
    Spielzug({6, 6});
    ASSERT_TRUE(s.Fertig);
    ASSERT_FALSE(w.Tafeln().Geloest->isHidden());

    Holen();
    NurDieseAufDemFeld({{0, 1}, {3, 4}});
    EXPECT_FALSE(s.Fertig);
    EXPECT_TRUE(w.Tafeln().Geloest->isHidden());
    EXPECT_EQ(s.AnzZwischen, 1);
    // Play goes on from the restored position.
    Spielzug({5, 5});
    NurDieseAufDemFeld({{0, 1}, {3, 4}, {5, 5}});

    w.Menu().MenuSpielLoesung->trigger();
    ASSERT_TRUE(s.Fertig);
    ASSERT_FALSE(w.Tafeln().Fertig->isHidden());
    EXPECT_FALSE(w.Menu().MenuZwischenHolen->isEnabled());
    EXPECT_FALSE(w.Menu().MenuZwischenAblegen->isEnabled());
    Holen();
    NurDieseAufDemFeld({{0, 1}, {3, 4}, {5, 5}});
    EXPECT_TRUE(s.Fertig);
    EXPECT_FALSE(w.Tafeln().Fertig->isHidden());
    EXPECT_EQ(s.AnzZwischen, 1);
    w.Menu().MenuSpielWieder->trigger();
    EXPECT_TRUE(w.Menu().MenuZwischenHolen->isEnabled());
}

TEST_F(Datei, CtrlAAndCtrlHStoreAndRestore) {
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    Lege({{2, 6}});
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    Zurueck({2, 6});
    QTest::keyClick(&w, Qt::Key_H, Qt::ControlModifier);
    NurDieseAufDemFeld({{2, 6}});
    EXPECT_EQ(w.Sitzung().Zustand().AnzZwischen, 1);
}

// ---------------------------------------------------------------------------------------------
// The program's file dialogs, set up but not run

// The captions a dialog shows in its file type box, and the patterns it lists by for each.
struct Filteranzeige {
    QStringList titel;
    std::vector<QStringList> muster;
};

Filteranzeige FilterVon(QFileDialog& d) {
    Filteranzeige f;
    auto* box = d.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    auto* modell = d.findChild<QFileSystemModel*>();
    if (!box || !modell) return f;
    for (int i = 0; i < box->count(); ++i) {
        f.titel << box->itemText(i);
        d.selectNameFilter(d.nameFilters().at(i));
        f.muster.push_back(modell->nameFilters());
    }
    return f;
}

TEST(Dateidialoge, SaveDialogAsTheGameHasIt) {
    QTemporaryDir tmp;
    auto d = SpielSpeichernDialog(nullptr, tmp.path());
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->fileMode(), QFileDialog::AnyFile);
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_FALSE(d->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_FALSE(d->testOption(QFileDialog::ReadOnly));
    EXPECT_EQ(d->defaultSuffix(), QStringLiteral("TVL"));
    EXPECT_EQ(QDir(d->directory()), QDir(tmp.path()));
    // No title of ours: Qt's own for a save dialog.
    QFileDialog qt;
    qt.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(d->windowTitle(), qt.windowTitle());
    const Filteranzeige f = FilterVon(*d);
    EXPECT_EQ(f.titel, (QStringList{"Tavelo-Dateien (*.tvl)", "Alle Dateien (*.*)"}));
    ASSERT_EQ(f.muster.size(), 2u);
    EXPECT_EQ(f.muster[0], QStringList{"*.tvl"});
    EXPECT_EQ(f.muster[1], QStringList{"*"});
}

TEST(Dateidialoge, OpenDialogShowsTheBracketCaptionAndListsAllFilesUnderIt) {
    QTemporaryDir tmp;
    auto d = SpielLadenDialog(nullptr, tmp.path());
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(d->fileMode(), QFileDialog::ExistingFile);
    EXPECT_TRUE(d->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d->defaultSuffix(), QStringLiteral("tvl"));
    EXPECT_EQ(QDir(d->directory()), QDir(tmp.path()));
    const Filteranzeige f = FilterVon(*d);
    EXPECT_EQ(f.titel, (QStringList{"Tavelo-Dateien (*.tvl)", "Alle Dateien [*.*)"}));
    ASSERT_EQ(f.muster.size(), 2u);
    EXPECT_EQ(f.muster[0], QStringList{"*.tvl"});
    EXPECT_EQ(f.muster[1], QStringList{"*"});
}

// Answers the next message box a dialog opens from its event loop: Yes where it asks, OK where
// it warns. Its text goes to `meldung`, which must outlive the returned timer; the answer stops
// with that timer, so a case that saw no message cannot answer a later case's.
[[nodiscard]] std::unique_ptr<QTimer> NaechsteMeldungBeantworten(QString& meldung) {
    auto antwort = std::make_unique<QTimer>();
    antwort->setSingleShot(true);
    QObject::connect(antwort.get(), &QTimer::timeout, [&meldung] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            meldung = box->text();
            if (QAbstractButton* ja = box->button(QMessageBox::Yes))
                ja->click();
            else
                box->accept();
        }
    });
    antwort->start(0);
    return antwort;
}

// The save dialog refuses a file in a folder that does not exist and stays open; in an
// existing folder it accepts the name with the default suffix added.
TEST(Dateidialoge, SaveDialogRefusesAMissingFolderAndAddsTheSuffix) {
    QTemporaryDir tmp;
    auto d = SpielSpeichernDialog(nullptr, tmp.path());
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    QSignalSpy gewaehlt(d.get(), &QFileDialog::fileSelected);
    auto* zeile = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(zeile, nullptr);

    QString warnung;
    const auto antwort = NaechsteMeldungBeantworten(warnung);
    zeile->setText(QStringLiteral("fehlt/aufgabe"));
    QMetaObject::invokeMethod(d.get(), "accept");
    EXPECT_TRUE(warnung.startsWith(QDir::toNativeSeparators(tmp.filePath(QStringLiteral("fehlt")))))
        << warnung.toStdString();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(gewaehlt.count(), 0);

    zeile->setText(QStringLiteral("aufgabe"));
    QMetaObject::invokeMethod(d.get(), "accept");
    EXPECT_FALSE(d->isVisible());
    ASSERT_EQ(gewaehlt.count(), 1);
    EXPECT_EQ(gewaehlt.at(0).at(0).toString(), tmp.filePath(QStringLiteral("aufgabe.TVL")));
}

// A read-only file is refused by the save dialog itself, which stays open; root included,
// since read-only is the file's attribute.
TEST(Dateidialoge, SaveDialogRefusesAReadOnlyFile) {
    QTemporaryDir tmp;
    const QString pfad = tmp.filePath(QStringLiteral("fest.TVL"));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::ReadOwner));
    auto d = SpielSpeichernDialog(nullptr, tmp.path());
    d->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
    QSignalSpy gewaehlt(d.get(), &QFileDialog::fileSelected);
    auto* zeile = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(zeile, nullptr);
    QString warnung;
    const auto antwort = NaechsteMeldungBeantworten(warnung);
    zeile->setText(QStringLiteral("fest"));
    QMetaObject::invokeMethod(d.get(), "accept");
    EXPECT_TRUE(warnung.contains(QStringLiteral("schreibgeschützt"))) << warnung.toStdString();
    EXPECT_TRUE(warnung.startsWith(QDir::toNativeSeparators(pfad))) << warnung.toStdString();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(gewaehlt.count(), 0);
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// A name typed without its extension means the task file whether its extension is written
// "tvl" or "TVL": the save dialog adds "TVL" and the shipped files are named so, the open dialog
// adds "tvl", and on a file system that tells the two apart the open dialog would refuse the
// very name the player saved under, and saving would put a second file beside the first.
TEST(Dateidialoge, ATypedNameWithoutExtensionMeansTheFileOfEitherSpelling) {
    QTemporaryDir tmp;
    for (const char* name : {"GROSS.TVL", "klein.tvl"}) {
        QFile f(tmp.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Fall {
        bool speichern;
        const char* getippt;
        const char* gewaehlt;  // nullptr: refused with a warning, the dialog stays open
        bool ersetzenFrage;    // the save dialog asks before replacing the file
    };
    const Fall faelle[] = {
        {false, "GROSS", "GROSS.TVL", false},     {false, "klein", "klein.tvl", false},
        {false, "GROSS.TVL", "GROSS.TVL", false}, {false, "fehlt", nullptr, false},
        {true, "klein", "klein.tvl", true},       {true, "GROSS", "GROSS.TVL", true},
        {true, "neu", "neu.TVL", false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.speichern ? "speichern " : "laden ") + fall.getippt);
        auto d = fall.speichern ? SpielSpeichernDialog(nullptr, tmp.path())
                                : SpielLadenDialog(nullptr, tmp.path());
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        QSignalSpy gewaehlt(d.get(), &QFileDialog::fileSelected);
        auto* zeile = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(zeile, nullptr);
        QString meldung;
        const auto antwort = NaechsteMeldungBeantworten(meldung);
        zeile->setFocus();
        zeile->setText(QString::fromLatin1(fall.getippt));
        QMetaObject::invokeMethod(d.get(), "accept");
        if (fall.gewaehlt) {
            EXPECT_EQ(meldung.isEmpty(), !fall.ersetzenFrage) << meldung.toStdString();
            EXPECT_EQ(gewaehlt.count(), 1);
            if (!gewaehlt.isEmpty()) {
                EXPECT_EQ(gewaehlt.at(0).at(0).toString(),
                          tmp.filePath(QString::fromLatin1(fall.gewaehlt)));
            }
        } else {
            EXPECT_FALSE(meldung.isEmpty());
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(gewaehlt.count(), 0);
        }
    }
}

// Every message that carries a file name shows it as plain text: the game's own error, the
// save dialog's refusal of a read-only file, and Qt's own messages of the file dialogs (a file
// not found, the question before replacing one).
TEST(Dateidialoge, MessagesShowFileNamesAsPlainText) {
    QTemporaryDir tmp;
    struct Gezeigt {
        Qt::TextFormat format = Qt::AutoText;
        QString text;  // what the message's label shows
    };
    // Runs `handeln`, which opens a message box, and reads the box once it is up.
    auto Lesen = [](const std::function<void()>& handeln) {
        Gezeigt g;
        QTimer antwort;
        antwort.setSingleShot(true);
        QObject::connect(&antwort, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (auto* l = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                    g.format = l->textFormat();
                    g.text = l->text();
                }
                if (QAbstractButton* nein = box->button(QMessageBox::No))
                    nein->click();
                else
                    box->accept();
            }
        });
        antwort.start(0);
        handeln();
        return g;
    };
    auto Tippen = [](QFileDialog& d, const QString& name) {
        d.show();
        auto* zeile = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(zeile, nullptr);
        zeile->setText(name);
        QMetaObject::invokeMethod(&d, "accept");
    };
    // No "/" in them (names within one folder) and no '"' (the dialog reads a quoted list).
    for (const char* roh :
         {"<b>fett.tvl", "A &amp; B &.tvl", "<img src=bild.png>.tvl", "<h1>X<br>Y.tvl"}) {
        const QString name = QString::fromUtf8(roh);
        SCOPED_TRACE(roh);
        const QString pfad = tmp.filePath(name);
        const QString nativ = QDir::toNativeSeparators(pfad);

        // The game's message for a file that cannot be opened.
        QtDialoge dialoge(nullptr);
        Gezeigt g = Lesen([&] { DateiLaden(dialoge, pfad); });
        EXPECT_EQ(g.format, Qt::PlainText);
        EXPECT_EQ(g.text, QStringLiteral("Datei „%1“ kann nicht geöffnet werden").arg(nativ));

        // Qt's own: the open dialog does not find the file.
        auto laden = SpielLadenDialog(nullptr, tmp.path());
        g = Lesen([&] { Tippen(*laden, name); });
        EXPECT_EQ(g.format, Qt::PlainText);
        EXPECT_EQ(g.text, QCoreApplication::translate(
                              "QFileDialog",
                              "%1\nFile not found.\nPlease verify the correct file name was given.")
                              .arg(name));

        // Qt's own: the save dialog asks before replacing the file.
        {
            QFile f(pfad);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        auto speichern = SpielSpeichernDialog(nullptr, tmp.path());
        g = Lesen([&] { Tippen(*speichern, name); });
        EXPECT_EQ(g.format, Qt::PlainText);
        EXPECT_EQ(g.text, QCoreApplication::translate(
                              "QFileDialog", "%1 already exists.\nDo you want to replace it?")
                              .arg(name));

        // The save dialog refuses the file once it is read-only.
        ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::ReadOwner));
        speichern = SpielSpeichernDialog(nullptr, tmp.path());
        g = Lesen([&] { Tippen(*speichern, name); });
        EXPECT_EQ(g.format, Qt::PlainText);
        EXPECT_TRUE(g.text.startsWith(nativ + u'\n')) << g.text.toStdString();
        QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

// Each file dialog opens where the player last chose a file in it: in the same run, and in
// the next one (a new QtDialoge, as the next start makes), through the game's settings file.
// The first start, and a remembered folder that is gone, open the folder the game gives.
TEST(Dateidialoge, TheLastFolderIsKeptForTheRunAndTheNextStart) {
    QTemporaryDir tmp;
    const QByteArray vorher = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", tmp.filePath(QStringLiteral("konfig")).toLocal8Bit());
    // As the program does at start: what Qt's file dialogs keep of themselves goes there too.
    tavelo::plattform::QtEinstellungenUmleiten();
    QDir(tmp.path()).mkpath(QStringLiteral("start"));
    QDir(tmp.path()).mkpath(QStringLiteral("a"));
    QDir(tmp.path()).mkpath(QStringLiteral("b"));
    const QString start = tmp.filePath(QStringLiteral("start"));
    // Opens the dialog through `frage`, notes the folder it shows and answers it with `datei`.
    auto Waehlen = [](const std::function<std::optional<QString>()>& frage, const QString& datei) {
        QString ordner;
        QTimer antwort;
        antwort.setSingleShot(true);
        QObject::connect(&antwort, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                ordner = d->directory().absolutePath();
                d->selectFile(datei);
                QMetaObject::invokeMethod(d, "accept");
            }
        });
        antwort.start(0);
        const std::optional<QString> gewaehlt = frage();
        EXPECT_EQ(gewaehlt, datei);
        return ordner;
    };
    const QString inA = tmp.filePath(QStringLiteral("a/x.TVL"));
    const QString inB = tmp.filePath(QStringLiteral("b/y.TVL"));
    {
        QFile f(inA);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    {
        QtDialoge erster(nullptr);
        EXPECT_EQ(Waehlen([&] { return erster.LadenName(start); }, inA), start) << "first start";
        EXPECT_EQ(Waehlen([&] { return erster.LadenName(start); }, inA), QFileInfo(inA).path());
        EXPECT_EQ(Waehlen([&] { return erster.SpeichernName(start); }, inB), start)
            << "each dialog keeps its own folder";
    }
    {
        QtDialoge naechster(nullptr);
        EXPECT_EQ(Waehlen([&] { return naechster.LadenName(start); }, inA), QFileInfo(inA).path());
        EXPECT_EQ(Waehlen([&] { return naechster.SpeichernName(start); }, inB),
                  QFileInfo(inB).path());
    }
    // Both files in the game's folder, none beside it.
    EXPECT_EQ(QDir(tmp.filePath(QStringLiteral("konfig/tavelo-allein"))).entryList(QDir::Files),
              (QStringList{"QtProject.conf", "tavelo-allein.conf"}));
    EXPECT_EQ(QDir(tmp.filePath(QStringLiteral("konfig"))).entryList(QDir::Files), QStringList{});
    ASSERT_TRUE(QDir(tmp.filePath(QStringLiteral("b"))).removeRecursively());
    {
        QtDialoge spaeter(nullptr);
        EXPECT_EQ(Waehlen([&] { return spaeter.SpeichernName(start); },
                          tmp.filePath(QStringLiteral("a/z.TVL"))),
                  start)
            << "the remembered folder is gone";
    }
    if (vorher.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", vorher);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

}  // namespace

// Where the dialogs open: the program's folder in a build tree, beside it the installed task
// folder and the documents for an installed game.
TEST(Dateidialoge, StartFoldersInTheTreeAndInstalled) {
    QTemporaryDir wurzel;
    ASSERT_TRUE(wurzel.isValid());
    QDir d(wurzel.path());
    // A build tree: the task files beside the program.
    ASSERT_TRUE(d.mkpath("bau/bin"));
    QFile eins(d.filePath("bau/bin/EINS.TVL"));
    ASSERT_TRUE(eins.open(QIODevice::WriteOnly));
    eins.close();
    const DialogOrdner bau = DialogOrdnerFuer(d.filePath("bau/bin"));
    EXPECT_EQ(bau.Laden, d.filePath("bau/bin"));
    EXPECT_EQ(bau.Speichern, d.filePath("bau/bin"));
    // An installed tree, wherever it was unpacked.
    ASSERT_TRUE(d.mkpath("usr/bin"));
    ASSERT_TRUE(d.mkpath("usr/share/tavelo-allein/aufgaben"));
    const DialogOrdner installiert = DialogOrdnerFuer(d.filePath("usr/bin"));
    EXPECT_EQ(installiert.Laden, d.filePath("usr/share/tavelo-allein/aufgaben"));
    EXPECT_EQ(installiert.Speichern,
              QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}
