// The game as a player starts it: a real window on an X server of its own (Xvfb). Looked at
// from outside the program: its caption, its outer size, and the size of its client area,
// which is measured on the window's pixels as the green area below the menu bar (no window
// manager runs, so the X window is exactly the Qt window: menu bar plus client area). Then the
// game is ended the way a player does it from the keyboard, Alt+S and E ("Spiel", "Ende"),
// and must exit cleanly.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Uhr = std::chrono::steady_clock;

// A child process, ended (SIGTERM, then SIGKILL) when it goes out of scope.
class Kind {
public:
    // The child inherits every descriptor not marked close-on-exec (Xvfb its -displayfd pipe).
    Kind(const std::vector<std::string>& argv, const std::vector<std::string>& zusatzUmgebung) {
        // The extra variables replace inherited ones of the same name (the first entry of a
        // name is the one a program sees).
        std::vector<std::string> umgebung;
        for (char** e = environ; *e; ++e) {
            const std::string eintrag(*e);
            const std::string name = eintrag.substr(0, eintrag.find('=') + 1);
            bool ersetzt = false;
            for (const auto& z : zusatzUmgebung) ersetzt = ersetzt || z.rfind(name, 0) == 0;
            if (!ersetzt) umgebung.push_back(eintrag);
        }
        for (const auto& z : zusatzUmgebung) umgebung.push_back(z);
        std::vector<char*> a, u;
        for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        for (const auto& s : umgebung) u.push_back(const_cast<char*>(s.c_str()));
        u.push_back(nullptr);
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        if (posix_spawnp(&pid_, a[0], &aktionen, nullptr, a.data(), u.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&aktionen);
    }
    ~Kind() {
        if (pid_ <= 0 || beendet_) return;
        kill(pid_, SIGTERM);
        if (!Warten(5s)) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Kind(const Kind&) = delete;
    Kind& operator=(const Kind&) = delete;

    bool Laeuft() const { return pid_ > 0; }

    // Waits up to `frist` for the process to end; true when it did, its status in Status().
    bool Warten(std::chrono::milliseconds frist) {
        if (beendet_) return true;
        const auto ende = Uhr::now() + frist;
        do {
            if (waitpid(pid_, &status_, WNOHANG) == pid_) {
                beendet_ = true;
                return true;
            }
            std::this_thread::sleep_for(20ms);
        } while (Uhr::now() < ende);
        return false;
    }
    int Status() const { return status_; }

private:
    pid_t pid_ = -1;
    bool beendet_ = false;
    int status_ = 0;
};

// Output and exit code of a command line run through the shell.
std::optional<std::string> Ausgabe(const std::string& befehl) {
    FILE* f = popen((befehl + " 2>/dev/null").c_str(), "r");
    if (!f) return std::nullopt;
    std::string text;
    char puffer[4096];
    size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, f)) > 0) text.append(puffer, n);
    if (pclose(f) != 0) return std::nullopt;
    return text;
}

// Starts Xvfb on a free display number of its own choosing (-displayfd) and returns it.
std::optional<int> XvfbStarten(std::optional<Kind>& xvfb, const std::string& programm) {
    int rohr[2];
    if (pipe(rohr) != 0) return std::nullopt;
    xvfb.emplace(std::vector<std::string>{programm, "-displayfd", std::to_string(rohr[1]),
                                          "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
                 std::vector<std::string>{});
    close(rohr[1]);
    std::string zahl;
    const auto ende = Uhr::now() + 20s;
    while (Uhr::now() < ende) {
        pollfd p{rohr[0], POLLIN, 0};
        if (poll(&p, 1, 200) <= 0) continue;
        char c;
        const ssize_t n = read(rohr[0], &c, 1);
        if (n <= 0) break;
        if (c == '\n') break;
        zahl.push_back(c);
    }
    close(rohr[0]);
    if (zahl.empty()) return std::nullopt;
    return std::stoi(zahl);
}

bool IstGruen(QRgb p) { return qRed(p) == 0 && qGreen(p) == 128 && qBlue(p) == 0; }

TEST(EchtesFenster, CaptionAndClientSizeAtStartAndEndFromTheMenu) {
    const QString xvfbPfad = QStandardPaths::findExecutable("Xvfb");
    if (xvfbPfad.isEmpty()) GTEST_SKIP() << "Xvfb is not installed";
    ASSERT_FALSE(QStandardPaths::findExecutable("xwininfo").isEmpty()) << "x11-utils missing";
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool missing";

    std::optional<Kind> xvfb;
    const std::optional<int> nummer = XvfbStarten(xvfb, xvfbPfad.toStdString());
    ASSERT_TRUE(nummer) << "Xvfb did not report a display";
    const std::string display = ":" + std::to_string(*nummer);
    const std::string mitDisplay = "DISPLAY=" + display + " ";

    Kind spiel({TAVELO_ALLEIN}, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
    ASSERT_TRUE(spiel.Laeuft());

    // The window by its caption.
    std::string info;
    for (const auto ende = Uhr::now() + 30s; Uhr::now() < ende && info.empty();) {
        if (auto a = Ausgabe(mitDisplay + "xwininfo -name 'Tavelo allein'")) info = *a;
        else std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(info.empty()) << "no window named \"Tavelo allein\" appeared";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Window id: (0x[0-9a-fA-F]+) \"([^\"]*)\"")));
    const unsigned long fenster = std::stoul(m[1].str(), nullptr, 16);
    EXPECT_EQ(m[2].str(), "Tavelo allein");
    const auto name = Ausgabe(mitDisplay + "xdotool getwindowname " + std::to_string(fenster));
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "Tavelo allein\n");
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Width: ([0-9]+)")));
    const int breite = std::stoi(m[1].str());
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Height: ([0-9]+)")));
    const int hoehe = std::stoi(m[1].str());
    EXPECT_EQ(breite, 749);

    // The client area on the window's pixels. This process connects to the same server only to
    // read them; the left margin column and the bottom row of the client area are green
    // background at the start size, the menu bar above is not.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display.c_str());
    int argc = 1;
    char name0[] = "test_xvfb";
    char* argv[] = {name0, nullptr};
    QGuiApplication app(argc, argv);
    int gruenHoch = 0;
    bool untenGruen = false;
    for (const auto ende = Uhr::now() + 20s; Uhr::now() < ende;) {
        const QImage bild = app.primaryScreen()->grabWindow(fenster).toImage();
        if (bild.width() == breite && bild.height() == hoehe) {
            gruenHoch = 0;
            for (int y = hoehe - 1; y >= 0 && IstGruen(bild.pixel(0, y)); --y) ++gruenHoch;
            untenGruen = true;
            for (int x = 0; x < breite; ++x) untenGruen = untenGruen && IstGruen(bild.pixel(x, hoehe - 1));
            if (gruenHoch == 434 && untenGruen) break;
        }
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(gruenHoch, 434) << "height of the green client area at the left edge";
    EXPECT_TRUE(untenGruen) << "the bottom row spans the whole width of the window";
    EXPECT_GT(hoehe, 434) << "the menu bar lies above the client area";

    // "Spiel" > "Ende" from the keyboard; the program ends by itself with status 0.
    ASSERT_TRUE(Ausgabe(mitDisplay + "xdotool windowfocus --sync " + std::to_string(fenster)));
    ASSERT_TRUE(Ausgabe(mitDisplay + "xdotool key --delay 100 alt+s"));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(Ausgabe(mitDisplay + "xdotool key e"));
    ASSERT_TRUE(spiel.Warten(15s)) << "the game did not end after Spiel > Ende";
    EXPECT_TRUE(WIFEXITED(spiel.Status()));
    EXPECT_EQ(WEXITSTATUS(spiel.Status()), 0);
}

}  // namespace
