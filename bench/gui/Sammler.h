// The GUI benchmarks' cases registered and run alike: ten repetitions each, aggregates only,
// in real time; the console table held back, so the ratios can stand above it, and the median
// of every case (and of each of its counters) kept for them.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Verschraenkt.h"

template <class F>
void Anmelden(const std::string& name, F f, benchmark::TimeUnit einheit) {
    benchmark::RegisterBenchmark(name.c_str(), f)
        ->UseRealTime()
        ->Unit(einheit)
        ->Repetitions(10)
        ->ReportAggregatesOnly(true);
}

class Sammler : public benchmark::ConsoleReporter {
public:
    // Plain text: the table goes to a string first.
    Sammler() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") {
                median[r.run_name.function_name] = r.GetAdjustedRealTime();
                for (const auto& [name, wert] : r.counters)
                    zaehler[r.run_name.function_name][name] = wert;
            }
        ConsoleReporter::ReportRuns(runs);
    }
    // Runs the registered cases with the command line `argumente`; the table they printed.
    std::string Messen(Verschraenkt& argumente) {
        benchmark::Initialize(argumente.Anzahl(), argumente.Zeiger());
        std::ostringstream tabelle;
        SetOutputStream(&tabelle);
        SetErrorStream(&tabelle);
        benchmark::RunSpecifiedBenchmarks(this);
        benchmark::Shutdown();
        return tabelle.str();
    }

    std::map<std::string, double> median;  // in the cases' unit
    std::map<std::string, std::map<std::string, double>> zaehler;
};
