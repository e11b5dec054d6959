#include "Loeser.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace tavelo {

using loeser_intern::Maske;

namespace {

constexpr Maske Bit(int i) { return Maske{1} << i; }

int Niedrigstes(Maske m) {
    const auto unten = static_cast<std::uint64_t>(m);
    if (unten) return std::countr_zero(unten);
    return 64 + std::countr_zero(static_cast<std::uint64_t>(m >> 64));
}

// Bit k of a stone mask; 0 for KeinStein (64).
constexpr std::array<std::uint64_t, 65> SteinBits = [] {
    std::array<std::uint64_t, 65> t{};
    for (int k = 0; k < 64; ++k) t[k] = std::uint64_t{1} << k;
    return t;
}();

// SatzIndex(n, min(u, v), max(u, v)) for every set size n and pip pair.
constexpr auto Indextabelle = [] {
    std::array<std::array<std::array<std::uint8_t, 10>, 10>, 10> t{};
    for (int n = 0; n < 10; ++n)
        for (int u = 0; u <= n; ++u)
            for (int v = 0; v <= n; ++v)
                t[n][u][v] =
                    static_cast<std::uint8_t>(SatzIndex(n, std::min(u, v), std::max(u, v)));
    return t;
}();

}  // namespace

Loeser::Loeser(int maxAugen, const Zahlengitter& zahlen) : n_(maxAugen) {
    waagStein_.fill(KeinStein);
    senkStein_.fill(KeinStein);
    if (n_ < 1 || n_ > HoechsteAugen) {
        n_ = 0;
        ok_ = false;
        return;
    }
    const int spalten = n_ + 1, zeilen = n_ + 2;
    breite_ = spalten;
    offen_ = (std::uint64_t{1} << SteinAnzahl(n_)) - 1;
    const auto& index = Indextabelle[n_];
    auto passt = [&](int v) { return v >= 0 && v <= n_; };
    for (int x = 0; x < spalten; ++x)
        for (int y = 0; y < zeilen; ++y) {
            const int i = y * spalten + x;
            frei_ |= Bit(i);
            const int u = zahlen[x][y];
            if (!passt(u)) continue;
            zahl_[u] |= Bit(i);
            if (x + 1 < spalten && passt(zahlen[x + 1][y])) {
                const std::uint8_t k = index[u][zahlen[x + 1][y]];
                waag_[k] |= Bit(i);
                waagStein_[Rand + i] = k;
            }
            if (y + 1 < zeilen && passt(zahlen[x][y + 1])) {
                const std::uint8_t k = index[u][zahlen[x][y + 1]];
                senk_[k] |= Bit(i);
                senkStein_[Rand + i] = k;
            }
        }
}

Loeser Loeser::AusSpiel(const Spiel& s, bool mitBelegung) {
    Loeser l(s.MaxAugen, s.Zahlen);
    if (mitBelegung && l.Ok())
        for (int a = 0; a <= s.MaxAugen; ++a)
            for (int b = a; b <= s.MaxAugen; ++b) {
                const SteinDaten& st = s.Stein(a, b);
                if (st.AufDemFeld()) l.Festlegen(a, b, {st.FeldPos, st.Waagrecht});
            }
    return l;
}

bool Loeser::Festlegen(int a, int b, Lage lage) {
    if (a > b) std::swap(a, b);
    bool gut = a >= 0 && b <= n_;
    if (gut) {
        const int k = SatzIndex(n_, a, b);
        const Zelle p = lage.Anker, q = ZweiteZelle(p, lage.Waagrecht);
        const int spalten = n_ + 1, zeilen = n_ + 2;
        gut = (offen_ >> k & 1) && p.x >= 0 && p.y >= 0 && q.x < spalten && q.y < zeilen;
        if (gut) {
            const int i = p.y * spalten + p.x, j = q.y * spalten + q.x;
            const Maske platz = lage.Waagrecht ? waag_[k] : senk_[k];
            gut = (platz & Bit(i)) && (frei_ & Bit(i)) && (frei_ & Bit(j));
            if (gut) {
                frei_ &= ~(Bit(i) | Bit(j));
                offen_ &= ~(std::uint64_t{1} << k);
                fest_[k] = lage;
            }
        }
    }
    if (!gut) ok_ = false;
    return gut;
}

void Loeser::Ausschliessen(int a, int b, Lage lage) {
    if (a > b) std::swap(a, b);
    if (!ok_ || a < 0 || b > n_ || lage.Anker.x < 0 || lage.Anker.y < 0 || lage.Anker.x > n_ ||
        lage.Anker.y > n_ + 1)
        return;
    const int k = SatzIndex(n_, a, b);
    const Maske bit = Bit(lage.Anker.y * breite_ + lage.Anker.x);
    (lage.Waagrecht ? waag_[k] : senk_[k]) &= ~bit;
}

LoeserFeld Loeser::Feld() const {
    LoeserFeld b;
    b.MaxAugen = n_;
    b.Breite = breite_;
    b.Frei = frei_;
    b.Offen = offen_;
    b.Waag = &waag_;
    b.Senk = &senk_;
    b.Zahl = &zahl_;
    b.waagStein = waagStein_.data();
    b.senkStein = senkStein_.data();
    return b;
}

// One depth-first search over the open cells. The state of a node is a handful of masks passed
// by value, so backtracking is free: the free cells, the anchors of horizontal and of vertical
// places whose stone is still open, the open stones, and the stones whose places touch a cell
// covered since they were last looked at. Only those stones are counted again: a stone loses a
// place only when one of its cells is covered.
struct Suche {
    const Loeser& l;
    std::uint64_t grenze;
    const std::function<bool(const Lagen&)>* je = nullptr;
    std::uint64_t anzahl = 0;
    bool halt = false;
    Lagen lagen{};

    struct Stand {
        Maske frei, waag, senk;
        std::uint64_t offen, beruehrt;
    };

    // Lays the stone of the place at `anker` and notes the stones that lose places by it.
    void Legen(Stand& s, int anker, bool waagrecht) {
        const int w = l.breite_;
        const int k =
            waagrecht ? l.waagStein_[Loeser::Rand + anker] : l.senkStein_[Loeser::Rand + anker];
        const int zweite = anker + (waagrecht ? 1 : w);
        if (je) lagen[k] = {{anker % w, anker / w}, waagrecht};
        s.frei &= ~(Bit(anker) | Bit(zweite));
        s.offen &= ~(std::uint64_t{1} << k);
        s.waag &= ~l.waag_[k];
        s.senk &= ~l.senk_[k];
        for (const int z : {anker, zweite}) {
            const int i = Loeser::Rand + z;
            s.beruehrt |= SteinBits[l.waagStein_[i]] | SteinBits[l.waagStein_[i - 1]] |
                          SteinBits[l.senkStein_[i]] | SteinBits[l.senkStein_[i - w]];
        }
    }

    void Gefunden() {
        ++anzahl;
        if (je && !(*je)(lagen)) halt = true;
        if (anzahl >= grenze) halt = true;
    }

    void Zweig(Stand s, int anker, bool waagrecht) {
        // No undo of `lagen` needed: every cover below writes the place of every open stone.
        Legen(s, anker, waagrecht);
        Knoten(s);
    }

    void Knoten(Stand s);
};

void Suche::Knoten(Stand s) {
    const int w = l.breite_;
    for (;;) {
        if (s.frei == 0) {
            Gefunden();
            return;
        }
        const Maske ah = s.waag & s.frei & (s.frei >> 1);  // places right of an anchor
        const Maske av = s.senk & s.frei & (s.frei >> w);  // places below an anchor
        const Maske links = ah << 1, oben = av << w;       // the same seen from the second cell
        if (s.frei & ~(ah | links | av | oben)) return;    // a cell no stone can cover
        const Maske zweiOderMehr = (ah & links) | (av & oben) | ((ah ^ links) & (av ^ oben));
        const Maske einzeln = s.frei & ~zweiOderMehr;
        if (einzeln) {
            const int z = Niedrigstes(einzeln);
            const Maske b = Bit(z);
            if (ah & b)
                Legen(s, z, true);
            else if (links & b)
                Legen(s, z - 1, true);
            else if (av & b)
                Legen(s, z, false);
            else
                Legen(s, z - w, false);
            continue;
        }

        std::uint64_t pruefen = s.beruehrt & s.offen;
        s.beruehrt = 0;
        bool erzwungen = false;
        for (; pruefen; pruefen &= pruefen - 1) {
            const int k = std::countr_zero(pruefen);
            const Maske mh = l.waag_[k] & ah, mv = l.senk_[k] & av;
            if (!(mh | mv)) return;  // a stone with no place left
            if (!((mh & (mh - 1)) | (mv & (mv - 1))) && !(mh && mv)) {
                // The stones not yet looked at are looked at after this one is laid.
                s.beruehrt |= pruefen & (pruefen - 1);
                Legen(s, mh ? Niedrigstes(mh) : Niedrigstes(mv), mh != 0);
                erzwungen = true;
                break;
            }
        }
        if (erzwungen) continue;

        // Now every free cell and every open stone has two places or more. The first free cell
        // in reading order has none to its left or above, those cells being covered, so it has
        // exactly two, to the right and below: branch on it.
        const int z = Niedrigstes(s.frei);
        Zweig(s, z, true);
        if (!halt) Zweig(s, z, false);
        return;
    }
}

std::uint64_t Loeser::Zaehlen(std::uint64_t hoechstens) const {
    return Aufzaehlen(hoechstens, nullptr);
}

std::uint64_t Loeser::Aufzaehlen(std::uint64_t hoechstens,
                                 const std::function<bool(const Lagen&)>& je) const {
    if (!ok_ || hoechstens == 0) return 0;
    Suche s{*this, hoechstens, je ? &je : nullptr};
    s.lagen = fest_;
    Suche::Stand st{frei_, 0, 0, offen_, offen_};
    for (std::uint64_t o = offen_; o; o &= o - 1) {
        st.waag |= waag_[std::countr_zero(o)];
        st.senk |= senk_[std::countr_zero(o)];
    }
    s.Knoten(st);
    return s.anzahl;
}

std::uint64_t LoesungenZaehlen(const Spiel& spiel, bool mitBelegung, std::uint64_t hoechstens) {
    return Loeser::AusSpiel(spiel, mitBelegung).Zaehlen(hoechstens);
}

}  // namespace tavelo
