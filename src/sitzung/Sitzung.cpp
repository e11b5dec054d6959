/*
 * Runs the player's commands on partie_ and carries their results into the statistics, the
 * saved-game files and the settings. Each command yields an Aenderung, which Weiter turns into
 * counts and file changes before it emits Geaendert. Two files can hold a saved game; laufend_
 * points to the one whose game is being played, and so steers which file is written, removed or
 * offered. When one game replaces another, the old one must be stored while laufend_ still points
 * to its file. Failed writes are reported through Gescheitert, once per path.
 */
#include "Sitzung.h"

#include <QDate>
#include <QDir>
#include <QSettings>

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
      neben_(tavelo::DatenDatei(tavelo::ZweitesSpielName)),
      heute_([] {
          const QDate d = QDate::currentDate();
          return tavelo::Datum{std::chrono::year{d.year()},
                               std::chrono::month{static_cast<unsigned>(d.month())},
                               std::chrono::day{static_cast<unsigned>(d.day())}};
      }) {
    // Laden and both Pruefen calls come before Waehlbar, which relies on the Wartet state they
    // establish. Their messages are not emitted here, where no one can be connected yet, but wait
    // for StartMeldungen.
    statistik_.Laden();
    datei_.Pruefen();
    neben_.Pruefen();
    partie_.FortsetzenMoeglich(Waehlbar());
    partie_.KoordinatenWaehlen(
        tavelo::plattform::Einstellungen()->value(KoordinatenSchluessel, false).toBool());
}

// The file being played does not count: with only datei_ waiting and laufend_ pointing to it, the
// answer is false; once neben_ waits too, it is true.
bool Sitzung::Waehlbar() const {
    return (datei_.Wartet() && laufend_ != &datei_) || (neben_.Wartet() && laufend_ != &neben_);
}

bool Sitzung::Ablegen(const std::string& text, tavelo::Spieldatei* nicht) {
    // The game goes back to the file it came from. Without one it takes datei_, or neben_ when
    // datei_ is the file to be spared.
    tavelo::Spieldatei& ziel = laufend_ ? *laufend_ : nicht == &datei_ ? neben_ : datei_;
    tavelo::Spieldatei& andere = Andere(ziel);
    // Foreign bytes move to the other file before `text` replaces them, but not when that file is
    // `nicht`: it holds the game just being taken up.
    if (ziel.Fremd() && &andere != nicht) {
        const QByteArray fremd = ziel.Inhalt();
        if (!fremd.isEmpty() && !andere.Uebernehmen(fremd))
            Gescheitert(QStringLiteral("Das Spiel eines anderen Tavelo-Fensters"), andere.Pfad(),
                        andere.Fehlergrund());
    }
    if (ziel.Schreiben(text)) return true;
    Gescheitert(QStringLiteral("Das offene Spiel"), ziel.Pfad(), ziel.Fehlergrund());
    return false;
}

void Sitzung::Gescheitert(const QString& was, const QString& pfad, const QString& grund) {
    // The path is the key, not `was`: a second kind of data failing in the same file brings no new
    // message.
    if (pfad.isEmpty() || gemeldet_.contains(pfad)) return;
    gemeldet_.insert(pfad);
    emit Meldung(QStringLiteral("%1 ließ sich nicht speichern in „%2“:\n%3\nDas Spiel geht "
                                "weiter; was nicht gespeichert ist, geht beim Beenden verloren.")
                     .arg(was, QDir::toNativeSeparators(pfad), grund));
}

QStringList Sitzung::StartMeldungen() const {
    QStringList m;
    for (const QString& s : {statistik_.Meldung(), datei_.Meldung(), neben_.Meldung()})
        if (!s.isEmpty()) m << s;
    return m;
}

void Sitzung::Weiter(tavelo::Aenderung a, bool sofort) {
    const tavelo::Ausgang& e = a.Ergebnis;
    if (!e.Leer()) {
        // Compared with the state after counting, so a standing problem with the file is told when
        // it arises and not again at every count.
        const tavelo::Statistik::Zustand vorher = statistik_.Stand();
        statistik_.Zaehlen(e);
        // The file turned damaged, foreign or a later version's since the last write.
        if (statistik_.Stand() != vorher && !statistik_.Meldung().isEmpty())
            emit Meldung(statistik_.Meldung());
        if (!statistik_.Gespeichert())
            Gescheitert(QStringLiteral("Die Statistik"), statistik_.Pfad(),
                        statistik_.Fehlergrund());
        // The saved copy of a game that is over would offer it again.
        if ((e.Geloest || e.LoesungGezeigt) && laufend_) {
            // Done before a replaced game is stored below, so that one no longer goes to the
            // finished game's file.
            laufend_->Entfernen();
            laufend_ = nullptr;
        }
        if (e.Ersetzt && Ablegen(*e.Ersetzt)) laufend_ = nullptr;
    }
    // A new task: a game taken up and left untouched still waits in its file as it was.
    if (a.Aufgebaut && !e.Fortgesetzt) laufend_ = nullptr;
    // The file changes above may alter what can be resumed, so the menu is worked out again before
    // the window hears of the change. Taking up the only saved game, for instance, makes Waehlbar
    // false.
    if (!e.Leer() || a.Aufgebaut) a.Menue = partie_.FortsetzenMoeglich(Waehlbar()).Menue;
    emit Geaendert(a, sofort);
}

void Sitzung::StufeWaehlen(int stufe) {
    Tun(&tavelo::Partie::StufeWaehlen, stufe);
    if (partie_.Schliesst()) return;
    const auto einstellungen = tavelo::plattform::Einstellungen();
    // Stores the level the session settled on, not the argument. The status is asked after sync,
    // because that is when the write takes place.
    einstellungen->setValue(StufeSchluessel, partie_.Stufe());
    einstellungen->sync();
    if (einstellungen->status() != QSettings::NoError)
        Gescheitert(QStringLiteral("Die gewählte Schwierigkeit"), einstellungen->fileName(),
                    einstellungen->status() == QSettings::AccessError
                        ? QStringLiteral("Der Zugriff wurde verweigert.")
                        : QStringLiteral("Die Datei ist keine lesbare Einstellungsdatei."));
}

void Sitzung::KoordinatenWaehlen(bool ja) {
    Tun(&tavelo::Partie::KoordinatenWaehlen, ja);
    const auto einstellungen = tavelo::plattform::Einstellungen();
    einstellungen->setValue(KoordinatenSchluessel, ja);
    einstellungen->sync();
    if (einstellungen->status() != QSettings::NoError)
        Gescheitert(QStringLiteral("Die Wahl „Koordinaten zeigen“"), einstellungen->fileName(),
                    einstellungen->status() == QSettings::AccessError
                        ? QStringLiteral("Der Zugriff wurde verweigert.")
                        : QStringLiteral("Die Datei ist keine lesbare Einstellungsdatei."));
}

void Sitzung::Tagesaufgabe() { Tun(&tavelo::Partie::Tagesaufgabe, heute_()); }

void Sitzung::Fortsetzen() {
    if (partie_.Schliesst()) return;
    // The first file unless it holds the game being played; then the second.
    tavelo::Spieldatei& quelle =
        (datei_.Wartet() && laufend_ != &datei_) || !neben_.Wartet() || laufend_ == &neben_
            ? datei_
            : neben_;
    std::string fehler;
    std::optional<tavelo::Aenderung> a;
    // Lesen sets the reason when the file cannot be used, partie_.Fortsetzen gets the same string
    // for a text it turns down; either way `a` stays empty and the branch below reports it.
    if (const auto text = quelle.Lesen(fehler)) a = partie_.Fortsetzen(*text, fehler);
    if (!a) {
        // The file changed since the start: the item goes, the game stays as it is.
        Weiter(partie_.FortsetzenMoeglich(Waehlbar()), false);
        emit Meldung(QStringLiteral("Das letzte Spiel lässt sich nicht fortsetzen:\n%1")
                         .arg(QString::fromStdString(fehler)));
        return;
    }
    // The game it replaces is kept beside it, and the file it came from now holds the game
    // being played.
    if (a->Ergebnis.Ersetzt) Ablegen(*a->Ergebnis.Ersetzt, &quelle);
    // Already stored above. Left in, it would make Weiter store it again, this time into laufend_,
    // over the game just taken up.
    a->Ergebnis.Ersetzt.reset();
    // Set only now: Ablegen above needed the old value to find the replaced game's own file.
    laufend_ = &quelle;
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
        // An untouched game is written only when nothing else is kept. A fresh task with a game
        // waiting in datei_ leaves that file alone, and one just taken up from a file is there
        // already; a game the player has begun is written in either case.
        const bool wartet = Waehlbar() || laufend_;
        if (partie_.Begonnen() || !wartet)
            if (const auto text = partie_.Spielstand()) Ablegen(*text);
        return;
    }
    // The game is no longer open, so its saved copy must not be offered at the next start.
    if (laufend_) laufend_->Entfernen();
}
