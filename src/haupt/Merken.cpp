// The window's side of what the game remembers and shares: task codes through the clipboard,
// the task of the day, the saved game taken up again, and the statistics. The session decides
// and counts; these handlers only read and write the clipboard, the player's data files and
// the statistics window.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "Ablage.h"
#include "Aufgabencode.h"
#include "Dialoge.h"
#include "Module.h"
#include "StatistikAnsicht.h"
#include "THauptfenster.h"

void THauptfenster::FortsetzungPruefen() {
    // A file that is there but does not read is kept aside, so the next end does not write
    // over it unseen; the item stays disabled.
    const QString pfad = tavelo::DatenDatei(tavelo::FortsetzungsName);
    QByteArray text;
    bool zuGross = false;
    bool gueltig = false;
    if (!pfad.isEmpty() && tavelo::BegrenztLesen(pfad, tavelo::SpielstandGrenze, text, zuGross)) {
        gueltig = !zuGross && tavelo::SpielstandGueltig(text.toStdString());
        if (!gueltig) tavelo::BeiseiteLegen(pfad);
    }
    partie_.FortsetzenMoeglich(gueltig);
}

void THauptfenster::StartMeldungen() {
    if (const QString meldung = statistik_->Meldung(); !meldung.isEmpty())
        Dialogfenster().Fehler(meldung);
}

void THauptfenster::SpielMerken() {
    const QString pfad = tavelo::DatenDatei(tavelo::FortsetzungsName);
    if (pfad.isEmpty() || partie_.GemerktesBehalten()) return;
    if (const auto text = partie_.Spielstand())
        tavelo::AtomarSchreiben(pfad, QByteArray::fromStdString(*text));
    else
        QFile::remove(pfad);
}

void THauptfenster::CodeOeffnen(const QString& text) {
    if (partie_.Schliesst()) return;
    const tavelo::Codebefund befund = tavelo::AufgabeAusCode(text.toStdString());
    if (befund.aufgabe)
        Zeigen(partie_.Laden(*befund.aufgabe));
    else
        Dialogfenster().Fehler(QString::fromStdString(befund.fehler));
}

void THauptfenster::MenuSpielTagClick() { Zeigen(partie_.Tagesaufgabe(heute_())); }

void THauptfenster::MenuSpielKopierenClick() {
    if (partie_.Schliesst()) return;
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(tavelo::AufgabeAlsCode(partie_.Zustand())));
}

void THauptfenster::MenuSpielEinfuegenClick() { CodeOeffnen(QGuiApplication::clipboard()->text()); }

void THauptfenster::MenuSpielFortsetzenClick() {
    if (partie_.Schliesst()) return;
    const QString pfad = tavelo::DatenDatei(tavelo::FortsetzungsName);
    QByteArray text;
    bool zuGross = false;
    std::string fehler = "Die Datei ist nicht mehr da.";
    std::optional<tavelo::Aenderung> a;
    if (!pfad.isEmpty() && tavelo::BegrenztLesen(pfad, tavelo::SpielstandGrenze, text, zuGross)) {
        if (zuGross)
            fehler = "Die Datei ist zu groß.";
        else
            a = partie_.Fortsetzen(text.toStdString(), fehler);
        if (!a) tavelo::BeiseiteLegen(pfad);
    }
    if (!a) {
        // The file changed since the start: the item goes, the game stays as it is.
        partie_.FortsetzenMoeglich(false);
        Zeigen(partie_.Stand());
        Dialogfenster().Fehler(QStringLiteral("Das letzte Spiel lässt sich nicht fortsetzen:\n%1")
                                   .arg(QString::fromStdString(fehler)));
        return;
    }
    statistik_->Fortgesetzt(partie_.Zustand().MaxAugen, partie_.Stufe(), !partie_.Offen());
    Zeigen(*a);
}

void THauptfenster::MenuSpielStatistikClick() {
    if (partie_.Schliesst()) return;
    // Window-modal and not blocking: the counts cannot change while it is open, and the
    // window's own event loop goes on.
    if (!statistikFenster_) {
        QString fehler;
        const auto neu = reinterpret_cast<StatistikFensterNeu>(tavelo::plattform::ModulFunktion(
            "tavelo-statistik", StatistikFensterFunktion, &fehler));
        if (!neu) {
            Dialogfenster().Fehler(
                QStringLiteral("Das Fenster „Statistik“ lässt sich nicht öffnen:\n%1").arg(fehler));
            return;
        }
        statistikFenster_ = neu(*statistik_, this);
        statistikFenster_->setAttribute(Qt::WA_DeleteOnClose);
    }
    statistikFenster_->Zeigen(partie_.Zustand().MaxAugen, partie_.Stufe());
    statistikFenster_->open();
}
