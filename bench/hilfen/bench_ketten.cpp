// bench-ketten [--stellungen P]
//
// The step hint's chains against an independent search. From the empty board of "sehr schwer"
// tasks of the sizes 6 to 9 (the grade whose tasks need chains; "schwer" ones need none;
// AufgabeMitStufeErzeugen, seeds 1, 2, ...), the hints are followed as a player would (a stone
// laid, a place that goes marked) up to the first hint that rests on a chain. There the chain is
// checked step by step, and an exhaustive search over every live place that follows single steps
// only (tests/loeser/Kettenpruefung.h, which shares nothing with the hint's own search) finds the
// fewest forced stones any chain needs. At least P such positions, spread evenly over the sizes.
//
// Shown: the distribution of the hint's forced stones and of the shortest, and how often the
// hint's chain is longer than twice the shortest plus one. Targets: the hint's chain at most 3
// forced stones at the median and 7 at the 90th percentile, never more than twice the shortest
// plus one, every chain holding. Exit status 1 when a target is missed.
// Measured: the quality of the model's hints, no time; left out: the windows and the hint's
// picture on the board.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "Ausschluss.h"
#include "Eindeutig.h"
#include "Kettenpruefung.h"
#include "Spielzug.h"
#include "Tipp.h"

using namespace tavelo;

namespace {

int Anteil(std::vector<int> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size())))];
}

double Median(std::vector<int> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    int stellungen = 320;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--stellungen")) stellungen = std::atoi(argv[i + 1]);
    const int jeArt = (stellungen + 3) / 4;

    std::vector<int> hinweis, kuerzeste;
    int zuLang = 0, haeltNicht = 0, aufgaben = 0;
    std::map<int, int> verteilung, verteilungKurz;
    for (int n = 6; n <= 9; ++n)
        for (const int stufe : {4}) {
            int gefunden = 0;
            for (int saat = 1; gefunden < jeArt && saat <= 40 * jeArt; ++saat) {
                Spiel s;
                s.MaxAugen = n;
                SpielVorbereiten(s);
                if (AufgabeMitStufeErzeugen(s, static_cast<std::uint64_t>(saat), stufe) != stufe)
                    continue;
                ++aufgaben;
                for (;;) {
                    const Tipp t = TippBerechnen(s);
                    if (t.Art != TippArt::Regel) break;
                    if (std::find(t.Regeln.begin(), t.Regeln.end(), Regel::Kette) !=
                        t.Regeln.end()) {
                        const test::Kettenpruefung k(s);
                        int lang = 0;
                        if (!k.KetteHaelt(t, lang)) {
                            ++haeltNicht;
                            std::printf("   haelt nicht: Satz %d Stufe %d Saat %d: %s\n", n, stufe,
                                        saat, t.Satz.c_str());
                        }
                        const int kurz = k.Kuerzeste(lang);
                        hinweis.push_back(lang);
                        kuerzeste.push_back(kurz < 0 ? lang : kurz);
                        ++verteilung[lang];
                        ++verteilungKurz[kurz < 0 ? lang : kurz];
                        if (kurz >= 0 && lang > 2 * kurz + 1) {
                            ++zuLang;
                            std::printf("   zu lang: Satz %d Stufe %d Saat %d: %d statt %d\n", n,
                                        stufe, saat, lang, kurz);
                        }
                        ++gefunden;
                        break;
                    }
                    if (t.Schritt == TippSchritt::Streichen)
                        AusschlussUmschalten(s, t.Platz.Anker, t.Platz.Waagrecht);
                    else
                        AufsFeldSetzen(s.Stein(t.Stein.a, t.Stein.b), t.Platz.Anker.x,
                                       t.Platz.Anker.y, t.Platz.Waagrecht, s.Belegung);
                }
            }
            std::printf("   Satz %d, %-11s: %d Stellungen\n", n,
                        stufe == 3 ? "schwer" : "sehr schwer", gefunden);
        }

    std::printf("\nErste Kette, %zu Stellungen aus %d Aufgaben (Satz 6-9, sehr schwer)\n",
                hinweis.size(), aufgaben);
    std::printf("   %-22s %7s %5s %5s\n", "erzwungene Steine", "Median", "p90", "max");
    std::printf("   %-22s %7.1f %5d %5d\n", "Tipp", Median(hinweis), Anteil(hinweis, 0.9),
                Anteil(hinweis, 1.0));
    std::printf("   %-22s %7.1f %5d %5d\n", "kuerzeste (Suche)", Median(kuerzeste),
                Anteil(kuerzeste, 0.9), Anteil(kuerzeste, 1.0));
    std::printf("   Verteilung Tipp:     ");
    for (const auto& [l, c] : verteilung) std::printf(" %d:%d", l, c);
    std::printf("\n   Verteilung kuerzeste:");
    for (const auto& [l, c] : verteilungKurz) std::printf(" %d:%d", l, c);
    std::printf("\n   Tipp > 2 x kuerzeste + 1: %d; Kette haelt nicht: %d\n", zuLang, haeltNicht);
    const bool gut = Median(hinweis) <= 3 && Anteil(hinweis, 0.9) <= 7 && zuLang == 0 &&
                     haeltNicht == 0 && static_cast<int>(hinweis.size()) >= stellungen;
    std::printf("   Ziel Median <= 3, p90 <= 7, nie > 2 x kuerzeste + 1: %s\n",
                gut ? "ja" : "NEIN");
    return gut ? 0 : 1;
}
