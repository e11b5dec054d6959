/*
 * Turns stone placements into text and back, and checks such texts before they are used. PaarLesen
 * decodes one pair and PasstAufsFeld decides whether it names a place on the board. The lenient
 * path (StellungAusText, LoesungsZahlen) and the strict path (LoesungFehler, StellungFehler) both
 * build on these two, so they agree on what a pair means. The lenient path treats an unusable pair
 * as a stone off the board, while the strict path stops at the first fault with a German sentence.
 * The pair index k follows the double loop over a and b, so that loop order is part of the format.
 */
#include "Stellung.h"

#include <array>
#include <cstddef>

namespace tavelo {

namespace {

// Guards array indexing only. Whether a cell belongs to the board of a given set size is the
// question of ImFeld below, which takes the size as arguments.
bool ImGitter(Zelle z) { return z.x >= 0 && z.y >= 0 && z.x < GitterSpalten && z.y < GitterZeilen; }

// One pair of a position text, read by the rules of the game's own reader: a code of 97
// ('a') or more is lower case, anything else is taken as upper case, so every byte yields a
// (possibly far out of range) column or row.
struct TextPaar {
    bool leer = true;  // "00", a pair starting with '0', or beyond the end of the text
    Zelle anker = KeineZelle;
    bool waagrecht = false;
    bool zeileKlein = false;  // row character lower case: the smaller pip on the anchor
};

// Decodes pair k of the already trimmed text without judging its range; callers test that with
// PasstAufsFeld or BereichFehler. Example: "cB" gives column 2, horizontal, row 1 and zeileKlein
// false. '!' (33) as first character gives column 33 - 65 = -32, which those tests then reject.
TextPaar PaarLesen(std::string_view t, int k) {
    TextPaar p;
    const std::size_t i = 2 * static_cast<std::size_t>(k);
    // A missing pair counts as "00"; so does a lone last character, which names no row.
    if (i + 1 >= t.size()) return p;
    // Unsigned, so that a byte above 127 counts as lower case and gives a large column: 195
    // becomes 195 - 97 = 98. As a signed char it would be negative and fall into the upper case
    // branch.
    const unsigned char c1 = static_cast<unsigned char>(t[i]);
    if (c1 == '0') return p;
    const unsigned char c2 = static_cast<unsigned char>(t[i + 1]);
    p.leer = false;
    p.waagrecht = c1 >= 'a';
    p.anker.x = c1 >= 'a' ? c1 - 'a' : c1 - 'A';
    p.zeileKlein = c2 >= 'a';
    p.anker.y = c2 >= 'a' ? c2 - 'a' : c2 - 'A';
    return p;
}

bool ImFeld(Zelle z, int spalten, int zeilen) {
    return z.x >= 0 && z.y >= 0 && z.x < spalten && z.y < zeilen;
}

// The pair names a place whose both cells lie on the board of set size n.
bool PasstAufsFeld(const TextPaar& p, int n) {
    // n + 1 columns by n + 2 rows are exactly two cells for each of the (n + 1)(n + 2) / 2 stones:
    // for n = 9, 110 cells and 55 stones. The second cell needs its own test because an anchor in
    // the last column or row can push it over the edge.
    return !p.leer && ImFeld(p.anker, n + 1, n + 2) &&
           ImFeld(ZweiteZelle(p.anker, p.waagrecht), n + 1, n + 2);
}

// Indexes without a check, so the pair must have passed PasstAufsFeld. Stone 2-5 with a lower case
// row character puts 2 on the anchor and 5 on the second cell, with an upper case one the other
// way round.
void ZahlenSchreiben(Zahlengitter& zahlen, const TextPaar& p, int a, int b) {
    const Zelle q = ZweiteZelle(p.anker, p.waagrecht);
    zahlen[p.anker.x][p.anker.y] = p.zeileKlein ? a : b;
    zahlen[q.x][q.y] = p.zeileKlein ? b : a;
}

std::string SteinName(int a, int b) {
    return "Stein " + std::to_string(a) + "-" + std::to_string(b);
}

// Bytes outside 33..126 are shown as hex, for instance 195 as \xC3. A pair can cut a multi-byte
// UTF-8 character in half, and the raw byte would make the message invalid text.
std::string Druckbar(unsigned char c) {
    if (c > 32 && c < 127) return std::string(1, static_cast<char>(c));
    static const char* ziffern = "0123456789ABCDEF";
    return std::string("\\x") + ziffern[c >> 4] + ziffern[c & 15];
}

// "Stein 2-5 (Zeichen 25-26 „kK“)"
std::string PaarName(std::string_view t, int k, int a, int b) {
    // Positions count from 1 within the trimmed text, so k = 1 gives 3-4. Both characters are read
    // unchecked, which is why the length test has to come before any message built here.
    const std::size_t i = 2 * static_cast<std::size_t>(k);
    return SteinName(a, b) + " (Zeichen " + std::to_string(i + 1) + "-" + std::to_string(i + 2) +
           " „" + Druckbar(static_cast<unsigned char>(t[i])) +
           Druckbar(static_cast<unsigned char>(t[i + 1])) + "“)";
}

std::string ZelleName(Zelle z) {
    return "Spalte " + std::to_string(z.x + 1) + ", Zeile " + std::to_string(z.y + 1);
}

// Gives only the predicate of the sentence; the callers put "Die Lösung " or "Die Stellung " in
// front. Passing this test is what allows them to read t[2 * k] and t[2 * k + 1] for every stone,
// and to index the grids by a board of size n.
std::optional<std::string> LaengeFehler(std::string_view t, int n) {
    if (n < 1 || n > HoechsteAugen)
        return "gehört zu keinem Satz: die Satzgröße " + std::to_string(n) + " gibt es nicht";
    const std::size_t soll = static_cast<std::size_t>(TextLaenge(n));
    if (t.size() == soll) return std::nullopt;
    return "hat " + std::to_string(t.size()) +
           " Zeichen ohne Leer- und Steuerzeichen an den Enden, " + "für den Satz bis " +
           std::to_string(n) + " sind es " + std::to_string(soll);
}

// Range of the two characters of a pair that does not begin with '0' (text long enough).
std::optional<std::string> BereichFehler(std::string_view t, int k, int n, int a, int b) {
    // The tests run on the decoded numbers, so upper and lower case share one limit. For n = 6
    // there are 7 columns, a to g, and 8 rows, a to h.
    const TextPaar p = PaarLesen(t, k);
    const int spalten = n + 1, zeilen = n + 2;
    const char letzteSpalte = static_cast<char>('a' + spalten - 1);
    const char letzteZeile = static_cast<char>('a' + zeilen - 1);
    if (p.anker.x < 0 || p.anker.x >= spalten)
        return PaarName(t, k, a, b) + ": das erste Zeichen muss „0“ oder ein Buchstabe a bis " +
               letzteSpalte + " bzw. A bis " + static_cast<char>(letzteSpalte - 'a' + 'A') +
               " sein";
    if (p.anker.y < 0 || p.anker.y >= zeilen)
        return PaarName(t, k, a, b) + ": das zweite Zeichen muss ein Buchstabe a bis " +
               letzteZeile + " bzw. A bis " + static_cast<char>(letzteZeile - 'a' + 'A') + " sein";
    // The anchor is known to be on the board by now, so only the second cell can fail here and the
    // message may name its side.
    if (!PasstAufsFeld(p, n))
        return PaarName(t, k, a, b) + ": die zweite Hälfte läge " +
               (p.waagrecht ? "rechts" : "unten") + " außerhalb des Bretts";
    return std::nullopt;
}

}  // namespace

std::string_view StellungTrimmen(std::string_view t) {
    // Without the cast, bytes above 127 would be negative where char is signed and would be
    // trimmed like control characters.
    auto steuer = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    while (!t.empty() && steuer(t.front())) t.remove_prefix(1);
    while (!t.empty() && steuer(t.back())) t.remove_suffix(1);
    // The view points into the caller's characters and is valid only as long as they are.
    return t;
}

std::string StellungAlsText(const Spiel& s, bool aktuell) {
    const int n = s.MaxAugen;
    std::string text;
    text.reserve(static_cast<std::size_t>(TextLaenge(n)));
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) {
            const SteinDaten& st = s.Stein(a, b);
            const Zelle p = aktuell ? st.FeldPos : st.LoesungPos;
            const bool waagrecht = aktuell ? st.Waagrecht : st.LoesungWaagrecht;
            // A place outside the grid cannot be read back; it is written as off the board
            // rather than reading Zahlen outside the grid.
            if (p.x < 0 || !ImGitter(p)) {
                text += "00";
                continue;
            }
            text += static_cast<char>((waagrecht ? 'a' : 'A') + p.x);
            // The case records which pip lies on the anchor. For stone 2-5 at column 2, row 1,
            // horizontal, a 2 on the anchor gives "cb" and any other number gives "cB". Zahlen
            // must therefore already hold the board's numbers when the text is made.
            text += static_cast<char>((s.Zahlen[p.x][p.y] == a ? 'a' : 'A') + p.y);
        }
    return text;
}

void StellungAusText(Spiel& s, std::string_view text, bool aktuell) {
    const int n = s.MaxAugen;
    // The old cells can only be found through the old FeldPos and Waagrecht, so the clearing has
    // to be finished before the loop below overwrites them.
    if (aktuell)
        for (int a = 0; a <= n; ++a)
            for (int b = a; b <= n; ++b) {
                SteinDaten& st = s.Stein(a, b);
                if (st.FeldPos.x < 0) continue;
                const Zelle q = ZweiteZelle(st.FeldPos, st.Waagrecht);
                // A cell is cleared only while it still points to this stone; an entry belonging
                // to another stone is left alone.
                if (ImGitter(st.FeldPos) && s.Belegung[st.FeldPos.x][st.FeldPos.y] == &st)
                    s.Belegung[st.FeldPos.x][st.FeldPos.y] = nullptr;
                if (ImGitter(q) && s.Belegung[q.x][q.y] == &st) s.Belegung[q.x][q.y] = nullptr;
                st.FeldPos = KeineZelle;
            }

    const std::string_view t = StellungTrimmen(text);
    int k = 0;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b, ++k) {
            TextPaar p = PaarLesen(t, k);
            // The whole pair is reset, not just leer, so that no half-usable anchor or orientation
            // gets stored below.
            if (!PasstAufsFeld(p, n)) p = TextPaar{};
            SteinDaten& st = s.Stein(a, b);
            if (aktuell) {
                st.FeldPos = p.anker;
                st.Waagrecht = p.waagrecht;
            } else {
                st.LoesungPos = p.anker;
                st.LoesungWaagrecht = p.waagrecht;
                // leer is also true for pairs reset above, which keeps the precondition of
                // ZahlenSchreiben.
                if (!p.leer) ZahlenSchreiben(s.Zahlen, p, a, b);
            }
        }
}

// zahlen is taken by value and serves as the working copy. Where two pairs overlap, the later
// stone in set order leaves its number, just as in StellungAusText.
Zahlengitter LoesungsZahlen(std::string_view text, int n, Zahlengitter zahlen) {
    if (n < 1 || n > HoechsteAugen) return zahlen;
    const std::string_view t = StellungTrimmen(text);
    int k = 0;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b, ++k) {
            const TextPaar p = PaarLesen(t, k);
            if (PasstAufsFeld(p, n)) ZahlenSchreiben(zahlen, p, a, b);
        }
    return zahlen;
}

std::optional<std::string> LoesungFehler(std::string_view text, int n) {
    const std::string_view t = StellungTrimmen(text);
    if (auto f = LaengeFehler(t, n)) return "Die Lösung " + *f;
    std::array<std::array<int, GitterZeilen>, GitterSpalten> deckung{};
    int k = 0;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b, ++k) {
            // Has to come before BereichFehler, which expects a pair that does not begin with '0'.
            if (t[2 * k] == '0')
                return PaarName(t, k, a, b) +
                       ": in der Lösung muss jeder Stein auf dem Brett liegen";
            if (auto f = BereichFehler(t, k, n, a, b)) return f;
            const TextPaar p = PaarLesen(t, k);
            for (const Zelle z : {p.anker, ZweiteZelle(p.anker, p.waagrecht)})
                if (++deckung[z.x][z.y] > 1)
                    return PaarName(t, k, a, b) + ": das Feld " + ZelleName(z) +
                           " ist schon von einem anderen Stein bedeckt";
        }
    // Every pair on the board, two cells per stone and no cell twice: every cell is covered.
    return std::nullopt;
}

std::optional<std::string> StellungFehler(std::string_view text, int n,
                                          const Zahlengitter& zahlen) {
    const std::string_view t = StellungTrimmen(text);
    if (auto f = LaengeFehler(t, n)) return "Die Stellung " + *f;
    std::array<std::array<bool, GitterZeilen>, GitterSpalten> belegt{};
    int k = 0;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b, ++k) {
            // A stone in the tray covers nothing and has no numbers to compare, so gaps on the
            // board are allowed here, unlike in a solution.
            if (t[2 * k] == '0') continue;
            if (auto f = BereichFehler(t, k, n, a, b)) return f;
            const TextPaar p = PaarLesen(t, k);
            const Zelle q = ZweiteZelle(p.anker, p.waagrecht);
            for (const Zelle z : {p.anker, q}) {
                if (belegt[z.x][z.y])
                    return PaarName(t, k, a, b) + ": das Feld " + ZelleName(z) +
                           " ist schon von einem anderen Stein belegt";
                belegt[z.x][z.y] = true;
            }
            // Both cells are known to be on the board after BereichFehler. The numbers are
            // compared in either order, so the case of the row character does not matter: stone
            // 2-5 may lie on 2 and 5 or on 5 and 2, but not on 2 and 2.
            const int u = zahlen[p.anker.x][p.anker.y], v = zahlen[q.x][q.y];
            if (!((u == a && v == b) || (u == b && v == a)))
                return PaarName(t, k, a, b) + ": er liegt auf den Zahlen " + std::to_string(u) +
                       " und " + std::to_string(v);
        }
    return std::nullopt;
}

}  // namespace tavelo
