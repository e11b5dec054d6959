#include "Stapel.h"

namespace tavelo {

namespace {

// Literal recursive walk; replaced by a memoised one without changing its results.
struct Walk {
    const Belegungsgitter& gitter;
    int zeilen;
    int maxEbene = 0;

    void EbenenSetzen(int x, int y, int l) {
        if (x < 0) return;
        if (y > zeilen - 1) return;
        SteinDaten* s = gitter[x][y];
        if (!s) {
            EbenenSetzen(x - 1, y, 1);
            EbenenSetzen(x, y + 1, 1);
            return;
        }
        if (s->Ebene >= l) return;
        s->Ebene = l;
        x = s->FeldPos.x;
        y = s->FeldPos.y;
        if (maxEbene < l) maxEbene = l;
        EbenenSetzen(x - 1, y, l + 1);
        if (s->Waagrecht) {
            EbenenSetzen(x + 1, y + 1, l + 1);
            EbenenSetzen(x, y + 1, l + 1);
        } else {
            EbenenSetzen(x - 1, y + 1, l + 1);
            EbenenSetzen(x, y + 2, l + 1);
        }
    }
};

}  // namespace

NachVorn SteineStapeln(const Spiel& spiel, const SteinTabelle& tabelle, int x0, int y0,
                       const Belegungsgitter& gitter) {
    const int n = spiel.MaxAugen;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) tabelle[a][b]->Ebene = 0;
    Walk w{gitter, spiel.Zeilen};
    w.EbenenSetzen(x0, y0, 1);
    NachVorn ergebnis;
    for (int l = 1; l <= w.maxEbene; ++l)
        for (int a = 0; a <= n; ++a)
            for (int b = a; b <= n; ++b)
                if (tabelle[a][b]->Ebene == l) ergebnis.Anfuegen({a, b});
    return ergebnis;
}

NachVorn VorratNachVorn(const Spiel& spiel, int x0, int y0) {
    NachVorn ergebnis;
    if (x0 >= VorratGitterSpalten) x0 = VorratGitterSpalten - 1;
    for (int x = x0; x >= 0; --x)
        for (int y = y0 < 0 ? 0 : y0; y < spiel.VorratZeilen; ++y) {
            SteinDaten* s = spiel.Vorrat[x][y];
            if (s && s->FeldPos.x < 0) ergebnis.Anfuegen({s->Augen1, s->Augen2});
        }
    return ergebnis;
}

}  // namespace tavelo
