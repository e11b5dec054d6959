#include "Partie.h"

#include <chrono>

#include "Ausschluss.h"
#include "Eindeutig.h"
#include "Einstufung.h"
#include "Generator.h"
#include "Stellung.h"
#include "Tipp.h"

namespace tavelo {

namespace {

std::chrono::milliseconds SteadyMillisekunden() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

bool SteinAufDemFeld(const Spiel& s) {
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b)
            if (s.Stein(a, b).AufDemFeld()) return true;
    return false;
}

// The stones' places, to tell what a restored placement changed.
struct Plaetze {
    std::array<std::array<Zelle, TabellenGroesse>, TabellenGroesse> Pos{};
    std::array<std::array<bool, TabellenGroesse>, TabellenGroesse> Waagrecht{};
};

Plaetze PlaetzeVon(const Spiel& s) {
    Plaetze p;
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b) {
            p.Pos[a][b] = s.Stein(a, b).FeldPos;
            p.Waagrecht[a][b] = s.Stein(a, b).Waagrecht;
        }
    return p;
}

// The history step of a restored placement: the stones that leave their cells first, then
// those laid at their new places, so each entry can be carried out in turn in either direction.
std::vector<Verlagerung> HolenSchritt(const Spiel& s, const Plaetze& vorher) {
    std::vector<Verlagerung> weg, hin;
    for (int a = 0; a <= s.MaxAugen; ++a)
        for (int b = a; b <= s.MaxAugen; ++b) {
            const SteinDaten& st = s.Stein(a, b);
            const Zelle alt = vorher.Pos[a][b];
            const bool altW = vorher.Waagrecht[a][b];
            if (st.FeldPos == alt && (alt.x < 0 || st.Waagrecht == altW)) continue;
            if (alt.x >= 0) weg.push_back({{a, b}, alt, altW, KeineZelle, false});
            if (st.AufDemFeld())
                hin.push_back({{a, b}, KeineZelle, false, st.FeldPos, st.Waagrecht});
        }
    weg.insert(weg.end(), hin.begin(), hin.end());
    return weg;
}

// The board picture of a hint: its place, its reason and the parts of its chain.
TippBild TippBildVon(const Tipp& t) {
    TippBild b;
    b.Platz = t.Marken;
    b.Grund = t.GrundMarken;
    const auto lage = [](Zelle p, Zelle q) { return Lage{p, p.y == q.y}; };
    if (t.Versuch.size() == 2) b.Versuch = lage(t.Versuch[0], t.Versuch[1]);
    for (std::size_t i = 0; i + 1 < t.Gezwungen.size(); i += 2)
        b.Gezwungen.push_back(lage(t.Gezwungen[i], t.Gezwungen[i + 1]));
    b.OhneStein = t.OhneStein;
    return b;
}

}  // namespace

std::string TitelFuer(const std::optional<Datum>& tag) {
    if (!tag) return "Tavelo allein";
    return "Tavelo allein \u2013 Aufgabe des Tages vom " + DatumText(*tag);
}

Partie::Partie(Zufall zufall, Uhr uhr, int stufe)
    : zufall_(zufall),
      stufe_(stufe >= 0 && stufe <= HoechsteStufe ? stufe : 0),
      zeit_(uhr ? std::move(uhr) : Uhr(SteadyMillisekunden)) {}

int Partie::Hilfen() const {
    return spiel_.AnzSteine + spiel_.AnzAugen + spiel_.AnzZwischen + spiel_.AnzRueck +
           spiel_.AnzTipp;
}

Menuezustand Partie::Menue() const {
    Menuezustand m;
    m.Rueckgaengig = verlauf_.KannRueckgaengig(spiel_);
    m.Wiederherstellen = verlauf_.KannWiederherstellen(spiel_);
    m.MaxAugen = spiel_.MaxAugen;
    m.Haken = haken_;
    m.Stufe = stufe_;
    m.Fortsetzen = fortsetzbar_;
    m.Zwischen = !loesungGezeigt_;
    for (int k = 0; k <= HoechsteStufe; ++k)
        m.StufeMoeglich[k] = k == 0 || StufeMoeglich(spiel_.MaxAugen, k);
    m.StufeInKraft = stufe_ == 0 ? 0 : ErreichbareStufe(spiel_.MaxAugen, stufe_);
    m.Koordinaten = koordinaten_;
    return m;
}

Aenderung Partie::Von(const AuswahlBild& rahmen) const {
    Aenderung a;
    a.Auswahl = rahmen;
    a.Menue = Menue();
    a.Koordinaten = koordinaten_ || (tippMarken_ && licht_.NenntZellen);
    return a;
}

Aenderung Partie::Stand() const { return Von(AuswahlBildVon(auswahl_)); }

Aenderung Partie::MitMarken(Aenderung a, const Licht& licht, bool vomTipp) {
    licht_ = licht;
    tippMarken_ = vomTipp;
    return MitLicht(std::move(a));
}

Aenderung Partie::MitLicht(Aenderung a) const {
    a.Marken = licht_.Marken;
    a.GrundMarken = licht_.Grund;
    a.SteinMarkiert = licht_.Stein;
    a.Bild = licht_.Bild;
    a.Koordinaten = koordinaten_ || (tippMarken_ && licht_.NenntZellen);
    return a;
}

// Every command that a closing session ignores runs through here: once the window closes it
// returns the state as it is.
template <class Befehl>
Aenderung Partie::Offen(Befehl&& befehl) {
    return schliesst_ ? Stand() : befehl();
}

Ausgang Partie::Zeile() const {
    Ausgang e;
    e.Groesse = spiel_.MaxAugen;
    e.Stufe = stufe_;
    return e;
}

void Partie::Gehandelt(Aenderung& a) {
    if (begonnen_ || !offen_) return;
    begonnen_ = true;
    const Ausgang zeile = Zeile();
    a.Ergebnis.Begonnen = true;
    a.Ergebnis.Groesse = zeile.Groesse;
    a.Ergebnis.Stufe = zeile.Stufe;
}

std::optional<std::string> Partie::Ersetzbar() const {
    if (!begonnen_ || !offen_) return std::nullopt;
    return Spielstand();
}

// Every stone of the set drawn where its data says, the frame forgotten; `freigeben` unlocks
// play, hides the result panels and clears the highlights as a task start does, otherwise the
// highlights are drawn again.
Aenderung Partie::Ausgelegt(bool freigeben) {
    const Auslegung l = SteineAuslegenModell(spiel_, auswahl_, freigeben);
    Aenderung a = freigeben ? MitMarken(Von(l.Auswahl), {}, false) : MitLicht(Von(l.Auswahl));
    a.SteineNeu = Stapelung{l.Vorrat, l.Feld};
    if (freigeben) a.Panel = Tafel::Keine;
    return a;
}

// A task start, a load or a restored position: markers, numbers, ruled-out marks and stones all
// drawn anew, so nothing of the previous picture stays.
Aenderung Partie::Aufgestellt(const Aufbau& aufbau, bool auslegen) {
    haken_ = -1;
    Aenderung a = Ausgelegt(true);
    a.Aufgebaut = aufbau;
    a.Zahlen = true;
    a.Auslegen = auslegen;
    a.FeldMalen = true;
    a.Titel = TitelFuer(tag_);
    return a;
}

// A new task: no history, the play time from 0, not yet begun, no task of the day. The game it
// replaces goes with the change when the player had acted on it and not finished it.
Aenderung Partie::Aufgebaut(const Aufbau& aufbau, bool auslegen,
                            std::optional<std::string> ersetzt) {
    verlauf_.Leeren();
    zeit_.Starten();
    offen_ = true;
    begonnen_ = false;
    geloestGezaehlt_ = false;
    loesungGezeigt_ = false;
    tag_.reset();
    Aenderung a = Aufgestellt(aufbau, auslegen);
    a.Ergebnis.Ersetzt = std::move(ersetzt);
    return a;
}

Aenderung Partie::NeueAufgabe() {
    return Offen([&] { return NeueAufgabeStatt(Ersetzbar()); });
}

Aenderung Partie::NeueAufgabeStatt(std::optional<std::string> ersetzt) {
    const Aufbau aufbau = SpielVorbereiten(spiel_);
    if (stufe_ == 0) {
        AufgabeErzeugen(spiel_, [this](int n) { return zufall_.Ueber(n); });
        aufgabenStufe_ = 0;
    } else {
        aufgabenStufe_ = AufgabeMitStufeErzeugen(spiel_, zufall_.Naechste(), stufe_);
    }
    return Aufgebaut(aufbau, false, std::move(ersetzt));
}

Aenderung Partie::NeuesSpielMit(int n) {
    return Offen([&] {
        if (n < 1 || n > HoechsteAugen) return Stand();
        // The game replaced is read before the set size changes under it.
        auto ersetzt = Ersetzbar();
        spiel_.MaxAugen = n;
        Aenderung a = NeueAufgabeStatt(std::move(ersetzt));
        a.Auslegen = true;
        return a;
    });
}

Aenderung Partie::Wiederholen() {
    return Offen([&] {
        auto ersetzt = Ersetzbar();
        return Aufgebaut(SpielVorbereiten(spiel_), false, std::move(ersetzt));
    });
}

Aenderung Partie::Laden(const Aufgabe& aufgabe) {
    return Offen([&] {
        auto ersetzt = Ersetzbar();
        const Aufbau aufbau = AufgabeAnwenden(spiel_, aufgabe);
        aufgabenStufe_ = 0;
        return Aufgebaut(aufbau, true, std::move(ersetzt));
    });
}

Aenderung Partie::Tagesaufgabe(Datum heute) {
    return Offen([&] {
        auto ersetzt = Ersetzbar();
        const Aufbau aufbau = SpielVorbereiten(spiel_);
        aufgabenStufe_ = TagesaufgabeErzeugen(spiel_, heute, stufe_);
        Aenderung a = Aufgebaut(aufbau, false, std::move(ersetzt));
        tag_ = heute;
        a.Titel = TitelFuer(tag_);
        return a;
    });
}

std::optional<std::string> Partie::Spielstand() const {
    if (!offen_) return std::nullopt;
    return SpielstandAlsText(spiel_, verlauf_, {zeit_.Dauer(), stufe_, tag_, false});
}

Aenderung Partie::FeldAufSchirm(bool ja) {
    brettAufSchirm_ = ja;
    return Stand();
}

Aenderung Partie::LoesungGeschlossen() {
    zeit_.LoesungGezeigt(false);
    return Stand();
}

Aenderung Partie::Minimiert(bool ja) {
    zeit_.Minimiert(ja);
    return Stand();
}

Aenderung Partie::FortsetzenMoeglich(bool ja) {
    fortsetzbar_ = ja;
    return Stand();
}

bool Partie::GemerktesBehalten() const {
    return fortsetzbar_ && verlauf_.Eintraege().empty() && Hilfen() == 0 &&
           spiel_.Zwischenstand.empty();
}

std::optional<Aenderung> Partie::Fortsetzen(std::string_view text, std::string& fehler) {
    if (schliesst_) return std::nullopt;
    // Read into a copy first: the game on the board goes with the change only once the text
    // reads.
    auto ersetzt = Ersetzbar();
    Spielbegleitung b;
    const Wiederaufnahme w = SpielstandLesen(text, spiel_, verlauf_, b);
    if (!w.ok) {
        fehler = w.fehler;
        return std::nullopt;
    }
    stufe_ = b.Stufe;
    aufgabenStufe_ = 0;  // not kept with the game: graded like a loaded task
    tag_ = b.Tag;
    offen_ = !b.LoesungGezeigt;
    loesungGezeigt_ = b.LoesungGezeigt;
    geloestGezaehlt_ = false;
    // A game saved before the player acted on it is begun by the first act after taking it up.
    begonnen_ = !verlauf_.Eintraege().empty() || Hilfen() != 0 || !spiel_.Zwischenstand.empty() ||
                AusschluesseGesetzt(spiel_) || SteinAufDemFeld(spiel_);
    zeit_.Starten(b.Zeit);
    // The game now being played is the one that was saved: taking it up again would go back,
    // unless the game it replaced is kept in its place.
    fortsetzbar_ = false;
    Aenderung a = Aufgestellt(w.aufbau, true);
    a.Ergebnis = Zeile();
    a.Ergebnis.Fortgesetzt = true;
    a.Ergebnis.Ersetzt = std::move(ersetzt);
    a.Menue = Menue();
    return a;
}

Aenderung Partie::StufeWaehlen(int stufe) {
    return Offen([&] {
        if (stufe < 0 || stufe > HoechsteStufe ||
            (stufe > 0 && !StufeMoeglich(spiel_.MaxAugen, stufe)))
            return Stand();
        auto ersetzt = Ersetzbar();
        stufe_ = stufe;
        return NeueAufgabeStatt(std::move(ersetzt));
    });
}

Aenderung Partie::Ablegen() {
    return Offen([&] {
        if (loesungGezeigt_) return Stand();
        spiel_.Zwischenstand = StellungAlsText(spiel_, true);
        Aenderung a = Stand();
        Gehandelt(a);
        return a;
    });
}

Aenderung Partie::Holen() {
    return Offen([&] {
        if (loesungGezeigt_ || spiel_.Zwischenstand.empty()) return Stand();
        const Plaetze vorher = PlaetzeVon(spiel_);
        StellungAusText(spiel_, spiel_.Zwischenstand, true);
        ++spiel_.AnzZwischen;
        // The ruled-out marks are the player's notes and stay. The restored placement is one step
        // of the history, so an undo brings back the placement before it.
        Aenderung a = Ausgelegt(true);
        verlauf_.Aufzeichnen(HolenSchritt(spiel_, vorher));
        a.FeldMalen = true;
        a.Menue = Menue();
        Gehandelt(a);
        return a;
    });
}

Aenderung Partie::LoesungZeigen() {
    Aenderung a = Stand();
    Gehandelt(a);
    spiel_.Fertig = true;
    offen_ = false;
    loesungGezeigt_ = true;
    zeit_.LoesungGezeigt(true);
    a.Menue = Menue();
    a.Panel = Tafel::Beendet;
    a.LoesungZeigen = true;
    a.Ergebnis.LoesungGezeigt = true;
    return a;
}

Aenderung Partie::Beenden() {
    spiel_.Fertig = true;
    return Stand();
}

Aenderung Partie::Schliessen() {
    schliesst_ = true;
    return Von(AuswahlVergessen(auswahl_));
}

Aenderung Partie::NeueGroesse() {
    return Offen([&] {
        // The hint's sentence is read beside its lit cells, which a new size draws again.
        Aenderung a = Ausgelegt(false);
        a.TippBleibt = true;
        return a;
    });
}

Aenderung Partie::ZeigerAufZelle(Zelle p) {
    Aenderung a = Von(tavelo::ZeigerAufZelle(spiel_, auswahl_, p));
    a.TippBleibt = true;
    return a;
}

Aenderung Partie::FeldVerlassen(int x, int y, Rechteck umFeld) {
    Aenderung a = Von(tavelo::FeldVerlassen(auswahl_, x, y, umFeld));
    a.TippBleibt = true;
    return a;
}

Aenderung Partie::UeberStein() {
    Aenderung a = Von(tavelo::UeberStein(auswahl_));
    a.TippBleibt = true;
    return a;
}

Aenderung Partie::AuswahlDrehenAm(int g, int x, int y) {
    return Von(tavelo::AuswahlDrehenAm(spiel_, auswahl_, g, x, y));
}

Aenderung Partie::AuswahlDrehen() {
    return Offen([&] { return Von(Leertaste(spiel_, auswahl_, brettAufSchirm_)); });
}

Aenderung Partie::AuswahlSchieben(Richtung richtung) {
    return Offen([&] { return Von(Pfeiltaste(spiel_, auswahl_, richtung, brettAufSchirm_)); });
}

Aenderung Partie::AuswahlAuf(Zelle anker, bool waagrecht) {
    return Offen([&] {
        if (spiel_.Fertig || !spiel_.ImFeld(anker) ||
            !spiel_.ImFeld(ZweiteZelle(anker, waagrecht)) ||
            !auswahl_.Setzen(spiel_, anker.x, anker.y, waagrecht))
            return Stand();
        auswahl_.Sichtbar = true;
        Aenderung a = Stand();
        a.Auswahl.Versetzt = true;
        return a;
    });
}

Aenderung Partie::ZugAenderung(const Zug& zug) {
    if (zug.Art == ZugArt::Keiner) return Von(zug.Auswahl);
    Aenderung a;
    if (zug.Viele) {
        // A history step of several stones: all drawn anew; the frame stays as the step left it.
        const AuswahlBild rahmen = zug.Auswahl;
        a = Ausgelegt(false);
        a.Auswahl = rahmen;
        a.FeldMalen = true;
    } else {
        a = Von(zug.Auswahl);
        a.SteinBewegt = Bewegung{zug.Stein, zug.Stapel};
        // A ruled-out mark beside the stone's old or new cells may come back or go.
        a.FeldMalen = AusschluesseGesetzt(spiel_);
    }
    // The step hint's highlight showed the placement before the stone moved. The other
    // highlights stay: where a stone fits and where a number lies are the player's to clear.
    if (tippMarken_) a = MitMarken(a, {}, false);
    Gehandelt(a);
    if (zug.Geloest) {
        zeit_.Geloest();
        offen_ = false;
        a.Panel = Tafel::Geloest;
        a.Texte = zug.Tafel;
        a.Texte->Zeit = GeloestZeitZeile(zeit_.Dauer());
        if (tag_) a.Texte->Tag = "Aufgabe des Tages " + DatumText(*tag_);
        // A task counts as solved once: a second solve after "Holen" is not counted again.
        if (!geloestGezaehlt_ && !loesungGezeigt_) {
            geloestGezaehlt_ = true;
            a.Ergebnis.Geloest = true;
            a.Ergebnis.Groesse = spiel_.MaxAugen;
            a.Ergebnis.Stufe = stufe_;
            a.Ergebnis.Zeit = zeit_.Dauer();
            a.Ergebnis.Hilfen = Hilfen();
        }
    }
    a.Menue = Menue();
    return a;
}

Aenderung Partie::Legen() {
    return Offen([&] { return ZugAenderung(tavelo::Legen(spiel_, auswahl_, verlauf_)); });
}

Aenderung Partie::Verschieben() {
    return Offen([&] { return ZugAenderung(tavelo::Verschieben(spiel_, auswahl_, verlauf_)); });
}

Aenderung Partie::Zuruecknehmen(Paar stein) {
    return Offen([&] {
        return ZugAenderung(
            tavelo::Zuruecknehmen(spiel_, auswahl_, spiel_.Stein(stein.a, stein.b), verlauf_));
    });
}

Aenderung Partie::NaechstenZuruecknehmen() {
    return Offen([&] { return ZugAenderung(Ruecktaste(spiel_, auswahl_, verlauf_)); });
}

Aenderung Partie::Rueckgaengig() {
    return Offen([&] { return ZugAenderung(tavelo::Rueckgaengig(spiel_, auswahl_, verlauf_)); });
}

Aenderung Partie::Wiederherstellen() {
    return Offen(
        [&] { return ZugAenderung(tavelo::Wiederherstellen(spiel_, auswahl_, verlauf_)); });
}

Aenderung Partie::Gezeigt(const Hinweis& h) {
    if (!h.Anwenden) return Stand();
    if (h.Haken >= 0) haken_ = h.Haken;
    Aenderung a = MitMarken(Stand(), {h.Marken, {}, std::nullopt}, false);
    Gehandelt(a);
    return a;
}

Aenderung Partie::WoPasst(Paar stein) {
    return Offen([&] { return Gezeigt(tavelo::WoPasst(spiel_, spiel_.Stein(stein.a, stein.b))); });
}

Aenderung Partie::WoPasstUmrahmt() {
    return Offen([&] { return Gezeigt(Fragezeichen(spiel_, auswahl_)); });
}

Aenderung Partie::ZahlZeigen(int n) {
    return Offen([&] { return Gezeigt(tavelo::ZahlZeigen(spiel_, n)); });
}

Aenderung Partie::TippGeben() {
    return Offen([&] {
        if (loesungGezeigt_) {
            // Nothing is counted: the task is over, and the sentence says what comes next.
            Aenderung a = Stand();
            a.TippSatz =
                "Die Lösung wurde gezeigt: Diese Aufgabe ist beendet. Eine neue beginnt mit "
                "\u201ENeue Aufgabe\u201C.";
            return a;
        }
        const Tipp tipp = tavelo::TippGeben(spiel_);
        if (tipp.Art == TippArt::Keiner) return Stand();
        Licht licht{tipp.Marken, tipp.GrundMarken, std::nullopt, TippBildVon(tipp),
                    NenntZellen(tipp.Satz)};
        // The lit cells of a wrong stone lie under it: the stone itself is marked; so is the
        // stone a chain leaves without a place.
        if (tipp.Art == TippArt::Falsch)
            licht.Stein = tipp.Stein;
        else if (tipp.OhnePlatz != KeinPaar)
            licht.Stein = tipp.OhnePlatz;
        Aenderung a = MitMarken(Stand(), licht, true);
        a.TippSatz = tipp.Satz;
        // A place that goes is the player's to mark: the frame is put on it, where the mark
        // key and Ctrl + click set the mark.
        if (tipp.Schritt == TippSchritt::Streichen && brettAufSchirm_ && !spiel_.Fertig &&
            auswahl_.Setzen(spiel_, tipp.Platz.Anker.x, tipp.Platz.Anker.y, tipp.Platz.Waagrecht)) {
            auswahl_.Sichtbar = true;
            a.Auswahl = AuswahlBildVon(auswahl_);
            a.Auswahl.Versetzt = true;
            a.TippSatz += " Der Rahmen steht auf dem Platz: M oder Strg+Klick markiert ihn.";
        }
        Gehandelt(a);
        return a;
    });
}

Aenderung Partie::PaarMarkieren() {
    return Offen([&] {
        Aenderung a = Stand();
        a.FeldMalen = Markentaste(spiel_, auswahl_);
        if (a.FeldMalen) Gehandelt(a);
        return a;
    });
}

Aenderung Partie::MarkenLoeschen() { return MitMarken(Stand(), {}, false); }

Aenderung Partie::KoordinatenWaehlen(bool ja) {
    koordinaten_ = ja;
    return MitLicht(Stand());
}

}  // namespace tavelo
