// The main window's commands for task files and the intermediate store: "Laden aus Datei ...",
// "Speichern in Datei ...", "Ablegen" and "Holen". None of them looks at Fertig; all work in
// every state of play.
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <optional>
#include <string>

#include "Aufgabendatei.h"
#include "Dialoge.h"
#include "Stellung.h"
#include "THauptfenster.h"

namespace {

// Replaces the file `name` with `inhalt`, or leaves it as it was. The bytes go to a temporary
// file beside it, which takes the file's place only once everything is written, so a failed
// or interrupted save never leaves a half-written task file behind. An existing file that may
// not be written is refused, as a read-only file is by the classic save dialog.
bool DateiErsetzen(const QString& name, const std::string& inhalt) {
    QSaveFile datei(name);
    if (!datei.open(QIODevice::WriteOnly)) return false;
    const auto laenge = static_cast<qint64>(inhalt.size());
    // The bytes sit in Qt's buffer until flushed. QSaveFile::commit flushes it as well, but
    // does not notice when that write falls short (say, the disk is full) and would put the
    // truncated file in place; so flush here and give up on any failure.
    if (datei.write(inhalt.data(), laenge) != laenge || !datei.flush()) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

QString Dateiname(const QString& name) { return QDir::toNativeSeparators(name); }

}  // namespace

Dialoge& THauptfenster::Dialogfenster() {
    // A child of the window, so it goes with it.
    if (!dialoge_) dialoge_ = new QtDialoge(this);
    return *dialoge_;
}

void THauptfenster::MenuSpielSpeichernClick() {
    if (spiel_.BeimSchliessen) return;
    const std::optional<QString> name = Dialogfenster().SpeichernName(dialogOrdner_);
    if (!name) return;
    // Line 1 the solution, line 2 the placement when a stone lies on the board; CR LF after each.
    if (!DateiErsetzen(*name, tavelo::AufgabeAlsText(spiel_)))
        Dialogfenster().Fehler(
            QStringLiteral("Datei %1 kann nicht erstellt werden").arg(Dateiname(*name)));
}

void THauptfenster::MenuSpielLadenClick() {
    if (spiel_.BeimSchliessen) return;
    const std::optional<QString> name = Dialogfenster().LadenName(dialogOrdner_);
    if (!name) return;
    const std::optional<std::string> bytes =
        tavelo::AufgabendateiLesen(QFile::encodeName(*name).toStdString());
    if (!bytes) {
        Dialogfenster().Fehler(
            QStringLiteral("Datei %1 kann nicht geöffnet werden").arg(Dateiname(*name)));
        return;
    }
    // A file that fails the tests of a task file is ignored without a message. So is one that
    // passes them but whose lines are no valid solution or placement: applied, it would leave a
    // board that cannot be covered or stones off their numbers. Either way the game stays whole.
    const tavelo::Befund befund = tavelo::AufgabePruefen(*bytes);
    if (befund.art != tavelo::Befundart::InOrdnung) return;

    // The loaded task replaces the one being played without a question.
    tavelo::AufgabeAnwenden(spiel_, befund.aufgabe, this);
    ZahlenZeigen();
    for (int k = 0; k < static_cast<int>(menu_.MenuMit.size()); ++k)
        menu_.MenuMit[k]->setChecked(k + 1 == spiel_.MaxAugen);
    FormResize();
}

void THauptfenster::MenuZwischenAblegenClick() {
    if (spiel_.BeimSchliessen) return;
    spiel_.Zwischenstand = tavelo::StellungAlsText(spiel_, true);
}

void THauptfenster::MenuZwischenHolenClick() {
    if (spiel_.BeimSchliessen || spiel_.Zwischenstand.empty()) return;
    // Takes every stone off the board and sets the stored places; laying out puts them there
    // and the rest into the tray, hides the result panels and unlocks play.
    tavelo::StellungAusText(spiel_, spiel_.Zwischenstand, true);
    SteineAuslegen();
    ++spiel_.AnzZwischen;
}
