#include "Einstufung.h"

#include <algorithm>
#include <bit>
#include <iterator>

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
        case Regel::Zahlzaehlung:
        case Regel::Paritaet: return 2;
        case Regel::Kette: return 3;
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
        case Regel::Kette: return "Kette";
        case Regel::Keine: break;
    }
    return "";
}

std::string_view StufenName(int stufe) {
    switch (stufe) {
        case 1: return "leicht";
        case 2: return "mittel";
        case 3: return "schwer";
        case NurMitProbieren: return "nur mit Probieren";
        default: return "";
    }
}

Einstufung::Einstufung(const Loeser& l) : b_(l.Feld()), w_(b_.Breite) {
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
        const Maske b = Bit(z);
        if (ah & b)
            anker = z, waagrecht = true;
        else if (links & b)
            anker = z - 1, waagrecht = true;
        else if (av & b)
            anker = z;
        else
            anker = z - w_;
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

// The first region of free cells, joined by the places still possible, with an odd number of
// cells; 0 when there is none. A cell without any place is such a region on its own.
Maske Einstufung::UngeraderBereich(const Stand& t) const {
    const Maske ah = Waag(t), av = Senk(t);
    for (Maske rest = t.frei; rest;) {
        Maske bereich = rest & (~rest + 1);
        for (;;) {
            const Maske mehr = bereich | ((bereich & ah) << 1) | ((bereich >> 1) & ah) |
                               ((bereich & av) << w_) | ((bereich >> w_) & av);
            if (mehr == bereich) break;
            bereich = mehr;
        }
        if (Anzahl(bereich) & 1) return bereich;
        rest &= ~bereich;
    }
    return 0;
}

// Follows the singles on a copy with a stone laid. With `a`, records the stones forced and
// what runs out of places.
bool Einstufung::FuehrtInWiderspruch(Stand t, Anwendung* a) const {
    for (;;) {
        Schritt sch;
        const Ergebnis e = Einzeln(t, a ? &sch : nullptr);
        if (e == Ergebnis::Nichts) return false;
        if (e == Ergebnis::Fortschritt) {
            if (a) {
                if (a->FolgeAnzahl < static_cast<int>(a->Folge.size()))
                    a->Folge[a->FolgeAnzahl] = sch.Stein;
                ++a->FolgeAnzahl;
                a->Grund |= Zellen(sch.Platz.Anker.y * w_ + sch.Platz.Anker.x, sch.Platz.Waagrecht);
            }
            continue;
        }
        if (a) {
            const Maske ah = Waag(t), av = Senk(t);
            const Maske leer = t.frei & ~(ah | (ah << 1) | av | (av << w_));
            if (leer) {
                a->Zelle1 = Niedrigstes(leer);
                a->Grund |= Bit(a->Zelle1);
            } else {
                for (std::uint64_t o = t.offen; o; o &= o - 1) {
                    const int k = std::countr_zero(o);
                    if (!((*b_.Waag)[k] & ah) && !((*b_.Senk)[k] & av)) {
                        a->Stein = k;
                        break;
                    }
                }
            }
        }
        return true;
    }
}

template <typename Je>
bool Einstufung::Finden(Regel r, const Stand& t, Maske nurW, Maske nurS, Je&& je) const {
    switch (r) {
        case Regel::Ueberschneidung: return Ueberschneidung(t, je);
        case Regel::Doppelpaar: return Doppelpaar(t, je);
        case Regel::Zahlzaehlung: return Zahlzaehlung(t, je);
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
            } else {
                Stand u = t;
                Legen(u, anker, waagrecht);
                if (r == Regel::Paritaet) {
                    const Maske bereich = UngeraderBereich(u);
                    raus = bereich != 0;
                    a.Groesse = Anzahl(bereich);
                    a.Grund = bereich | Zellen(anker, waagrecht);
                } else {
                    a.Grund = Zellen(anker, waagrecht);
                    raus = FuehrtInWiderspruch(u, &a);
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
constexpr Regel MittelRegeln[] = {
    Regel::Ueberschneidung, Regel::Beruehrung,   Regel::Doppelpaar, Regel::Zellpaar,
    Regel::Nachbarschaft,   Regel::Zahlzaehlung, Regel::Paritaet,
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
    if (bis >= 3) regel(Regel::Kette);
    return s;
}

Erklaerung Einstufung::Erklaeren() const {
    Erklaerung e;
    if (Fertig()) return e;
    // Whether the singles fix a place on u: then that is the step.
    auto einzeln = [&](Stand u) {
        Schritt sch;
        if (Einzeln(u, &sch) != Ergebnis::Fortschritt) return false;
        e.Gefunden = true;
        e.Einzel = sch.Art;
        e.Stein = sch.Stein;
        e.Platz = sch.Platz;
        if (sch.Einzelzelle.x >= 0) e.Einzelzelle = sch.Einzelzelle.y * w_ + sch.Einzelzelle.x;
        return true;
    };
    {
        Stand u = s_;
        Schritt sch;
        const Ergebnis erg = Einzeln(u, &sch);
        if (erg == Ergebnis::Widerspruch) return e;
        if (erg == Ergebnis::Fortschritt) return einzeln(s_), e;
    }
    // One use of one rule. The per-place rules take one place away per use, which leaves a
    // single only at a cell or stone with two places: only those places are looked at.
    auto eineAnwendung = [&](const Stand& t, Regel r, const Anwendung* vorher) {
        bool gefunden = false;
        Finden(r, t, Kritisch(t, true), Kritisch(t, false), [&](const Anwendung& a) {
            Stand u = t;
            Streichen(u, a);
            if (!einzeln(u)) return true;
            e.Schritte.clear();
            if (vorher) e.Schritte.push_back(*vorher);
            e.Schritte.push_back(a);
            gefunden = true;
            return false;
        });
        return gefunden;
    };
    for (const Regel r : MittelRegeln)
        if (eineAnwendung(s_, r, nullptr)) return e;

    // Two uses: the pair whose harder rule is easier comes first.
    constexpr int R = static_cast<int>(std::size(MittelRegeln));
    std::vector<Anwendung> erste[R];
    for (int i = 0; i < R; ++i)
        Finden(MittelRegeln[i], s_, Alle, Alle, [&](const Anwendung& a) {
            erste[i].push_back(a);
            return true;
        });
    // Two uses of one rule before two different rules.
    auto zwei = [&](int i, int j) {
        for (const Anwendung& a : erste[i]) {
            Stand u = s_;
            Streichen(u, a);
            if (eineAnwendung(u, MittelRegeln[j], &a)) return true;
        }
        return false;
    };
    for (int m = 0; m < R; ++m) {
        if (zwei(m, m)) return e;
        for (int i = 0; i < m; ++i)
            if (zwei(i, m) || zwei(m, i)) return e;
    }

    if (eineAnwendung(s_, Regel::Kette, nullptr)) return e;

    // The grader's own way, every use of a rule at once, up to the first single.
    Stand u = s_;
    for (;;) {
        bool weiter = false;
        for (const Regel r :
             {Regel::Ueberschneidung, Regel::Beruehrung, Regel::Doppelpaar, Regel::Zellpaar,
              Regel::Nachbarschaft, Regel::Zahlzaehlung, Regel::Paritaet, Regel::Kette}) {
            const std::size_t vorher = e.Schritte.size();
            if (!Finden(r, u, Alle, Alle, [&](const Anwendung& a) {
                    e.Schritte.push_back(a);
                    return true;
                }))
                return Erklaerung{};
            if (e.Schritte.size() == vorher) continue;
            for (std::size_t i = vorher; i < e.Schritte.size(); ++i) Streichen(u, e.Schritte[i]);
            weiter = true;
            break;
        }
        if (!weiter) return Erklaerung{};
        if (einzeln(u)) {
            e.Gesamt = true;
            return e;
        }
    }
}

int Einstufen(const Loeser& loeser, int bis) {
    if (!loeser.Ok()) return 0;
    Einstufung e(loeser);
    int stufe = 1;
    while (!e.Fertig()) {
        const Schritt s = e.Naechster(bis);
        if (s.Widerspruch) return 0;
        if (s.Art == Regel::Keine) return NurMitProbieren;
        if (RegelStufe(s.Art) > stufe) stufe = RegelStufe(s.Art);
    }
    return stufe;
}

bool StufeMoeglich(int n, int stufe) {
    if (n < 1 || n > HoechsteAugen || stufe < 1 || stufe > HoechsteStufe) return false;
    // Found by going through every board of the sizes 1 and 2: with three stones every task
    // with one solution falls to singles, with six the grade 2 rules suffice.
    return stufe <= n;
}

int ErreichbareStufe(int n, int stufe) {
    while (stufe > 1 && !StufeMoeglich(n, stufe)) --stufe;
    return stufe < 1 ? 1 : stufe;
}

}  // namespace tavelo
