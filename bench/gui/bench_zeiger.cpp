// One pointer move over the board at set size 9, as the window handles it: the mouse-move
// event delivered to the paint box, the model's decision and what the frame does. Two cases:
//   Zeigerbewegung_N9           the pointer walks along the top row to and fro, so every move
//                               puts the frame on a new pair of cells, repainted at once;
//   Zeigerbewegung_Rahmen_bleibt_N9  the pointer moves to and fro inside one cell, so the frame
//                               stays where it is.
// The counter "anteil_frame" is the wall time per move divided by one 60 Hz frame (16.7 ms),
// "verschoben" the share of moves that moved the frame; quote the median aggregate.
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

#include "Bankfenster.h"
#include "TAuswahl.h"
#include "THauptfenster.h"

namespace {

constexpr double Frame = 1.0 / 60.0;  // seconds

void Bewegen(QWidget* feld, QPoint p) {
    QMouseEvent e(QEvent::MouseMove, p, feld->mapToGlobal(p), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(feld, &e);
}

// The share of a 60 Hz frame one move took, and the share of moves that moved the frame.
void Zaehler(benchmark::State& state, std::chrono::steady_clock::time_point start, int verschoben) {
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double n = static_cast<double>(state.iterations());
    state.counters["anteil_frame"] = sekunden / n / Frame;
    state.counters["verschoben"] = static_cast<double>(verschoben) / n;
}

void BM_Zeigerbewegung_N9(benchmark::State& state) {
    THauptfenster& w = Fenster();
    const int g = w.Layout().FeldGroesse;
    QWidget* feld = w.Feld();
    if (w.Zustand().MaxAugen != 9 || g <= 0) {
        state.SkipWithError("no board of set size 9 laid out");
        return;
    }
    int spalte = 0, schritt = 1, verschoben = 0;
    Bewegen(feld, {g / 2, g / 2});
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (spalte + schritt < 0 || spalte + schritt >= w.Zustand().Spalten) schritt = -schritt;
        spalte += schritt;
        const QRect vorher = w.Auswahl()->geometry();
        Bewegen(feld, {spalte * g + g / 2, g / 2});
        verschoben += w.Auswahl()->geometry() != vorher;
    }
    // Every move should have moved the frame; a lower share means the walk tested nothing.
    Zaehler(state, start, verschoben);
}
BENCHMARK(BM_Zeigerbewegung_N9)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void BM_Zeigerbewegung_Rahmen_bleibt_N9(benchmark::State& state) {
    THauptfenster& w = Fenster();
    const int g = w.Layout().FeldGroesse;
    QWidget* feld = w.Feld();
    if (w.Zustand().MaxAugen != 9 || g < 4) {
        state.SkipWithError("no board of set size 9 laid out");
        return;
    }
    // Inside the second cell of the top row, left and right of its middle.
    const int x0 = g + g / 4, x1 = g + (3 * g) / 4;
    int verschoben = 0;
    bool links = true;
    Bewegen(feld, {x0, g / 2});
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        links = !links;
        const QRect vorher = w.Auswahl()->geometry();
        Bewegen(feld, {links ? x0 : x1, g / 2});
        verschoben += w.Auswahl()->geometry() != vorher;
    }
    // No move should have moved the frame.
    Zaehler(state, start, verschoben);
}
BENCHMARK(BM_Zeigerbewegung_Rahmen_bleibt_N9)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
