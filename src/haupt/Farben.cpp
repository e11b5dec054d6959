// The main window's choice of colours: the designed ones, or "Kontrastreiche Farben".
#include "Einstellungen.h"
#include "Farbschema.h"
#include "TFeld.h"
#include "THauptfenster.h"

namespace {

// Whether the high-contrast colours are chosen, kept in the game's settings file.
const QString KontrastSchluessel = QStringLiteral("Anzeige/Kontrastreich");

}  // namespace

void THauptfenster::KontrastEinrichten() {
    menu_.MenuKontrast->setCheckable(true);
    const bool an = tavelo::plattform::Einstellungen()->value(KontrastSchluessel, false).toBool();
    menu_.MenuKontrast->setChecked(an);
    // The designed colours are what every part starts with.
    if (an) FarbenZeigen(true);
}

void THauptfenster::KontrastUmschalten() {
    // The click has toggled the check mark already.
    const bool an = menu_.MenuKontrast->isChecked();
    tavelo::plattform::Einstellungen()->setValue(KontrastSchluessel, an);
    FarbenZeigen(an);
}

void THauptfenster::FarbenZeigen(bool kontrast) {
    using namespace tavelo::plattform;
    const Farbschema& farben = kontrast ? KontrastFarben() : EntworfeneFarben();
    feld_->FarbenSetzen(farben);
    TafelnFaerben(tafeln_, farben);
}
