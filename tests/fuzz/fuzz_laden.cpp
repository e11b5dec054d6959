// libFuzzer target: arbitrary bytes through the whole load path of a task file, as the game
// runs it: check, apply only what passed, then everything the game does with a loaded task
// (write it back, stack the stones, restore the placement). Any crash, sanitizer report or
// broken invariant is a finding.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Aufgabendatei.h"
#include "Spiel.h"
#include "Stapel.h"
#include "Stellung.h"

using namespace tavelo;

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) std::abort();
}

// What the window does after loading: put every stone with a board place on the board.
void Auslegen(Spiel& s) {
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b) {
            SteinDaten& st = s.Stein(a, b);
            if (!st.AufDemFeld()) continue;
            const Zelle z = ZweiteZelle(st.FeldPos, st.Waagrecht);
            Pruefe(s.ImFeld(st.FeldPos) && s.ImFeld(z));
            Pruefe(s.Belegung[st.FeldPos.x][st.FeldPos.y] == nullptr);
            Pruefe(s.Belegung[z.x][z.y] == nullptr);
            const int u = s.Zahlen[st.FeldPos.x][st.FeldPos.y], v = s.Zahlen[z.x][z.y];
            Pruefe((u == a && v == b) || (u == b && v == a));
            s.Belegung[st.FeldPos.x][st.FeldPos.y] = &st;
            s.Belegung[z.x][z.y] = &st;
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);

    static Spiel spiel;
    static bool vorbereitet = false;
    if (!vorbereitet) {
        SpielVorbereiten(spiel);
        vorbereitet = true;
    }

    const Befund befund = AufgabePruefen(bytes);
    if (befund.art == Befundart::InOrdnung) {
        AufgabeAnwenden(spiel, befund.aufgabe);
        Auslegen(spiel);
        SteineStapeln(spiel, spiel.Steine, spiel.Spalten - 1, 0, spiel.Belegung);
        VorratNachVorn(spiel, spiel.VorratSpalten - 1, 0);

        // Written back, the task checks again and gives the same numbers.
        const std::string text = AufgabeAlsText(spiel);
        const Befund wieder = AufgabePruefen(text);
        Pruefe(wieder.art == Befundart::InOrdnung);
        Pruefe(wieder.aufgabe.n == befund.aufgabe.n);

        // Store and restore the placement as the intermediate store does.
        spiel.Zwischenstand = StellungAlsText(spiel, true);
        StellungAusText(spiel, spiel.Zwischenstand, true);
        Auslegen(spiel);
    }

    // Applying any text, checked or not, must stay inside the grids: the codec promises that
    // whatever the text. The sanitizers watch the grid accesses.
    if (groesse <= AufgabendateiGrenze) {
        Spiel roh;
        roh.MaxAugen = 1 + static_cast<int>(groesse % 9);
        SpielVorbereiten(roh);
        StellungAusText(roh, bytes, false);
        StellungAusText(roh, bytes, true);
        (void)StellungAlsText(roh, true);
        (void)StellungAlsText(roh, false);
    }
    return 0;
}
