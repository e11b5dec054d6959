// bench-stufen [--kette K]  <  lines "LEVEL CODE"
//
// How the grader's grades meet another program's levels on that program's own tasks: each
// line names a level (any word: t, b, h, e, ...) and a task code (Aufgabencode.h); the table
// per set size counts, for every level, how many of its tasks got each grade 1..5, and how
// many got the grade the level is matched with (t, b, h, e: 1, 2, 3, 4). `--kette K` grades
// with chains of grade 3 up to K forced stones instead of KurzeKette. The tasks themselves
// come from elsewhere: see stufen-vergleich.sh.
// Measured: the grades alone, no time; left out: making the tasks and any window.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "Aufgabencode.h"
#include "Aufgabendatei.h"
#include "Einstufung.h"
#include "Loeser.h"
#include "Spiel.h"

using namespace tavelo;

int main(int argc, char** argv) {
    int kette = KurzeKette;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--kette")) kette = std::atoi(argv[i + 1]);
    const std::string stufen = "tbhe";
    // [size][level] -> count per grade 0..5
    std::map<int, std::map<std::string, std::array<int, 6>>> tabelle;
    std::string zeile;
    while (std::getline(std::cin, zeile)) {
        std::istringstream ein(zeile);
        std::string stufe, code;
        if (!(ein >> stufe >> code)) continue;
        const Codebefund b = AufgabeAusCode(code);
        if (!b.aufgabe) {
            std::fprintf(stderr, "%s: %s\n", code.c_str(), b.fehler.c_str());
            continue;
        }
        Spiel s;
        AufgabeAnwenden(s, *b.aufgabe);
        const Loeser l = Loeser::AusSpiel(s, false);
        const int g = l.Zaehlen(2) == 1 ? Einstufen(l, HoechsteStufe, kette) : 0;
        ++tabelle[s.MaxAugen][stufe][g];
    }
    for (const auto& [n, zeilen] : tabelle) {
        std::printf("size %d   grade:  0    1    2    3    4    5   agree\n", n);
        for (const auto& [stufe, z] : zeilen) {
            int summe = 0;
            for (const int c : z) summe += c;
            const std::size_t i = stufe.size() == 1 ? stufen.find(stufe[0]) : std::string::npos;
            std::printf("  %-12s", stufe.c_str());
            for (const int c : z) std::printf("%5d", c);
            if (i != std::string::npos) std::printf("   %d of %d", z[i + 1], summe);
            std::printf("\n");
        }
    }
}
