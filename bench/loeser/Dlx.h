// The reference the solver is measured against: a plain exact-cover search (Knuth's
// Algorithm X with dancing links, smallest column first) over the same problem. Columns are
// the board cells and the stones of the set; a row is one place of one stone (its two cells
// and the stone). Arrays, no allocation during the search.
#pragma once

#include <cstdint>
#include <vector>

#include "Spiel.h"

namespace tavelo::bench {

class Dlx {
public:
    Dlx(int n, const Zahlengitter& zahlen);
    // Number of exact covers, stopping at `grenze`.
    std::uint64_t Zaehlen(std::uint64_t grenze);

private:
    void Bedecken(int c);
    void Aufdecken(int c);
    void Suchen();

    std::vector<int> l_, r_, u_, d_, spalte_, groesse_;
    std::uint64_t anzahl_ = 0, grenze_ = 0;
};

}  // namespace tavelo::bench
