#include "Einstufung.h"

#include <bit>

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
        case Regel::Doppelpaar:
        case Regel::Nachbarschaft:
        case Regel::Paritaet: return 2;
        case Regel::Kette: return 3;
        case Regel::Keine: break;
    }
    return 0;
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

Einstufung::Einstufung(const Loeser& l) : b_(l.Brett()), w_(b_.Breite) {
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

// Rules every place covering cell z out, except those of stone k.
bool Einstufung::AndereAusschliessen(int z, int k, int& weg) {
    const Maske ah = Waag(s_), av = Senk(s_);
    bool etwas = false;
    auto raus = [&](Maske& masken, const Maske lebend, int anker, bool waagrecht) {
        if (anker < 0 || !(lebend & Bit(anker)) || SteinVon(anker, waagrecht) == k) return;
        masken &= ~Bit(anker);
        ++weg;
        etwas = true;
    };
    if (z % w_ > 0) raus(s_.waag, ah, z - 1, true);
    raus(s_.waag, ah, z, true);
    raus(s_.senk, av, z - w_, false);
    raus(s_.senk, av, z, false);
    return etwas;
}

Einstufung::Ergebnis Einstufung::Ueberschneidung(int& weg) {
    bool etwas = false;
    for (std::uint64_t o = s_.offen; o; o &= o - 1) {
        const int k = std::countr_zero(o);
        const Maske h = (*b_.Waag)[k] & Waag(s_), v = (*b_.Senk)[k] & Senk(s_);
        if (!(h | v)) return Ergebnis::Widerspruch;
        Maske gemeinsam = ~Maske{0};
        for (Maske m = h; m; m &= m - 1) gemeinsam &= Zellen(Niedrigstes(m), true);
        for (Maske m = v; m; m &= m - 1) gemeinsam &= Zellen(Niedrigstes(m), false);
        if (gemeinsam && AndereAusschliessen(Niedrigstes(gemeinsam), k, weg)) etwas = true;
    }
    return etwas ? Ergebnis::Fortschritt : Ergebnis::Nichts;
}

Einstufung::Ergebnis Einstufung::Doppelpaar(int& weg) {
    for (Maske f = s_.frei; f; f &= f - 1) {
        const int z = Niedrigstes(f);
        const Maske ah = Waag(s_), av = Senk(s_);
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
        // Stone `stein` lies on z: its places away from z are out.
        const Maske behalten = Bit(z) | (z % w_ > 0 ? Bit(z - 1) : Maske{0});
        const Maske wegW = (*b_.Waag)[stein] & ah & ~behalten;
        const Maske wegS = (*b_.Senk)[stein] & av & ~(Bit(z) | Bit(z - w_));
        if (wegW | wegS) {
            s_.waag &= ~wegW;
            s_.senk &= ~wegS;
            weg += Anzahl(wegW) + Anzahl(wegS);
            return Ergebnis::Fortschritt;
        }
    }
    return Ergebnis::Nichts;
}

// Whether laying the stone at this place breaks its own neighbourhood at once.
bool Einstufung::StoertNachbarn(int anker, bool waagrecht) const {
    const int k = SteinVon(anker, waagrecht);
    const Maske belegt = Zellen(anker, waagrecht);
    const Maske frei = s_.frei & ~belegt;
    const Maske waag = s_.waag & ~(*b_.Waag)[k], senk = s_.senk & ~(*b_.Senk)[k];
    const Maske ah = waag & frei & (frei >> 1), av = senk & frei & (frei >> w_);
    const Maske links = ah << 1, oben = av << w_;
    const Maske nachbarn = Nachbarn(belegt) & frei;
    if (nachbarn & ~(ah | links | av | oben)) return true;
    const Maske s1 = ah ^ links, c1 = ah & links, s2 = av ^ oben, c2 = av & oben;
    Maske einzeln = nachbarn & ~(c1 | c2 | (s1 & s2));
    // The single places left to the neighbouring cells must go together.
    int steine[6], anzahl = 0;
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
        const int t = SteinVon(a, wr);
        const Maske c = Zellen(a, wr);
        for (int i = 0; i < anzahl; ++i) {
            if (zellen[i] == c) continue;  // the same place, seen from both its cells
            if (steine[i] == t || (zellen[i] & c)) return true;
        }
        if (anzahl < 6) {
            steine[anzahl] = t;
            zellen[anzahl++] = c;
        }
    }
    return false;
}

// Whether some region of free cells, joined by the places still possible, has an odd number
// of cells. A cell without any place is such a region on its own.
bool Einstufung::UngeraderBereich(const Stand& t) const {
    const Maske ah = Waag(t), av = Senk(t);
    for (Maske rest = t.frei; rest;) {
        Maske bereich = rest & (~rest + 1);
        for (;;) {
            const Maske mehr = bereich | ((bereich & ah) << 1) | ((bereich >> 1) & ah) |
                               ((bereich & av) << w_) | ((bereich >> w_) & av);
            if (mehr == bereich) break;
            bereich = mehr;
        }
        if (Anzahl(bereich) & 1) return true;
        rest &= ~bereich;
    }
    return false;
}

// Lays the stone of a place on a copy and follows the singles from there.
bool Einstufung::FuehrtInWiderspruch(Stand t) const {
    for (;;) {
        const Ergebnis e = Einzeln(t, nullptr);
        if (e == Ergebnis::Widerspruch) return true;
        if (e == Ergebnis::Nichts) return false;
    }
}

// Rules out at once every place still possible for which `pruefung(anker, waagrecht)` holds.
// Each is judged on the same knowledge, so taking them all together is as sound as one.
template <typename Pruefung>
Einstufung::Ergebnis Einstufung::PlaetzeStreichen(Pruefung&& pruefung, int& weg) {
    const Maske ah = Waag(s_), av = Senk(s_);
    Maske wegW = 0, wegS = 0;
    for (Maske m = ah; m; m &= m - 1)
        if (pruefung(Niedrigstes(m), true)) wegW |= Bit(Niedrigstes(m));
    for (Maske m = av; m; m &= m - 1)
        if (pruefung(Niedrigstes(m), false)) wegS |= Bit(Niedrigstes(m));
    if (!(wegW | wegS)) return Ergebnis::Nichts;
    s_.waag &= ~wegW;
    s_.senk &= ~wegS;
    weg += Anzahl(wegW) + Anzahl(wegS);
    return Ergebnis::Fortschritt;
}

Schritt Einstufung::Naechster(int bis) {
    Schritt s;
    if (Fertig()) return s;
    auto ende = [&](Ergebnis e, Regel r) {
        if (e == Ergebnis::Nichts) return false;
        s.Art = r;
        s.Widerspruch = e == Ergebnis::Widerspruch;
        return true;
    };
    const Ergebnis e = Einzeln(s_, &s);
    if (e == Ergebnis::Widerspruch) s.Widerspruch = true;
    if (e != Ergebnis::Nichts || bis < 2) return s;

    if (ende(Ueberschneidung(s.Weg), Regel::Ueberschneidung)) return s;
    if (ende(Doppelpaar(s.Weg), Regel::Doppelpaar)) return s;
    const auto nachbarschaft = [&](int a, bool wr) { return StoertNachbarn(a, wr); };
    if (ende(PlaetzeStreichen(nachbarschaft, s.Weg), Regel::Nachbarschaft)) return s;
    if (UngeraderBereich(s_)) {
        ende(Ergebnis::Widerspruch, Regel::Paritaet);
        return s;
    }
    const auto paritaet = [&](int a, bool wr) {
        Stand t = s_;
        Legen(t, a, wr);
        return UngeraderBereich(t);
    };
    if (ende(PlaetzeStreichen(paritaet, s.Weg), Regel::Paritaet) || bis < 3) return s;

    const auto kette = [&](int a, bool wr) {
        Stand t = s_;
        Legen(t, a, wr);
        return FuehrtInWiderspruch(t);
    };
    ende(PlaetzeStreichen(kette, s.Weg), Regel::Kette);
    return s;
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
