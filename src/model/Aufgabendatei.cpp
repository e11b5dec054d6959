#include "Aufgabendatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

#include "Stellung.h"

namespace tavelo {

std::optional<std::string> AufgabeAusDeskriptorLesen(int fd) {
    std::string bytes(AufgabendateiGrenze + 1, '\0');
    std::size_t gelesen = 0;
    while (gelesen < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + gelesen, bytes.size() - gelesen);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        gelesen += static_cast<std::size_t>(n);
    }
    bytes.resize(gelesen);
    return bytes;
}

std::optional<std::string> AufgabendateiLesen(const std::string& pfad) {
    // O_NONBLOCK only matters for what is refused below: without it, opening a FIFO waits for
    // a writer. Reads of a regular file never block either way.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) bytes = AufgabeAusDeskriptorLesen(fd);
    ::close(fd);
    return bytes;
}

std::vector<std::string> ZeilenTeilen(std::string_view bytes) {
    std::vector<std::string> zeilen;
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n') continue;
        zeilen.emplace_back(bytes.substr(anfang, i - anfang));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        anfang = i + 1;
    }
    if (anfang < bytes.size()) zeilen.emplace_back(bytes.substr(anfang));
    return zeilen;
}

int GroesseZurLaenge(std::size_t laenge) {
    for (int i = 1; i <= HoechsteAugen; ++i)
        if (laenge == static_cast<std::size_t>(TextLaenge(i))) return i;
    return 0;
}

namespace {

Befund Ergebnis(Befundart art, std::string grund, Aufgabe aufgabe = {}) {
    return {art, std::move(grund), std::move(aufgabe)};
}

}  // namespace

Befund AufgabePruefen(std::string_view bytes) {
    if (bytes.size() > AufgabendateiGrenze)
        return Ergebnis(Befundart::Ignoriert,
                        "Die Datei ist länger als eine Aufgabendatei (höchstens " +
                            std::to_string(AufgabendateiGrenze) + " Bytes)");
    std::vector<std::string> zeilen = ZeilenTeilen(bytes);
    if (zeilen.empty()) return Ergebnis(Befundart::Ignoriert, "Die Datei enthält keine Zeile");
    if (zeilen.size() > 2)
        return Ergebnis(Befundart::Ignoriert, "Die Datei hat " + std::to_string(zeilen.size()) +
                                                  " Zeilen, eine Aufgabendatei hat eine oder zwei");
    const int n = GroesseZurLaenge(zeilen[0].size());
    if (n == 0)
        return Ergebnis(Befundart::Ignoriert,
                        "Zeile 1 hat " + std::to_string(zeilen[0].size()) +
                            " Zeichen, eine Lösung hat 6, 12, 20, 30, 42, 56, 72, 90 oder 110");

    Aufgabe aufgabe;
    aufgabe.n = n;
    aufgabe.loesung = std::move(zeilen[0]);
    if (zeilen.size() == 2) aufgabe.stellung = std::move(zeilen[1]);

    if (auto f = LoesungFehler(aufgabe.loesung, n))
        return Ergebnis(Befundart::Ungueltig, "Zeile 1: " + *f, std::move(aufgabe));
    if (aufgabe.stellung) {
        const std::string& z2 = *aufgabe.stellung;
        // The reason is built before `aufgabe` is handed on: it reads the lines.
        std::optional<std::string> grund;
        if (z2.size() != aufgabe.loesung.size())
            grund = "Zeile 2 hat " + std::to_string(z2.size()) + " Zeichen, Zeile 1 hat " +
                    std::to_string(aufgabe.loesung.size()) + "; beide müssen gleich lang sein";
        else if (auto f = StellungFehler(z2, n, LoesungsZahlen(aufgabe.loesung, n, Zahlengitter{})))
            grund = "Zeile 2: " + *f;
        if (grund) return Ergebnis(Befundart::Ungueltig, std::move(*grund), std::move(aufgabe));
    }
    return Ergebnis(Befundart::InOrdnung, "", std::move(aufgabe));
}

Aufbau AufgabeAnwenden(Spiel& s, const Aufgabe& aufgabe) {
    s.MaxAugen = aufgabe.n;
    const Aufbau aufbau = SpielVorbereiten(s);
    StellungAusText(s, aufgabe.loesung, false);
    if (aufgabe.stellung) {
        StellungAusText(s, *aufgabe.stellung, true);
        s.AusDatei = true;
    }
    return aufbau;
}

bool FeldBelegt(const Spiel& s) {
    for (int x = 0; x < s.Spalten; ++x)
        for (int y = 0; y < s.Zeilen; ++y)
            if (s.Belegung[x][y]) return true;
    return false;
}

std::string AufgabeAlsText(const Spiel& s) {
    std::string text = StellungAlsText(s, false) + "\r\n";
    if (FeldBelegt(s)) text += StellungAlsText(s, true) + "\r\n";
    return text;
}

bool AufgabendateiSchreiben(const std::string& pfad, std::string_view inhalt) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    if (!datei) return false;
    datei.write(inhalt.data(), static_cast<std::streamsize>(inhalt.size()));
    datei.close();
    return !datei.fail();
}

}  // namespace tavelo
