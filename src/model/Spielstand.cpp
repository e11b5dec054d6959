#include "Spielstand.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "Aufgabendatei.h"
#include "Einstufung.h"
#include "Stellung.h"

namespace tavelo {

namespace {

constexpr std::string_view Kopf = "Tavelo-Spielstand 1";
constexpr std::string_view KopfName = "Tavelo-Spielstand ";

std::uint64_t Pruefsumme(std::string_view bytes) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
    return h;
}

std::string Hex(std::uint64_t h) {
    char t[17];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(h));
    return t;
}

std::string Bits(const Spiel& s, const Zellmarken& m) {
    std::string t;
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y) t += m[x][y] ? '1' : '0';
    return t;
}

// The words of one line, split at single blanks.
std::vector<std::string_view> Woerter(std::string_view zeile) {
    std::vector<std::string_view> w;
    std::size_t i = 0;
    while (i <= zeile.size()) {
        const std::size_t j = std::min(zeile.find(' ', i), zeile.size());
        w.push_back(zeile.substr(i, j - i));
        i = j + 1;
    }
    return w;
}

// A whole decimal number in [von, bis], nothing else in the word.
template <typename Zahl>
std::optional<Zahl> Zahlwort(std::string_view w, Zahl von, Zahl bis) {
    Zahl z{};
    if (w.empty() || w.front() == '+') return std::nullopt;
    const auto [ende, f] = std::from_chars(w.data(), w.data() + w.size(), z);
    if (f != std::errc{} || ende != w.data() + w.size() || z < von || z > bis) return std::nullopt;
    return z;
}

// Reads the lines one after another, each with its expected key.
class Leser {
public:
    explicit Leser(std::string_view text) : text_(text) {}

    // The words after `schluessel` on the next line; nullopt (and the fault noted) when the
    // line is missing, has another key, or has not `anzahl` words after it.
    std::optional<std::vector<std::string_view>> Zeile(std::string_view schluessel,
                                                       std::size_t anzahl) {
        return Zeile(schluessel, anzahl, anzahl);
    }
    // A line of `mindestens` to `hoechstens` values.
    std::optional<std::vector<std::string_view>> Zeile(std::string_view schluessel,
                                                       std::size_t mindestens,
                                                       std::size_t hoechstens) {
        if (pos_ >= text_.size()) return Fehlt("Die Zeile „" + std::string(schluessel) + "“ fehlt");
        const std::size_t ende = text_.find('\n', pos_);
        if (ende == std::string_view::npos) return Fehlt("Die letzte Zeile endet nicht");
        std::vector<std::string_view> w = Woerter(text_.substr(pos_, ende - pos_));
        ++zeile_;
        pos_ = ende + 1;
        if (w.front() != schluessel)
            return Fehlt("Zeile " + std::to_string(zeile_) + ": erwartet „" +
                         std::string(schluessel) + "“");
        w.erase(w.begin());
        if (w.size() < mindestens || w.size() > hoechstens)
            return Fehlt("Zeile " + std::to_string(zeile_) + " („" + std::string(schluessel) +
                         "“): " + std::to_string(mindestens) + " Angaben erwartet");
        return w;
    }
    // Notes a fault in the line read last.
    bool Falsch(std::string_view was) {
        fehler = "Zeile " + std::to_string(zeile_) + ": " + std::string(was);
        return false;
    }
    bool AmEnde() const { return pos_ == text_.size(); }
    int Gelesen() const { return zeile_; }

    std::string fehler;

private:
    std::nullopt_t Fehlt(std::string f) {
        if (fehler.empty()) fehler = std::move(f);
        return std::nullopt;
    }
    std::string_view text_;
    std::size_t pos_ = 0;
    int zeile_ = 1;  // the first line, the header, is read already
};

bool BitsLesen(std::string_view w, int spalten, int zeilen, Zellmarken& m) {
    if (w.size() != static_cast<std::size_t>(spalten * zeilen)) return false;
    m = {};
    for (int x = 0; x < spalten; ++x)
        for (int y = 0; y < zeilen; ++y) {
            const char c = w[static_cast<std::size_t>(x * zeilen + y)];
            if (c != '0' && c != '1') return false;
            m[x][y] = c == '1';
        }
    return true;
}

// The three words x y waagrecht of a history entry's place: KeineZelle for the tray, or an
// anchor whose stone lies within the board.
std::optional<std::pair<Zelle, bool>> OrtLesen(const std::string_view* w, int spalten, int zeilen) {
    const auto x = Zahlwort<int>(w[0], -1, spalten - 1);
    const auto y = Zahlwort<int>(w[1], -1, zeilen - 1);
    const auto wg = Zahlwort<int>(w[2], 0, 1);
    if (!x || !y || !wg) return std::nullopt;
    const Zelle z{*x, *y};
    if (z.x < 0 || z.y < 0) {
        if (!(z == KeineZelle)) return std::nullopt;
        return std::pair{z, *wg == 1};
    }
    const Zelle q = ZweiteZelle(z, *wg == 1);
    if (q.x >= spalten || q.y >= zeilen) return std::nullopt;
    return std::pair{z, *wg == 1};
}

// "-" or a date JJJJ-MM-TT into `tag`; nullopt when the word is neither, or the German fault:
// empty when it is no date's shape, "den 31.02.2026 gibt es nicht" for a day the calendar has
// not.
std::optional<std::string> DatumLesen(std::string_view w, std::optional<Datum>& tag) {
    if (w == "-") {
        tag.reset();
        return std::nullopt;
    }
    if (w.size() != 10 || w[4] != '-' || w[7] != '-') return std::string();
    const auto j = Zahlwort<int>(w.substr(0, 4), 1, 9999);
    const auto m = Zahlwort<int>(w.substr(5, 2), 1, 12);
    const auto d = Zahlwort<int>(w.substr(8, 2), 1, 31);
    if (!j || !m || !d) return std::string();
    const Datum datum{std::chrono::year{*j}, std::chrono::month{static_cast<unsigned>(*m)},
                      std::chrono::day{static_cast<unsigned>(*d)}};
    if (!datum.ok()) return "den " + DatumText(datum) + " gibt es nicht";
    tag = datum;
    return std::nullopt;
}

// Whether a version word is a decimal number above 1 ("2", "10", "1.5", "0003"); digits only,
// with at most one point between them, so no size overflows.
bool VersionUeberEins(std::string_view w) {
    const std::size_t punkt = w.find('.');
    std::string_view ganz = w.substr(0, punkt);
    const std::string_view bruch =
        punkt == std::string_view::npos ? std::string_view() : w.substr(punkt + 1);
    const auto ziffern = [](std::string_view t) {
        return !t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!ziffern(ganz) || (punkt != std::string_view::npos && !ziffern(bruch))) return false;
    while (ganz.size() > 1 && ganz.front() == '0') ganz.remove_prefix(1);
    if (ganz.size() > 1 || ganz[0] > '1') return true;
    return ganz[0] == '1' && bruch.find_first_not_of('0') != std::string_view::npos;
}

}  // namespace

std::string SpielstandAlsText(const Spiel& s, const Verlauf& v, const Spielbegleitung& b) {
    std::string t(Kopf);
    t += "\nloesung " + StellungAlsText(s, false);
    t += "\nstellung " + StellungAlsText(s, true);
    t += "\nzwischenstand " + (s.Zwischenstand.empty() ? std::string("-") : s.Zwischenstand);
    t += "\nzaehler " + std::to_string(s.AnzSteine) + ' ' + std::to_string(s.AnzAugen) + ' ' +
         std::to_string(s.AnzZwischen) + ' ' + std::to_string(s.AnzRueck) + ' ' +
         std::to_string(s.AnzTipp);
    t += std::string("\nausdatei ") + (s.AusDatei ? '1' : '0');
    t += "\nausschluss " + Bits(s, s.AusschlussWaag) + ' ' + Bits(s, s.AusschlussSenk);
    t += "\nzeit " + std::to_string(b.Zeit.count() < 0 ? 0 : b.Zeit.count());
    t += "\nstufe " + std::to_string(b.Stufe);
    if (b.Tag) {
        char d[16];
        std::snprintf(d, sizeof d, "%04d-%02u-%02u", static_cast<int>(b.Tag->year()),
                      static_cast<unsigned>(b.Tag->month()), static_cast<unsigned>(b.Tag->day()));
        t += std::string("\ntag ") + d;
    } else {
        t += "\ntag -";
    }
    t += std::string("\nloesung-gezeigt ") + (b.LoesungGezeigt ? '1' : '0');
    const auto eintraege = v.Eintraege();
    t += "\nverlauf " + std::to_string(v.Stand()) + ' ' + std::to_string(eintraege.size());
    for (const Verlagerung& e : eintraege) {
        t += "\nzug " + std::to_string(e.Stein.a) + ' ' + std::to_string(e.Stein.b);
        for (const auto& [z, w] : {std::pair{e.Von, e.VonWaagrecht}, {e.Nach, e.NachWaagrecht}})
            t += ' ' + std::to_string(z.x) + ' ' + std::to_string(z.y) + ' ' + (w ? '1' : '0');
        // Only the later entries of a step of several carry a ninth value, so a history
        // without such a step is written as before.
        if (e.MitVorigem) t += " 1";
    }
    t += '\n';
    t += "pruefsumme " + Hex(Pruefsumme(t)) + '\n';
    return t;
}

Wiederaufnahme SpielstandLesen(std::string_view text, Spiel& spiel, Verlauf& verlauf,
                               Spielbegleitung& begleitung) {
    Wiederaufnahme w;
    auto fehler = [&](std::string f) {
        w.fehler = std::move(f);
        return w;
    };
    if (SpielstandNeuererVersion(text)) {
        // Looked at before the checksum: a later version may sum its lines another way.
        w.neuereVersion = true;
        return fehler(
            "Der Spielstand stammt von einer neueren Version von Tavelo allein; diese Version "
            "kann ihn nicht fortsetzen");
    }
    if (text.size() > SpielstandGrenze) return fehler("Der Spielstand ist zu lang");
    // The checksum first: a text cut short or changed anywhere fails here, before its content
    // is looked at.
    const std::size_t letzte = text.rfind("pruefsumme ");
    if (letzte == std::string_view::npos || (letzte > 0 && text[letzte - 1] != '\n'))
        return fehler("Die Prüfsumme fehlt");
    if (text.substr(letzte) != "pruefsumme " + Hex(Pruefsumme(text.substr(0, letzte))) + '\n')
        return fehler("Die Prüfsumme stimmt nicht: der Spielstand ist beschädigt");
    const std::string_view inhalt = text.substr(0, letzte);
    if (inhalt.substr(0, Kopf.size() + 1) != std::string(Kopf) + '\n')
        return fehler("Kein Spielstand von Tavelo allein (die erste Zeile ist nicht „" +
                      std::string(Kopf) + "“)");

    Leser l(inhalt.substr(Kopf.size() + 1));
    // Everything is read into a game of its own first, so a fault leaves the caller's alone.
    auto neu = std::make_unique<Spiel>();
    Verlauf neuerVerlauf;
    Spielbegleitung b;
    auto falsch = [&](std::string_view was) {
        if (!was.empty()) l.Falsch(was);
        return fehler(l.fehler);
    };

    const auto loesung = l.Zeile("loesung", 1);
    if (!loesung) return falsch({});
    const int n = GroesseZurLaenge((*loesung)[0].size());
    if (n == 0) return falsch("die Lösung hat keine der Längen eines Satzes");
    if (auto f = LoesungFehler((*loesung)[0], n)) return falsch(*f);
    neu->MaxAugen = n;
    SpielVorbereiten(*neu);
    StellungAusText(*neu, (*loesung)[0], false);

    const auto stellung = l.Zeile("stellung", 1);
    if (!stellung) return falsch({});
    if (auto f = StellungFehler((*stellung)[0], n, neu->Zahlen)) return falsch(*f);
    StellungAusText(*neu, (*stellung)[0], true);

    const auto zwischen = l.Zeile("zwischenstand", 1);
    if (!zwischen) return falsch({});
    if ((*zwischen)[0] != "-") {
        if (auto f = StellungFehler((*zwischen)[0], n, neu->Zahlen)) return falsch(*f);
        neu->Zwischenstand = std::string((*zwischen)[0]);
    }

    const auto zaehler = l.Zeile("zaehler", 5);
    if (!zaehler) return falsch({});
    int* ziele[] = {&neu->AnzSteine, &neu->AnzAugen, &neu->AnzZwischen, &neu->AnzRueck,
                    &neu->AnzTipp};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto z = Zahlwort<int>((*zaehler)[i], 0, INT32_MAX);
        if (!z) return falsch("ein Zähler ist keine Zahl ab 0");
        *ziele[i] = *z;
    }

    const auto ausdatei = l.Zeile("ausdatei", 1);
    if (!ausdatei) return falsch({});
    const auto ad = Zahlwort<int>((*ausdatei)[0], 0, 1);
    if (!ad) return falsch("0 oder 1 erwartet");
    neu->AusDatei = *ad == 1;

    const auto ausschluss = l.Zeile("ausschluss", 2);
    if (!ausschluss) return falsch({});
    if (!BitsLesen((*ausschluss)[0], neu->Spalten, neu->Zeilen, neu->AusschlussWaag) ||
        !BitsLesen((*ausschluss)[1], neu->Spalten, neu->Zeilen, neu->AusschlussSenk))
        return falsch("eine Folge aus 0 und 1 je Feld erwartet");
    // A mark names a pair on the board: none right of the last column or below the last row.
    for (int y = 0; y < neu->Zeilen; ++y)
        if (neu->AusschlussWaag[neu->Spalten - 1][y]) return falsch("Marke außerhalb des Bretts");
    for (int x = 0; x < neu->Spalten; ++x)
        if (neu->AusschlussSenk[x][neu->Zeilen - 1]) return falsch("Marke außerhalb des Bretts");

    const auto zeit = l.Zeile("zeit", 1);
    if (!zeit) return falsch({});
    const auto ms = Zahlwort<std::int64_t>((*zeit)[0], 0, INT64_MAX);
    if (!ms) return falsch("eine Zeit in Millisekunden erwartet");
    b.Zeit = std::chrono::milliseconds(*ms);

    const auto stufe = l.Zeile("stufe", 1);
    if (!stufe) return falsch({});
    const auto st = Zahlwort<int>((*stufe)[0], 0, HoechsteStufe);
    if (!st) return falsch("eine Stufe 0 bis " + std::to_string(HoechsteStufe) + " erwartet");
    b.Stufe = *st;

    const auto tag = l.Zeile("tag", 1);
    if (!tag) return falsch({});
    if (const auto f = DatumLesen((*tag)[0], b.Tag))
        return falsch(f->empty() ? "ein Datum JJJJ-MM-TT oder - erwartet" : *f);

    const auto gezeigt = l.Zeile("loesung-gezeigt", 1);
    if (!gezeigt) return falsch({});
    const auto lg = Zahlwort<int>((*gezeigt)[0], 0, 1);
    if (!lg) return falsch("0 oder 1 erwartet");
    b.LoesungGezeigt = *lg == 1;

    const auto kopf = l.Zeile("verlauf", 2);
    if (!kopf) return falsch({});
    const auto anzahl = Zahlwort<std::size_t>((*kopf)[1], 0, SpielstandGrenze);
    const auto stand = Zahlwort<std::size_t>((*kopf)[0], 0, anzahl.value_or(0));
    if (!anzahl || !stand) return falsch("zwei Zahlen erwartet, die erste nicht größer");
    for (std::size_t i = 0; i < *anzahl; ++i) {
        const auto zug = l.Zeile("zug", 8, 9);
        if (!zug) return falsch({});
        const bool mit = zug->size() == 9;
        if (mit && ((*zug)[8] != "1" || i == 0))
            return falsch("eine 1 als neunte Angabe, nicht beim ersten Zug");
        const auto a = Zahlwort<int>((*zug)[0], 0, n);
        const auto bb = Zahlwort<int>((*zug)[1], a.value_or(0), n);
        const auto von = OrtLesen(zug->data() + 2, neu->Spalten, neu->Zeilen);
        const auto nach = OrtLesen(zug->data() + 5, neu->Spalten, neu->Zeilen);
        if (!a || !bb || !von || !nach)
            return falsch("ein Stein des Satzes und zwei Orte erwartet");
        neuerVerlauf.Aufzeichnen(
            {{*a, *bb}, von->first, von->second, nach->first, nach->second, mit});
    }
    if (*stand < *anzahl && neuerVerlauf.Eintraege()[*stand].MitVorigem)
        return fehler("Die Grenze des Verlaufs liegt in einem Schritt");
    // The entries from `stand` on had been undone: they stay to be redone.
    for (std::size_t i = *stand; i < *anzahl; ++i) neuerVerlauf.Zurueckgehen();
    if (!l.AmEnde())
        return fehler("Zeile " + std::to_string(l.Gelesen() + 1) + ": Zeilen nach dem Verlauf");

    // Valid throughout: hand it over.
    spiel.MaxAugen = n;
    w.aufbau = SpielVorbereiten(spiel);
    StellungAusText(spiel, (*loesung)[0], false);
    StellungAusText(spiel, (*stellung)[0], true);
    spiel.Zwischenstand = neu->Zwischenstand;
    spiel.AnzSteine = neu->AnzSteine;
    spiel.AnzAugen = neu->AnzAugen;
    spiel.AnzZwischen = neu->AnzZwischen;
    spiel.AnzRueck = neu->AnzRueck;
    spiel.AnzTipp = neu->AnzTipp;
    spiel.AusDatei = neu->AusDatei;
    spiel.AusschlussWaag = neu->AusschlussWaag;
    spiel.AusschlussSenk = neu->AusschlussSenk;
    verlauf = std::move(neuerVerlauf);
    begleitung = b;
    w.ok = true;
    return w;
}

bool SpielstandGueltig(std::string_view text, std::string* fehler) {
    auto spiel = std::make_unique<Spiel>();
    Verlauf verlauf;
    Spielbegleitung begleitung;
    const Wiederaufnahme w = SpielstandLesen(text, *spiel, verlauf, begleitung);
    if (fehler) *fehler = w.fehler;
    return w.ok;
}

bool SpielstandNeuererVersion(std::string_view text) {
    if (!text.starts_with(KopfName)) return false;
    const std::string_view rest = text.substr(KopfName.size());
    const std::size_t ende = rest.find('\n');
    return ende != std::string_view::npos && VersionUeberEins(rest.substr(0, ende));
}

}  // namespace tavelo
