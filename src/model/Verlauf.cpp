#include "Verlauf.h"

namespace tavelo {

std::ptrdiff_t Verlauf::ZuletztAufsFeld(const SteinDaten& stein) const {
    const Paar p{stein.Augen1, stein.Augen2};
    for (std::size_t i = stand_; i-- > 0;) {
        const Verlagerung& v = eintraege_[i];
        if (!(v.Stein == p)) continue;
        // The newest entry of the stone tells where it went last; a return means it left.
        const bool dort = v.Nach.x >= 0 && stein.AufDemFeld() && v.Nach == stein.FeldPos &&
                          v.NachWaagrecht == stein.Waagrecht;
        return dort ? static_cast<std::ptrdiff_t>(i) : -1;
    }
    return -1;
}

namespace {

Verlagerung Platz(const SteinDaten& st) {
    Verlagerung v;
    v.Stein = {st.Augen1, st.Augen2};
    v.Von = st.FeldPos;
    v.VonWaagrecht = st.Waagrecht;
    return v;
}

void Aufzeichnen(Verlauf& verlauf, const Zug& z, Verlagerung v, const Spiel& s) {
    if (z.Art == ZugArt::Keiner) return;
    const SteinDaten& st = s.Stein(z.Stein.a, z.Stein.b);
    v.Nach = st.FeldPos;
    v.NachWaagrecht = st.Waagrecht;
    verlauf.Aufzeichnen(v);
}

bool Gleich(Zelle p, bool w, const SteinDaten& st) {
    return st.FeldPos == p && (p.x < 0 || st.Waagrecht == w);
}

// Carries out "stone from `von` to `nach`" as the player's action with that effect. False when
// the board does not allow it; then nothing has changed.
bool Verlagern(Spiel& s, AuswahlDaten& a, Paar stein, Zelle von, bool vonW, Zelle nach, bool nachW,
               Zug& z) {
    if (stein.a < 0 || stein.b < stein.a || stein.b > s.MaxAugen) return false;
    SteinDaten& st = s.Stein(stein.a, stein.b);
    if (!Gleich(von, vonW, st)) return false;
    if (nach.x < 0) {
        if (von.x < 0) return false;
        z = intern::Zuruecknehmen(s, a, st);
        return z.Art == ZugArt::Zurueck;
    }
    // The frame goes onto the target first, as the player would put it there; it must stand on
    // two free cells whose numbers name this stone, or a click would lay another one.
    if (!s.ImFeld(nach) || !s.ImFeld(ZweiteZelle(nach, nachW))) return false;
    const AuswahlDaten alt = a;
    if (!a.Setzen(s, nach.x, nach.y, nachW)) return false;
    a.Sichtbar = true;
    if (UmrahmterStein(s, a) == &st) {
        z = von.x < 0 ? intern::Legen(s, a) : intern::Verschieben(s, a);
        if (z.Art != ZugArt::Keiner) return true;
    }
    a = alt;
    return false;
}

Zug Nichts(const AuswahlDaten& a) {
    Zug z;
    z.Auswahl = AuswahlBildVon(a);
    return z;
}

}  // namespace

Zug Legen(Spiel& s, AuswahlDaten& a, Verlauf& verlauf) {
    const Zug z = intern::Legen(s, a);
    if (z.Art != ZugArt::Keiner) {
        Verlagerung v;
        v.Stein = z.Stein;  // came from the tray
        Aufzeichnen(verlauf, z, v, s);
    }
    return z;
}

Zug Verschieben(Spiel& s, AuswahlDaten& a, Verlauf& verlauf) {
    const SteinDaten* st = UmrahmterStein(s, a);
    const Verlagerung v = st ? Platz(*st) : Verlagerung{};
    const Zug z = intern::Verschieben(s, a);
    Aufzeichnen(verlauf, z, v, s);
    return z;
}

Zug Zuruecknehmen(Spiel& s, AuswahlDaten& a, SteinDaten& stein, Verlauf& verlauf) {
    const Verlagerung v = Platz(stein);
    const Zug z = intern::Zuruecknehmen(s, a, stein);
    Aufzeichnen(verlauf, z, v, s);
    return z;
}

namespace {

// One entry through the history: back undoes it (its stone from Nach to Von), forward redoes
// it (from Von to Nach).
bool Eintrag(Spiel& s, AuswahlDaten& a, const Verlagerung& v, bool zurueck, Zug& z) {
    return zurueck ? Verlagern(s, a, v.Stein, v.Nach, v.NachWaagrecht, v.Von, v.VonWaagrecht, z)
                   : Verlagern(s, a, v.Stein, v.Von, v.VonWaagrecht, v.Nach, v.NachWaagrecht, z);
}

// One step through the history: back undoes the newest done step, forward redoes the oldest
// undone one, each with every entry that belongs to it.
Zug Schritt(Spiel& s, AuswahlDaten& a, Verlauf& verlauf, bool zurueck) {
    if (s.Fertig || !(zurueck ? verlauf.KannRueckgaengig(s) : verlauf.KannWiederherstellen(s)))
        return Nichts(a);
    const auto eintraege = verlauf.Eintraege();
    // The entries [anfang, ende) of the step.
    std::size_t anfang = zurueck ? verlauf.Stand() - 1 : verlauf.Stand();
    std::size_t ende = anfang + 1;
    while (anfang > 0 && eintraege[anfang].MitVorigem) --anfang;
    while (ende < eintraege.size() && eintraege[ende].MitVorigem) ++ende;
    const bool viele = ende - anfang > 1;
    const AuswahlDaten vorher = a;
    const int rueck = s.AnzRueck;
    const int zwischen = s.AnzZwischen;
    Zug z;
    for (std::size_t k = 0; k < ende - anfang; ++k) {
        const Verlagerung& v = eintraege[zurueck ? ende - 1 - k : anfang + k];
        if (!Eintrag(s, a, v, zurueck, z)) {
            verlauf.Leeren();
            return Nichts(a);
        }
        if (zurueck)
            verlauf.Zurueckgehen();
        else
            verlauf.Vorgehen();
    }
    if (viele) {
        s.AnzRueck = rueck + (zurueck ? 1 : 0);
        s.AnzZwischen = zwischen + (zurueck ? 0 : 1);
        z.Viele = true;
    }
    // With the pointer off the board (the frame has no anchor) undo and redo come from the
    // keyboard or the menu: the frame stays away, where the player's own action on the board
    // would show it on the freed cells.
    if (!vorher.HatAnker()) {
        a = vorher;
        z.Auswahl = AuswahlBildVon(a);
    }
    return z;
}

}  // namespace

Zug Rueckgaengig(Spiel& s, AuswahlDaten& a, Verlauf& verlauf) {
    return Schritt(s, a, verlauf, true);
}

Zug Wiederherstellen(Spiel& s, AuswahlDaten& a, Verlauf& verlauf) {
    return Schritt(s, a, verlauf, false);
}

}  // namespace tavelo
