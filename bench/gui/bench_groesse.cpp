// One resize of the real window, as a player's drag of the window's edge gives it: on an X
// server of the benchmark's own (Xvfb, no window manager), the window system resizes each
// program's window N times, from 1400 x 880 to 1700 x 1080 in steps of 6 x 4 pixels and back
// (so about one step in four brings the game a new cell size at set size 9). Measured per
// resize: the CPU time the program spends on it, all its threads, user and system (the sum of
// /proc/<pid>/task/*/schedstat over the N resizes, read while the program is idle). Programs, in
// a rotating order per round, each window raised over the others for its turn:
//   game                 the game as its main runs it, with the task file of set size 9;
//   menu bar + one line  a minimal Qt main window with a menu bar and one label, the floor;
//   peer                 sgt-dominosa of Debian's sgt-puzzles at n = 9, when installed.
// Each resize is handled to the end before the next: the two Qt programs report every painted
// frame with its size (Groessenmelder.h), and a resize counts only when a frame of the size asked
// for was reported; then, as for the peer, which reports nothing, the program must have been
// idle for 25 ms. Reported as ratios of the medians over the rounds, the headline first; then,
// as the machine's speed drifts between rounds, the medians of each round's own ratios.
//
// Measured: the program's whole reaction to the window system's configure event: Qt's geometry
// handling, the main window's layout, the game's new layout (at a new cell size its new stone
// pictures and markers' face), the repaint of the whole window and its transfer to the X server
// (the client's side of it). Left out: the X server's own work (copying the pixels, exposures),
// the time the resize takes to reach the program and a window manager's share (none runs); the
// measurement's one line per frame is paid by both Qt programs alike.
//
// Further programs named on the command line (other builds of groessenmessung-spiel, e.g. one
// saved before a change) join the same rotation, for before/after figures from one run.
//
//   bench-groesse [resizes per round, default 100] [rounds, default 7] [other game build ...]
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "XProzesse.h"

// After every other header: Xlib defines macros such as Status.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using Uhr = std::chrono::steady_clock;

// CPU time of all threads of process `pid` so far, in nanoseconds; -1 once it has ended.
long long Rechenzeit(pid_t pid) {
    const std::string ordner = "/proc/" + std::to_string(pid) + "/task";
    DIR* d = opendir(ordner.c_str());
    if (!d) return -1;
    long long summe = 0;
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.') continue;
        std::ifstream f(ordner + "/" + e->d_name + "/schedstat");
        long long ns = 0;
        if (f >> ns) summe += ns;
    }
    closedir(d);
    return summe;
}

// User and system CPU time of process `pid` so far, in clock ticks (/proc/<pid>/stat).
std::pair<long long, long long> NutzerUndSystem(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string zeile;
    std::getline(f, zeile);
    // The fields after the command's name in parentheses, which may hold spaces.
    std::istringstream rest(zeile.substr(zeile.rfind(')') + 2));
    std::string feld;
    long long nutzer = 0, system = 0;
    for (int i = 3; i <= 15 && rest >> feld; ++i) {
        if (i == 14) nutzer = std::stoll(feld);
        if (i == 15) system = std::stoll(feld);
    }
    return {nutzer, system};
}

// A program under measurement: started with its standard output on a pipe (standard error to
// /dev/null), ended with SIGTERM when it goes.
class Lauf {
public:
    Lauf(const std::vector<std::string>& argv, const std::vector<std::string>& umgebung) {
        int rohr[2];
        if (pipe(rohr) != 0) return;
        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
        posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
        posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> u = umgebung;
        for (char** e = environ; *e; ++e) u.push_back(*e);  // the first entry of a name wins
        std::vector<char*> a, uz;
        for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
        a.push_back(nullptr);
        for (const auto& s : u) uz.push_back(const_cast<char*>(s.c_str()));
        uz.push_back(nullptr);
        if (posix_spawn(&pid_, a[0], &aktionen, nullptr, a.data(), uz.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&aktionen);
        close(rohr[1]);
        fd_ = rohr[0];
    }
    ~Lauf() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        if (fd_ >= 0) close(fd_);
    }
    Lauf(const Lauf&) = delete;
    Lauf& operator=(const Lauf&) = delete;

    pid_t Pid() const { return pid_; }

    // The next line of its output within `frist`; nullopt on a timeout or at its end.
    std::optional<std::string> Zeile(std::chrono::milliseconds frist) {
        const auto ende = Uhr::now() + frist;
        for (;;) {
            if (const auto n = puffer_.find('\n'); n != std::string::npos) {
                std::string z = puffer_.substr(0, n);
                puffer_.erase(0, n + 1);
                return z;
            }
            const auto rest =
                std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now());
            if (rest.count() <= 0) return std::nullopt;
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(rest.count())) <= 0) return std::nullopt;
            char b[512];
            const ssize_t n = read(fd_, b, sizeof b);
            if (n <= 0) return std::nullopt;
            puffer_.append(b, static_cast<size_t>(n));
        }
    }

private:
    pid_t pid_ = -1;
    int fd_ = -1;
    std::string puffer_;
};

// Waits until the process has used no CPU for `stille`; false when it did not come to rest
// within `frist`.
bool Ruhig(pid_t pid, std::chrono::milliseconds stille, std::chrono::milliseconds frist = 10s) {
    const auto ende = Uhr::now() + frist;
    long long zuletzt = Rechenzeit(pid);
    auto seit = Uhr::now();
    while (Uhr::now() < ende) {
        std::this_thread::sleep_for(500us);
        const long long jetzt = Rechenzeit(pid);
        if (jetzt < 0) return false;
        if (jetzt != zuletzt) {
            zuletzt = jetzt;
            seit = Uhr::now();
        } else if (Uhr::now() - seit >= stille)
            return true;
    }
    return false;
}

// The viewable top-level window of process `pid` (by its _NET_WM_PID), or 0.
Window FensterVon(Display* d, pid_t pid) {
    const Atom wmPid = XInternAtom(d, "_NET_WM_PID", False);
    Window wurzel, eltern, *kinder = nullptr;
    unsigned int anzahl = 0;
    Window gefunden = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &wurzel, &eltern, &kinder, &anzahl)) return 0;
    for (unsigned int i = 0; i < anzahl && !gefunden; ++i) {
        XWindowAttributes att;
        if (!XGetWindowAttributes(d, kinder[i], &att) || att.map_state != IsViewable) continue;
        Atom typ;
        int format;
        unsigned long n, rest;
        unsigned char* wert = nullptr;
        if (XGetWindowProperty(d, kinder[i], wmPid, 0, 1, False, XA_CARDINAL, &typ, &format, &n,
                               &rest, &wert) == Success &&
            wert && n == 1 && format == 32 &&
            static_cast<pid_t>(*reinterpret_cast<unsigned long*>(wert)) == pid)
            gefunden = kinder[i];
        if (wert) XFree(wert);
    }
    if (kinder) XFree(kinder);
    return gefunden;
}

struct Groesse {
    int w, h;
};

// Step i of a round of n: out from the start size and back to it, every step a new size.
Groesse Schritt(int i, int n) {
    const int t = i <= n / 2 ? i : n - i;
    return {1400 + 6 * t, 880 + 4 * t};
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Programm {
    std::string name;
    std::vector<std::string> argv;
    bool meldet;  // reports its frames
    std::unique_ptr<Lauf> lauf;
    Window fenster = 0;
    std::vector<double> cpu;           // ms per resize, one per round
    std::vector<double> wand;          // ms from the request to the frame's report, every resize
    long long nutzer = 0, system = 0;  // clock ticks over the measured rounds
};

constexpr auto Stille = 25ms;

// Resizes the program's window to `g` and waits until it has handled it to the end.
bool Veraendern(Display* d, Programm& p, Groesse g) {
    XResizeWindow(d, p.fenster, static_cast<unsigned>(g.w), static_cast<unsigned>(g.h));
    XFlush(d);
    const auto start = Uhr::now();
    if (p.meldet) {
        const std::string soll = "gemalt " + std::to_string(g.w) + " " + std::to_string(g.h);
        for (;;) {
            const auto z = p.lauf->Zeile(10s);
            if (!z) return false;
            if (*z == soll) break;
        }
        p.wand.push_back(std::chrono::duration<double, std::milli>(Uhr::now() - start).count());
    }
    return Ruhig(p.lauf->Pid(), Stille);
}

// One round of n resizes of the program's window; the CPU time per resize in ms, or nullopt.
std::optional<double> Runde(Display* d, Programm& p, int n) {
    XRaiseWindow(d, p.fenster);
    XSync(d, False);
    Window wurzel;
    int x, y;
    unsigned int w, h, rand, tiefe;
    if (!XGetGeometry(d, p.fenster, &wurzel, &x, &y, &w, &h, &rand, &tiefe)) return std::nullopt;
    const Groesse start = Schritt(0, n);
    const bool bereit = static_cast<int>(w) == start.w && static_cast<int>(h) == start.h
                            ? Ruhig(p.lauf->Pid(), Stille)
                            : Veraendern(d, p, start);
    if (!bereit) return std::nullopt;
    const long long vorher = Rechenzeit(p.lauf->Pid());
    const auto [n0, s0] = NutzerUndSystem(p.lauf->Pid());
    for (int i = 1; i <= n; ++i)
        if (!Veraendern(d, p, Schritt(i, n))) return std::nullopt;
    const long long nachher = Rechenzeit(p.lauf->Pid());
    const auto [n1, s1] = NutzerUndSystem(p.lauf->Pid());
    p.nutzer += n1 - n0;
    p.system += s1 - s0;
    if (vorher < 0 || nachher < 0) return std::nullopt;
    return static_cast<double>(nachher - vorher) * 1e-6 / n;
}

}  // namespace

int main(int argc, char** argv) {
    int anzahl = 100, runden = 7, zahlen = 0;
    std::vector<std::string> weitere;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (zahlen < 2 && !a.empty() && a.find_first_not_of("0123456789") == a.npos) {
            (zahlen++ == 0 ? anzahl : runden) = std::max(2, std::atoi(argv[i]));
        } else
            weitere.push_back(a);
    }

    std::optional<xtest::Kind> server;
    const std::optional<int> anzeige = xtest::XvfbStarten(server, "Xvfb", "1920x1200x24");
    if (!anzeige) {
        std::printf("bench-groesse cannot run: Xvfb could not be started\n");
        return 1;
    }
    const std::string display = ":" + std::to_string(*anzeige);
    Display* d = XOpenDisplay(display.c_str());
    if (!d) {
        std::printf("bench-groesse cannot run: the X server %s does not answer\n", display.c_str());
        return 1;
    }
    // Each program keeps its settings, statistics and saved game in a folder of the run's own.
    char vorlage[] = "/tmp/bench-groesse-XXXXXX";
    const char* ordner = mkdtemp(vorlage);
    if (!ordner) {
        std::printf("bench-groesse cannot run: no scratch folder\n");
        return 1;
    }
    const std::vector<std::string> umgebung{"DISPLAY=" + display,
                                            "QT_QPA_PLATFORM=xcb",
                                            "XDG_CONFIG_HOME=" + std::string(ordner),
                                            "XDG_DATA_HOME=" + std::string(ordner),
                                            "NO_AT_BRIDGE=1",
                                            "GDK_BACKEND=x11"};

    std::deque<Programm> p;
    auto dazu = [&p](std::string name, std::vector<std::string> argv, bool meldet) {
        p.push_back({std::move(name), std::move(argv), meldet, nullptr, 0, {}, {}, 0, 0});
    };
    dazu("game", {GROESSENMESSUNG_SPIEL, AUFGABE_NEUN}, true);
    dazu("menu bar + one line", {GROESSENMESSUNG_MENUE}, true);
    const char* peer = "/usr/games/sgt-dominosa";
    const bool mitPeer = access(peer, X_OK) == 0;
    if (mitPeer) dazu("peer (sgt-dominosa 9db)", {peer, "9db"}, false);
    for (size_t i = 0; i < weitere.size(); ++i)
        dazu("game " + std::to_string(i + 1), {weitere[i], AUFGABE_NEUN}, true);

    for (Programm& q : p) {
        q.lauf = std::make_unique<Lauf>(q.argv, umgebung);
        if (q.lauf->Pid() <= 0) {
            std::printf("bench-groesse cannot run: %s could not be started\n", q.argv[0].c_str());
            return 1;
        }
        if (q.meldet && !q.lauf->Zeile(30s)) {
            std::printf("bench-groesse cannot run: the %s painted no frame\n", q.name.c_str());
            return 1;
        }
        xtest::Bis([&] { return (q.fenster = FensterVon(d, q.lauf->Pid())) != 0; }, 30s);
        if (!q.fenster || !Ruhig(q.lauf->Pid(), 100ms, 30s)) {
            std::printf(
                "bench-groesse cannot run: the %s shows no window or does not come to rest\n",
                q.name.c_str());
            return 1;
        }
    }
    // One round each unmeasured, so all find their pictures, fonts and pages warm.
    for (Programm& q : p)
        if (!Runde(d, q, anzahl)) {
            std::printf("bench-groesse cannot run: the %s did not follow its resizes\n",
                        q.name.c_str());
            return 1;
        }
    for (Programm& q : p) {
        q.wand.clear();
        q.nutzer = q.system = 0;
    }
    for (int r = 0; r < runden; ++r)
        for (size_t k = 0; k < p.size(); ++k) {
            Programm& q = p[(r + k) % p.size()];
            const auto ms = Runde(d, q, anzahl);
            if (!ms) {
                std::printf("bench-groesse: the %s did not follow its resizes\n", q.name.c_str());
                return 1;
            }
            q.cpu.push_back(*ms);
        }

    const double spiel = Median(p[0].cpu), boden = Median(p[1].cpu);
    std::printf(
        "one resize by the window system, app CPU, game / menu bar + one line: %.2f "
        "(target 1.3)",
        spiel / boden);
    if (mitPeer)
        std::printf("; game / peer: %.2f (target at most 1)\n", spiel / Median(p[2].cpu));
    else
        std::printf("; the peer (sgt-puzzles' sgt-dominosa) is not installed\n");
    std::printf(
        "resizes per round: %d (1400 x 880 to %d x %d and back), rounds: %d, Xvfb %s; "
        "medians over the rounds\n",
        anzahl, Schritt(anzahl / 2, anzahl).w, Schritt(anzahl / 2, anzahl).h, runden,
        display.c_str());
    for (const Programm& q : p) {
        const auto [klein, gross] = std::minmax_element(q.cpu.begin(), q.cpu.end());
        std::printf("  %-26s CPU per resize %6.3f ms (rounds %6.3f to %6.3f, %2.0f %% system)",
                    q.name.c_str(), Median(q.cpu), *klein, *gross,
                    100.0 * q.system / std::max(1LL, q.nutzer + q.system));
        if (q.meldet)
            std::printf("   request to frame %6.2f ms\n", Median(q.wand));
        else
            std::printf("\n");
    }
    // Each round's programs run one after another within seconds: their ratios in one round
    // are less touched by the machine's slower drift between rounds.
    auto gepaart = [&p](size_t a, size_t b) {
        std::vector<double> q;
        for (size_t r = 0; r < p[a].cpu.size() && r < p[b].cpu.size(); ++r)
            q.push_back(p[a].cpu[r] / p[b].cpu[r]);
        return Median(q);
    };
    std::printf("medians of the ratios within a round: game / menu bar + one line %.2f",
                gepaart(0, 1));
    if (mitPeer) std::printf(", game / peer %.2f", gepaart(0, 2));
    for (size_t k = mitPeer ? 3 : 2; k < p.size(); ++k)
        std::printf(", game / %s %.2f", p[k].name.c_str(), gepaart(0, k));
    std::printf("\n");
    const size_t erste = mitPeer ? 3 : 2;
    for (size_t k = erste; k < p.size(); ++k)
        std::printf("%s: %s; / menu bar + one line %.2f; game / %s %.2f\n", p[k].name.c_str(),
                    p[k].argv[0].c_str(), Median(p[k].cpu) / boden, p[k].name.c_str(),
                    spiel / Median(p[k].cpu));
    p.clear();
    XCloseDisplay(d);
    std::error_code fehler;
    std::filesystem::remove_all(ordner, fehler);
    return 0;
}
