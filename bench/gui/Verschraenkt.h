// The benchmark programs' command line, interleaving their cases.
#pragma once

#include <string>
#include <vector>

// The program's arguments for benchmark::Initialize, with random interleaving switched on
// unless the command line says otherwise, so drifts of a shared machine hit all cases alike.
// Holds the argument list; Initialize takes Anzahl() and Zeiger().
class Verschraenkt {
public:
    Verschraenkt(int argc, char** argv) : argumente_(argv, argv + argc) {
        bool gesetzt = false;
        for (int i = 1; i < argc; ++i)
            gesetzt = gesetzt ||
                      std::string(argv[i]).starts_with("--benchmark_enable_random_interleaving");
        static char verschraenkt[] = "--benchmark_enable_random_interleaving=true";
        if (!gesetzt) argumente_.push_back(verschraenkt);
        anzahl_ = static_cast<int>(argumente_.size());
        argumente_.push_back(nullptr);
    }
    int* Anzahl() { return &anzahl_; }
    char** Zeiger() { return argumente_.data(); }

private:
    std::vector<char*> argumente_;
    int anzahl_ = 0;
};
