// The shipped stacking walk against its reference, the literal walk of the rules that the tests
// use as their oracle (tests/model/StapelWoertlich.h), on the boards the game stacks: the empty
// board of every fresh task (SteineAuslegen starts at the top right cell) and boards with 30%
// and 70% of a solution's stones laid. Compare within one run; only the ratios mean anything,
// and the program prints them at the end: reference over shipped for each board, and the
// shipped walk on the laid boards over the shipped walk on the empty board of its size.
// Measured: the model's stacking order alone; left out: applying it to the widgets and the
// repaint that follows.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Generator.h"
#include "Spiel.h"
#include "Stapel.h"
#include "StapelWoertlich.h"

using namespace tavelo;

namespace {

// A board of set size n; `anteil` percent of the stones of a generated solution lie on it.
std::unique_ptr<Spiel> Feld(int n, int anteil, std::uint64_t saat) {
    auto s = std::make_unique<Spiel>();
    s->MaxAugen = n;
    SpielVorbereiten(*s);
    Zufall z(saat);
    AufgabeErzeugen(*s, std::ref(z));
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) {
            if (z.Ueber(100) >= anteil) continue;
            SteinDaten& st = s->Stein(a, b);
            st.FeldPos = st.LoesungPos;
            st.Waagrecht = st.LoesungWaagrecht;
            const Zelle q = ZweiteZelle(st.FeldPos, st.Waagrecht);
            s->Belegung[st.FeldPos.x][st.FeldPos.y] = &st;
            s->Belegung[q.x][q.y] = &st;
        }
    return s;
}

template <bool woertlichGehen>
void Stapeln(benchmark::State& state, int n, int anteil) {
    // Several boards per size, so no single lucky layout decides; started at the top right.
    constexpr int felder = 8;
    std::unique_ptr<Spiel> s[felder];
    for (int i = 0; i < felder; ++i) s[i] = Feld(n, anteil, 1000 + static_cast<std::uint64_t>(i));
    int i = 0;
    for (auto _ : state) {
        Spiel& sp = *s[i];
        i = (i + 1) % felder;
        if constexpr (woertlichGehen) {
            auto e = woertlich::SteineStapeln(sp, sp.Steine, sp.Spalten - 1, 0, sp.Belegung);
            benchmark::DoNotOptimize(e);
        } else {
            auto e = SteineStapeln(sp, sp.Steine, sp.Spalten - 1, 0, sp.Belegung);
            benchmark::DoNotOptimize(e);
        }
    }
}

}  // namespace

// Keeps every run's real time per iteration, by name, for the ratios after the table.
class Sammler : public benchmark::ConsoleReporter {
public:
    Sammler() : ConsoleReporter(OO_Tabular) {}  // plain text, also into a terminal
    std::map<std::string, double> zeit;         // ns
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) zeit[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

constexpr const char* Referenz = "Referenz_woertlich";
constexpr const char* Geliefert = "Geliefert";

// Each case twice in a row, the reference first, so the two runs of a pair see the same
// machine.
int main(int argc, char** argv) {
    benchmark::AddCustomContext(
        "Referenz_woertlich",
        "der woertliche Weg der Regeln ohne Gedaechtnis, das Orakel der Tests "
        "(tests/model/StapelWoertlich.h)");
    benchmark::AddCustomContext("Geliefert", "SteineStapeln, wie das Spiel es aufruft");
    struct Fall {
        int n, belegt;  // set size, percent of the solution's stones on the board
    };
    const int groessen[] = {9, 6}, anteile[] = {0, 30, 70};
    auto name = [](const char* art, int n, int belegt) {
        return std::string(art) + "/N:" + std::to_string(n) + "/belegt:" + std::to_string(belegt);
    };
    for (int n : groessen)
        for (int belegt : anteile) {
            benchmark::RegisterBenchmark(name(Referenz, n, belegt).c_str(), Stapeln<true>, n,
                                         belegt);
            benchmark::RegisterBenchmark(name(Geliefert, n, belegt).c_str(), Stapeln<false>, n,
                                         belegt);
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Sammler sammler;
    benchmark::RunSpecifiedBenchmarks(&sammler);
    benchmark::Shutdown();

    auto zeit = [&](const char* art, int n, int belegt) {
        const auto it = sammler.zeit.find(name(art, n, belegt));
        return it == sammler.zeit.end() ? 0.0 : it->second;
    };
    std::printf("\n%-8s %-8s %14s %14s %12s %16s\n", "N", "belegt", "Referenz [ns]",
                "Geliefert [ns]", "Ref/Gel", "Gel/Gel(leer)");
    for (int n : groessen)
        for (int belegt : anteile) {
            const double r = zeit(Referenz, n, belegt), g = zeit(Geliefert, n, belegt);
            const double leer = zeit(Geliefert, n, 0);
            if (g <= 0) continue;
            std::printf("%-8d %-8d %14.0f %14.0f %11.1fx %15.2fx\n", n, belegt, r, g,
                        r > 0 ? r / g : 0.0, leer > 0 ? g / leer : 0.0);
        }
    return 0;
}
