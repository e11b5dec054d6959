/*
 * Works out one hint for the current position and words it in German. TippBerechnen goes through
 * its stages in a fixed order: a laid stone that prevents completion, a step one of the rules can
 * explain, a place shared by every completion, and last an open stone with the fewest places. The
 * first completion found is kept and reused by the later stages, to dismiss false marks, as the
 * candidate for shared places and as the place to show. Trials run on copies of Loeser, so the
 * position is only read; TippGeben alone changes the game, by counting the hint.
 */
#include "Tipp.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "Ausschluss.h"

namespace tavelo {

namespace {

// A laid stone with its place. TippBerechnen collects these in set order, and the last pass of
// FalscherStein relies on that order.
struct Gelegt {
    int a, b;
    Lage lage;
};

std::string SteinText(int a, int b) {
    return "Stein " + std::to_string(a) + "|" + std::to_string(b);
}

// Inverts SatzIndex by searching the set, which is short enough for that. An index outside the set
// gives {0, 0}, the same as stone 0|0, so callers must pass a valid one.
Paar PaarVon(int n, int index) {
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b)
            if (SatzIndex(n, a, b) == index) return {a, b};
    return {};
}

// The rules of the explanation's uses, each once, in the order taken.
std::vector<Regel> TippRegeln(const Erklaerung& x) {
    std::vector<Regel> r;
    for (const Anwendung& a : x.Schritte)
        if (std::find(r.begin(), r.end(), a.Art) == r.end()) r.push_back(a.Art);
    // An explanation without steps rests on a plain single, so the list has at least one entry.
    if (r.empty()) r.push_back(x.Einzel);
    return r;
}

// Indexes Marken unchecked, so both cells must be on the board. TippBerechnen calls it before
// collecting the reason cells, because it uses these marks to leave the lit cells out.
void Beleuchten(Tipp& t, Paar stein, Lage lage) {
    t.Stein = stein;
    t.Platz = lage;
    t.Zellen = {lage.Anker, ZweiteZelle(lage.Anker, lage.Waagrecht)};
    for (const Zelle z : t.Zellen) t.Marken[z.x][z.y] = true;
}

// "ein", "zwei", ... for the "-mal" of a count.
std::string Zahlwort(int n) {
    // The callers append "mal": 3 gives "dreimal", and 13 gives "13-mal" by way of the trailing
    // hyphen.
    static const char* const worte[] = {"null",   "ein",  "zwei", "drei", "vier", "fünf", "sechs",
                                        "sieben", "acht", "neun", "zehn", "elf",  "zwölf"};
    return n >= 0 && n <= 12 ? worte[n] : std::to_string(n) + "-";
}

// "A, B und C".
std::string Aufzaehlung(const std::vector<std::string>& teile) {
    std::string r;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // The separator goes in front of each part but the first, and the last one gets " und ". A
        // single part therefore stands alone.
        if (i > 0) r += i + 1 == teile.size() ? " und " : ", ";
        r += teile[i];
    }
    return r;
}

// Reads the objects of the explanation on the board of set size n.
struct Namen {
    int n;
    // Cells are numbered row by row, n + 1 to a row. For n = 6, bit 16 is column 16 % 7 = 2 and
    // row 16 / 7 = 2, named C3. The masks built under Paritaet and read in TippBerechnen must use
    // the same numbering.
    std::string Zelle(int bit) const { return ZellName({bit % (n + 1), bit / (n + 1)}); }
    std::string Stein(int index) const {
        const Paar p = PaarVon(n, index);
        return std::to_string(p.a) + "|" + std::to_string(p.b);
    }
    std::string Platz(Lage l) const {
        return ZellName(l.Anker) + " und " + ZellName(ZweiteZelle(l.Anker, l.Waagrecht));
    }
    std::string Zellen(Anwendung::Maske m) const {
        std::vector<std::string> t;
        // The largest board has 110 cells, more than 64 bits hold. Going upwards lists the cells
        // in reading order.
        for (int i = 0; i < 128; ++i)
            if (m >> i & 1) t.push_back(Zelle(i));
        return Aufzaehlung(t);
    }
    std::string Steine(std::uint64_t m) const {
        std::vector<std::string> t;
        // m & (m - 1) drops the lowest set bit, so the stones come out in set order. The 55 stones
        // of the largest set fit into 64 bits.
        for (; m; m &= m - 1) t.push_back(Stein(std::countr_zero(m)));
        return Aufzaehlung(t);
    }
    std::string Laege(const Anwendung& a) const {
        return "Läge der Stein " + Stein(a.Anderer) + " auf " + Platz(a.Versuch);
    }
};

// Each round clears the lowest set bit, so the loop runs once per cell and also works on a mask
// wider than 64 bits.
int Zellanzahl(Anwendung::Maske m) {
    int c = 0;
    for (; m; m &= m - 1) ++c;
    return c;
}

// One use of a rule as a full sentence, with the stones and cells it rests on.
std::string Begruendung(const Namen& nm, const Anwendung& a) {
    // Which fields of a carry meaning depends on Art, and for several rules on Fall as well, so
    // each case reads just those its sentence needs. Rules that argue by contradiction open with
    // Laege, which supposes the stone Anderer on the place Versuch.
    switch (a.Art) {
        case Regel::Ueberschneidung:
            return "Alle Plätze des Steins " + nm.Stein(a.Stein) + " überschneiden sich auf " +
                   nm.Zelle(a.Zelle1) + ", also kann kein anderer Stein auf " + nm.Zelle(a.Zelle1) +
                   " liegen.";
        case Regel::Beruehrung:
            return nm.Laege(a) + ", bliebe für den Stein " + nm.Stein(a.Stein) +
                   " kein Platz, denn dort berührt " + nm.Stein(a.Anderer) + " alle Plätze von " +
                   nm.Stein(a.Stein) + ".";
        case Regel::Doppelpaar:
            return "Auf " + nm.Zelle(a.Zelle1) + " passt nur noch der Stein " + nm.Stein(a.Stein) +
                   ", also liegt er dort und nirgends sonst.";
        case Regel::Zellpaar:
            return nm.Laege(a) + ", könnten " + nm.Zelle(a.Zelle1) + " und " + nm.Zelle(a.Zelle2) +
                   " nur noch den Stein " + nm.Stein(a.Stein) +
                   " aufnehmen, und er kann nicht auf beiden liegen.";
        case Regel::Nachbarschaft:
            if (a.Fall == 0)
                return nm.Laege(a) + ", bliebe für " + nm.Zelle(a.Zelle1) + " kein Stein.";
            if (a.Fall == 1)
                return nm.Laege(a) + ", bräuchten " + nm.Zelle(a.Zelle1) + " und " +
                       nm.Zelle(a.Zelle2) + " beide den Stein " + nm.Stein(a.Stein) + ".";
            return nm.Laege(a) + ", bräuchten die Steine für " + nm.Zelle(a.Zelle1) + " und " +
                   nm.Zelle(a.Zelle2) + " beide die Zelle " + nm.Zelle(a.Zelle3) + ".";
        case Regel::Zahlzaehlung: {
            // Two stones carry a shared number twice, or three times if one of them is a double:
            // 3|3 and 3|5 hold three 3s. Both cannot be doubles of the same number, so the bool
            // adds at most one.
            const int traegt = 2 + (PaarVon(nm.n, a.Stein).a == PaarVon(nm.n, a.Stein).b ||
                                    PaarVon(nm.n, a.Anderer).a == PaarVon(nm.n, a.Anderer).b);
            const std::string zahl = std::to_string(a.Zahl);
            const std::string steine = nm.Stein(a.Stein) + " und " + nm.Stein(a.Anderer);
            if (a.Fall == 0)
                return "Die Zellen " + nm.Zellen(a.Grund) + " mit der " + zahl +
                       " können nur noch die Steine " + steine +
                       " aufnehmen, und die beiden tragen die " + zahl + " genau " +
                       Zahlwort(traegt) + "mal; also legen sie ihre " + zahl +
                       " auf keine andere Zelle.";
            return "Die Steine " + steine + " können ihre " + zahl + " nur noch auf " +
                   nm.Zellen(a.Grund) + " legen, genau so viele Zellen, wie sie die " + zahl +
                   " tragen; also bleibt keine davon für einen anderen Stein.";
        }
        case Regel::Zahlmenge: {
            const std::string zahl = std::to_string(a.Zahl);
            // In case 0 this count of cells also serves as the number of times the stones carry
            // the number, because the sentence states that the two are equal.
            const int c = Zellanzahl(a.Grund);
            const std::string zellen = std::to_string(c) + " Zellen " + nm.Zellen(a.Grund);
            if (a.Fall == 2)
                return "Die " + zellen + " mit der " + zahl + " können nur noch die Steine " +
                       nm.Steine(a.Steine) + " aufnehmen, und " + nm.Stein(a.Anderer) +
                       " kann nur eine davon bedecken; also liegt jeder dieser Steine auf einer "
                       "von ihnen.";
            if (a.Fall == 0)
                return "Die " + zellen + " mit der " + zahl + " können nur noch die Steine " +
                       nm.Steine(a.Steine) + " aufnehmen, und diese tragen die " + zahl +
                       " genau " + Zahlwort(c) + "mal; also legen sie ihre " + zahl +
                       " auf keine andere Zelle.";
            return "Die Steine " + nm.Steine(a.Steine) + " können ihre " + zahl +
                   " nur noch auf die " + zellen + " legen, genau so viele, wie sie die " + zahl +
                   " tragen; also bleibt keine davon für einen anderen Stein.";
        }
        case Regel::Paritaet: {
            const Zelle p = a.Versuch.Anker, q = ZweiteZelle(p, a.Versuch.Waagrecht);
            // Sets the bits of the two cells of the supposed stone, in the numbering of
            // Namen::Zelle. They are then taken out of Grund, so that the sentence names only the
            // area left over and not the stone that cuts it off.
            const Anwendung::Maske platz = Anwendung::Maske{1} << (p.y * (nm.n + 1) + p.x) |
                                           Anwendung::Maske{1} << (q.y * (nm.n + 1) + q.x);
            const Anwendung::Maske bereich = a.Grund & ~platz;
            if (a.Groesse == 1)
                return nm.Laege(a) + ", bliebe " + nm.Zellen(bereich) +
                       " allein, und eine einzelne Zelle lässt sich mit keinem Stein füllen.";
            // Up to seven cells are named one by one; a larger area is given by its size alone to
            // keep the sentence readable.
            const std::string zellen = a.Groesse <= 7 ? " Zellen " + nm.Zellen(bereich) : " Zellen";
            return nm.Laege(a) + ", bliebe ein freier Bereich aus den " +
                   std::to_string(a.Groesse) + zellen +
                   ", und eine ungerade Zahl von Zellen lässt sich nicht mit Steinen füllen.";
        }
        case Regel::Kette: {
            std::string r = nm.Laege(a);
            if (a.FolgeAnzahl > 0) {
                std::vector<std::string> folge;
                // FolgeAnzahl can be larger than the number of stones Folge has room for, so the
                // loop stops at the smaller of the two and the rest is summed up. If there were
                // room for 6, then 7 forced stones would end the list with "ein weiterer" and 8
                // with "2 weitere".
                const int gezeigt = std::min(a.FolgeAnzahl, static_cast<int>(a.Folge.size()));
                for (int i = 0; i < gezeigt; ++i) folge.push_back(nm.Stein(a.Folge[i]));
                if (a.FolgeAnzahl == gezeigt + 1)
                    folge.push_back("ein weiterer");
                else if (a.FolgeAnzahl > gezeigt)
                    folge.push_back(std::to_string(a.FolgeAnzahl - gezeigt) + " weitere");
                r += std::string(a.FolgeAnzahl == 1 ? ", müsste " : ", müssten ") +
                     Aufzaehlung(folge) + " folgen, und dann bliebe";
            } else {
                r += ", bliebe";
            }
            // A negative Zelle1 means that the chain ends at a stone without a place instead of a
            // cell without a stone.
            if (a.Zelle1 >= 0) return r + " für " + nm.Zelle(a.Zelle1) + " kein Stein.";
            return r + " für den Stein " + nm.Stein(a.Stein) + " kein Platz.";
        }
        case Regel::Teilung: {
            std::string r = a.Fall == 0
                                ? "Wo auch " + nm.Stein(a.Stein) + " liegt, "
                                : "Welcher Stein auch auf " + nm.Zelle(a.Zelle1) + " liegt, ";
            // Folge is packed: the first Groesse entries belong to the branches, followed by the
            // forced stones of each branch in turn, Vor[b] of them. With Groesse 2 and Vor {1, 2},
            // entry 2 follows in the first branch and entries 3 and 4 in the second. k must
            // therefore run on across the branches and not restart.
            for (int b = 0, k = a.Groesse; b < a.Groesse; ++b) {
                if (b > 0) r += " oder ";
                if (a.Fall == 1) r += nm.Stein(a.Folge[b]) + " ";
                r += "auf " + nm.Platz(a.FolgeLage[b]);
                if (a.Vor[b] == 0) continue;
                std::vector<std::string> folge;
                for (int j = 0; j < a.Vor[b]; ++j) folge.push_back(nm.Stein(a.Folge[k++]));
                r +=
                    (a.Vor[b] == 1 ? " (dann folgt " : " (dann folgen ") + Aufzaehlung(folge) + ")";
            }
            return r + ": jedes Mal muss " + nm.Stein(a.Anderer) + " hier folgen.";
        }
        default: return "";
    }
}

std::string RegelSatz(const Spiel& s, const Erklaerung& x) {
    const Namen nm{s.MaxAugen};
    const std::string stein = nm.Stein(x.Stein);
    const std::string zelle = x.Einzelzelle >= 0 ? nm.Zelle(x.Einzelzelle) : "";
    // Einzelzelle counts row by row while Zahlen is indexed column first, hence remainder before
    // quotient. The 0 for a negative Einzelzelle is only a filler, as the number is worded only
    // for ZelleEinzeln.
    const int zahl =
        x.Einzelzelle >= 0
            ? s.Zahlen[x.Einzelzelle % (s.MaxAugen + 1)][x.Einzelzelle / (s.MaxAugen + 1)]
            : 0;
    // A removal is justified by its first step, so an explanation with Streichen must bring at
    // least one.
    if (x.Streichen)
        return "Der Platz " + nm.Zelle(x.Platz.Anker.y * s.Spalten + x.Platz.Anker.x) + "–" +
               ZellName(ZweiteZelle(x.Platz.Anker, x.Platz.Waagrecht)) + " fällt für " + stein +
               " weg: " + Begruendung(nm, x.Schritte[0]);
    if (x.Schritte.empty()) {
        if (x.Einzel == Regel::ZelleEinzeln)
            return "Die " + std::to_string(zahl) + " auf " + zelle +
                   " hat nur noch einen freien Nachbarn, der zu einem freien Stein passt: dem "
                   "Stein " +
                   stein + ".";
        return "Der Stein " + stein + " passt nur noch hier.";
    }
    const std::string schluss = x.Einzel == Regel::ZelleEinzeln
                                    ? "Die " + std::to_string(zahl) + " auf " + zelle +
                                          " kann nur noch der Stein " + stein + " bedecken"
                                    : "Der Stein " + stein + " kann nur noch hier liegen";
    // The sentence for Teilung already ends in the conclusion that the stone must go here, so the
    // usual closing phrase would say it twice.
    if (x.Schritte.size() == 1 && x.Schritte[0].Art == Regel::Teilung)
        return "Der Stein " + stein + " liegt hier: " + Begruendung(nm, x.Schritte[0]);
    if (x.Schritte.size() == 1) return schluss + ": " + Begruendung(nm, x.Schritte[0]);
    return schluss + ". Zuerst: " + Begruendung(nm, x.Schritte[0]) +
           " Dann: " + Begruendung(nm, x.Schritte[1]);
}

bool Vollendbar(const Spiel& s, const std::vector<Gelegt>& steine, int ohne) {
    Loeser l(s.MaxAugen, s.Zahlen);
    for (int i = 0; i < static_cast<int>(steine.size()); ++i)
        if (i != ohne) l.Festlegen(steine[i].a, steine[i].b, steine[i].lage);
    // With a limit of 1 the count only answers whether at least one cover exists, which is cheaper
    // than counting them all.
    return l.Zaehlen(1) == 1;
}

// A laid stone that is wrong: preferably one whose removal alone makes the placement
// completable, else one that lies in no cover at all, else the first that the stones before
// it in set order leave no cover for. `allein` tells whether removing it is enough.
int FalscherStein(const Spiel& s, const std::vector<Gelegt>& steine, bool& allein) {
    const int anzahl = static_cast<int>(steine.size());
    allein = true;
    for (int i = 0; i < anzahl; ++i)
        if (Vollendbar(s, steine, i)) return i;
    allein = false;
    for (int i = 0; i < anzahl; ++i) {
        Loeser l(s.MaxAugen, s.Zahlen);
        l.Festlegen(steine[i].a, steine[i].b, steine[i].lage);
        if (l.Zaehlen(1) == 0) return i;
    }
    Loeser l(s.MaxAugen, s.Zahlen);
    for (int i = 0; i < anzahl; ++i) {
        // l holds the stones accepted so far, which together still have a cover, and weiter tries
        // one more. If the first two stones can each be completed alone but not together, the
        // second is returned.
        Loeser weiter = l;
        weiter.Festlegen(steine[i].a, steine[i].b, steine[i].lage);
        if (weiter.Zaehlen(1) == 0) return i;
        l = weiter;
    }
    return 0;  // not reached: the whole placement has no cover
}

}  // namespace

bool NenntZellen(std::string_view satz) {
    const auto buchstabe = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    // Looks for a column letter A to J directly followed by a digit from 1 to 9, with no letter in
    // front: "auf C3" matches, "XC3" does not. Row 10 is caught by its first digit. Writing i + 1
    // < size keeps an empty sentence from wrapping around.
    for (std::size_t i = 0; i + 1 < satz.size(); ++i)
        if (satz[i] >= 'A' && satz[i] <= 'J' && satz[i + 1] >= '1' && satz[i + 1] <= '9' &&
            (i == 0 || !buchstabe(satz[i - 1])))
            return true;
    return false;
}

std::string ZellName(Zelle z) {
    return std::string(1, static_cast<char>('A' + z.x)) + std::to_string(z.y + 1);
}

Tipp TippBerechnen(const Spiel& s) {
    Tipp t;
    const int n = s.MaxAugen;
    std::vector<Gelegt> steine;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) {
            const SteinDaten& st = s.Stein(a, b);
            if (st.AufDemFeld()) steine.push_back({a, b, {st.FeldPos, st.Waagrecht}});
        }
    // With the whole set laid there is nothing left to suggest, and the untouched Tipp goes back.
    // A position the solver does not accept ends the same way.
    if (static_cast<int>(steine.size()) == SteinAnzahl(n)) return t;
    const Loeser stellung = Loeser::AusSpiel(s, true);
    if (!stellung.Ok()) return t;

    // The callback stores the completion and stops the search by returning false. A result of 0
    // means that no completion exists, so vollendung is filled whenever the code gets past this
    // branch.
    Lagen vollendung{};
    if (stellung.Aufzaehlen(1, [&](const Lagen& lagen) {
            vollendung = lagen;
            return false;
        }) == 0) {
        bool allein = true;
        const Gelegt& g = steine[FalscherStein(s, steine, allein)];
        t.Art = TippArt::Falsch;
        t.Vollendbar = false;
        // A stone that lies where some cover has it is not wrong on its own: it only does not
        // go with the stones laid besides it.
        Loeser nurEr(n, s.Zahlen);
        nurEr.Festlegen(g.a, g.b, g.lage);
        const bool passtAllein = nurEr.Zaehlen(1) == 1;
        t.Satz = "Diese Stellung lässt sich nicht vollenden: Der " + SteinText(g.a, g.b) +
                 (passtAllein ? " passt nicht zu den anderen gelegten Steinen" : " liegt falsch") +
                 (allein ? "." : ", und er ist nicht der einzige.");
        Beleuchten(t, {g.a, g.b}, g.lage);
        return t;
    }

    // The player's true marks: places in no completion. A mark on a place of the completion at
    // hand is false without asking further.
    Loeser l = stellung;
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y)
            for (const bool waagrecht : {true, false}) {
                if (!AusschlussSichtbar(s, {x, y}, waagrecht)) continue;
                const Zelle q = ZweiteZelle({x, y}, waagrecht);
                const int u = s.Zahlen[x][y], v = s.Zahlen[q.x][q.y];
                // Numbers outside the set belong to no stone, and SatzIndex must not be asked
                // about them.
                if (u < 0 || v < 0 || u > n || v > n) continue;
                const int a = std::min(u, v), b = std::max(u, v);
                const Lage lage{{x, y}, waagrecht};
                if (vollendung[SatzIndex(n, a, b)] == lage) continue;
                // A mark is believed only if laying the stone there leaves no completion, or if
                // Festlegen refuses the place outright. Excluding such a place takes no completion
                // away, so l keeps the same completions as stellung, vollendung stays one of them,
                // and the order in which the marks are visited does not change which are believed.
                Loeser mit = l;
                if (mit.Festlegen(a, b, lage) && mit.Zaehlen(1) != 0) continue;
                l.Ausschliessen(a, b, lage);
            }

    // The rules start from l, so places the player has rightly marked already count as gone and
    // the explanation can build on them.
    Einstufung e(l);
    const Erklaerung x = e.Erklaeren();
    if (x.Gefunden) {
        const Paar p = PaarVon(n, x.Stein);
        t.Art = TippArt::Regel;
        t.Schritt = x.Streichen ? TippSchritt::Streichen : TippSchritt::Legen;
        t.Regeln = TippRegeln(x);
        t.Satz = RegelSatz(s, x);
        Beleuchten(t, p, x.Platz);
        Anwendung::Maske grund = 0;
        for (const Anwendung& a : x.Schritte) grund |= a.Grund;
        for (const Anwendung& a : x.Schritte) {
            // Only a chain has a supposed stone and forced followers to draw; the other rules are
            // shown through their reason cells alone.
            if (a.Art != Regel::Kette) continue;
            const Zelle v = a.Versuch.Anker;
            t.Versuch = {v, ZweiteZelle(v, a.Versuch.Waagrecht)};
            // The same limit as in the sentence for Kette, so the picture and the text name the
            // same stones.
            const int gezeigt = std::min(a.FolgeAnzahl, static_cast<int>(a.Folge.size()));
            for (int i = 0; i < gezeigt; ++i) {
                t.Gezwungen.push_back(a.FolgeLage[i].Anker);
                t.Gezwungen.push_back(ZweiteZelle(a.FolgeLage[i].Anker, a.FolgeLage[i].Waagrecht));
            }
            if (a.Zelle1 >= 0)
                t.OhneStein = {a.Zelle1 % s.Spalten, a.Zelle1 / s.Spalten};
            else
                t.OhnePlatz = PaarVon(n, a.Stein);
        }
        for (int y = 0; y < s.Zeilen; ++y)
            for (int xs = 0; xs < s.Spalten; ++xs) {
                const Zelle z{xs, y};
                // The cells of the suggested place are already lit by Beleuchten and are left out,
                // so that no cell is marked both as place and as reason.
                if (!(grund >> (y * s.Spalten + xs) & 1) || t.Marken[xs][y]) continue;
                t.Grund.push_back(z);
                t.GrundMarken[xs][y] = true;
            }
        return t;
    }
    // No rule gets to a place. A place every completion shares: it is in the first one, and a
    // few more completions sort most of the others out before each survivor is proven.
    const int steinzahl = SteinAnzahl(n);
    std::vector<bool> gemeinsam(steinzahl);
    // A negative anchor in Fest() stands for a stone not yet fixed, and only those are candidates.
    // Fixed stones would be shared by every completion without being of any use as a hint.
    for (int k = 0; k < steinzahl; ++k) gemeinsam[k] = !(l.Fest()[k].Anker.x >= 0);
    // This is a filter and not a proof: a stone drops out as soon as one completion puts it
    // elsewhere than vollendung does. Returning false once no candidate is left ends the search
    // before the limit of 32.
    l.Aufzaehlen(32, [&](const Lagen& lagen) {
        bool irgendeiner = false;
        for (int k = 0; k < steinzahl; ++k) {
            if (gemeinsam[k] && !(lagen[k] == vollendung[k])) gemeinsam[k] = false;
            irgendeiner = irgendeiner || gemeinsam[k];
        }
        return irgendeiner;
    });
    for (int k = 0; k < steinzahl; ++k) {
        if (!gemeinsam[k]) continue;
        const Paar p = PaarVon(n, k);
        // The proof for one survivor: forbid its place and look for a completion. If none is left,
        // every completion uses that place.
        Loeser ohne = l;
        ohne.Ausschliessen(p.a, p.b, vollendung[k]);
        if (ohne.Zaehlen(1) != 0) continue;
        t.Art = TippArt::Gemeinsam;
        t.Satz = "Alle Lösungen legen hier den " + SteinText(p.a, p.b) + ".";
        Beleuchten(t, p, vollendung[k]);
        return t;
    }

    // Picks the open stone with the fewest places. The strict comparison leaves ties with the
    // stone that comes first in the set.
    int wenigste = -1;
    for (int k = 0; k < steinzahl; ++k)
        if (e.Offen(k) && (wenigste < 0 || e.PlatzAnzahl(k) < e.PlatzAnzahl(wenigste)))
            wenigste = k;
    const Paar p = PaarVon(n, wenigste);
    t.Art = TippArt::Mehrdeutig;
    t.Satz =
        "Diese Stellung lässt sich auf mehrere Arten vollenden, und kein Stein liegt in allen "
        "gleich; der " +
        SteinText(p.a, p.b) + " hat die wenigsten Plätze, einer davon ist hier.";
    // The place shown comes from the completion found at the start, so laying the stone there
    // keeps the position completable.
    Beleuchten(t, p, vollendung[wenigste]);
    return t;
}

Tipp TippGeben(Spiel& s) {
    if (s.Fertig) return {};
    Tipp t = TippBerechnen(s);
    // Only a call that yields a hint is counted; asking on a full board or after the end of the
    // game costs nothing.
    if (t.Art != TippArt::Keiner) ++s.AnzTipp;
    return t;
}

}  // namespace tavelo
