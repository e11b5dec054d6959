#include "Aufgabencode.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "Loeser.h"
#include "Stellung.h"

namespace tavelo {

namespace {

bool Leerzeichen(char c) { return static_cast<unsigned char>(c) <= 32; }

Codebefund Fehler(std::string meldung) { return {std::nullopt, std::move(meldung)}; }

// The length in bytes of the UTF-8 character that starts `text`, 0 when no valid one does
// (a stray continuation byte, a cut or overlong sequence, a surrogate, beyond U+10FFFF).
std::size_t Utf8Laenge(std::string_view text) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    char32_t z = 0, kleinster = 0;
    if (c < 0x80) return 1;
    if ((c & 0xE0) == 0xC0)
        n = 2, z = c & 0x1F, kleinster = 0x80;
    else if ((c & 0xF0) == 0xE0)
        n = 3, z = c & 0x0F, kleinster = 0x800;
    else if ((c & 0xF8) == 0xF0)
        n = 4, z = c & 0x07, kleinster = 0x10000;
    else
        return 0;
    if (text.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        z = (z << 6) | (b(i) & 0x3F);
    }
    if (z < kleinster || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return 0;
    return n;
}

// The first `hoechstens` characters of `text`, never cutting one in two.
std::string_view Anfang(std::string_view text, std::size_t hoechstens) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < hoechstens && i < text.size(); ++k)
        i += std::max<std::size_t>(Utf8Laenge(text.substr(i)), 1);
    return text.substr(0, i);
}

// The task of a board from outside: its numbers, and the solver's first cover as solution.
Codebefund AusZahlen(int n, const Zahlengitter& zahlen) {
    const Loeser loeser(n, zahlen);
    Lagen erste{};
    if (loeser.Aufzaehlen(1, [&](const Lagen& l) {
            erste = l;
            return false;
        }) == 0)
        return Fehler(std::string(NichtBelegbar));
    // A Spiel is a few KB; on the heap, so a deep caller's stack is not asked for it.
    auto spiel = std::make_unique<Spiel>();
    spiel->MaxAugen = n;
    SpielVorbereiten(*spiel);
    spiel->Zahlen = zahlen;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) {
            SteinDaten& st = spiel->Stein(a, b);
            st.LoesungPos = erste[SatzIndex(n, a, b)].Anker;
            st.LoesungWaagrecht = erste[SatzIndex(n, a, b)].Waagrecht;
        }
    return {Aufgabe{n, StellungAlsText(*spiel, false), std::nullopt}, {}};
}

Codebefund CodeLesen(std::string_view text) {
    std::string code;
    for (char c : text)
        if (!Leerzeichen(c)) code += c;
    const std::size_t doppelpunkt = code.find(':');
    const std::string_view kopf = std::string_view(code).substr(0, doppelpunkt);
    if (kopf.size() != 1 || kopf[0] < '1' || kopf[0] > '9')
        return Fehler(
            "Ein Aufgabencode beginnt mit der Satzgröße 1 bis 9 und einem "
            "Doppelpunkt, etwa „6:“; dieser beginnt mit „" +
            std::string(Anfang(kopf, 12)) + "“.");
    const int n = kopf[0] - '0';
    const std::string_view ziffern = std::string_view(code).substr(doppelpunkt + 1);
    // Counted and shown in characters, as the player typed them, not in bytes.
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < ziffern.size(); ++zeichen) {
        if (ziffern[i] >= '0' && ziffern[i] <= '9') {
            ++i;
            continue;
        }
        const std::size_t laenge = Utf8Laenge(ziffern.substr(i));
        char byte[8];
        std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(ziffern[i]));
        return Fehler("Zeichen " + std::to_string(zeichen + 1) + " nach dem Doppelpunkt (" +
                      (laenge ? "„" + std::string(ziffern.substr(i, laenge)) + "“"
                              : "das Byte " + std::string(byte) + ", kein UTF-8-Zeichen") +
                      ") ist keine Ziffer.");
    }
    const std::size_t soll = static_cast<std::size_t>(TextLaenge(n));
    if (ziffern.size() != soll)
        return Fehler("Ein Code für den Satz bis " + std::to_string(n) + " hat " +
                      std::to_string(soll) + " Zahlen, dieser hat " +
                      std::to_string(ziffern.size()) + ".");
    Zahlengitter zahlen{};
    for (std::size_t i = 0; i < soll; ++i) {
        const int z = ziffern[i] - '0';
        if (z > n)
            return Fehler("Die Zahl " + std::to_string(z) + " an Stelle " + std::to_string(i + 1) +
                          " ist größer als die Satzgröße " + std::to_string(n) + ".");
        const int spalte = static_cast<int>(i) / (n + 2);
        const int zeile = static_cast<int>(i) % (n + 2);
        zahlen[spalte][zeile] = z;
    }
    return AusZahlen(n, zahlen);
}

}  // namespace

std::string AufgabeAlsCode(const Spiel& spiel) {
    std::string code = std::to_string(spiel.MaxAugen) + ':';
    for (int x = 0; x < spiel.Spalten; ++x)
        for (int y = 0; y < spiel.Zeilen; ++y) code += static_cast<char>('0' + spiel.Zahlen[x][y]);
    return code;
}

Codebefund AufgabeAusCode(std::string_view text) {
    if (text.find(':') != std::string_view::npos) return CodeLesen(text);
    if (text.find('#') != std::string_view::npos)
        return Fehler(
            "Ein Code mit „#“ ist eine Zufallssaat, die nur das Programm versteht, "
            "das sie erzeugt hat; gebraucht wird der Code mit Doppelpunkt und den "
            "Zahlen des Bretts.");
    const std::string_view datei = StellungTrimmen(text);
    if (datei.empty()) return Fehler("Es ist weder ein Aufgabencode noch eine Aufgabe da.");
    // Digits alone are a code without its start; no task file holds a line of digits only.
    std::size_t zahlen = 0;
    for (char c : datei) {
        if (c >= '0' && c <= '9')
            ++zahlen;
        else if (!Leerzeichen(c)) {
            zahlen = 0;
            break;
        }
    }
    if (zahlen > 0) {
        std::string satz =
            "Einem Aufgabencode fehlt hier der Anfang aus Satzgröße 1 bis 9 und Doppelpunkt, "
            "etwa „6:“.";
        for (int n = 1; n <= HoechsteAugen; ++n)
            if (static_cast<std::size_t>(TextLaenge(n)) == zahlen)
                satz += " Zu " + std::to_string(zahlen) + " Zahlen gehört „" + std::to_string(n) +
                        ":“.";
        return Fehler(satz);
    }
    Befund befund = AufgabePruefen(datei);
    if (befund.art != Befundart::InOrdnung)
        return Fehler("Weder ein Aufgabencode noch der Text einer gültigen Aufgabendatei: " +
                      befund.grund + '.');
    return {std::move(befund.aufgabe), {}};
}

}  // namespace tavelo
