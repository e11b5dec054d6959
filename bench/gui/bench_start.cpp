// Start-up of the game to its first painted frame, side by side with the smallest Qt programs
// that show a window: the programs are launched in turn, many times, on the offscreen platform
// (unless QT_QPA_PLATFORM names another), or with --xvfb on an X server of the benchmark's own
// (Xvfb on a free display). The game is launched through its whole course as its main runs it
// (application names, icon, command line, windows), measured to the first painted frame of its
// main window. Per launch: the wall time from the spawn to the program's report of its first
// frame, the CPU time the program had used by then (all threads, as it reports it), and the
// peak resident memory of the process (getrusage of the ended child). Reported as ratios of
// the medians, the headline first.
//
// The peak of the whole run includes what a program does after its first frame: on its way
// out Qt's font database sets up fontconfig if nothing needed it before, so the empty window
// reaches nearly the memory of one with text only while it exits. The peak up to the first
// frame, which each program reports itself, is printed beside it.
//
// Measured: everything from the spawn to the first frame in the backing store: loading the
// program and its libraries, Qt's and the game's set-up, the first layout and paint. Left out:
// what comes after the first frame (the icon, the rest of the event loop), and on X the
// server's own work and the pixels' way to the screen.
//
// A third program, the empty window with a menu bar of two captions and one line of text, is
// the fair reference for the time: any window that shows text sets up Qt's font database.
// Targets: CPU and wall time within 1.15 times that reference, peak memory within 1.3 times the
// empty window.
//
// Further programs named on the command line (other builds of startmessung-spiel, e.g. one
// saved before a change) join the same rotation, so a before/after comparison is measured side
// by side in one run rather than across runs on a noisy machine.
//
//   bench-start [--xvfb] [launches per program, default 25] [other game build ...]
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "XProzesse.h"

extern char** environ;

namespace {

struct Messung {
    double sekunden = 0;  // spawn to "first frame painted"
    long maxRssKiB = 0;
    long ersterFrameKiB = 0;  // peak up to the first frame, as the program reported it
    long rechenzeitUs = 0;    // CPU time up to the first frame, as the program reported it
    bool ok = false;
    std::string warum;  // why not, when not ok
};

Messung Starten(const char* programm) {
    Messung m;
    int rohr[2];
    if (pipe(rohr) != 0) return m;
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&aktionen, rohr[0]);
    posix_spawn_file_actions_addclose(&aktionen, rohr[1]);
    // Qt's notes on standard error would stand between the benchmark's lines.
    posix_spawn_file_actions_addopen(&aktionen, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(programm), nullptr};
    pid_t pid;
    const auto start = std::chrono::steady_clock::now();
    const int fehler = posix_spawn(&pid, programm, &aktionen, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&aktionen);
    close(rohr[1]);
    if (fehler != 0) {
        close(rohr[0]);
        m.warum = std::string("it could not be started: ") + std::strerror(fehler);
        return m;
    }
    std::string zeile;
    char c;
    pollfd p{rohr[0], POLLIN, 0};
    while (poll(&p, 1, 30000) > 0 && read(rohr[0], &c, 1) == 1 && c != '\n') zeile.push_back(c);
    const auto gemalt = std::chrono::steady_clock::now();
    close(rohr[0]);
    int status = 0;
    rusage verbrauch{};
    wait4(pid, &status, 0, &verbrauch);
    m.sekunden = std::chrono::duration<double>(gemalt - start).count();
    m.maxRssKiB = verbrauch.ru_maxrss;
    const bool gemeldet =
        std::sscanf(zeile.c_str(), "gemalt %ld %ld", &m.ersterFrameKiB, &m.rechenzeitUs) == 2;
    m.ok = gemeldet && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (WIFSIGNALED(status))
        m.warum = "it was ended by signal " + std::to_string(WTERMSIG(status)) +
                  (gemeldet ? " after its first frame" : " before reporting a first frame");
    else if (!gemeldet)
        m.warum = "it ended with status " + std::to_string(WEXITSTATUS(status)) +
                  " without reporting a first frame (\"" + zeile +
                  "\"); run it alone to see its messages";
    else if (!m.ok)
        m.warum = "it ended with status " + std::to_string(WEXITSTATUS(status));
    return m;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Programm {
    std::string name;
    const char* pfad;
    std::vector<double> zeit, cpu, rss, rssErsterFrame;
};

}  // namespace

int main(int argc, char** argv) {
    int anzahl = 25;
    bool xvfb = false;
    std::vector<const char*> weitere;
    bool anzahlGelesen = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--xvfb")
            xvfb = true;
        else if (!anzahlGelesen && !a.empty() && a.find_first_not_of("0123456789") == a.npos) {
            anzahl = std::max(1, std::atoi(argv[i]));
            anzahlGelesen = true;
        } else
            weitere.push_back(argv[i]);
    }
    std::optional<xtest::Kind> server;
    if (xvfb) {
        const std::optional<int> anzeige = xtest::XvfbStarten(server, "Xvfb");
        if (!anzeige) {
            std::fprintf(stderr,
                         "bench-start cannot run on X: Xvfb could not be started (package "
                         "xvfb)\n");
            return 1;
        }
        setenv("DISPLAY", (":" + std::to_string(*anzeige)).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    // A deque: the rows are referred to while further ones are added.
    std::deque<Programm> p{Programm{"game", STARTMESSUNG_SPIEL, {}, {}, {}, {}},
                           Programm{"empty window", STARTMESSUNG_LEER, {}, {}, {}, {}},
                           Programm{"menu bar + one line", STARTMESSUNG_MENUE, {}, {}, {}, {}}};
    for (size_t i = 0; i < weitere.size(); ++i)
        p.push_back(Programm{"game " + std::to_string(i + 1), weitere[i], {}, {}, {}, {}});
    // One warm-up launch each, so all find the libraries in the page cache.
    for (const Programm& q : p) Starten(q.pfad);
    for (int i = 0; i < anzahl; ++i) {
        // A rotating order, so drifts of the machine's load hit all alike.
        for (size_t k = 0; k < p.size(); ++k) {
            Programm& q = p[(i + k) % p.size()];
            const Messung m = Starten(q.pfad);
            if (!m.ok) {
                std::fprintf(stderr, "bench-start: launch of the %s (%s) failed: %s\n",
                             q.name.c_str(), q.pfad, m.warum.c_str());
                return 1;
            }
            q.zeit.push_back(m.sekunden);
            q.cpu.push_back(static_cast<double>(m.rechenzeitUs) * 1e-6);
            q.rss.push_back(static_cast<double>(m.maxRssKiB));
            q.rssErsterFrame.push_back(static_cast<double>(m.ersterFrameKiB));
        }
    }

    const double tS = Median(p[0].zeit), cS = Median(p[0].cpu), rS = Median(p[0].rss);
    std::printf(
        "start-up to the first frame, game / menu bar + one line: CPU %.2f, wall %.2f "
        "(target 1.15); peak memory game / empty window %.2f (target 1.30)\n",
        cS / Median(p[2].cpu), tS / Median(p[2].zeit), rS / Median(p[1].rss));
    std::printf("launches per program: %d, platform %s; medians\n", anzahl,
                std::getenv("QT_QPA_PLATFORM"));
    for (size_t k = 3; k < p.size(); ++k) std::printf("game %zu: %s\n", k - 2, p[k].pfad);
    for (const Programm& q : p)
        std::printf(
            "  %-24s first frame after %6.1f ms, CPU %6.1f ms   peak memory %6.0f KiB"
            "   (up to the first frame %6.0f KiB)\n",
            q.name.c_str(), Median(q.zeit) * 1e3, Median(q.cpu) * 1e3, Median(q.rss),
            Median(q.rssErsterFrame));
    std::printf("game / empty window: CPU %.2f, wall %.2f\n", cS / Median(p[1].cpu),
                tS / Median(p[1].zeit));
    const double fS = Median(p[0].rssErsterFrame);
    std::printf(
        "peak memory up to the first frame: game / empty window %.2f, game / menu bar + one "
        "line %.2f\n",
        fS / Median(p[1].rssErsterFrame), fS / Median(p[2].rssErsterFrame));
    for (size_t k = 3; k < p.size(); ++k)
        std::printf(
            "game %zu / menu bar + one line: CPU %.2f, wall %.2f; memory / empty window %.2f; "
            "game / game %zu: CPU %.2f, wall %.2f\n",
            k - 2, Median(p[k].cpu) / Median(p[2].cpu), Median(p[k].zeit) / Median(p[2].zeit),
            Median(p[k].rss) / Median(p[1].rss), k - 2, cS / Median(p[k].cpu),
            tS / Median(p[k].zeit));
    return 0;
}
