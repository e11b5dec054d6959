// bench-hilfen [--saaten K] [--stellungen P]
//
// 1. The difficulty menu: for every set size 1..9 and every grade it can reach, K seeds
//    (1..K) of AufgabeMitStufeErzeugen, one after the other on this thread, each timed on its
//    own. Right before each, the designed generator (AufgabeErzeugen, "Zufällig") makes a task
//    of the same size from the same seed, so the noise of the machine hits both. Shown: median,
//    99th percentile and worst time, and the median of the ratio menu / designed generator.
//    Targets: median under one 60 Hz frame (16.7 ms), 99th percentile under 50 ms.
// 2. The step hint at size 9 on P random positions (seeds 1..P): half of the boards from the
//    designed generator, half with one solution; a random number of stones laid, most at their
//    solution place, some wherever they fit. Each TippBerechnen timed on its own. Shown: median,
//    99th percentile, worst, by kind of hint. Targets: median under 1 ms, worst under 50 ms.
// 3. The step hint along the hints: from the empty board of P/10 designed tasks and P/10
//    "schwer" tasks, every hint's stone laid, until a hint that is no rule step; every hint
//    timed. This reaches the shared-place and several-completions cases that random
//    positions seldom do.
// Measured: the model's generator and hint computation alone; left out: the menus, the
// highlighting of the cells and the repaint that shows a hint.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Ausschluss.h"
#include "Eindeutig.h"
#include "Generator.h"
#include "Spielzug.h"
#include "Tipp.h"
#include "Zufallsbelegung.h"

using namespace tavelo;
using Uhr = std::chrono::steady_clock;

namespace {

double Ms(Uhr::time_point a, Uhr::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Werte {
    std::vector<double> v;
    double Anteil(double q) {
        std::sort(v.begin(), v.end());
        if (v.empty()) return 0;
        const std::size_t i =
            std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())));
        return v[i];
    }
};

}  // namespace

int main(int argc, char** argv) {
    int saaten = 300, stellungen = 1000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--saaten"))
            saaten = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--stellungen"))
            stellungen = std::atoi(argv[i + 1]);
    }

    std::printf("1. Aufgabe nach Schwierigkeit (AufgabeMitStufeErzeugen), je %d Saaten; ms\n",
                saaten);
    std::printf("   %-5s %-7s %8s %8s %8s   %14s   %s\n", "Satz", "Stufe", "Median", "p99", "max",
                "Median Menue/", "Ziel Median < 16.7, p99 < 50");
    std::printf("   %-5s %-7s %8s %8s %8s   %14s\n", "", "", "", "", "", "Zufaellig");
    bool alleGut = true;
    for (int n = 1; n <= HoechsteAugen; ++n)
        for (int stufe = 1; stufe <= HoechsteStufe; ++stufe) {
            if (!StufeMoeglich(n, stufe)) continue;
            Werte zeit, verhaeltnis;
            for (int saat = 1; saat <= saaten; ++saat) {
                Spiel s;
                s.MaxAugen = n;
                SpielVorbereiten(s);
                Zufall zufall(static_cast<std::uint64_t>(saat));
                const auto a = Uhr::now();
                AufgabeErzeugen(s, std::ref(zufall));
                const auto b = Uhr::now();
                const int g = AufgabeMitStufeErzeugen(s, static_cast<std::uint64_t>(saat), stufe);
                const auto c = Uhr::now();
                if (g != stufe) {
                    std::printf("FEHLER: Satz %d Stufe %d Saat %d gab Stufe %d\n", n, stufe, saat,
                                g);
                    return 1;
                }
                zeit.v.push_back(Ms(b, c));
                verhaeltnis.v.push_back(Ms(b, c) / std::max(Ms(a, b), 1e-6));
            }
            const double median = zeit.Anteil(0.5), p99 = zeit.Anteil(0.99),
                         hoechst = zeit.Anteil(1.0);
            const bool gut = median < 16.7 && p99 < 50;
            alleGut = alleGut && gut;
            std::printf("   %-5d %-7s %8.3f %8.3f %8.3f   %13.0fx   %s\n", n,
                        std::string(StufenName(stufe)).c_str(), median, p99, hoechst,
                        verhaeltnis.Anteil(0.5), gut ? "ja" : "NEIN");
        }

    std::printf("\n2. Tipp (TippBerechnen), Satz bis 9, %d zufaellige Stellungen; ms\n",
                stellungen);
    Werte alle;
    Werte nachArt[5];
    int anzahl[5] = {};
    const char* namen[5] = {"(voll)", "Falsch", "Regel", "Gemeinsam", "Mehrdeutig"};
    for (int saat = 1; saat <= stellungen; ++saat) {
        Spiel s;
        s.MaxAugen = 9;
        SpielVorbereiten(s);
        Zufall z(static_cast<std::uint64_t>(saat));
        if (saat % 2)
            AufgabeErzeugen(s, std::ref(z));
        else
            EindeutigeAufgabeErzeugen(s, static_cast<std::uint64_t>(saat));
        test::ZufallsBelegen(s, z);
        const auto a = Uhr::now();
        const Tipp t = TippBerechnen(s);
        const auto b = Uhr::now();
        alle.v.push_back(Ms(a, b));
        nachArt[static_cast<int>(t.Art)].v.push_back(Ms(a, b));
        ++anzahl[static_cast<int>(t.Art)];
    }
    std::printf("   %-11s %6s %8s %8s %8s\n", "Art", "Anzahl", "Median", "p99", "max");
    for (int i = 0; i < 5; ++i)
        if (anzahl[i])
            std::printf("   %-11s %6d %8.3f %8.3f %8.3f\n", namen[i], anzahl[i],
                        nachArt[i].Anteil(0.5), nachArt[i].Anteil(0.99), nachArt[i].Anteil(1.0));
    const double median = alle.Anteil(0.5), hoechst = alle.Anteil(1.0);
    std::printf("   %-11s %6d %8.3f %8.3f %8.3f   Ziel Median < 1, max < 50: %s\n", "alle",
                stellungen, median, alle.Anteil(0.99), hoechst,
                median < 1 && hoechst < 50 ? "ja" : "NEIN");

    // Random positions seldom leave the rules without a step. Here every hint is followed by
    // laying its stone, from the empty board of a designed task (several solutions) or of a
    // "schwer" task, until a hint that is no rule step, or the board is full.
    std::printf("\n3. Tipp entlang der Tipps, Satz bis 9, %d Aufgaben je Art; ms je Tipp\n",
                stellungen / 10);
    Werte weg[5];
    int wegAnzahl[5] = {};
    for (int saat = 1; saat <= stellungen / 10; ++saat)
        for (const bool schwer : {false, true}) {
            Spiel s;
            s.MaxAugen = 9;
            SpielVorbereiten(s);
            Zufall z(static_cast<std::uint64_t>(saat));
            if (schwer)
                AufgabeMitStufeErzeugen(s, static_cast<std::uint64_t>(saat), 3);
            else
                AufgabeErzeugen(s, std::ref(z));
            for (;;) {
                const auto a = Uhr::now();
                const Tipp t = TippBerechnen(s);
                const auto b = Uhr::now();
                weg[static_cast<int>(t.Art)].v.push_back(Ms(a, b));
                ++wegAnzahl[static_cast<int>(t.Art)];
                if (t.Art != TippArt::Regel) break;
                // A place that goes is marked, as the player would, so that the next hint
                // builds on it.
                if (t.Schritt == TippSchritt::Streichen)
                    AusschlussUmschalten(s, t.Platz.Anker, t.Platz.Waagrecht);
                else
                    AufsFeldSetzen(s.Stein(t.Stein.a, t.Stein.b), t.Platz.Anker.x, t.Platz.Anker.y,
                                   t.Platz.Waagrecht, s.Belegung);
            }
        }
    double wegHoechst = 0;
    std::printf("   %-11s %6s %8s %8s %8s\n", "Art", "Anzahl", "Median", "p99", "max");
    for (int i = 0; i < 5; ++i)
        if (wegAnzahl[i]) {
            wegHoechst = std::max(wegHoechst, weg[i].Anteil(1.0));
            std::printf("   %-11s %6d %8.3f %8.3f %8.3f\n", namen[i], wegAnzahl[i],
                        weg[i].Anteil(0.5), weg[i].Anteil(0.99), weg[i].Anteil(1.0));
        }
    std::printf("   Ziel max < 50: %s\n", wegHoechst < 50 ? "ja" : "NEIN");
    return alleGut && median < 1 && hoechst < 50 && wegHoechst < 50 ? 0 : 1;
}
