#include "Einstufung.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <tuple>
#include <utility>

namespace tavelo {

using Maske = Einstufung::Maske;

namespace {

constexpr Maske Bit(int i) { return i >= 0 ? Maske{1} << i : Maske{0}; }

int Niedrigstes(Maske m) {
    const auto unten = static_cast<std::uint64_t>(m);
    if (unten) return std::countr_zero(unten);
    return 64 + std::countr_zero(static_cast<std::uint64_t>(m >> 64));
}

int Anzahl(Maske m) {
    return std::popcount(static_cast<std::uint64_t>(m)) +
           std::popcount(static_cast<std::uint64_t>(m >> 64));
}

// The only place left at cell z, from the live anchors of horizontal (ah) and vertical (av)
// places on a board w cells wide: its anchor, and whether it lies horizontally. The place is
// found in this order: z as a horizontal anchor, as the right cell of one, as a vertical
// anchor, as the lower cell of one.
std::pair<int, bool> EinzigerPlatz(int z, Maske ah, Maske av, int w) {
    const Maske b = Bit(z);
    if (ah & b) return {z, true};
    if ((ah << 1) & b) return {z - 1, true};
    if (av & b) return {z, false};
    return {z - w, false};
}

int BisDrei(Maske a, Maske b) {
    int c = 0;
    for (; a && c < 3; a &= a - 1) ++c;
    for (; b && c < 3; b &= b - 1) ++c;
    return c;
}

}  // namespace

int RegelStufe(Regel r) {
    switch (r) {
        case Regel::ZelleEinzeln:
        case Regel::SteinEinzeln: return 1;
        case Regel::Ueberschneidung:
        case Regel::Beruehrung:
        case Regel::Doppelpaar:
        case Regel::Zellpaar:
        case Regel::Nachbarschaft:
        case Regel::Paritaet: return 2;
        case Regel::Zahlzaehlung:
        case Regel::Zahlmenge:
        case Regel::Kette:
        case Regel::Teilung: return 3;
        case Regel::Keine: break;
    }
    return 0;
}

std::string_view RegelName(Regel r) {
    switch (r) {
        case Regel::ZelleEinzeln: return "ZelleEinzeln";
        case Regel::SteinEinzeln: return "SteinEinzeln";
        case Regel::Ueberschneidung: return "Ueberschneidung";
        case Regel::Beruehrung: return "Beruehrung";
        case Regel::Doppelpaar: return "Doppelpaar";
        case Regel::Zellpaar: return "Zellpaar";
        case Regel::Nachbarschaft: return "Nachbarschaft";
        case Regel::Zahlzaehlung: return "Zahlzaehlung";
        case Regel::Paritaet: return "Paritaet";
        case Regel::Zahlmenge: return "Zahlmenge";
        case Regel::Kette: return "Kette";
        case Regel::Teilung: return "Teilung";
        case Regel::Keine: break;
    }
    return "";
}

std::string_view StufenName(int stufe) {
    switch (stufe) {
        case 1: return "leicht";
        case 2: return "mittel";
        case 3: return "schwer";
        case 4: return "sehr schwer";
        case NurMitProbieren: return "nur mit Probieren";
        default: return "";
    }
}

int Objekte(const Anwendung& a) {
    switch (a.Art) {
        case Regel::Ueberschneidung:
        case Regel::Beruehrung:
        case Regel::Doppelpaar:
        case Regel::Paritaet: return 2;
        case Regel::Zellpaar: return 4;
        case Regel::Nachbarschaft: return a.Fall == 0 ? 2 : 4;
        case Regel::Zahlzaehlung:
        case Regel::Zahlmenge:
            return Anzahl(a.Grund) + std::popcount(a.Steine ? a.Steine
                                                            : (std::uint64_t{1} << a.Stein) |
                                                                  (std::uint64_t{1} << a.Anderer));
        case Regel::Kette: return 2 + a.FolgeAnzahl;
        case Regel::Teilung: return 2 + a.Groesse + a.Vor[0] + a.Vor[1] + a.Vor[2];
        default: return 0;
    }
}

Einstufung::Einstufung(const Loeser& l, int kurzeKette)
    : b_(l.Feld()), w_(b_.Breite), kurzeKette_(kurzeKette) {
    s_.frei = b_.Frei;
    s_.offen = b_.Offen;
    for (std::uint64_t o = s_.offen; o; o &= o - 1) {
        s_.waag |= (*b_.Waag)[std::countr_zero(o)];
        s_.senk |= (*b_.Senk)[std::countr_zero(o)];
    }
    const int zeilen = b_.MaxAugen + 2;
    for (int y = 0; y < zeilen; ++y)
        for (int x = 0; x < w_; ++x) {
            if (x > 0) nichtLinks_ |= Bit(y * w_ + x);
            if (x + 1 < w_) nichtRechts_ |= Bit(y * w_ + x);
        }
}

int Einstufung::PlatzAnzahl(int k) const {
    if (!Offen(k)) return 0;
    return Anzahl((*b_.Waag)[k] & Waag(s_)) + Anzahl((*b_.Senk)[k] & Senk(s_));
}

Lage Einstufung::ErsterPlatz(int k) const {
    const Maske h = Offen(k) ? (*b_.Waag)[k] & Waag(s_) : Maske{0};
    const Maske v = Offen(k) ? (*b_.Senk)[k] & Senk(s_) : Maske{0};
    if (!(h | v)) return {};
    const int ih = h ? Niedrigstes(h) : 1 << 10, iv = v ? Niedrigstes(v) : 1 << 10;
    return ih <= iv ? LageVon(ih, true) : LageVon(iv, false);
}

Maske Einstufung::Zellen(int anker, bool waagrecht) const {
    return Bit(anker) | Bit(anker + (waagrecht ? 1 : w_));
}

Maske Einstufung::Nachbarn(Maske m) const {
    return ((m << 1) & nichtLinks_) | ((m >> 1) & nichtRechts_) | (m << w_) | (m >> w_);
}

void Einstufung::Legen(Stand& t, int anker, bool waagrecht) const {
    const int k = SteinVon(anker, waagrecht);
    t.frei &= ~Zellen(anker, waagrecht);
    t.offen &= ~(std::uint64_t{1} << k);
    t.waag &= ~(*b_.Waag)[k];
    t.senk &= ~(*b_.Senk)[k];
}

// A cell with a single place, else a stone with a single place: laid.
Einstufung::Ergebnis Einstufung::Einzeln(Stand& t, Schritt* schritt) const {
    const Maske ah = Waag(t), av = Senk(t);
    const Maske links = ah << 1, oben = av << w_;
    if (t.frei & ~(ah | links | av | oben)) return Ergebnis::Widerspruch;
    const Maske s1 = ah ^ links, c1 = ah & links, s2 = av ^ oben, c2 = av & oben;
    const Maske einzeln = t.frei & ~(c1 | c2 | (s1 & s2));
    int anker = -1, z = -1;
    bool waagrecht = false;
    Regel regel = Regel::ZelleEinzeln;
    if (einzeln) {
        z = Niedrigstes(einzeln);
        std::tie(anker, waagrecht) = EinzigerPlatz(z, ah, av, w_);
    } else {
        regel = Regel::SteinEinzeln;
        for (std::uint64_t o = t.offen; o && anker < 0; o &= o - 1) {
            const int k = std::countr_zero(o);
            const Maske mh = (*b_.Waag)[k] & ah, mv = (*b_.Senk)[k] & av;
            const int c = BisDrei(mh, mv);
            if (c == 0) return Ergebnis::Widerspruch;
            if (c == 1) {
                waagrecht = mh != 0;
                anker = Niedrigstes(waagrecht ? mh : mv);
            }
        }
        if (anker < 0) return Ergebnis::Nichts;
    }
    if (schritt) {
        schritt->Art = regel;
        schritt->Stein = SteinVon(anker, waagrecht);
        schritt->Platz = LageVon(anker, waagrecht);
        if (z >= 0) schritt->Einzelzelle = {z % w_, z / w_};
    }
    Legen(t, anker, waagrecht);
    return Ergebnis::Fortschritt;
}

Maske Einstufung::Kritisch(const Stand& t, bool waagrecht) const {
    const Maske ah = Waag(t), av = Senk(t);
    const Maske links = ah << 1, oben = av << w_;
    const Maske s1 = ah ^ links, c1 = ah & links, s2 = av ^ oben, c2 = av & oben;
    const Maske zwei = t.frei & ((c1 & ~c2 & ~s2) | (c2 & ~c1 & ~s1) | (s1 & s2));
    Maske m = waagrecht ? (zwei | (zwei >> 1)) & ah : (zwei | (zwei >> w_)) & av;
    for (std::uint64_t o = t.offen; o; o &= o - 1) {
        const int k = std::countr_zero(o);
        const Maske mh = (*b_.Waag)[k] & ah, mv = (*b_.Senk)[k] & av;
        if (BisDrei(mh, mv) == 2) m |= waagrecht ? mh : mv;
    }
    return m;
}

void Einstufung::Streichen(Stand& t, const Anwendung& a) {
    t.waag &= ~a.WegW;
    t.senk &= ~a.WegS;
}

// The cells of every place in the two anchor masks.
static Maske ZellenAller(Maske h, Maske v, int w) { return h | (h << 1) | v | (v << w); }

template <typename Je>
bool Einstufung::Ueberschneidung(const Stand& t, Je&& je) const {
    const Maske ah = Waag(t), av = Senk(t);
    for (std::uint64_t o = t.offen; o; o &= o - 1) {
        const int k = std::countr_zero(o);
        const Maske h = (*b_.Waag)[k] & ah, v = (*b_.Senk)[k] & av;
        if (!(h | v)) return false;
        Maske gemeinsam = ~Maske{0};
        for (Maske m = h; m; m &= m - 1) gemeinsam &= Zellen(Niedrigstes(m), true);
        for (Maske m = v; m; m &= m - 1) gemeinsam &= Zellen(Niedrigstes(m), false);
        if (!gemeinsam) continue;
        const int z = Niedrigstes(gemeinsam);
        const Maske b = Bit(z);
        Anwendung a;
        a.Art = Regel::Ueberschneidung;
        a.WegW = (b | ((b >> 1) & nichtRechts_)) & ah & ~(*b_.Waag)[k];
        a.WegS = (b | (b >> w_)) & av & ~(*b_.Senk)[k];
        if (!(a.WegW | a.WegS)) continue;
        a.Stein = k;
        a.Zelle1 = z;
        a.Grund = ZellenAller(h, v, w_);
        if (!je(a)) return true;
    }
    return true;
}

// A cell whose places left are all one stone's.
template <typename Je>
bool Einstufung::Doppelpaar(const Stand& t, Je&& je) const {
    const Maske ah = Waag(t), av = Senk(t);
    for (Maske f = t.frei; f; f &= f - 1) {
        const int z = Niedrigstes(f);
        int stein = -1;
        bool einer = true;
        auto sieh = [&](Maske lebend, int anker, bool waagrecht) {
            if (anker < 0 || !(lebend & Bit(anker))) return;
            const int k = SteinVon(anker, waagrecht);
            if (stein >= 0 && k != stein) einer = false;
            stein = k;
        };
        if (z % w_ > 0) sieh(ah, z - 1, true);
        sieh(ah, z, true);
        sieh(av, z - w_, false);
        sieh(av, z, false);
        if (!einer || stein < 0) continue;
        const Maske b = Bit(z);
        const Maske hier = (b | ((b >> 1) & nichtRechts_)), hierS = b | (b >> w_);
        Anwendung a;
        a.Art = Regel::Doppelpaar;
        a.WegW = (*b_.Waag)[stein] & ah & ~hier;
        a.WegS = (*b_.Senk)[stein] & av & ~hierS;
        if (!(a.WegW | a.WegS)) continue;
        a.Stein = stein;
        a.Zelle1 = z;
        a.Grund = ZellenAller(ah & hier, av & hierS, w_);
        if (!je(a)) return true;
    }
    return true;
}

// Whether laying the stone at this place leaves two free cells, each with several places, that
// can only take one and the same stone, which no place left to it covers both.
bool Einstufung::ZweiZellenEinStein(const Stand& t, int anker, bool waagrecht,
                                    Anwendung& an) const {
    Stand u = t;
    Legen(u, anker, waagrecht);
    const Maske ah = Waag(u), av = Senk(u);
    int zellen[128], steine[128], anzahl = 0;
    for (Maske f = u.frei; f; f &= f - 1) {
        const int z = Niedrigstes(f);
        int stein = -1, plaetze = 0;
        bool einer = true;
        auto sieh = [&](Maske lebend, int a, bool wr) {
            if (a < 0 || !(lebend & Bit(a))) return;
            const int k = SteinVon(a, wr);
            if (stein >= 0 && k != stein) einer = false;
            stein = k;
            ++plaetze;
        };
        if (z % w_ > 0) sieh(ah, z - 1, true);
        sieh(ah, z, true);
        sieh(av, z - w_, false);
        sieh(av, z, false);
        if (!einer || plaetze < 2) continue;
        for (int i = 0; i < anzahl; ++i) {
            if (steine[i] != stein) continue;
            const int y = zellen[i];  // y < z
            const bool nebeneinander =
                z == y + 1 && y % w_ + 1 < w_ && ((*b_.Waag)[stein] & ah & Bit(y));
            const bool untereinander = z == y + w_ && ((*b_.Senk)[stein] & av & Bit(y));
            if (nebeneinander || untereinander) continue;
            an.Stein = stein;
            an.Zelle1 = y;
            an.Zelle2 = z;
            an.Grund = Zellen(anker, waagrecht) | Bit(y) | Bit(z);
            return true;
        }
        if (anzahl < 128) {
            zellen[anzahl] = z;
            steine[anzahl++] = stein;
        }
    }
    return false;
}

template <typename Je>
bool Einstufung::Zahlzaehlung(const Stand& t, Je&& je) const {
    const Maske ah = Waag(t), av = Senk(t);
    const int n = b_.MaxAugen;
    auto beruehrtW = [&](Maske m) { return m | ((m >> 1) & nichtRechts_); };
    auto beruehrtS = [&](Maske m) { return m | (m >> w_); };
    for (int zahl = 0; zahl <= n; ++zahl) {
        const Maske frei = (*b_.Zahl)[zahl] & t.frei;
        if (!frei) continue;
        int stein[10], anzahl = 0;
        for (int u = 0; u <= n; ++u) {
            const int k = SatzIndex(n, std::min(zahl, u), std::max(zahl, u));
            if (t.offen >> k & 1) stein[anzahl++] = k;
        }
        // The stones that can still take each cell of the number.
        int zellen[16], nz = 0;
        std::uint64_t kann[16];
        for (Maske f = frei; f && nz < 16; f &= f - 1) {
            const int z = Niedrigstes(f);
            std::uint64_t m = 0;
            if (z % w_ > 0 && (ah & Bit(z - 1))) m |= std::uint64_t{1} << SteinVon(z - 1, true);
            if (ah & Bit(z)) m |= std::uint64_t{1} << SteinVon(z, true);
            if (z >= w_ && (av & Bit(z - w_))) m |= std::uint64_t{1} << SteinVon(z - w_, false);
            if (av & Bit(z)) m |= std::uint64_t{1} << SteinVon(z, false);
            zellen[nz] = z;
            kann[nz++] = m;
        }
        const int doppel = SatzIndex(n, zahl, zahl);
        for (int i = 0; i < anzahl; ++i)
            for (int j = i + 1; j < anzahl; ++j) {
                const int s1 = stein[i], s2 = stein[j];
                const std::uint64_t paar = (std::uint64_t{1} << s1) | (std::uint64_t{1} << s2);
                const int traegt = 2 + (s1 == doppel || s2 == doppel);
                const Maske h = ((*b_.Waag)[s1] | (*b_.Waag)[s2]) & ah;
                const Maske v = ((*b_.Senk)[s1] | (*b_.Senk)[s2]) & av;
                Maske nur = 0;
                for (int c = 0; c < nz; ++c)
                    if (kann[c] && !(kann[c] & ~paar)) nur |= Bit(zellen[c]);
                const int nurAnzahl = Anzahl(nur);
                if (nurAnzahl > traegt) return false;
                Anwendung a;
                a.Art = Regel::Zahlzaehlung;
                a.Zahl = zahl;
                a.Stein = s1;
                a.Anderer = s2;
                if (nurAnzahl == traegt) {
                    const Maske sonst = frei & ~nur;
                    a.WegW = h & beruehrtW(sonst);
                    a.WegS = v & beruehrtS(sonst);
                    a.Grund = nur;
                    if ((a.WegW | a.WegS) && !je(a)) return true;
                }
                const Maske erreicht = frei & ZellenAller(h, v, w_);
                const int erreichtAnzahl = Anzahl(erreicht);
                if (erreichtAnzahl < traegt) return false;
                if (erreichtAnzahl == traegt) {
                    a.Fall = 1;
                    a.WegW = ah & beruehrtW(erreicht) & ~((*b_.Waag)[s1] | (*b_.Waag)[s2]);
                    a.WegS = av & beruehrtS(erreicht) & ~((*b_.Senk)[s1] | (*b_.Senk)[s2]);
                    a.Grund = erreicht;
                    if ((a.WegW | a.WegS) && !je(a)) return true;
                }
            }
    }
    return true;
}

namespace {
// The subsets of up to ten stones, by growing size, so that a set is met before its supersets.
constexpr auto NachGroesse = [] {
    std::array<std::uint16_t, 1024> t{};
    int i = 0;
    for (int c = 0; c <= 10; ++c)
        for (int m = 0; m < 1024; ++m)
            if (std::popcount(static_cast<unsigned>(m)) == c)
                t[i++] = static_cast<std::uint16_t>(m);
    return t;
}();
}  // namespace

// Every free cell of a number is covered by a stone carrying it, and the open stones carrying
// it carry it exactly as often as there are such cells (a double twice). So a set of three or
// more of those stones and the cells only they can take, or the cells they alone can reach,
// pair up as in Zahlzaehlung. The double puts two of its halves on the cells only the set can
// take just when one of its places covers two of them; else it takes one at most, and the set
// holds one less there (Fall 2, for two stones too): every stone of the set then covers one of
// those cells. Each set is reported only when it rules out a place that no smaller set of the
// same number has ruled out already.
template <typename Je>
bool Einstufung::Zahlmenge(const Stand& t, Je&& je) const {
    const Maske ah = Waag(t), av = Senk(t);
    const int n = b_.MaxAugen;
    auto beruehrtW = [&](Maske m) { return m | ((m >> 1) & nichtRechts_); };
    auto beruehrtS = [&](Maske m) { return m | (m >> w_); };
    for (int zahl = 0; zahl <= n; ++zahl) {
        const Maske frei = (*b_.Zahl)[zahl] & t.frei;
        if (!frei) continue;
        int stein[10], q = 0, lokal[AlleSteine];
        int traegt[10];
        for (int u = 0; u <= n; ++u) {
            const int k = SatzIndex(n, std::min(zahl, u), std::max(zahl, u));
            if (!(t.offen >> k & 1)) continue;
            lokal[k] = q;
            traegt[q] = u == zahl ? 2 : 1;
            stein[q++] = k;
        }
        if (q < 3) continue;  // two and the rest: a set of all but one is its complement's
        int doppel = -1;      // the double among them, local index
        for (int i = 0; i < q; ++i)
            if (traegt[i] == 2) doppel = i;
        int zellen[16], m = 0;
        std::uint16_t kann[16] = {};
        std::uint16_t reicht[10] = {};
        for (Maske f = frei; f && m < 16; f &= f - 1) {
            const int z = Niedrigstes(f);
            auto sieh = [&](Maske lebend, int a, bool wr) {
                if (a < 0 || !(lebend & Bit(a))) return;
                const int k = SteinVon(a, wr);
                if (k < 0 || !(t.offen >> k & 1)) return;
                kann[m] |= static_cast<std::uint16_t>(1u << lokal[k]);
                reicht[lokal[k]] |= static_cast<std::uint16_t>(1u << m);
            };
            if (z % w_ > 0) sieh(ah, z - 1, true);
            sieh(ah, z, true);
            if (z >= w_) sieh(av, z - w_, false);
            sieh(av, z, false);
            if (!kann[m]) return false;
            zellen[m++] = z;
        }
        const unsigned alle = (1u << q) - 1;
        Maske gestrichenW = 0, gestrichenS = 0;
        for (const std::uint16_t tm : NachGroesse) {
            if (tm & ~alle) continue;
            const int groesse = std::popcount(static_cast<unsigned>(tm));
            if (groesse < 2 || tm == alle) continue;
            int tr = 0;
            std::uint16_t erreicht = 0;
            Maske h = 0, v = 0;
            std::uint64_t steine = 0;
            for (unsigned r = tm; r; r &= r - 1) {
                const int i = std::countr_zero(r);
                tr += traegt[i];
                erreicht |= reicht[i];
                h |= (*b_.Waag)[stein[i]];
                v |= (*b_.Senk)[stein[i]];
                steine |= std::uint64_t{1} << stein[i];
            }
            std::uint16_t nur = 0;
            for (int c = 0; c < m; ++c)
                if (!(kann[c] & ~tm)) nur |= static_cast<std::uint16_t>(1u << c);
            const int nurAnzahl = std::popcount(static_cast<unsigned>(nur));
            const int erreichtAnzahl = std::popcount(static_cast<unsigned>(erreicht));
            auto brett = [&](std::uint16_t lokaleZellen) {
                Maske r = 0;
                for (int c = 0; c < m; ++c)
                    if (lokaleZellen >> c & 1) r |= Bit(zellen[c]);
                return r;
            };
            // The double's places, when it is in the set and none covers two of those cells.
            Maske dh = 0, dv = 0;
            if (doppel >= 0 && (tm >> doppel & 1)) {
                const Maske c = brett(nur);
                dh = (*b_.Waag)[stein[doppel]] & ah;
                dv = (*b_.Senk)[stein[doppel]] & av;
                if ((dh & c & (c >> 1)) || (dv & c & (c >> w_))) dh = dv = 0;
            }
            const int fasst = tr - ((dh | dv) ? 1 : 0);
            if (nurAnzahl > fasst || erreichtAnzahl < tr) return false;
            Anwendung a;
            a.Art = Regel::Zahlmenge;
            a.Zahl = zahl;
            a.Steine = steine;
            if (nurAnzahl == fasst && (dh | dv)) {
                const Maske dort = brett(nur), sonst = frei & ~dort;
                a.Fall = 2;
                a.Anderer = stein[doppel];
                a.WegW =
                    ((h & ~(*b_.Waag)[a.Anderer] & beruehrtW(sonst)) | (dh & ~beruehrtW(dort))) &
                    ah & ~gestrichenW;
                a.WegS =
                    ((v & ~(*b_.Senk)[a.Anderer] & beruehrtS(sonst)) | (dv & ~beruehrtS(dort))) &
                    av & ~gestrichenS;
                a.Grund = dort;
                if (a.WegW | a.WegS) {
                    gestrichenW |= a.WegW;
                    gestrichenS |= a.WegS;
                    if (!je(a)) return true;
                }
                continue;
            }
            if (groesse < 3) continue;  // two stones without that double: Zahlzaehlung's
            if (nurAnzahl == tr) {
                const Maske sonst = frei & ~brett(nur);
                a.WegW = h & ah & beruehrtW(sonst) & ~gestrichenW;
                a.WegS = v & av & beruehrtS(sonst) & ~gestrichenS;
                a.Grund = brett(nur);
                if (a.WegW | a.WegS) {
                    gestrichenW |= a.WegW;
                    gestrichenS |= a.WegS;
                    if (!je(a)) return true;
                }
            }
            if (erreichtAnzahl == tr) {
                const Maske dort = brett(erreicht);
                a.Fall = 1;
                a.WegW = ah & beruehrtW(dort) & ~h & ~gestrichenW;
                a.WegS = av & beruehrtS(dort) & ~v & ~gestrichenS;
                a.Grund = dort;
                if (a.WegW | a.WegS) {
                    gestrichenW |= a.WegW;
                    gestrichenS |= a.WegS;
                    if (!je(a)) return true;
                }
            }
        }
    }
    return true;
}

// Whether the place meets every place left to another stone.
bool Einstufung::Beruehrt(const Stand& t, int anker, bool waagrecht, Anwendung& a) const {
    const int j = SteinVon(anker, waagrecht);
    const Maske c = Zellen(anker, waagrecht);
    const Maske ah = Waag(t), av = Senk(t);
    const Maske th = (c | ((c >> 1) & nichtRechts_)) & ah, tv = (c | (c >> w_)) & av;
    std::uint64_t gesehen = std::uint64_t{1} << j;
    auto pruefe = [&](int k) {
        if (gesehen >> k & 1) return false;
        gesehen |= std::uint64_t{1} << k;
        const Maske h = (*b_.Waag)[k] & ah, v = (*b_.Senk)[k] & av;
        if ((h & ~th) || (v & ~tv)) return false;
        a.Stein = k;
        a.Grund = c | ZellenAller(h, v, w_);
        return true;
    };
    for (Maske m = th; m; m &= m - 1)
        if (pruefe(SteinVon(Niedrigstes(m), true))) return true;
    for (Maske m = tv; m; m &= m - 1)
        if (pruefe(SteinVon(Niedrigstes(m), false))) return true;
    return false;
}

// Whether laying the stone at this place breaks its own neighbourhood at once.
bool Einstufung::StoertNachbarn(const Stand& t, int anker, bool waagrecht, Anwendung& an) const {
    const int k = SteinVon(anker, waagrecht);
    const Maske belegt = Zellen(anker, waagrecht);
    const Maske frei = t.frei & ~belegt;
    const Maske waag = t.waag & ~(*b_.Waag)[k], senk = t.senk & ~(*b_.Senk)[k];
    const Maske ah = waag & frei & (frei >> 1), av = senk & frei & (frei >> w_);
    const Maske links = ah << 1, oben = av << w_;
    const Maske nachbarn = Nachbarn(belegt) & frei;
    if (const Maske leer = nachbarn & ~(ah | links | av | oben)) {
        an.Fall = 0;
        an.Zelle1 = Niedrigstes(leer);
        an.Grund = belegt | Bit(an.Zelle1);
        return true;
    }
    const Maske s1 = ah ^ links, c1 = ah & links, s2 = av ^ oben, c2 = av & oben;
    Maske einzeln = nachbarn & ~(c1 | c2 | (s1 & s2));
    // The single places left to the neighbouring cells must go together.
    int steine[6], orte[6], anzahl = 0;
    Maske zellen[6];
    for (; einzeln; einzeln &= einzeln - 1) {
        const int z = Niedrigstes(einzeln);
        const Maske b = Bit(z);
        int a;
        bool wr;
        if (ah & b)
            a = z, wr = true;
        else if (links & b)
            a = z - 1, wr = true;
        else if (av & b)
            a = z, wr = false;
        else
            a = z - w_, wr = false;
        const int st = SteinVon(a, wr);
        const Maske c = Zellen(a, wr);
        for (int i = 0; i < anzahl; ++i) {
            if (zellen[i] == c) continue;  // the same place, seen from both its cells
            if (steine[i] == st || (zellen[i] & c)) {
                an.Zelle1 = orte[i];
                an.Zelle2 = z;
                an.Grund = belegt | zellen[i] | c;
                if (steine[i] == st) {
                    an.Fall = 1;
                    an.Stein = st;
                } else {
                    an.Fall = 2;
                    an.Zelle3 = Niedrigstes(zellen[i] & c);
                }
                return true;
            }
        }
        if (anzahl < 6) {
            steine[anzahl] = st;
            orte[anzahl] = z;
            zellen[anzahl++] = c;
        }
    }
    return false;
}

// The smallest region of free cells, joined by the places still possible, with an odd number
// of cells (the first in reading order of its first cell among equals); 0 when there is none.
// A cell without any place is such a region on its own.
Maske Einstufung::UngeraderBereich(const Stand& t) const {
    const Maske ah = Waag(t), av = Senk(t);
    Maske kleinster = 0;
    int groesse = 1 << 10;
    for (Maske rest = t.frei; rest;) {
        Maske bereich = rest & (~rest + 1);
        for (;;) {
            const Maske mehr = bereich | ((bereich & ah) << 1) | ((bereich >> 1) & ah) |
                               ((bereich & av) << w_) | ((bereich >> w_) & av);
            if (mehr == bereich) break;
            bereich = mehr;
        }
        const int c = Anzahl(bereich);
        if ((c & 1) && c < groesse) {
            kleinster = bereich;
            groesse = c;
            if (c == 1) break;
        }
        rest &= ~bereich;
    }
    return kleinster;
}

// Lays the stone at the place on a copy of `vor` and follows the singles, one at a time,
// until a cell or a stone has no place left (true) or no single is left (false). On true, `a`
// gets the forced stones that end needs, in the order laid: the end's places that were live in
// `vor` each went under a stone kept, and so did the other places of each kept stone's cell or
// stone that made it a single, stones already kept preferred.
bool Einstufung::FuehrtInWiderspruch(const Stand& vor, int anker0, bool waag0, Anwendung* a) const {
    struct Gelegt {
        int anker;
        bool waag;
        int stein;
        Maske zellen;
        int zelle, einzeln;  // the cell, else the stone, that had this place alone
    };
    std::array<Gelegt, AlleSteine> g;
    int anzahl = 0;
    Stand t = vor;
    g[anzahl++] = {anker0, waag0, SteinVon(anker0, waag0), Zellen(anker0, waag0), -1, -1};
    Legen(t, anker0, waag0);
    int leerZelle = -1, leerStein = -1;
    for (;;) {
        const Maske ah = Waag(t), av = Senk(t);
        const Maske links = ah << 1, oben = av << w_;
        if (const Maske leer = t.frei & ~(ah | links | av | oben)) {
            leerZelle = Niedrigstes(leer);
            break;
        }
        const Maske s1 = ah ^ links, c1 = ah & links, s2 = av ^ oben, c2 = av & oben;
        const Maske einzeln = t.frei & ~(c1 | c2 | (s1 & s2));
        int anker = -1, zelle = -1, stein = -1;
        bool waagrecht = false;
        if (einzeln) {
            zelle = Niedrigstes(einzeln);
            std::tie(anker, waagrecht) = EinzigerPlatz(zelle, ah, av, w_);
        } else {
            for (std::uint64_t o = t.offen; o; o &= o - 1) {
                const int k = std::countr_zero(o);
                const Maske mh = (*b_.Waag)[k] & ah, mv = (*b_.Senk)[k] & av;
                const int c = BisDrei(mh, mv);
                if (c == 0) {
                    leerStein = k;
                    break;
                }
                if (c == 1 && anker < 0) {
                    stein = k;
                    waagrecht = mh != 0;
                    anker = Niedrigstes(waagrecht ? mh : mv);
                }
            }
            if (leerStein >= 0) break;
            if (anker < 0) return false;
        }
        g[anzahl++] = {anker, waagrecht, SteinVon(anker, waagrecht), Zellen(anker, waagrecht),
                       zelle, stein};
        Legen(t, anker, waagrecht);
    }
    if (!a) return true;

    std::array<bool, AlleSteine> noetig{};
    noetig[0] = true;
    // The laid stone before `bis` under which the place went, a kept one if there is one.
    auto unter = [&](int anker, bool waagrecht, int bis) {
        const Maske c = Zellen(anker, waagrecht);
        const int k = SteinVon(anker, waagrecht);
        int erster = -1;
        for (int i = 0; i < bis; ++i)
            if ((g[i].zellen & c) || g[i].stein == k) {
                if (noetig[i]) return i;
                if (erster < 0) erster = i;
            }
        return erster;
    };
    const Maske vh = Waag(vor), vv = Senk(vor);
    auto begruenden = [&](int zelle, int stein, int eigen, bool eigenWaag, int bis) {
        auto je = [&](int anker, bool waagrecht) {
            if (anker == eigen && waagrecht == eigenWaag) return;
            const int i = unter(anker, waagrecht, bis);
            if (i >= 0) noetig[i] = true;
        };
        if (zelle >= 0) {
            if (zelle % w_ > 0 && (vh & Bit(zelle - 1))) je(zelle - 1, true);
            if (vh & Bit(zelle)) je(zelle, true);
            if (zelle >= w_ && (vv & Bit(zelle - w_))) je(zelle - w_, false);
            if (vv & Bit(zelle)) je(zelle, false);
            return;
        }
        for (Maske m = (*b_.Waag)[stein] & vh; m; m &= m - 1) je(Niedrigstes(m), true);
        for (Maske m = (*b_.Senk)[stein] & vv; m; m &= m - 1) je(Niedrigstes(m), false);
    };
    begruenden(leerZelle, leerStein, -1, false, anzahl);
    for (int j = anzahl - 1; j >= 1; --j)
        if (noetig[j]) begruenden(g[j].zelle, g[j].einzeln, g[j].anker, g[j].waag, j);

    a->Grund = g[0].zellen;
    a->FolgeAnzahl = 0;
    for (int j = 1; j < anzahl; ++j) {
        if (!noetig[j]) continue;
        if (a->FolgeAnzahl < static_cast<int>(a->Folge.size())) {
            a->Folge[a->FolgeAnzahl] = g[j].stein;
            a->FolgeLage[a->FolgeAnzahl] = LageVon(g[j].anker, g[j].waag);
        }
        ++a->FolgeAnzahl;
        a->Grund |= g[j].zellen;
    }
    a->Zelle1 = leerZelle;
    a->Stein = leerStein;
    if (leerZelle >= 0) a->Grund |= Bit(leerZelle);
    return true;
}

bool Einstufung::KetteSuchen(const Stand& vor, int anker0, bool waag0, int tiefe,
                             Anwendung& a) const {
    std::array<Lage, 12> weg{};
    std::array<int, 12> steine{};
    int zelle = -1, stein = -1, ende = 0;
    // Whether t, after `n` forced stones, is at an end or gets there with `rest` more; the
    // path to the end found is weg[0 .. ende).
    const auto suchen = [&](const auto& selbst, const Stand& t, int n, int rest) -> bool {
        const Maske ah = Waag(t), av = Senk(t);
        const Maske links = ah << 1, oben = av << w_;
        if (const Maske leer = t.frei & ~(ah | links | av | oben)) {
            zelle = Niedrigstes(leer);
            ende = n;
            return true;
        }
        for (std::uint64_t o = t.offen; o; o &= o - 1) {
            const int k = std::countr_zero(o);
            if (!((*b_.Waag)[k] & ah) && !((*b_.Senk)[k] & av)) {
                stein = k;
                ende = n;
                return true;
            }
        }
        if (rest == 0) return false;
        const auto weiter = [&](int anker, bool waagrecht) {
            Stand u = t;
            Legen(u, anker, waagrecht);
            weg[n] = LageVon(anker, waagrecht);
            steine[n] = SteinVon(anker, waagrecht);
            return selbst(selbst, u, n + 1, rest - 1);
        };
        // The cells with one place left, then the stones with one.
        const Maske s1 = ah ^ links, c1 = ah & links, s2 = av ^ oben, c2 = av & oben;
        for (Maske m = t.frei & ~(c1 | c2 | (s1 & s2)); m; m &= m - 1) {
            const int z = Niedrigstes(m);
            const Maske b = Bit(z);
            const bool ok = (ah & b)      ? weiter(z, true)
                            : (links & b) ? weiter(z - 1, true)
                            : (av & b)    ? weiter(z, false)
                                          : weiter(z - w_, false);
            if (ok) return true;
        }
        for (std::uint64_t o = t.offen; o; o &= o - 1) {
            const int k = std::countr_zero(o);
            const Maske mh = (*b_.Waag)[k] & ah, mv = (*b_.Senk)[k] & av;
            if (BisDrei(mh, mv) != 1) continue;
            if (weiter(Niedrigstes(mh ? mh : mv), mh != 0)) return true;
        }
        return false;
    };
    Stand t = vor;
    Legen(t, anker0, waag0);
    for (int d = 0; d <= tiefe && d < static_cast<int>(weg.size()); ++d) {
        zelle = stein = -1;
        if (!suchen(suchen, t, 0, d)) continue;
        a.Art = Regel::Kette;
        a.Anderer = SteinVon(anker0, waag0);
        a.Versuch = LageVon(anker0, waag0);
        a.WegW = waag0 ? Bit(anker0) : 0;
        a.WegS = waag0 ? 0 : Bit(anker0);
        a.Grund = Zellen(anker0, waag0);
        a.FolgeAnzahl = ende;
        for (int i = 0; i < ende; ++i) {
            a.Folge[i] = steine[i];
            a.FolgeLage[i] = weg[i];
            a.Grund |= Zellen(weg[i].Anker.y * w_ + weg[i].Anker.x, weg[i].Waagrecht);
        }
        a.Zelle1 = zelle;
        a.Stein = zelle >= 0 ? -1 : stein;
        if (zelle >= 0) a.Grund |= Bit(zelle);
        return true;
    }
    return false;
}

bool Einstufung::Teilen(const Stand& t, int grenze, Anwendung& beste) const {
    using Ort = std::pair<int, bool>;  // anchor, horizontal
    constexpr int Tiefe = 12;          // the singles followed after each place
    bool gefunden = false;
    const auto versuchen = [&](const std::array<Ort, 3>& orte, int anzahl, int stein, int zelle) {
        std::array<std::array<Ort, Tiefe>, 3> folge{};
        std::array<int, 3> laenge{};
        for (int b = 0; b < anzahl; ++b) {
            Stand u = t;
            Legen(u, orte[b].first, orte[b].second);
            int n = 0;
            for (Schritt sch; n < Tiefe; ++n) {
                const Ergebnis r = Einzeln(u, &sch);
                // A place that runs into a contradiction is a chain's matter.
                if (r == Ergebnis::Widerspruch) return;
                if (r == Ergebnis::Nichts) break;
                folge[b][n] = {sch.Platz.Anker.y * w_ + sch.Platz.Anker.x, sch.Platz.Waagrecht};
            }
            laenge[b] = n;
        }
        for (int i = 0; i < laenge[0]; ++i) {
            std::array<int, 3> vor{i, 0, 0};
            int kosten = 2 + anzahl + i;
            for (int b = 1; b < anzahl && kosten < grenze; ++b) {
                int j = 0;
                while (j < laenge[b] && folge[b][j] != folge[0][i]) ++j;
                vor[b] = j;
                kosten = j == laenge[b] ? grenze : kosten + j;
            }
            if (kosten >= grenze || anzahl + vor[0] + vor[1] + vor[2] > 12) continue;
            Anwendung a;
            a.Art = Regel::Teilung;
            a.Fall = stein >= 0 ? 0 : 1;
            a.Stein = stein;
            a.Zelle1 = zelle;
            a.Groesse = anzahl;
            a.Vor = vor;
            const auto [anker, waagrecht] = folge[0][i];
            a.Anderer = SteinVon(anker, waagrecht);
            a.Versuch = LageVon(anker, waagrecht);
            int k = anzahl;
            for (int b = 0; b < anzahl; ++b) {
                a.Folge[b] = SteinVon(orte[b].first, orte[b].second);
                a.FolgeLage[b] = LageVon(orte[b].first, orte[b].second);
                a.Grund |= Zellen(orte[b].first, orte[b].second);
                for (int j = 0; j < vor[b]; ++j, ++k) {
                    a.Folge[k] = SteinVon(folge[b][j].first, folge[b][j].second);
                    a.FolgeLage[k] = LageVon(folge[b][j].first, folge[b][j].second);
                    a.Grund |= Zellen(folge[b][j].first, folge[b][j].second);
                }
            }
            a.FolgeAnzahl = k;
            beste = a;
            grenze = kosten;
            gefunden = true;
        }
    };
    const Maske ah = Waag(t), av = Senk(t);
    for (std::uint64_t o = t.offen; o; o &= o - 1) {
        const int k = std::countr_zero(o);
        std::array<Ort, 3> orte{};
        int c = 0;
        for (Maske m = (*b_.Waag)[k] & ah; m && c <= 3; m &= m - 1) {
            if (c < 3) orte[c] = {Niedrigstes(m), true};
            ++c;
        }
        for (Maske m = (*b_.Senk)[k] & av; m && c <= 3; m &= m - 1) {
            if (c < 3) orte[c] = {Niedrigstes(m), false};
            ++c;
        }
        if (c >= 2 && c <= 3) versuchen(orte, c, k, -1);
    }
    for (Maske m = t.frei; m; m &= m - 1) {
        const int z = Niedrigstes(m);
        const Maske b = Bit(z);
        std::array<Ort, 3> orte{};
        int c = 0;
        const auto dazu = [&](int anker, bool waagrecht) {
            if (c < 3) orte[c] = {anker, waagrecht};
            ++c;
        };
        if (z % w_ > 0 && (ah & Bit(z - 1))) dazu(z - 1, true);
        if (ah & b) dazu(z, true);
        if (z >= w_ && (av & Bit(z - w_))) dazu(z - w_, false);
        if (av & b) dazu(z, false);
        if (c >= 2 && c <= 3) versuchen(orte, c, -1, z);
    }
    return gefunden;
}

template <typename Je>
bool Einstufung::Finden(Regel r, const Stand& t, Maske nurW, Maske nurS, Je&& je) const {
    switch (r) {
        case Regel::Ueberschneidung: return Ueberschneidung(t, je);
        case Regel::Doppelpaar: return Doppelpaar(t, je);
        case Regel::Zahlzaehlung: return Zahlzaehlung(t, je);
        case Regel::Zahlmenge: return Zahlmenge(t, je);
        case Regel::Paritaet:
            if (UngeraderBereich(t)) return false;
            break;
        case Regel::Beruehrung:
        case Regel::Zellpaar:
        case Regel::Nachbarschaft:
        case Regel::Kette: break;
        default: return true;
    }
    for (const bool waagrecht : {true, false}) {
        for (Maske m = (waagrecht ? Waag(t) & nurW : Senk(t) & nurS); m; m &= m - 1) {
            const int anker = Niedrigstes(m);
            Anwendung a;
            a.Art = r;
            a.Anderer = SteinVon(anker, waagrecht);
            a.Versuch = LageVon(anker, waagrecht);
            bool raus = false;
            if (r == Regel::Beruehrung) {
                raus = Beruehrt(t, anker, waagrecht, a);
            } else if (r == Regel::Zellpaar) {
                raus = ZweiZellenEinStein(t, anker, waagrecht, a);
            } else if (r == Regel::Nachbarschaft) {
                raus = StoertNachbarn(t, anker, waagrecht, a);
            } else if (r == Regel::Kette) {
                raus = FuehrtInWiderspruch(t, anker, waagrecht, &a);
            } else {
                Stand u = t;
                Legen(u, anker, waagrecht);
                {
                    const Maske bereich = UngeraderBereich(u);
                    raus = bereich != 0;
                    a.Groesse = Anzahl(bereich);
                    a.Grund = bereich | Zellen(anker, waagrecht);
                }
            }
            if (!raus) continue;
            (waagrecht ? a.WegW : a.WegS) = Bit(anker);
            if (!je(a)) return true;
        }
    }
    return true;
}

namespace {
// How many forced stones deep Erklaeren looks for chains shorter than the first it finds.
constexpr int TiefeKurzerKetten = 3;
constexpr Regel MittelRegeln[] = {
    Regel::Ueberschneidung, Regel::Beruehrung,    Regel::Doppelpaar,
    Regel::Zellpaar,        Regel::Nachbarschaft, Regel::Paritaet,
};
constexpr Maske Alle = ~Maske{0};
}  // namespace

Schritt Einstufung::Naechster(int bis) {
    Schritt s;
    if (Fertig()) return s;
    const Ergebnis e = Einzeln(s_, &s);
    if (e == Ergebnis::Widerspruch) s.Widerspruch = true;
    if (e != Ergebnis::Nichts || bis < 2) return s;

    // Every use of one rule at once: each is judged on the same knowledge, so taking them all
    // together is as sound as one.
    auto regel = [&](Regel r) {
        Maske wegW = 0, wegS = 0;
        const bool ok = Finden(r, s_, Alle, Alle, [&](const Anwendung& a) {
            wegW |= a.WegW;
            wegS |= a.WegS;
            return true;
        });
        if (!ok) {
            s.Art = r;
            s.Widerspruch = true;
            return true;
        }
        if (!(wegW | wegS)) return false;
        s_.waag &= ~wegW;
        s_.senk &= ~wegS;
        s.Art = r;
        s.Weg = Anzahl(wegW) + Anzahl(wegS);
        return true;
    };
    for (const Regel r : MittelRegeln)
        if (regel(r)) return s;
    if (bis < 3 || regel(Regel::Zahlzaehlung) || regel(Regel::Zahlmenge)) return s;
    // The short chains first; the long ones only for grade 4.
    Maske kurzW = 0, kurzS = 0, langW = 0, langS = 0;
    Finden(Regel::Kette, s_, Alle, Alle, [&](const Anwendung& a) {
        const bool kurz = a.FolgeAnzahl <= kurzeKette_;
        (kurz ? kurzW : langW) |= a.WegW;
        (kurz ? kurzS : langS) |= a.WegS;
        return true;
    });
    if (!(kurzW | kurzS)) {
        if (bis < 4 || !(langW | langS)) return s;
        kurzW = langW;
        kurzS = langS;
        s.Lang = true;
    }
    s_.waag &= ~kurzW;
    s_.senk &= ~kurzS;
    s.Art = Regel::Kette;
    s.Weg = Anzahl(kurzW) + Anzahl(kurzS);
    return s;
}

namespace {
constexpr Regel OhneKette[] = {
    Regel::Ueberschneidung, Regel::Beruehrung,   Regel::Doppelpaar, Regel::Zellpaar,
    Regel::Nachbarschaft,   Regel::Zahlzaehlung, Regel::Paritaet,   Regel::Zahlmenge,
};
}  // namespace

Erklaerung Einstufung::Erklaeren() const {
    Erklaerung e;
    if (Fertig()) return e;
    // Whether the singles fix a place on u; then, with `uebernehmen`, that ends the step.
    auto einzeln = [&](Stand u, bool uebernehmen) {
        Schritt sch;
        if (Einzeln(u, &sch) != Ergebnis::Fortschritt) return false;
        if (!uebernehmen) return true;
        e.Gefunden = true;
        e.Einzel = sch.Art;
        e.Stein = sch.Stein;
        e.Platz = sch.Platz;
        e.Einzelzelle = sch.Einzelzelle.x >= 0 ? sch.Einzelzelle.y * w_ + sch.Einzelzelle.x : -1;
        return true;
    };
    {
        Stand u = s_;
        Schritt sch;
        const Ergebnis erg = Einzeln(u, &sch);
        if (erg == Ergebnis::Widerspruch) return e;
        if (erg == Ergebnis::Fortschritt) return einzeln(s_, true), e;
    }

    // The best explanation so far: its uses and their objects, the single counted as one.
    std::vector<Anwendung> beste;
    int besteKosten = 1 << 20;
    auto nimm = [&](std::initializer_list<const Anwendung*> uses, int kosten) {
        beste.clear();
        for (const Anwendung* a : uses) beste.push_back(*a);
        besteKosten = kosten;
    };
    // Uses of the rules without chains on t that leave a single, each cheaper than `grenze`.
    // The per-place rules take one place away per use, which leaves a single only at a cell
    // or stone with two places: only those places are looked at.
    auto einzelnNach = [&](const Stand& t, int grenze, auto&& je) {
        const Maske kw = Kritisch(t, true), ks = Kritisch(t, false);
        for (const Regel r : OhneKette)
            Finden(r, t, kw, ks, [&](const Anwendung& a) {
                if (Objekte(a) + 1 >= grenze) return true;
                Stand u = t;
                Streichen(u, a);
                if (einzeln(u, false)) je(a);
                return true;
            });
    };
    einzelnNach(s_, besteKosten, [&](const Anwendung& a) {
        if (Objekte(a) + 1 < besteKosten) nimm({&a}, Objekte(a) + 1);
    });

    // Every use on the position as it is: the first of two, or a removal.
    std::vector<Anwendung> erste;
    for (const Regel r : OhneKette)
        if (!Finden(r, s_, Alle, Alle, [&](const Anwendung& a) {
                erste.push_back(a);
                return true;
            }))
            return e;
    std::stable_sort(erste.begin(), erste.end(), [](const Anwendung& a, const Anwendung& b) {
        return Objekte(a) < Objekte(b);
    });
    for (const Anwendung& a : erste) {
        const int k = Objekte(a);
        if (k + 3 >= besteKosten) break;  // a second use names two objects at least
        Stand u = s_;
        Streichen(u, a);
        einzelnNach(u, besteKosten - k, [&](const Anwendung& b) {
            if (k + Objekte(b) + 1 < besteKosten) nimm({&a, &b}, k + Objekte(b) + 1);
        });
    }
    auto setzen = [&](const std::vector<Anwendung>& uses) {
        Stand u = s_;
        for (const Anwendung& a : uses) Streichen(u, a);
        e.Schritte = uses;
        einzeln(u, true);
    };
    if (!beste.empty()) return setzen(beste), e;

    // A place that goes: the first in reading order of those the use rules out.
    auto streichen = [&](const Anwendung& a) {
        e.Gefunden = true;
        e.Streichen = true;
        e.Schritte = {a};
        const bool waagrecht =
            a.WegW != 0 && (!a.WegS || Niedrigstes(a.WegW) <= Niedrigstes(a.WegS));
        const int anker = Niedrigstes(waagrecht ? a.WegW : a.WegS);
        e.Platz = LageVon(anker, waagrecht);
        e.Stein = SteinVon(anker, waagrecht);
    };
    if (!erste.empty()) return streichen(erste.front()), e;

    // The chains from every live place: the shortest, and the shortest that leaves a single.
    const Anwendung* kuerzeste = nullptr;
    const Anwendung* mitEinzel = nullptr;
    std::vector<Anwendung> ketten;
    Finden(Regel::Kette, s_, Alle, Alle, [&](const Anwendung& a) {
        ketten.push_back(a);
        return true;
    });
    for (const Anwendung& a : ketten) {
        if (!kuerzeste || a.FolgeAnzahl < kuerzeste->FolgeAnzahl) kuerzeste = &a;
        if (mitEinzel && a.FolgeAnzahl >= mitEinzel->FolgeAnzahl) continue;
        Stand u = s_;
        Streichen(u, a);
        if (einzeln(u, false)) mitEinzel = &a;
    }
    if (!kuerzeste) return e;
    // The first single found at each step may take a long way to an end that other singles
    // reach at once: shorter chains are looked for at every chain's place, a few stones deep.
    Anwendung kurz;
    for (int d = 1; d < std::min(kuerzeste->FolgeAnzahl, TiefeKurzerKetten + 1); ++d) {
        bool gefunden = false;
        for (const Anwendung& a : ketten) {
            const int anker = Niedrigstes(a.WegW ? a.WegW : a.WegS);
            if (KetteSuchen(s_, anker, a.WegW != 0, d, kurz)) {
                gefunden = true;
                break;
            }
        }
        if (!gefunden) continue;
        kuerzeste = &kurz;
        Stand u = s_;
        Streichen(u, kurz);
        if (einzeln(u, false) && (!mitEinzel || kurz.FolgeAnzahl <= mitEinzel->FolgeAnzahl))
            mitEinzel = &kurz;
        break;
    }
    const bool legen = mitEinzel && mitEinzel->FolgeAnzahl <= kuerzeste->FolgeAnzahl + 1;
    Anwendung teil;
    if (Teilen(s_, legen ? Objekte(*mitEinzel) + 1 : Objekte(*kuerzeste), teil)) {
        e.Gefunden = true;
        e.Schritte = {teil};
        e.Stein = teil.Anderer;
        e.Platz = teil.Versuch;
        return e;
    }
    if (legen) return setzen({*mitEinzel}), e;
    streichen(*kuerzeste);
    return e;
}

int Einstufen(const Loeser& loeser, int bis, int kurzeKette) {
    if (!loeser.Ok()) return 0;
    Einstufung e(loeser, kurzeKette);
    int stufe = 1;
    while (!e.Fertig()) {
        const Schritt s = e.Naechster(bis);
        if (s.Widerspruch) return 0;
        if (s.Art == Regel::Keine) return NurMitProbieren;
        const int g = s.Lang ? 4 : RegelStufe(s.Art);
        if (g > stufe) stufe = g;
    }
    return stufe;
}

bool StufeMoeglich(int n, int stufe) {
    if (n < 1 || n > HoechsteAugen || stufe < 1 || stufe > HoechsteStufe) return false;
    // Found by going through every board of the sizes 1 and 2: with three stones every task
    // with one solution falls to singles, with six the grade 2 rules suffice. From size 3 on
    // the generator meets every grade.
    return n >= 3 || stufe <= n;
}

int ErreichbareStufe(int n, int stufe) {
    while (stufe > 1 && !StufeMoeglich(n, stufe)) --stufe;
    return stufe < 1 ? 1 : stufe;
}

}  // namespace tavelo
