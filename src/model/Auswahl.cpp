#include "Auswahl.h"

namespace tavelo {

bool AuswahlDaten::Setzen(const Spiel& spiel, int spalte, int zeile, bool waagrecht) {
    const auto& b = spiel.Belegung;
    const bool frei = waagrecht ? 0 <= spalte && spalte < spiel.Spalten - 1 && !b[spalte][zeile] &&
                                      !b[spalte + 1][zeile]
                                : 0 <= zeile && zeile < spiel.Zeilen - 1 && !b[spalte][zeile] &&
                                      !b[spalte][zeile + 1];
    if (!frei) return false;
    FeldPos = {spalte, zeile};
    Waagrecht = waagrecht;
    return true;
}

AuswahlBild AuswahlBildVon(const AuswahlDaten& a) {
    AuswahlBild r;
    r.Sichtbar = a.Sichtbar;
    r.FeldPos = a.FeldPos;
    r.Waagrecht = a.Waagrecht;
    return r;
}

namespace {

// The pointer decision proper; p is a free board cell and play is not locked.
AuswahlBild AufFreieZelle(const Spiel& spiel, AuswahlDaten& a, Zelle p) {
    if (!a.HatAnker()) a.FeldPos = p;
    const Zelle anker = a.FeldPos;
    const int dx = a.Waagrecht ? 1 : 0, dy = a.Waagrecht ? 0 : 1;
    if (a.Sichtbar && (p.x == anker.x || p.x == anker.x + dx) &&
        (p.y == anker.y || p.y == anker.y + dy))
        return AuswahlBildVon(a);

    // The pointer cell first becomes the half on the side it moved to, so the frame trails it.
    const int fx = anker.x < p.x ? 1 : 0;
    const int fy = p.y > anker.y ? 1 : 0;
    auto waagrecht = [&](int k) { return a.Setzen(spiel, p.x - k, p.y, true); };
    auto senkrecht = [&](int k) { return a.Setzen(spiel, p.x, p.y - k, false); };
    const bool gesetzt =
        a.Waagrecht ? waagrecht(fx) || waagrecht(1 - fx) || senkrecht(fy) || senkrecht(1 - fy)
                    : senkrecht(fy) || senkrecht(1 - fy) || waagrecht(fx) || waagrecht(1 - fx);
    if (gesetzt) a.Sichtbar = true;

    AuswahlBild r = AuswahlBildVon(a);
    r.Versetzt = gesetzt;
    return r;
}

}  // namespace

Zelle ZelleUnter(const Spiel& spiel, int g, int x, int y) {
    if (g <= 0) return KeineZelle;
    // The last pixel column and row of the paint box belong to the last column and row.
    if (x < 0 || y < 0 || x > spiel.Spalten * g || y > spiel.Zeilen * g) return KeineZelle;
    return {x / g < spiel.Spalten ? x / g : spiel.Spalten - 1,
            y / g < spiel.Zeilen ? y / g : spiel.Zeilen - 1};
}

AuswahlBild ZeigerAufFeld(const Spiel& spiel, AuswahlDaten& a, int g, int x, int y) {
    if (spiel.Fertig) return AuswahlBildVon(a);
    const Zelle p = ZelleUnter(spiel, g, x, y);
    if (p == KeineZelle || spiel.Belegung[p.x][p.y]) return AuswahlBildVon(a);
    return AufFreieZelle(spiel, a, p);
}

AuswahlBild ZeigerAufZelle(const Spiel& spiel, AuswahlDaten& a, Zelle p) {
    if (spiel.Fertig || !spiel.ImFeld(p) || spiel.Belegung[p.x][p.y]) return AuswahlBildVon(a);
    return AufFreieZelle(spiel, a, p);
}

namespace {

AuswahlBild Verlassen(AuswahlDaten& a, int x, Rechteck um) {
    a.Sichtbar = false;
    a.FeldPos = KeineZelle;
    a.Waagrecht = x <= um.links || x >= um.links + um.breite;
    return AuswahlBildVon(a);
}

}  // namespace

AuswahlBild FeldVerlassen(AuswahlDaten& a, int x, int, Rechteck um) { return Verlassen(a, x, um); }

AuswahlBild UeberStein(AuswahlDaten& a) {
    a.Sichtbar = false;
    return AuswahlBildVon(a);
}

AuswahlBild AuswahlDrehenAm(const Spiel& spiel, AuswahlDaten& a, int g, int x, int y) {
    if (g <= 0) return AuswahlBildVon(a);
    const int entlang = a.Waagrecht ? x : y;
    if (entlang < 0 || entlang / g > 1) return AuswahlBildVon(a);
    return AuswahlDrehen(spiel, a, entlang / g == 1);
}

AuswahlBild AuswahlDrehen(const Spiel& spiel, AuswahlDaten& a, bool zweiteZelle) {
    if (spiel.Fertig || !a.Sichtbar || !a.HatAnker()) return AuswahlBildVon(a);
    // Directions in counter-clockwise order; d points from the pointer cell to the other one.
    enum { Rechts, Hoch, Links, Runter };
    const Zelle p = zweiteZelle ? ZweiteZelle(a.FeldPos, a.Waagrecht) : a.FeldPos;
    const int d = a.Waagrecht ? (zweiteZelle ? Links : Rechts) : (zweiteZelle ? Hoch : Runter);

    bool gesetzt = false;
    for (int k = 1; k <= 3 && !gesetzt; ++k) {
        switch ((d + k) % 4) {
            case Rechts: gesetzt = a.Setzen(spiel, p.x, p.y, true); break;
            case Hoch: gesetzt = a.Setzen(spiel, p.x, p.y - 1, false); break;
            case Links: gesetzt = a.Setzen(spiel, p.x - 1, p.y, true); break;
            case Runter: gesetzt = a.Setzen(spiel, p.x, p.y, false); break;
        }
    }
    AuswahlBild r = AuswahlBildVon(a);
    r.Versetzt = gesetzt;
    return r;
}

AuswahlBild AuswahlVergessen(AuswahlDaten& a) {
    a.Sichtbar = false;
    a.FeldPos = KeineZelle;
    return AuswahlBildVon(a);
}

}  // namespace tavelo
