#include "Spielzug.h"

namespace tavelo {

void AufsFeldSetzen(SteinDaten& s, int x, int y, bool waagrecht, Belegungsgitter& gitter) {
    if (s.AufDemFeld()) {
        const Zelle alt = ZweiteZelle(s.FeldPos, s.Waagrecht);
        gitter[s.FeldPos.x][s.FeldPos.y] = nullptr;
        gitter[alt.x][alt.y] = nullptr;
    }
    s.FeldPos = {x, y};
    s.Waagrecht = waagrecht;
    const Zelle zweite = ZweiteZelle(s.FeldPos, waagrecht);
    gitter[x][y] = &s;
    gitter[zweite.x][zweite.y] = &s;
}

void InDenVorratSetzen(SteinDaten& s, Belegungsgitter& gitter) {
    if (s.AufDemFeld()) {
        const Zelle zweite = ZweiteZelle(s.FeldPos, s.Waagrecht);
        gitter[s.FeldPos.x][s.FeldPos.y] = nullptr;
        gitter[zweite.x][zweite.y] = nullptr;
    }
    s.FeldPos = KeineZelle;
    s.Waagrecht = false;
}

Ergebnistafel ErgebnisTexte(const Spiel& s) {
    Ergebnistafel t;
    t.AusDateiSichtbar = s.AusDatei;
    t.AnzSteine = std::to_string(s.AnzSteine) + " mal Steine angezeigt";
    t.AnzAugen = std::to_string(s.AnzAugen) + " mal Augen angezeigt";
    t.AnzZwischen = std::to_string(s.AnzZwischen) + " mal Zwischenstand geholt";
    t.AnzRueck = std::to_string(s.AnzRueck) + " mal Steine korrigiert";
    if (s.AnzTipp != 0) t.AnzTipp = std::to_string(s.AnzTipp) + " mal Tipp genommen";
    return t;
}

SteinDaten* UmrahmterStein(Spiel& s, const AuswahlDaten& a) {
    if (!a.Sichtbar) return nullptr;
    const Zelle p = a.FeldPos, q = ZweiteZelle(p, a.Waagrecht);
    if (!s.ImFeld(p) || !s.ImFeld(q) || s.Belegung[p.x][p.y] || s.Belegung[q.x][q.y])
        return nullptr;
    const int u = s.Zahlen[p.x][p.y], v = s.Zahlen[q.x][q.y];
    if (u < 0 || v < 0 || u > s.MaxAugen || v > s.MaxAugen) return nullptr;
    return s.Steine[u][v];
}

namespace {

// An ignored action: the frame stays as it is.
Zug Nichts(const AuswahlDaten& a) {
    Zug z;
    z.Auswahl = AuswahlBildVon(a);
    return z;
}

bool FeldVoll(const Spiel& s) {
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y)
            if (!s.Belegung[x][y]) return false;
    return true;
}

// Puts the framed stone on the frame's cells; the frame is parked on them, hidden.
Zug AufDieAuswahl(Spiel& s, AuswahlDaten& a, SteinDaten& st, ZugArt art) {
    Zug z;
    z.Art = art;
    z.Stein = {st.Augen1, st.Augen2};
    a.Sichtbar = false;
    AufsFeldSetzen(st, a.FeldPos.x, a.FeldPos.y, a.Waagrecht, s.Belegung);
    z.Stapel = SteineStapeln(s, s.Steine, a.FeldPos.x, a.FeldPos.y, s.Belegung);
    z.Auswahl = AuswahlBildVon(a);
    return z;
}

}  // namespace

namespace intern {

Zug Legen(Spiel& s, AuswahlDaten& a) {
    if (s.Fertig) return Nichts(a);
    SteinDaten* st = UmrahmterStein(s, a);
    if (!st || st->AufDemFeld()) return Nichts(a);
    Zug z = AufDieAuswahl(s, a, *st, ZugArt::Gelegt);
    if (FeldVoll(s)) {
        s.Fertig = true;
        z.Geloest = true;
        z.Tafel = ErgebnisTexte(s);
    }
    return z;
}

Zug Verschieben(Spiel& s, AuswahlDaten& a) {
    if (s.Fertig) return Nichts(a);
    SteinDaten* st = UmrahmterStein(s, a);
    if (!st || !st->AufDemFeld()) return Nichts(a);
    Zug z = AufDieAuswahl(s, a, *st, ZugArt::Verschoben);
    ++s.AnzRueck;
    return z;
}

Zug Zuruecknehmen(Spiel& s, AuswahlDaten& a, SteinDaten& st) {
    if (s.Fertig || !st.AufDemFeld()) return Nichts(a);
    const Zelle anker = st.FeldPos;
    const bool waagrecht = st.Waagrecht;
    Zug z;
    z.Art = ZugArt::Zurueck;
    z.Stein = {st.Augen1, st.Augen2};
    InDenVorratSetzen(st, s.Belegung);
    ++s.AnzRueck;
    z.Stapel = VorratNachVorn(s, st.VorratPos.x, st.VorratPos.y);
    // Always accepted: the stone's two board cells have just been freed. Shown only through
    // Setzen all the same, so a visible frame always stands on free cells.
    const bool gesetzt = a.Setzen(s, anker.x, anker.y, waagrecht);
    if (gesetzt) a.Sichtbar = true;
    z.Auswahl = AuswahlBildVon(a);
    z.Auswahl.Versetzt = gesetzt;
    return z;
}

}  // namespace intern

Auslegung SteineAuslegenModell(Spiel& s, AuswahlDaten& a, bool freigeben) {
    Auslegung l;
    // A loaded or restored placement has only set the stones' places; their cells are entered
    // here, before the walk reads them. For a stone already entered this changes nothing.
    for (int x = 0; x <= s.MaxAugen; ++x)
        for (int y = x; y <= s.MaxAugen; ++y) {
            SteinDaten& st = s.Stein(x, y);
            if (st.AufDemFeld())
                AufsFeldSetzen(st, st.FeldPos.x, st.FeldPos.y, st.Waagrecht, s.Belegung);
        }
    if (freigeben) s.Fertig = false;
    l.Auswahl = AuswahlVergessen(a);
    l.Vorrat = VorratNachVorn(s, s.VorratSpalten - 1, 0);
    l.Feld = SteineStapeln(s, s.Steine, s.Spalten - 1, 0, s.Belegung);
    return l;
}

}  // namespace tavelo
