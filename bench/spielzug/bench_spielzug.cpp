// Cost of one pointer move over the board of the largest set (10 x 11 cells), as the paint
// box's move handler runs it: the frame decision and, when the frame moves, its pixel bounds.
// A move must fit many times into one screen frame of 16.7 ms.
//
// Weg/...: the wandering pointer as it comes, both kinds of move mixed (the counter versetzt
// is the share that moved the frame). Versetzt/... and Bleibt/...: the same path's moves
// sorted by what they did, each replayed from the frame it met: the moves that put the frame
// on a new place (the window then moves and repaints it), and the moves that leave it (inside
// the frame, over a stone, or no place accepted).
// Measured: the model's decision alone; left out: the event's delivery, the widgets and the
// repaint (bench-zeiger measures those).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Auswahl.h"
#include "Generator.h"
#include "Spielzug.h"

using namespace tavelo;

namespace {

constexpr int G = 28;  // cell size of the 749 x 434 start window for set size 9

struct Lage {
    Spiel s;
    AuswahlDaten a;
    std::vector<std::pair<int, int>> weg;  // pointer path in paint-box pixels

    // A task of set size 9 with every `jeder`-th stone laid on its solution place.
    explicit Lage(int jeder) {
        s.MaxAugen = 9;
        SpielVorbereiten(s);
        Zufall z(2024);
        AufgabeErzeugen(s, std::ref(z));
        SteineAuslegenModell(s, a);
        int k = 0;
        for (int i = 0; i <= 9; ++i)
            for (int j = i; j <= 9; ++j, ++k)
                if (jeder > 0 && k % jeder == 0) {
                    SteinDaten& st = s.Stein(i, j);
                    AufsFeldSetzen(st, st.LoesungPos.x, st.LoesungPos.y, st.LoesungWaagrecht,
                                   s.Belegung);
                }
        // A wandering pointer: steps of up to half a cell, as a hand moves the mouse.
        Zufall r(7);
        int x = 5 * G, y = 5 * G;
        const int breite = s.Spalten * G + 1, hoehe = s.Zeilen * G + 1;
        for (int i = 0; i < 4096; ++i) {
            x = std::clamp(x + r.Ueber(G + 1) - G / 2, 0, breite - 1);
            y = std::clamp(y + r.Ueber(G + 1) - G / 2, 0, hoehe - 1);
            weg.emplace_back(x, y);
        }
    }
};

// The path's moves replayed one by one from the frame each of them met, only those whose
// outcome (frame moved or not) is `versetzt`.
void Sortiert(benchmark::State& state, int jeder, bool versetzt) {
    Lage l(jeder);
    struct Schritt {
        AuswahlDaten vorher;
        int x, y;
    };
    std::vector<Schritt> auswahl;
    for (const auto& [x, y] : l.weg) {
        const AuswahlDaten vorher = l.a;
        if (ZeigerAufFeld(l.s, l.a, G, x, y).Versetzt == versetzt)
            auswahl.push_back({vorher, x, y});
    }
    std::size_t i = 0;
    for (auto _ : state) {
        const Schritt& st = auswahl[i];
        i = (i + 1) % auswahl.size();
        l.a = st.vorher;
        const AuswahlBild r = ZeigerAufFeld(l.s, l.a, G, st.x, st.y);
        if (r.Versetzt) benchmark::DoNotOptimize(AuswahlGrenzen(G, G, r.FeldPos, r.Waagrecht));
        benchmark::DoNotOptimize(r);
    }
    state.counters["Zuege"] = static_cast<double>(auswahl.size());
}
void Versetzt(benchmark::State& state, int jeder) { Sortiert(state, jeder, true); }
void Bleibt(benchmark::State& state, int jeder) { Sortiert(state, jeder, false); }

void Weg(benchmark::State& state, int jeder) {
    Lage l(jeder);
    std::size_t i = 0;
    int versetzt = 0;
    for (auto _ : state) {
        const auto [x, y] = l.weg[i];
        i = (i + 1) % l.weg.size();
        const AuswahlBild r = ZeigerAufFeld(l.s, l.a, G, x, y);
        if (r.Versetzt) {
            ++versetzt;
            benchmark::DoNotOptimize(AuswahlGrenzen(G, G, r.FeldPos, r.Waagrecht));
        }
        benchmark::DoNotOptimize(r);
    }
    state.counters["versetzt"] = benchmark::Counter(versetzt, benchmark::Counter::kAvgIterations);
}

// Pointer on a single hole of an otherwise full board: every move runs all four tries.
void AlleVersucheAbgewiesen(benchmark::State& state) {
    Lage l(1);  // every stone laid
    SteinDaten* st = l.s.Belegung[4][5];
    const Zelle p = st->FeldPos, q = ZweiteZelle(p, st->Waagrecht);
    InDenVorratSetzen(*st, l.s.Belegung);
    SteinDaten fremd;
    const Zelle andere = p == Zelle{4, 5} ? q : p;
    l.s.Belegung[andere.x][andere.y] = &fremd;
    for (auto _ : state) {
        l.a.FeldPos = KeineZelle;
        benchmark::DoNotOptimize(ZeigerAufFeld(l.s, l.a, G, 4 * G + 3, 5 * G + 3));
    }
}

}  // namespace

BENCHMARK_CAPTURE(Weg, leeres_Feld, 0)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Versetzt, leeres_Feld, 0)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Bleibt, leeres_Feld, 0)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Weg, jeder_zweite_Stein, 2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Versetzt, jeder_zweite_Stein, 2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(Bleibt, jeder_zweite_Stein, 2)->Repetitions(15)->ReportAggregatesOnly(true);
BENCHMARK(AlleVersucheAbgewiesen)->Repetitions(15)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
