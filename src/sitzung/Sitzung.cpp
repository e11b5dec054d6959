#include "Sitzung.h"

#include <QDate>

#include "Ablage.h"
#include "Aufgabencode.h"
#include "Einstellungen.h"

namespace {

// The difficulty last chosen, kept in the game's settings file for the next start.
const QString StufeSchluessel = QStringLiteral("Spiel/Schwierigkeit");

// Whether the board's frame always shows its coordinates; off when missing.
const QString KoordinatenSchluessel = QStringLiteral("Spiel/Koordinaten");

int GemerkteStufe() {
    bool ok = false;
    const int stufe = tavelo::plattform::Einstellungen()->value(StufeSchluessel, 0).toInt(&ok);
    return ok ? stufe : 0;  // the session takes anything outside 0..3 as 0
}

}  // namespace

Sitzung::Sitzung(tavelo::Uhr uhr, QObject* eltern)
    : QObject(eltern),
      partie_(tavelo::Zufall::AusUhr(), std::move(uhr), GemerkteStufe()),
      statistik_(tavelo::Statistik::StandardPfad()),
      datei_(tavelo::DatenDatei(tavelo::FortsetzungsName)),
      heute_([] {
          const QDate d = QDate::currentDate();
          return tavelo::Datum{d.year(), d.month(), d.day()};
      }) {
    statistik_.Laden();
    partie_.FortsetzenMoeglich(datei_.Pruefen());
    partie_.KoordinatenWaehlen(
        tavelo::plattform::Einstellungen()->value(KoordinatenSchluessel, false).toBool());
}

QStringList Sitzung::StartMeldungen() const {
    QStringList m;
    for (const QString& s : {statistik_.Meldung(), datei_.Meldung()})
        if (!s.isEmpty()) m << s;
    return m;
}

void Sitzung::Weiter(tavelo::Aenderung a, bool sofort) {
    const tavelo::Ausgang& e = a.Ergebnis;
    if (!e.Leer()) {
        statistik_.Zaehlen(e);
        if (e.Fortgesetzt) dateiLaufend_ = true;
        // The saved copy of a game that is over would offer it again.
        if ((e.Geloest || e.LoesungGezeigt) && dateiLaufend_) {
            datei_.Entfernen();
            dateiLaufend_ = false;
        }
        if (e.Ersetzt && datei_.Schreiben(*e.Ersetzt)) {
            dateiLaufend_ = false;
            a.Menue = partie_.FortsetzenMoeglich(true).Menue;
        }
    }
    // A new task: a game taken up and left untouched still waits in the file as it was.
    if (a.Aufgebaut && !e.Fortgesetzt && dateiLaufend_) {
        dateiLaufend_ = false;
        a.Menue = partie_.FortsetzenMoeglich(true).Menue;
    }
    emit Geaendert(a, sofort);
}

void Sitzung::StufeWaehlen(int stufe) {
    Tun(&tavelo::Partie::StufeWaehlen, stufe);
    if (!partie_.Schliesst())
        tavelo::plattform::Einstellungen()->setValue(StufeSchluessel, partie_.Stufe());
}

void Sitzung::KoordinatenWaehlen(bool ja) {
    Tun(&tavelo::Partie::KoordinatenWaehlen, ja);
    tavelo::plattform::Einstellungen()->setValue(KoordinatenSchluessel, ja);
}

void Sitzung::Tagesaufgabe() { Tun(&tavelo::Partie::Tagesaufgabe, heute_()); }

void Sitzung::Fortsetzen() {
    if (partie_.Schliesst()) return;
    std::string fehler;
    std::optional<tavelo::Aenderung> a;
    if (const auto text = datei_.Lesen(fehler)) a = partie_.Fortsetzen(*text, fehler);
    if (!a) {
        // The file changed since the start: the item goes, the game stays as it is.
        Weiter(partie_.FortsetzenMoeglich(false), false);
        emit Meldung(QStringLiteral("Das letzte Spiel lässt sich nicht fortsetzen:\n%1")
                         .arg(QString::fromStdString(fehler)));
        return;
    }
    Weiter(std::move(*a), false);
}

void Sitzung::CodeOeffnen(const QString& text) {
    if (partie_.Schliesst()) return;
    const tavelo::Codebefund befund = tavelo::AufgabeAusCode(text.toStdString());
    if (befund.aufgabe)
        Tun(&tavelo::Partie::Laden, *befund.aufgabe);
    else
        emit Meldung(QString::fromStdString(befund.fehler));
}

void Sitzung::Merken() {
    if (partie_.Offen()) {
        const bool wartet = partie_.Stand().Menue.Fortsetzen || dateiLaufend_;
        if (partie_.Begonnen() || !wartet)
            if (const auto text = partie_.Spielstand()) datei_.Schreiben(*text);
        return;
    }
    if (dateiLaufend_) datei_.Entfernen();
}
