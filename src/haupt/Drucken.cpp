/*
 * Puts the task on one page through whatever QPainter it is given, and runs the print dialog that
 * supplies one. MitDruckdialogDrucken fetches the dialog function from a module by name and hands
 * it a callback; once the player accepts, the dialog calls back into AufgabeDrucken with the
 * printer's painter, the printable rectangle and the state of the stones checkbox. AufgabeDrucken
 * then works down the page: the heading from DruckKopf, the grid, the numbers and, if wanted, the
 * stone outlines.
 */
#include "Drucken.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <QStringList>

#include <algorithm>

#include "Dialoge.h"
#include "Druckdialog.h"
#include "Einstufung.h"
#include "Loeser.h"
#include "Module.h"

QStringList DruckKopf(const tavelo::Spiel& spiel) {
    QStringList zeilen;
    zeilen << QStringLiteral("Tavelo allein");
    zeilen << QStringLiteral("Steine 0 bis %1, %2 Steine")
                  .arg(spiel.MaxAugen)
                  .arg(tavelo::SteinAnzahl(spiel.MaxAugen));
    // Counting stops at two: only "one" or "more" matters here, and the grader is meant for a
    // board with exactly one cover.
    if (tavelo::LoesungenZaehlen(spiel, false, 2) == 1) {
        const int stufe = tavelo::Einstufen(tavelo::Loeser::AusSpiel(spiel, false));
        const std::string_view name = tavelo::StufenName(stufe);
        // The name is a string_view, which need not end in a zero byte, so its length goes along
        // with the pointer.
        zeilen << QStringLiteral("Schwierigkeit: %1")
                      .arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    } else {
        zeilen << QStringLiteral("Mehrere Lösungen");
    }
    return zeilen;
}

// Starting b at a visits each unordered pair once: with MaxAugen 6 at most 28 stones are looked
// at, and the first one on the board ends the search.
bool SteineGelegt(const tavelo::Spiel& spiel) {
    for (int a = 0; a <= spiel.MaxAugen; ++a)
        for (int b = a; b <= spiel.MaxAugen; ++b)
            if (spiel.Stein(a, b).AufDemFeld()) return true;
    return false;
}

void AufgabeDrucken(QPainter& maler, QRect seite, const tavelo::Spiel& spiel, bool mitSteinen) {
    // The column and row counts are divisors further down. Leaving before save() keeps save and
    // restore paired.
    if (seite.isEmpty() || spiel.Spalten <= 0 || spiel.Zeilen <= 0) return;
    maler.save();
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(Qt::black);
    maler.setBrush(Qt::NoBrush);

    // Sizes follow the page, so the print looks the same at any resolution.
    const int kopfHoehe = std::max(1, seite.height() / 40);
    QFont kopfSchrift(QStringLiteral("DejaVu Sans"));
    kopfSchrift.setPixelSize(kopfHoehe);
    maler.setFont(kopfSchrift);
    const QFontMetrics kopfMass(kopfSchrift);
    int oben = seite.top();
    const QStringList kopf = DruckKopf(spiel);
    for (int i = 0; i < kopf.size(); ++i) {
        QFont f = kopfSchrift;
        f.setBold(i == 0);
        maler.setFont(f);
        const QRect zeile(seite.left(), oben, seite.width(), kopfMass.height());
        maler.drawText(zeile, Qt::AlignHCenter | Qt::AlignVCenter, kopf[i]);
        // The title takes one and a half line heights, the others one: at 200 pixels that is 300,
        // then 200.
        oben += kopfMass.height() * (i == 0 ? 3 : 2) / 2;
    }
    oben += kopfMass.height();

    // The grid: square cells, as large as the page below the heading allows.
    const int frei = seite.bottom() + 1 - oben;
    // Both divisions round down, so the grid fits in either direction. With 4800 pixels for 8
    // columns and 6000 for 7 rows, min(600, 857) gives cells of 600 and a grid of 4800 by 4200.
    const int zelle = std::min(seite.width() / spiel.Spalten, frei / spiel.Zeilen);
    // Too little room below the heading leaves no whole pixel per cell; the heading stays drawn,
    // and the painter's state must still be restored.
    if (zelle <= 0) {
        maler.restore();
        return;
    }
    const int breite = zelle * spiel.Spalten;
    const int hoehe = zelle * spiel.Zeilen;
    const int links = seite.left() + (seite.width() - breite) / 2;

    QPen linie(Qt::black);
    linie.setWidthF(std::max(1.0, zelle / 40.0));
    maler.setPen(linie);
    for (int x = 0; x <= spiel.Spalten; ++x)
        maler.drawLine(links + x * zelle, oben, links + x * zelle, oben + hoehe);
    for (int y = 0; y <= spiel.Zeilen; ++y)
        maler.drawLine(links, oben + y * zelle, links + breite, oben + y * zelle);

    QFont zahlSchrift(QStringLiteral("DejaVu Sans"));
    zahlSchrift.setPixelSize(std::max(1, zelle / 2));
    maler.setFont(zahlSchrift);
    for (int x = 0; x < spiel.Spalten; ++x)
        for (int y = 0; y < spiel.Zeilen; ++y) {
            const int zahl = spiel.Zahlen[x][y];
            // A negative number leaves its cell blank.
            if (zahl < 0) continue;
            const QRect feld(links + x * zelle, oben + y * zelle, zelle, zelle);
            maler.drawText(feld, Qt::AlignCenter, QString::number(zahl));
        }

    if (mitSteinen) {
        QPen rand(Qt::black);
        rand.setWidthF(std::max(2.0, zelle / 12.0));
        maler.setPen(rand);
        // The inset keeps the outline clear of the grid lines and of neighbouring stones. With
        // cells of 600 it is 60, so a horizontal stone is drawn 1080 by 480.
        const int einzug = std::max(1, zelle / 10);
        for (int a = 0; a <= spiel.MaxAugen; ++a)
            for (int b = a; b <= spiel.MaxAugen; ++b) {
                const tavelo::SteinDaten& s = spiel.Stein(a, b);
                if (!s.AufDemFeld()) continue;
                const int w = s.Waagrecht ? 2 : 1;
                const int h = s.Waagrecht ? 1 : 2;
                const QRect stein = QRect(links + s.FeldPos.x * zelle, oben + s.FeldPos.y * zelle,
                                          w * zelle, h * zelle)
                                        .adjusted(einzug, einzug, -einzug, -einzug);
                maler.drawRoundedRect(stein, zelle / 5.0, zelle / 5.0);
            }
    }
    maler.restore();
}

void MitDruckdialogDrucken(QWidget* eltern, const tavelo::Spiel& spiel, Dialoge& dialoge) {
    QString fehler;
    // The cast checks nothing itself; the static_assert beside TaveloDruckdialog ties that
    // function to this pointer type.
    const auto dialog = reinterpret_cast<Druckdialog>(
        tavelo::plattform::ModulFunktion("tavelo-drucken", DruckdialogFunktion, &fehler));
    if (!dialog) {
        dialoge.Fehler(QStringLiteral("Das Drucken lässt sich nicht starten:\n%1").arg(fehler));
        return;
    }
    // Capturing the game by reference works because the dialog runs the callback before it returns
    // and does not keep it.
    const Druckergebnis ergebnis =
        dialog(eltern, SteineGelegt(spiel), [&spiel](QPainter& maler, QRect seite, bool steine) {
            AufgabeDrucken(maler, seite, spiel, steine);
        });
    if (ergebnis == Druckergebnis::NichtDruckbar)
        dialoge.Fehler(QStringLiteral("Die Aufgabe kann nicht gedruckt werden"));
}
