// For the start-up measurement: reports on standard output once the first frame of `fenster`
// has been painted (after its first paint event, when the whole frame is done), then ends the
// event loop once what was queued at that first frame is done. The report is "gemalt <peak resident
// memory so far in KiB> <CPU time so far in microseconds>", user and system time of all the
// process's threads (0 where the system does not tell).
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <cstdio>

class ErsterFrame : public QObject {
public:
    explicit ErsterFrame(QWidget& fenster) { fenster.installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint && !gemeldet_) {
            gemeldet_ = true;
            QTimer::singleShot(0, [] {
                std::printf("gemalt %ld %ld\n", SpitzeKiB(), RechenzeitMikrosekunden());
                std::fflush(stdout);
                // Ends after what the program itself queued at its first frame (the game
                // sets its icon then), so the peak of the whole run includes it.
                QTimer::singleShot(0, [] { QCoreApplication::quit(); });
            });
        }
        return false;
    }

private:
    // VmHWM of /proc/self/status: the peak resident set size up to now.
    static long SpitzeKiB() {
        std::FILE* f = std::fopen("/proc/self/status", "r");
        if (!f) return 0;
        char zeile[256];
        long kib = 0;
        while (std::fgets(zeile, sizeof zeile, f))
            if (std::sscanf(zeile, "VmHWM: %ld kB", &kib) == 1) break;
        std::fclose(f);
        return kib;
    }

    static long RechenzeitMikrosekunden() {
        rusage r{};
        if (getrusage(RUSAGE_SELF, &r) != 0) return 0;
        return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000000L + r.ru_utime.tv_usec +
               r.ru_stime.tv_usec;
    }

    bool gemeldet_ = false;
};
