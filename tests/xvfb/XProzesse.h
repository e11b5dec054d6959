// Helpers of the real-window tests: child processes, shell commands, an Xvfb of the test's own
// on a free display, and polling without fixed waits.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace xtest {

using namespace std::chrono_literals;
using Uhr = std::chrono::steady_clock;

// A child process, ended (SIGTERM, then SIGKILL) when it goes out of scope.
class Kind {
public:
    // The child inherits every descriptor not marked close-on-exec (Xvfb its -displayfd pipe).
    // The extra variables replace inherited ones of the same name (the first entry of a name is
    // the one a program sees).
    Kind(const std::vector<std::string>& argv, const std::vector<std::string>& zusatzUmgebung) {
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
        if (posix_spawnp(&pid_, a[0], nullptr, nullptr, a.data(), u.data()) != 0) pid_ = -1;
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

    bool Laeuft() const { return pid_ > 0 && !beendet_; }
    pid_t Pid() const { return pid_; }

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

// Output of a command line run through the shell; nullopt when it fails.
inline std::optional<std::string> Ausgabe(const std::string& befehl) {
    FILE* f = popen((befehl + " 2>/dev/null").c_str(), "r");
    if (!f) return std::nullopt;
    std::string text;
    char puffer[4096];
    size_t n;
    while ((n = fread(puffer, 1, sizeof puffer, f)) > 0) text.append(puffer, n);
    if (pclose(f) != 0) return std::nullopt;
    return text;
}

// Starts Xvfb on a display number of its own and returns it. Numbers are tried at random in a
// high range, each named to the server, which ends at once when another server (of this or any
// other program, also one in the abstract socket namespace a file listing cannot see) holds
// it; the number is taken once a client can connect and the server still runs. The server does
// not reset when its last client goes (-noreset): the probe's connection here, or the game's
// own look for a display before it starts, would otherwise leave the next client, the game
// itself, knocking while the server starts over. `bildschirm`
// is the screen's width x height x depth.
inline std::optional<int> XvfbStarten(std::optional<Kind>& xvfb, const std::string& programm,
                                      const std::string& bildschirm = "1280x1024x24") {
    unsigned zufall = static_cast<unsigned>(getpid()) * 2654435761u ^
                      static_cast<unsigned>(Uhr::now().time_since_epoch().count());
    for (int versuch = 0; versuch < 12; ++versuch) {
        zufall = zufall * 1103515245u + 12345u;
        const int nummer = 200 + static_cast<int>((zufall >> 8) % 700);
        const std::string sockel = "/tmp/.X11-unix/X" + std::to_string(nummer);
        if (access(sockel.c_str(), F_OK) == 0) continue;
        xvfb.emplace(std::vector<std::string>{programm, ":" + std::to_string(nummer), "-screen",
                                              "0", bildschirm, "-nolisten", "tcp", "-noreset"},
                     std::vector<std::string>{});
        // Taken once a client can connect: the socket's file is there before the server
        // listens on it.
        const auto verbindbar = [&sockel] {
            const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd < 0) return false;
            sockaddr_un adresse{};
            adresse.sun_family = AF_UNIX;
            std::snprintf(adresse.sun_path, sizeof adresse.sun_path, "%s", sockel.c_str());
            const bool ja =
                connect(fd, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse) == 0;
            close(fd);
            return ja;
        };
        const auto ende = Uhr::now() + 20s;
        while (Uhr::now() < ende && xvfb->Laeuft() && !xvfb->Warten(50ms))
            if (verbindbar()) break;
        if (xvfb->Laeuft() && !xvfb->Warten(200ms) && verbindbar()) return nummer;
        xvfb.reset();
    }
    return std::nullopt;
}

// Polls `bedingung` until it holds or `frist` has passed; no fixed wait.
inline bool Bis(const std::function<bool()>& bedingung, std::chrono::milliseconds frist = 10s) {
    const auto ende = Uhr::now() + frist;
    do {
        if (bedingung()) return true;
        std::this_thread::sleep_for(30ms);
    } while (Uhr::now() < ende);
    return bedingung();
}

}  // namespace xtest
