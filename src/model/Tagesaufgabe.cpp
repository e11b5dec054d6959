#include "Tagesaufgabe.h"

#include <cstdio>
#include <functional>

#include "Eindeutig.h"
#include "Einstufung.h"
#include "Generator.h"
#include "Zufall.h"

namespace tavelo {

std::uint64_t TagesSaat(Datum datum, int n, int stufe) {
    // Decimal packing YYYYMMDD, then size and grade as two more digits: distinct inputs give
    // distinct keys for every date of four-digit years. The key goes through two rounds of the
    // generator, so neighbouring days do not give neighbouring seeds.
    const std::uint64_t tag = static_cast<std::uint64_t>(static_cast<int>(datum.year())) * 10000u +
                              static_cast<unsigned>(datum.month()) * 100u +
                              static_cast<unsigned>(datum.day());
    const std::uint64_t schluessel =
        tag * 100u + static_cast<std::uint64_t>(n) * 10u + static_cast<std::uint64_t>(stufe);
    Zufall z(schluessel ^ 0x54415645'4C4F5441ull);  // "TAVELOTA": apart from plain small seeds
    z.Naechste();
    return z.Naechste();
}

int TagesaufgabeErzeugen(Spiel& spiel, Datum datum, int stufe) {
    // The grade made, not the one asked for, goes into the seed: a size that lowers grade 3 to
    // 2 gives the day's grade 2 task.
    if (stufe > 0)
        stufe = ErreichbareStufe(spiel.MaxAugen, stufe > HoechsteStufe ? HoechsteStufe : stufe);
    const std::uint64_t saat = TagesSaat(datum, spiel.MaxAugen, stufe);
    if (stufe <= 0) {
        Zufall z(saat);
        AufgabeErzeugen(spiel, std::ref(z));
        return 0;
    }
    return AufgabeMitStufeErzeugen(spiel, saat, stufe);
}

std::string DatumText(Datum datum) {
    char text[32];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(datum.day()),
                  static_cast<unsigned>(datum.month()), static_cast<int>(datum.year()));
    return text;
}

}  // namespace tavelo
