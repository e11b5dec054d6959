// Small boards with hand-made numbers, so that what a sequence of actions must leave on the
// board can be worked out by hand, and a picture of the placement to compare against.
#pragma once

#include <string>

#include "Auswahl.h"
#include "Spiel.h"
#include "Verlauf.h"

namespace tavelo::test {

inline constexpr int G = 10;  // cell size; cell (c, r) spans pixels c*G .. c*G+9

// Set size 1 as in the worked example of the position text: 2 columns x 3 rows, column 0 holds
// 1 and column 1 holds 0 in every row. Stones 0-0, 0-1, 1-1; one solution is 0-1 horizontal on
// (0, 0), 1-1 vertical on (0, 1), 0-0 vertical on (1, 1).
//
// With set size 2 (Zahlen given row by row), 3 columns x 4 rows:
//   0 0 1
//   2 1 1
//   2 0 2
//   1 2 0
struct Handbrett {
    Spiel s;
    AuswahlDaten a;
    Verlauf v;
    SteinDaten fremd;  // an occupant for cells that only need to be covered
    int g = G;         // cell size in pixels

    explicit Handbrett(int n = 1) {
        s.MaxAugen = n;
        SpielVorbereiten(s);

        if (n == 1) {
            for (int y = 0; y < 3; ++y) {
                s.Zahlen[0][y] = 1;
                s.Zahlen[1][y] = 0;
            }
        } else if (n == 2) {
            const int zahlen[4][3] = {{0, 0, 1}, {2, 1, 1}, {2, 0, 2}, {1, 2, 0}};
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 3; ++x) s.Zahlen[x][y] = zahlen[y][x];
        }
        a.FeldPos = KeineZelle;
    }
    void Decken(Zelle z) { s.Belegung[z.x][z.y] = &fremd; }
    std::string Bild() const;
    // The frame as the player puts it with the pointer: on (anker, waagrecht), shown.
    void AuswahlBild(Zelle anker, bool waagrecht) {
        if (a.Setzen(s, anker.x, anker.y, waagrecht)) a.Sichtbar = true;
    }
};

// The placement row by row, rows joined by '|', cells by ' ': "ab" for the stone a-b on the
// cell, "##" for a covered cell of no stone, ".." for a free cell.
inline std::string Bild(const Spiel& s, const SteinDaten* fremd = nullptr) {
    std::string t;
    for (int y = 0; y < s.Zeilen; ++y) {
        if (y > 0) t += '|';
        for (int x = 0; x < s.Spalten; ++x) {
            if (x > 0) t += ' ';
            const SteinDaten* st = s.Belegung[x][y];
            if (!st)
                t += "..";
            else if (st == fremd)
                t += "##";
            else
                t += std::string{char('0' + st->Augen1), char('0' + st->Augen2)};
        }
    }
    return t;
}

inline std::string Handbrett::Bild() const { return test::Bild(s, &fremd); }

}  // namespace tavelo::test
