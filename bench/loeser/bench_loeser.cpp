// bench-loeser [--runden R] [--sekunden S]
//
// 1. A fixed corpus of 1000 boards of set size 9 from the game's own generator (Zufall(1) ..
//    Zufall(1000)). For every board, in turn, the solver and the dancing-links search of Dlx.h
//    count all covers and then answer the uniqueness query (cap 2); each timing is the best of
//    R runs, both taken one right after the other so that the machine's noise hits both. The
//    counts must agree. Shown: the median over the boards of the time ratio reference/solver,
//    the ratio of the median times and of the total times; with the board built (constructor)
//    and without it (search alone).
// 2. Tasks with one solution of size 9 made one after the other on this thread for about S
//    seconds, with any grade and with each grade asked for: tasks per second.
// Measured: the model's solver and generator on this thread; left out: the windows, and the
// task start's layout and repaint.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Dlx.h"
#include "Eindeutig.h"
#include "Generator.h"
#include "Loeser.h"

using namespace tavelo;
using Uhr = std::chrono::steady_clock;

namespace {

double Sekunden(Uhr::time_point a, Uhr::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The best of `runden` runs of f, in seconds.
template <typename F>
double Bestzeit(int runden, F&& f) {
    double beste = 1e30;
    for (int r = 0; r < runden; ++r) {
        const auto a = Uhr::now();
        f();
        beste = std::min(beste, Sekunden(a, Uhr::now()));
    }
    return beste;
}

struct Vergleich {
    std::vector<double> loeser, dlx, verhaeltnis;
    void Hinzu(double l, double d) {
        loeser.push_back(l);
        dlx.push_back(d);
        verhaeltnis.push_back(d / l);
    }
    void Zeigen(const char* was) const {
        double sl = 0, sd = 0;
        for (double t : loeser) sl += t;
        for (double t : dlx) sd += t;
        std::printf("  %-34s %8.2f us %8.2f us   %6.2fx %6.2fx %6.2fx\n", was, Median(loeser) * 1e6,
                    Median(dlx) * 1e6, Median(verhaeltnis), Median(dlx) / Median(loeser), sd / sl);
    }
};

}  // namespace

int main(int argc, char** argv) {
    int runden = 5;
    double sekunden = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--runden"))
            runden = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--sekunden"))
            sekunden = std::max(0.1, std::atof(argv[i + 1]));
    }

    constexpr int N = 9, Felder = 1000;
    std::vector<Zahlengitter> korpus;
    {
        Spiel s;
        s.MaxAugen = N;
        SpielVorbereiten(s);
        for (int saat = 1; saat <= Felder; ++saat) {
            Zufall z(static_cast<std::uint64_t>(saat));
            AufgabeErzeugen(s, std::ref(z));
            korpus.push_back(s.Zahlen);
        }
    }

    Vergleich alleMit, alleOhne, zweiMit, zweiOhne;
    std::vector<std::uint64_t> anzahlen;
    int eindeutig = 0;
    for (const Zahlengitter& z : korpus) {
        std::uint64_t a = 0, b = 0;
        for (const std::uint64_t grenze : {Loeser::OhneGrenze, std::uint64_t{2}}) {
            const double lm = Bestzeit(runden, [&] { a = Loeser(N, z).Zaehlen(grenze); });
            const double dm = Bestzeit(runden, [&] { b = bench::Dlx(N, z).Zaehlen(grenze); });
            const Loeser l(N, z);
            bench::Dlx d(N, z);
            const double lo = Bestzeit(runden, [&] { a = l.Zaehlen(grenze); });
            const double d0 = Bestzeit(runden, [&] { b = d.Zaehlen(grenze); });
            if (a != b) {
                std::printf("FEHLER: Loeser zaehlt %llu, Dlx %llu\n",
                            static_cast<unsigned long long>(a), static_cast<unsigned long long>(b));
                return 1;
            }
            (grenze == 2 ? zweiMit : alleMit).Hinzu(lm, dm);
            (grenze == 2 ? zweiOhne : alleOhne).Hinzu(lo, d0);
            if (grenze != 2)
                anzahlen.push_back(a);
            else
                eindeutig += a == 1;
        }
    }
    std::sort(anzahlen.begin(), anzahlen.end());
    std::printf(
        "Korpus: %d Bretter, Satz bis %d, Saat 1 bis %d; Loesungen je Brett: Median %llu, "
        "hoechstens %llu; genau eine: %d. Bestzeit aus %d Laeufen.\n\n",
        Felder, N, Felder, static_cast<unsigned long long>(anzahlen[anzahlen.size() / 2]),
        static_cast<unsigned long long>(anzahlen.back()), eindeutig, runden);
    std::printf("  %-34s %11s %11s   %7s %7s %7s\n", "", "Loeser", "Dlx", "Median", "Mediane",
                "Summen");
    std::printf("  %-34s %11s %11s   %7s %7s %7s\n", "", "(Median)", "(Median)", "Dlx/L", "Dlx/L",
                "Dlx/L");
    alleMit.Zeigen("alle zaehlen, mit Aufbau");
    alleOhne.Zeigen("alle zaehlen, nur Suche");
    zweiMit.Zeigen("eindeutig? (Grenze 2), mit Aufbau");
    zweiOhne.Zeigen("eindeutig? (Grenze 2), nur Suche");
    std::printf("  Ziel: alle zaehlen >= 1.5x, Grenze 2 >= 2x (Median der Verhaeltnisse)\n\n");

    std::printf("Aufgaben mit genau einer Loesung, Satz bis %d, ein Kern, je etwa %.1f s:\n", N,
                sekunden);
    for (int stufe = 0; stufe <= HoechsteStufe; ++stufe) {
        Spiel s;
        s.MaxAugen = N;
        SpielVorbereiten(s);
        int gemacht = 0;
        const auto a = Uhr::now();
        double t = 0;
        for (std::uint64_t saat = 1; t < sekunden; ++saat) {
            if (EindeutigeAufgabeErzeugen(s, saat, stufe) == 0) {
                std::printf("FEHLER: keine Aufgabe fuer Saat %llu\n",
                            static_cast<unsigned long long>(saat));
                return 1;
            }
            ++gemacht;
            if (gemacht % 16 == 0) t = Sekunden(a, Uhr::now());
        }
        t = Sekunden(a, Uhr::now());
        std::printf("  %-22s %8.0f je Sekunde (%d in %.2f s)\n",
                    stufe == 0 ? "jede Stufe"
                               : ("Stufe " + std::to_string(stufe) + " (" +
                                  std::string(StufenName(stufe)) + ")")
                                     .c_str(),
                    gemacht / t, gemacht, t);
    }
    std::printf("  Ziel: >= 500 je Sekunde\n");
    return 0;
}
