#include "Ausschluss.h"

namespace tavelo {

namespace {

bool PaarImFeld(const Spiel& s, Zelle p, bool waagrecht) {
    return s.ImFeld(p) && s.ImFeld(ZweiteZelle(p, waagrecht));
}

}  // namespace

bool AusschlussUmschalten(Spiel& s, Zelle p, bool waagrecht) {
    if (s.Fertig || !PaarImFeld(s, p, waagrecht)) return false;
    const Zelle q = ZweiteZelle(p, waagrecht);
    if (s.Belegung[p.x][p.y] || s.Belegung[q.x][q.y]) return false;
    bool& mark = (waagrecht ? s.AusschlussWaag : s.AusschlussSenk)[p.x][p.y];
    mark = !mark;
    return mark;
}

bool AusschlussSichtbar(const Spiel& s, Zelle p, bool waagrecht) {
    if (!PaarImFeld(s, p, waagrecht)) return false;
    const Zelle q = ZweiteZelle(p, waagrecht);
    return (waagrecht ? s.AusschlussWaag : s.AusschlussSenk)[p.x][p.y] && !s.Belegung[p.x][p.y] &&
           !s.Belegung[q.x][q.y];
}

void AusschluesseLoeschen(Spiel& s) {
    for (auto& spalte : s.AusschlussWaag) spalte.fill(false);
    for (auto& spalte : s.AusschlussSenk) spalte.fill(false);
}

bool AusschluesseGesetzt(const Spiel& spiel) {
    for (const auto* gitter : {&spiel.AusschlussWaag, &spiel.AusschlussSenk})
        for (const auto& spalte : *gitter)
            for (const bool m : spalte)
                if (m) return true;
    return false;
}

}  // namespace tavelo
