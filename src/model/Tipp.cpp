#include "Tipp.h"

#include <vector>

namespace tavelo {

namespace {

struct Gelegt {
    int a, b;
    Lage lage;
};

std::string SteinText(int a, int b) {
    return "Stein " + std::to_string(a) + "|" + std::to_string(b);
}

Paar PaarVon(int n, int index) {
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b)
            if (SatzIndex(n, a, b) == index) return {a, b};
    return {};
}

void Beleuchten(Tipp& t, Paar stein, Lage lage) {
    t.Stein = stein;
    t.Platz = lage;
    t.Zellen = {lage.Anker, ZweiteZelle(lage.Anker, lage.Waagrecht)};
    for (const Zelle z : t.Zellen) t.Marken[z.x][z.y] = true;
}

// Why the other places went away before the stone's place was left alone.
std::string_view Begruendung(Regel r) {
    switch (r) {
        case Regel::Ueberschneidung:
            return "Plätze wegfallen, deren Zelle ein anderer Stein sicher belegt, weil sich alle "
                   "seine Plätze in ihr überschneiden";
        case Regel::Doppelpaar:
            return "Plätze eines Steins wegfallen, der an einer Zelle mit lauter gleichen "
                   "Zahlenpaaren liegen muss";
        case Regel::Nachbarschaft:
            return "Plätze wegfallen, die einer Nachbarzelle keinen Stein mehr ließen";
        case Regel::Paritaet:
            return "Plätze wegfallen, die einen freien Bereich mit ungerader Zellenzahl abtrennen "
                   "würden";
        case Regel::Kette:
            return "Plätze wegfallen, deren erzwungene Folgezüge in einen Widerspruch führen";
        default: return "";
    }
}

std::string RegelSatz(const Spiel& s, const Schritt& einzel, Regel staerkste, Paar p) {
    const std::string stein = SteinText(p.a, p.b);
    if (RegelStufe(staerkste) <= 1) {
        if (einzel.Art == Regel::ZelleEinzeln) {
            const Zelle z = einzel.Einzelzelle;
            return "Die " + std::to_string(s.Zahlen[z.x][z.y]) +
                   " hat hier nur noch einen freien Nachbarn, der zu einem freien Stein passt: "
                   "den " +
                   stein + ".";
        }
        return "Der " + stein + " passt nur noch hier.";
    }
    return "Der " + stein +
           (einzel.Art == Regel::ZelleEinzeln ? " gehört hierher" : " passt nur noch hier") +
           ", nachdem " + std::string(Begruendung(staerkste)) + ".";
}

bool Vollendbar(const Spiel& s, const std::vector<Gelegt>& steine, int ohne) {
    Loeser l(s.MaxAugen, s.Zahlen);
    for (int i = 0; i < static_cast<int>(steine.size()); ++i)
        if (i != ohne) l.Festlegen(steine[i].a, steine[i].b, steine[i].lage);
    return l.Zaehlen(1) == 1;
}

// A laid stone that is wrong: preferably one whose removal alone makes the placement
// completable, else one that lies in no cover at all, else the first that the stones before
// it in set order leave no cover for. `allein` tells whether removing it is enough.
int FalscherStein(const Spiel& s, const std::vector<Gelegt>& steine, bool& allein) {
    const int anzahl = static_cast<int>(steine.size());
    allein = true;
    for (int i = 0; i < anzahl; ++i)
        if (Vollendbar(s, steine, i)) return i;
    allein = false;
    for (int i = 0; i < anzahl; ++i) {
        Loeser l(s.MaxAugen, s.Zahlen);
        l.Festlegen(steine[i].a, steine[i].b, steine[i].lage);
        if (l.Zaehlen(1) == 0) return i;
    }
    Loeser l(s.MaxAugen, s.Zahlen);
    for (int i = 0; i < anzahl; ++i) {
        Loeser weiter = l;
        weiter.Festlegen(steine[i].a, steine[i].b, steine[i].lage);
        if (weiter.Zaehlen(1) == 0) return i;
        l = weiter;
    }
    return 0;  // not reached: the whole placement has no cover
}

}  // namespace

Tipp TippBerechnen(const Spiel& s) {
    Tipp t;
    const int n = s.MaxAugen;
    std::vector<Gelegt> steine;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) {
            const SteinDaten& st = s.Stein(a, b);
            if (st.AufDemFeld()) steine.push_back({a, b, {st.FeldPos, st.Waagrecht}});
        }
    if (static_cast<int>(steine.size()) == SteinAnzahl(n)) return t;
    const Loeser l = Loeser::AusSpiel(s, true);
    if (!l.Ok()) return t;

    Lagen vollendung{};
    if (l.Aufzaehlen(1, [&](const Lagen& lagen) {
            vollendung = lagen;
            return false;
        }) == 0) {
        bool allein = true;
        const Gelegt& g = steine[FalscherStein(s, steine, allein)];
        t.Art = TippArt::Falsch;
        t.Vollendbar = false;
        t.Satz = "Diese Stellung lässt sich nicht vollenden: der " + SteinText(g.a, g.b) +
                 (allein ? " liegt falsch." : " liegt falsch, und er ist nicht der einzige.");
        Beleuchten(t, {g.a, g.b}, g.lage);
        return t;
    }

    Einstufung e(l);
    Regel staerkste = Regel::Keine;
    for (;;) {
        const Schritt sch = e.Naechster();
        if (sch.Widerspruch || sch.Art == Regel::Keine) break;
        if (RegelStufe(sch.Art) > RegelStufe(staerkste)) staerkste = sch.Art;
        if (sch.Stein >= 0) {
            const Paar p = PaarVon(n, sch.Stein);
            t.Art = TippArt::Regel;
            t.Grund = staerkste;
            t.Satz = RegelSatz(s, sch, staerkste, p);
            Beleuchten(t, p, sch.Platz);
            return t;
        }
    }

    // No rule gets to a place. A place every completion shares: it is in the first one, and a
    // few more completions sort most of the others out before each survivor is proven.
    const int steinzahl = SteinAnzahl(n);
    std::vector<bool> gemeinsam(steinzahl);
    for (int k = 0; k < steinzahl; ++k) gemeinsam[k] = !(l.Fest()[k].Anker.x >= 0);
    l.Aufzaehlen(32, [&](const Lagen& lagen) {
        bool irgendeiner = false;
        for (int k = 0; k < steinzahl; ++k) {
            if (gemeinsam[k] && !(lagen[k] == vollendung[k])) gemeinsam[k] = false;
            irgendeiner = irgendeiner || gemeinsam[k];
        }
        return irgendeiner;
    });
    for (int k = 0; k < steinzahl; ++k) {
        if (!gemeinsam[k]) continue;
        const Paar p = PaarVon(n, k);
        Loeser ohne = l;
        ohne.Ausschliessen(p.a, p.b, vollendung[k]);
        if (ohne.Zaehlen(1) != 0) continue;
        t.Art = TippArt::Gemeinsam;
        t.Satz = "Alle Lösungen legen hier den " + SteinText(p.a, p.b) + ".";
        Beleuchten(t, p, vollendung[k]);
        return t;
    }

    int wenigste = -1;
    for (int k = 0; k < steinzahl; ++k)
        if (e.Offen(k) && (wenigste < 0 || e.PlatzAnzahl(k) < e.PlatzAnzahl(wenigste)))
            wenigste = k;
    const Paar p = PaarVon(n, wenigste);
    t.Art = TippArt::Mehrdeutig;
    t.Satz =
        "Diese Stellung lässt sich auf mehrere Arten vollenden, und kein Stein liegt in allen "
        "gleich; der " +
        SteinText(p.a, p.b) + " hat die wenigsten Plätze, einer davon ist hier.";
    Beleuchten(t, p, vollendung[wenigste]);
    return t;
}

Tipp TippGeben(Spiel& s) {
    if (s.Fertig) return {};
    Tipp t = TippBerechnen(s);
    if (t.Art != TippArt::Keiner) ++s.AnzTipp;
    return t;
}

}  // namespace tavelo
