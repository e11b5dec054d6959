/*
 * Counts the ways to cover the board exactly with the set's stones. The constructor builds a
 * linked matrix in index arrays, whose columns are cells and stones and whose rows are possible
 * places. The recursive search picks a column, tries its rows by covering columns, and uncovers
 * them again on the way back. The links are therefore as built after each count, and one object
 * can be asked repeatedly.
 */
#include "Dlx.h"

#include <algorithm>

#include "Loeser.h"

namespace tavelo::bench {

Dlx::Dlx(int n, const Zahlengitter& zahlen) {
    const int spalten = n + 1, zeilen = n + 2;
    const int zellen = spalten * zeilen, steine = SteinAnzahl(n);
    const int kopf = 0, spaltenZahl = zellen + steine;
    // Nodes 1..spaltenZahl are the column headers, node 0 the root.
    const int platz = 1 + spaltenZahl + 3 * 2 * zellen;
    l_.resize(platz);
    r_.resize(platz);
    u_.resize(platz);
    d_.resize(platz);
    spalte_.resize(platz);
    groesse_.assign(spaltenZahl + 1, 0);
    for (int c = 0; c <= spaltenZahl; ++c) {
        l_[c] = c == 0 ? spaltenZahl : c - 1;
        r_[c] = c == spaltenZahl ? kopf : c + 1;
        u_[c] = d_[c] = c;
        spalte_[c] = c;
    }
    int frei = spaltenZahl + 1;
    auto zeile = [&](int z1, int z2, int stein) {
        const int cols[3] = {1 + z1, 1 + z2, 1 + zellen + stein};
        const int erster = frei;
        for (int i = 0; i < 3; ++i) {
            const int k = frei++, c = cols[i];
            spalte_[k] = c;
            u_[k] = u_[c];
            d_[k] = c;
            d_[u_[c]] = k;
            u_[c] = k;
            ++groesse_[c];
            l_[k] = i == 0 ? erster + 2 : k - 1;
            r_[k] = i == 2 ? erster : k + 1;
        }
    };
    for (int y = 0; y < zeilen; ++y)
        for (int x = 0; x < spalten; ++x) {
            const int u = zahlen[x][y];
            // A number outside 0..n gives no row, so that cell's column stays empty and the count
            // is 0.
            if (u < 0 || u > n) continue;
            auto stein = [&](int v) { return SatzIndex(n, std::min(u, v), std::max(u, v)); };
            if (x + 1 < spalten && zahlen[x + 1][y] >= 0 && zahlen[x + 1][y] <= n)
                zeile(y * spalten + x, y * spalten + x + 1, stein(zahlen[x + 1][y]));
            if (y + 1 < zeilen && zahlen[x][y + 1] >= 0 && zahlen[x][y + 1] <= n)
                zeile(y * spalten + x, (y + 1) * spalten + x, stein(zahlen[x][y + 1]));
        }
}

void Dlx::Bedecken(int c) {
    r_[l_[c]] = r_[c];
    l_[r_[c]] = l_[c];
    for (int i = d_[c]; i != c; i = d_[i])
        for (int j = r_[i]; j != i; j = r_[j]) {
            u_[d_[j]] = u_[j];
            d_[u_[j]] = d_[j];
            --groesse_[spalte_[j]];
        }
}

// Undoes Bedecken in exactly reverse order; this works because removed nodes keep their own links.
void Dlx::Aufdecken(int c) {
    for (int i = u_[c]; i != c; i = u_[i])
        for (int j = l_[i]; j != i; j = l_[j]) {
            ++groesse_[spalte_[j]];
            u_[d_[j]] = j;
            d_[u_[j]] = j;
        }
    r_[l_[c]] = c;
    l_[r_[c]] = c;
}

void Dlx::Suchen() {
    if (r_[0] == 0) {
        ++anzahl_;
        return;
    }
    int c = r_[0];
    for (int j = r_[c]; j != 0; j = r_[j])
        if (groesse_[j] < groesse_[c]) c = j;
    // An uncovered column without rows can no longer be met, so this branch ends before any link
    // is changed.
    if (groesse_[c] == 0) return;
    Bedecken(c);
    // Reaching the limit only stops further rows; the uncovering below still runs at every level.
    for (int r = d_[c]; r != c && anzahl_ < grenze_; r = d_[r]) {
        for (int j = r_[r]; j != r; j = r_[j]) Bedecken(spalte_[j]);
        Suchen();
        for (int j = l_[r]; j != r; j = l_[j]) Aufdecken(spalte_[j]);
    }
    Aufdecken(c);
}

std::uint64_t Dlx::Zaehlen(std::uint64_t grenze) {
    anzahl_ = 0;
    grenze_ = grenze;
    Suchen();
    return anzahl_;
}

}  // namespace tavelo::bench
