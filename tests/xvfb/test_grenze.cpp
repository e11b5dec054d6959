// The game under a file size limit of 0 bytes (ulimit -f 0), as a real window on an X server
// of its own (Xvfb), driven by real keys (xdotool): a save, a cancelled load and a print, each
// of which makes Qt or the game write a file. Every write fails; the game must live on and
// report the failed save with its standard message box.
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <regex>
#include <set>
#include <string>

#include "XProzesse.h"
#include "XvfbPfad.h"

namespace {

using namespace xtest;

class Anzeige {
public:
    explicit Anzeige(std::string display) : display_(std::move(display)) {}
    std::optional<std::string> Befehl(const std::string& befehl) const {
        return Ausgabe("DISPLAY=" + display_ + " timeout 20 " + befehl);
    }
    bool Xdo(const std::string& argumente) const {
        return Befehl("xdotool " + argumente).has_value();
    }
    // The visible windows of process `pid`.
    std::set<std::string> Fenster(pid_t pid) const {
        std::set<std::string> ids;
        const auto liste = Befehl("xdotool search --onlyvisible --pid " + std::to_string(pid));
        if (!liste) return ids;
        const std::regex zahl("[0-9]+");
        for (auto it = std::sregex_iterator(liste->begin(), liste->end(), zahl);
             it != std::sregex_iterator(); ++it)
            ids.insert(it->str());
        return ids;
    }
    std::string Titel(const std::string& id) const {
        const auto t = Befehl("xdotool getwindowname " + id);
        return t ? *t : std::string();
    }

private:
    std::string display_;
};

TEST(Dateigrenze, SaveCancelledLoadAndPrintUnderAFileSizeLimitOfZeroKeepTheGameAlive) {
    XVFB_ODER_UEBERSPRINGEN(xvfbPfad);
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool missing";

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const std::string tmp = ordner.path().toStdString();

    std::optional<Kind> xvfb;
    const std::optional<int> nummer = XvfbStarten(xvfb, xvfbPfad.toStdString());
    ASSERT_TRUE(nummer) << "Xvfb did not report a display";
    const std::string display = ":" + std::to_string(*nummer);
    const Anzeige x(display);

    // Home, configuration and working folder in the test's folder: the print goes to a PDF file
    // there, Qt's and the game's settings as well.
    Kind spiel({"sh", "-c", "cd \"$1\" && ulimit -f 0 && exec \"$0\"", TAVELO_ALLEIN, tmp},
               {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb", "HOME=" + tmp,
                "XDG_CONFIG_HOME=" + tmp + "/konfig"});
    ASSERT_TRUE(spiel.Laeuft());

    std::string haupt;
    ASSERT_TRUE(Bis(
        [&] {
            for (const std::string& id : x.Fenster(spiel.Pid()))
                if (x.Titel(id) == "Tavelo allein\n") haupt = id;
            return !haupt.empty();
        },
        30s))
        << "no window named \"Tavelo allein\" appeared";

    // A window of the game other than the main window, once one shows.
    const auto neuesFenster = [&](std::chrono::milliseconds frist) {
        std::string neu;
        Bis(
            [&] {
                for (const std::string& id : x.Fenster(spiel.Pid()))
                    if (id != haupt) neu = id;
                return !neu.empty();
            },
            frist);
        return neu;
    };
    const auto zu = [&](const std::string& id) {
        return Bis([&] { return x.Fenster(spiel.Pid()).count(id) == 0; });
    };
    const auto taste = [&](const std::string& id, const std::string& tasten) {
        return x.Xdo("windowfocus --sync " + id) && x.Xdo("key --delay 100 " + tasten);
    };

    // 1. Save: the file dialog takes the full path; the write fails, the standard message box
    //    (titled like the main window) shows and is acknowledged.
    ASSERT_TRUE(taste(haupt, "ctrl+s"));
    const std::string speichern = neuesFenster(10s);
    ASSERT_FALSE(speichern.empty()) << "the save dialog did not open";
    ASSERT_TRUE(x.Xdo("windowfocus --sync " + speichern));
    ASSERT_TRUE(x.Xdo("type --delay 15 '" + tmp + "/neu.tvl'"));
    ASSERT_TRUE(x.Xdo("key Return"));
    if (!Bis([&] { return x.Fenster(spiel.Pid()).count(speichern) == 0; }, 3s)) {
        ASSERT_TRUE(x.Xdo("key Return"));  // the completer's list took the first one
    }
    ASSERT_TRUE(zu(speichern)) << "the save dialog stayed open";
    const std::string meldung = neuesFenster(10s);
    ASSERT_FALSE(meldung.empty()) << "no message about the failed save";
    EXPECT_EQ(x.Titel(meldung), "Tavelo allein\n");
    ASSERT_TRUE(spiel.Laeuft());
    ASSERT_TRUE(taste(meldung, "Return"));
    ASSERT_TRUE(zu(meldung));
    EXPECT_FALSE(QDir(ordner.path()).exists(QStringLiteral("neu.tvl")));

    // 2. Load, cancelled with Escape: Qt's dialog writes its state as it goes.
    ASSERT_TRUE(taste(haupt, "ctrl+o"));
    const std::string laden = neuesFenster(10s);
    ASSERT_FALSE(laden.empty()) << "the open dialog did not open";
    ASSERT_TRUE(taste(laden, "Escape"));
    ASSERT_TRUE(zu(laden));
    ASSERT_TRUE(spiel.Laeuft()) << "the game died when the open dialog closed";

    // 3. Print to the PDF file the print dialog offers; whatever message follows is closed.
    ASSERT_TRUE(taste(haupt, "ctrl+p"));
    const std::string drucken = neuesFenster(10s);
    ASSERT_FALSE(drucken.empty()) << "the print dialog did not open";
    ASSERT_TRUE(taste(drucken, "Return"));
    ASSERT_TRUE(zu(drucken)) << "the print dialog stayed open";
    if (const std::string danach = neuesFenster(2s); !danach.empty()) {
        ASSERT_TRUE(taste(danach, "Return"));
        ASSERT_TRUE(zu(danach));
    }

    // Alive, and ending cleanly from its menu.
    ASSERT_TRUE(spiel.Laeuft()) << "the game died while printing";
    EXPECT_FALSE(spiel.Warten(500ms));
    ASSERT_TRUE(taste(haupt, "alt+s"));
    ASSERT_TRUE(x.Xdo("key e"));
    // The open game cannot be kept under the limit: the game says so once, then ends.
    if (const std::string meldung = neuesFenster(5s); !meldung.empty()) {
        ASSERT_TRUE(taste(meldung, "Return"));
    }
    ASSERT_TRUE(spiel.Warten(15s)) << "the game did not end after Spiel > Ende";
    EXPECT_TRUE(WIFEXITED(spiel.Status())) << "signal " << WTERMSIG(spiel.Status());
    EXPECT_EQ(WEXITSTATUS(spiel.Status()), 0);
}

}  // namespace
