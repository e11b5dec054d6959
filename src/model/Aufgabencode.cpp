#include "Aufgabencode.h"

#include <memory>

#include "Loeser.h"
#include "Stellung.h"

namespace tavelo {

namespace {

bool Leerzeichen(char c) { return static_cast<unsigned char>(c) <= 32; }

Codebefund Fehler(std::string meldung) { return {std::nullopt, std::move(meldung)}; }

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
            std::string(kopf.substr(0, 12)) + "“.");
    const int n = kopf[0] - '0';
    const std::string_view ziffern = std::string_view(code).substr(doppelpunkt + 1);
    for (std::size_t i = 0; i < ziffern.size(); ++i)
        if (ziffern[i] < '0' || ziffern[i] > '9')
            return Fehler("Zeichen " + std::to_string(i + 1) + " nach dem Doppelpunkt („" +
                          std::string(1, ziffern[i]) + "“) ist keine Ziffer.");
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
    Befund befund = AufgabePruefen(datei);
    if (befund.art != Befundart::InOrdnung)
        return Fehler("Weder ein Aufgabencode noch der Text einer gültigen Aufgabendatei: " +
                      befund.grund + '.');
    return {std::move(befund.aufgabe), {}};
}

}  // namespace tavelo
