/*
 * Works out which cell or stone a key refers to and hands it to the shared move functions,
 * returning their result. The state carried from key to key is AuswahlDaten, whose anchor can
 * outlive the visible frame. Arrows and Backspace therefore start from the anchor even when the
 * frame is hidden, while the hint and mark keys insist on a visible one.
 */
#include "Tastatur.h"

#include <array>

#include "Ausschluss.h"

namespace tavelo {

namespace {

AuswahlBild ErsterFreierPlatz(const Spiel& s, AuswahlDaten& a) {
    for (int y = 0; y < s.Zeilen; ++y)
        for (int x = 0; x < s.Spalten; ++x) {
            if (s.Belegung[x][y]) continue;
            // Every cell before this one in reading order is covered or a hole, so the partner
            // can only lie to the right or below.
            const bool w = a.Waagrecht;
            // The present orientation is tried first, so the frame turns only where its own
            // orientation does not fit. The second Setzen runs only if the first one fails.
            if (a.Setzen(s, x, y, w) || a.Setzen(s, x, y, !w)) {
                a.Sichtbar = true;
                AuswahlBild r = AuswahlBildVon(a);
                r.Versetzt = true;
                return r;
            }
        }
    return AuswahlBildVon(a);
}

}  // namespace

AuswahlBild Pfeiltaste(const Spiel& s, AuswahlDaten& a, Richtung richtung, bool aufSchirm) {
    if (s.Fertig || !aufSchirm) return AuswahlBildVon(a);
    if (a.HatAnker()) {
        // The search starts just outside the frame: left and up count from the anchor, right and
        // down from the second cell. A horizontal frame on (3,2) and (4,2) starts at (5,2) for
        // right, (2,2) for left and (3,3) for down. Starting on a cell of the frame itself could
        // pick up the place it already has.
        const Zelle anker = a.FeldPos, zweite = ZweiteZelle(anker, a.Waagrecht);
        Zelle p = anker, schritt{};
        switch (richtung) {
            case Richtung::Links:
                p = {anker.x - 1, anker.y};
                schritt = {-1, 0};
                break;
            case Richtung::Rechts:
                p = {zweite.x + 1, anker.y};
                schritt = {1, 0};
                break;
            case Richtung::Hoch:
                p = {anker.x, anker.y - 1};
                schritt = {0, -1};
                break;
            case Richtung::Runter:
                p = {anker.x, zweite.y + 1};
                schritt = {0, 1};
                break;
        }
        // A cell that does not take the frame is skipped, which is how the frame jumps over laid
        // stones. The loop ends at the edge of the board.
        for (; s.ImFeld(p); p = {p.x + schritt.x, p.y + schritt.y}) {
            const AuswahlBild r = ZeigerAufZelle(s, a, p);
            if (r.Versetzt) return r;
        }
        if (a.Sichtbar) return AuswahlBildVon(a);
    }
    return ErsterFreierPlatz(s, a);
}

AuswahlBild Leertaste(const Spiel& s, AuswahlDaten& a, bool aufSchirm) {
    if (!aufSchirm) return AuswahlBildVon(a);
    return AuswahlDrehen(s, a, false);
}

Zug Eingabetaste(Spiel& s, AuswahlDaten& a, Verlauf& verlauf, bool umschalt) {
    return umschalt ? Verschieben(s, a, verlauf) : Legen(s, a, verlauf);
}

Zug Ruecktaste(Spiel& s, AuswahlDaten& a, Verlauf& verlauf) {
    Zug nichts;
    // Every early exit returns the frame as it stands, so the caller gets a current picture even
    // when nothing happens.
    nichts.Auswahl = AuswahlBildVon(a);
    if (s.Fertig || !a.HatAnker()) return nichts;
    const Zelle anker = a.FeldPos, zweite = ZweiteZelle(anker, a.Waagrecht);
    // The neighbour cells below can lie off the board, so the bounds test must precede the array
    // access.
    auto stein = [&](Zelle z) { return s.ImFeld(z) ? s.Belegung[z.x][z.y] : nullptr; };

    SteinDaten* wahl = stein(anker) ? stein(anker) : stein(zweite);
    if (!wahl) {
        // The six cells touching the frame at a side, in reading order.
        const std::array<Zelle, 6> rund = a.Waagrecht
                                              ? std::array<Zelle, 6>{{{anker.x, anker.y - 1},
                                                                      {zweite.x, zweite.y - 1},
                                                                      {anker.x - 1, anker.y},
                                                                      {zweite.x + 1, zweite.y},
                                                                      {anker.x, anker.y + 1},
                                                                      {zweite.x, zweite.y + 1}}}
                                              : std::array<Zelle, 6>{{{anker.x, anker.y - 1},
                                                                      {anker.x - 1, anker.y},
                                                                      {anker.x + 1, anker.y},
                                                                      {zweite.x - 1, zweite.y},
                                                                      {zweite.x + 1, zweite.y},
                                                                      {zweite.x, zweite.y + 1}}};
        std::ptrdiff_t neuester = -1;
        for (Zelle z : rund) {
            SteinDaten* st = stein(z);
            if (!st) continue;
            const std::ptrdiff_t i = verlauf.ZuletztAufsFeld(*st);
            // The first stone found is taken whatever its index, so one unknown to the history can
            // still win. After that only a strictly newer one replaces it, so ties stay with the
            // earlier cell: indices -1, 4, 4, 2 choose the first 4. A stone touching the frame
            // with both cells merely ties with itself.
            if (!wahl || i > neuester) {
                wahl = st;
                neuester = i;
            }
        }
    }
    if (!wahl) return nichts;
    return Zuruecknehmen(s, a, *wahl, verlauf);
}

Hinweis Fragezeichen(Spiel& spiel, const AuswahlDaten& auswahl) {
    if (spiel.Fertig || !auswahl.Sichtbar) return Hinweis{};
    const SteinDaten* stein = UmrahmterStein(spiel, auswahl);
    // WoPasst takes a reference, so a frame that matches no stone has to end here.
    if (!stein) return Hinweis{};
    return WoPasst(spiel, *stein);
}

bool Markentaste(Spiel& spiel, const AuswahlDaten& auswahl) {
    if (!auswahl.Sichtbar) return false;
    AusschlussUmschalten(spiel, auswahl.FeldPos, auswahl.Waagrecht);
    return true;
}

}  // namespace tavelo
