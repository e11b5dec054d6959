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

std::int64_t SteadyMillisekunden() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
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
    m.Stufe = stufe_;
    m.Fortsetzen = fortsetzbar_;
    for (int k = 0; k < 4; ++k) m.StufeMoeglich[k] = k == 0 || StufeMoeglich(spiel_.MaxAugen, k);
    return m;
}

Aenderung Partie::Von(const Rahmen& rahmen) const {
    Aenderung a;
    a.Auswahl = rahmen;
    a.Menue = Menue();
    return a;
}

Aenderung Partie::Stand() const { return Von(RahmenVon(auswahl_)); }

// Every stone of the set drawn where its data says, the frame forgotten, the highlights gone;
// `freigeben` unlocks play and hides the result panels as a task start does.
Aenderung Partie::MitMarken(Aenderung a, const Zellmarken& marken, bool vomTipp) {
    a.Marken = marken;
    tippMarken_ = vomTipp;
    return a;
}

Aenderung Partie::Ausgelegt(bool freigeben) {
    const Auslegung l = SteineAuslegenModell(spiel_, auswahl_, freigeben);
    Aenderung a = MitMarken(Von(l.Auswahl), {}, false);
    a.SteineNeu = Stapelung{l.Vorrat, l.Feld};
    if (freigeben) a.Panel = Tafel::Keine;
    return a;
}

// A task start, a load or a restored position: markers, numbers, ruled-out marks and stones all
// drawn anew, so nothing of the previous picture stays.
Aenderung Partie::Aufgestellt(const Aufbau& aufbau, bool auslegen) {
    Aenderung a = Ausgelegt(true);
    a.Aufgebaut = aufbau;
    a.Zahlen = true;
    a.Auslegen = auslegen;
    a.FeldMalen = true;
    a.Titel = TitelFuer(tag_);
    return a;
}

// A new task: no history, the play time from 0, begun in the statistics, no task of the day.
Aenderung Partie::Aufgebaut(const Aufbau& aufbau, bool auslegen) {
    verlauf_.Leeren();
    zeit_.Starten();
    offen_ = true;
    tag_.reset();
    Aenderung a = Aufgestellt(aufbau, auslegen);
    a.Begonnen = true;
    return a;
}

Aenderung Partie::NeueAufgabe() {
    if (schliesst_) return Stand();
    const Aufbau aufbau = SpielVorbereiten(spiel_);
    if (stufe_ == 0) {
        AufgabeErzeugen(spiel_, [this](int n) { return zufall_.Ueber(n); });
        aufgabenStufe_ = 0;
    } else {
        aufgabenStufe_ = AufgabeMitStufeErzeugen(spiel_, zufall_.Naechste(), stufe_);
    }
    return Aufgebaut(aufbau, false);
}

Aenderung Partie::NeuesSpielMit(int n) {
    if (schliesst_ || n < 1 || n > HoechsteAugen) return Stand();
    spiel_.MaxAugen = n;
    Aenderung a = NeueAufgabe();
    a.Auslegen = true;
    return a;
}

Aenderung Partie::Wiederholen() {
    if (schliesst_) return Stand();
    return Aufgebaut(SpielVorbereiten(spiel_), false);
}

Aenderung Partie::Laden(const Aufgabe& aufgabe) {
    if (schliesst_) return Stand();
    const Aufbau aufbau = AufgabeAnwenden(spiel_, aufgabe);
    aufgabenStufe_ = 0;
    return Aufgebaut(aufbau, true);
}

Aenderung Partie::Tagesaufgabe(Datum heute) {
    if (schliesst_) return Stand();
    const Aufbau aufbau = SpielVorbereiten(spiel_);
    aufgabenStufe_ = TagesaufgabeErzeugen(spiel_, heute, stufe_);
    Aenderung a = Aufgebaut(aufbau, false);
    tag_ = heute;
    a.Titel = TitelFuer(tag_);
    return a;
}

std::optional<std::string> Partie::Spielstand() const {
    if (!offen_) return std::nullopt;
    return SpielstandAlsText(spiel_, verlauf_, {zeit_.Millisekunden(), stufe_, tag_, false});
}

bool Partie::GemerktesBehalten() const {
    return fortsetzbar_ && verlauf_.Eintraege().empty() && Hilfen() == 0 &&
           spiel_.Zwischenstand.empty();
}

std::optional<Aenderung> Partie::Fortsetzen(std::string_view text, std::string& fehler) {
    if (schliesst_) return std::nullopt;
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
    zeit_.Starten(b.Millisekunden);
    // The game now being played is the one that was saved: taking it up again would go back.
    fortsetzbar_ = false;
    Aenderung a = Aufgestellt(w.aufbau, true);
    a.Menue = Menue();
    return a;
}

Aenderung Partie::StufeWaehlen(int stufe) {
    if (schliesst_ || stufe < 0 || stufe > HoechsteStufe ||
        (stufe > 0 && !StufeMoeglich(spiel_.MaxAugen, stufe)))
        return Stand();
    stufe_ = stufe;
    return NeueAufgabe();
}

Aenderung Partie::Ablegen() {
    if (schliesst_) return Stand();
    spiel_.Zwischenstand = StellungAlsText(spiel_, true);
    return Stand();
}

Aenderung Partie::Holen() {
    if (schliesst_ || spiel_.Zwischenstand.empty()) return Stand();
    StellungAusText(spiel_, spiel_.Zwischenstand, true);
    ++spiel_.AnzZwischen;
    // The restored placement comes without the ruled-out marks and without a history.
    AusschluesseLoeschen(spiel_);
    verlauf_.Leeren();
    Aenderung a = Ausgelegt(true);
    a.FeldMalen = true;
    return a;
}

Aenderung Partie::LoesungZeigen() {
    spiel_.Fertig = true;
    offen_ = false;
    zeit_.LoesungGezeigt(true);
    Aenderung a = Stand();
    a.Panel = Tafel::Beendet;
    a.LoesungZeigen = true;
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
    if (schliesst_) return Stand();
    return Ausgelegt(false);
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

Aenderung Partie::RahmenDrehenAm(int g, int x, int y) {
    return Von(tavelo::RahmenDrehenAm(spiel_, auswahl_, g, x, y));
}

Aenderung Partie::RahmenDrehen() {
    if (schliesst_) return Stand();
    return Von(Leertaste(spiel_, auswahl_, brettAufSchirm_));
}

Aenderung Partie::RahmenSchieben(Richtung richtung) {
    if (schliesst_) return Stand();
    return Von(Pfeiltaste(spiel_, auswahl_, richtung, brettAufSchirm_));
}

Aenderung Partie::ZugAenderung(const Zug& zug) {
    Aenderung a = Von(zug.Auswahl);
    if (zug.Art == ZugArt::Keiner) return a;
    a.SteinBewegt = Bewegung{zug.Stein, zug.Stapel};
    // A ruled-out mark beside the stone's old or new cells may come back or go.
    a.FeldMalen = AusschluesseGesetzt(spiel_);
    // The step hint's highlight showed the placement before the stone moved. The other
    // highlights stay: where a stone fits and where a number lies are the player's to clear.
    if (tippMarken_) a = MitMarken(a, {}, false);
    if (zug.Geloest) {
        zeit_.Geloest();
        offen_ = false;
        a.Panel = Tafel::Geloest;
        a.Texte = zug.Tafel;
        a.Texte->Zeit = GeloestZeitZeile(zeit_.Millisekunden());
        if (tag_) a.Texte->Tag = "Aufgabe des Tages " + DatumText(*tag_);
    }
    return a;
}

Aenderung Partie::Legen() {
    if (schliesst_) return Stand();
    return ZugAenderung(tavelo::Legen(spiel_, auswahl_, verlauf_));
}

Aenderung Partie::Verschieben() {
    if (schliesst_) return Stand();
    return ZugAenderung(tavelo::Verschieben(spiel_, auswahl_, verlauf_));
}

Aenderung Partie::Zuruecknehmen(Paar stein) {
    if (schliesst_) return Stand();
    return ZugAenderung(
        tavelo::Zuruecknehmen(spiel_, auswahl_, spiel_.Stein(stein.a, stein.b), verlauf_));
}

Aenderung Partie::NaechstenZuruecknehmen() {
    if (schliesst_) return Stand();
    return ZugAenderung(Ruecktaste(spiel_, auswahl_, verlauf_));
}

Aenderung Partie::Rueckgaengig() {
    if (schliesst_) return Stand();
    return ZugAenderung(tavelo::Rueckgaengig(spiel_, auswahl_, verlauf_));
}

Aenderung Partie::Wiederherstellen() {
    if (schliesst_) return Stand();
    return ZugAenderung(tavelo::Wiederherstellen(spiel_, auswahl_, verlauf_));
}

Aenderung Partie::Gezeigt(const Hinweis& h) {
    if (!h.Anwenden) return Stand();
    Aenderung a = MitMarken(Stand(), h.Marken, false);
    a.Haken = h.Haken;
    return a;
}

Aenderung Partie::WoPasst(Paar stein) {
    if (schliesst_) return Stand();
    return Gezeigt(tavelo::WoPasst(spiel_, spiel_.Stein(stein.a, stein.b)));
}

Aenderung Partie::WoPasstUmrahmt() {
    if (schliesst_) return Stand();
    return Gezeigt(Fragezeichen(spiel_, auswahl_));
}

Aenderung Partie::ZahlZeigen(int n) {
    if (schliesst_) return Stand();
    return Gezeigt(tavelo::ZahlZeigen(spiel_, n));
}

Aenderung Partie::TippGeben() {
    if (schliesst_) return Stand();
    const Tipp tipp = tavelo::TippGeben(spiel_);
    if (tipp.Art == TippArt::Keiner) return Stand();
    Aenderung a = MitMarken(Stand(), tipp.Marken, true);
    a.GrundMarken = tipp.GrundMarken;
    // The lit cells of a wrong stone lie under it: the stone itself is marked.
    if (tipp.Art == TippArt::Falsch) a.SteinMarkiert = tipp.Stein;
    a.TippSatz = tipp.Satz;
    return a;
}

Aenderung Partie::PaarMarkieren() {
    if (schliesst_) return Stand();
    Aenderung a = Stand();
    a.FeldMalen = Markentaste(spiel_, auswahl_);
    return a;
}

Aenderung Partie::MarkenLoeschen() { return MitMarken(Stand(), {}, false); }

}  // namespace tavelo
