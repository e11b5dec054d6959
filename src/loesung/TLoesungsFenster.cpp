#include "TLoesungsFenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QWindow>

#include <array>
#include <span>

#include "Flaeche.h"
#include "Plattform.h"
#include "Spielzug.h"
#include "Stapel.h"
#include "TStein.h"

using tavelo::plattform::clGreen;
using tavelo::plattform::clMaroon;
using tavelo::plattform::clOlive;

namespace {

// The board: olive except its top row and left column, where the frame shows through. No
// grid and no numbers; the stones cover it.
class Zeichenfeld : public QWidget {
public:
    explicit Zeichenfeld(QWidget* eltern) : QWidget(eltern) {}

protected:
    void paintEvent(QPaintEvent*) override { FeldPaint(); }

private:
    void FeldPaint() {
        QPainter maler(this);
        maler.fillRect(QRect(1, 1, width() - 1, height() - 1), clOlive);
    }
};

// A solution place is usable when both of its cells lie on the board, which lies inside the
// 11 x 12 grids. Only a damaged task can fail this; loading rejects such tasks, but the window
// must not reach outside its grids whatever it is given.
bool LoesungsPlatzGueltig(const tavelo::Spiel& spiel, const tavelo::SteinDaten& stein) {
    auto imGitter = [&](tavelo::Zelle z) {
        return spiel.ImFeld(z) && z.x < tavelo::GitterSpalten && z.y < tavelo::GitterZeilen;
    };
    return imGitter(stein.LoesungPos) &&
           imGitter(tavelo::ZweiteZelle(stein.LoesungPos, stein.LoesungWaagrecht));
}

}  // namespace

TLoesungsFenster::TLoesungsFenster(QWidget* eltern)
    : QWidget(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      feldRand_(new TFlaeche(this)),
      feld_(new Zeichenfeld(feldRand_)) {
    setWindowTitle(QString::fromUtf8("Tavelo-Lösung"));
    // The board frame: maroon, with a lowered bevel 4 pixels wide along its edge and a border
    // of 1 pixel in its own colour inside that.
    feldRand_->Farbe(clMaroon);
    feldRand_->Bevel(4, 1);
    int k = 0;
    for (int a = 0; a < tavelo::TabellenGroesse; ++a)
        for (int b = 0; b < tavelo::TabellenGroesse; ++b)
            tabelle_[a][b] = b < a ? tabelle_[b][a] : &daten_[k++];
    FormCreate();
    connect(qApp, &QGuiApplication::focusWindowChanged, this,
            &TLoesungsFenster::AktivierungPruefen);
}

TLoesungsFenster::~TLoesungsFenster() {
    // The stones refer to daten_, which goes before the QWidget base deletes its children.
    FormClose();
}

void TLoesungsFenster::FormCreate() {
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, clGreen);
    setPalette(farben);
}

void TLoesungsFenster::Zeigen(const tavelo::Spiel& spiel, const Hauptgeometrie& haupt) {
    if (isVisible()) FormClose();
    haupt_ = haupt;
    FormShow(spiel);
    show();
    raise();
    activateWindow();
    // Some window systems report the frame only once the window is shown.
    if (frameGeometry().size() != aussen_) Positionieren();
}

void TLoesungsFenster::FormShow(const tavelo::Spiel& spiel) {
    const int g = haupt_.ZellGroesse;
    setFixedSize(haupt_.Feld.width() + 2 * g, haupt_.Feld.height() + 2 * g);
    Positionieren();
    feldRand_->setGeometry(0, 0, width(), height());
    feld_->setGeometry(g, g, haupt_.Feld.width(), haupt_.Feld.height());

    // Cleared so that a left-out stone leaves an empty cell, not one of an earlier show.
    loesungsBelegung_ = {};
    const int n = spiel.MaxAugen;
    for (int a = 0; a <= n; ++a)
        for (int b = a; b <= n; ++b) {
            const tavelo::SteinDaten& haupt = spiel.Stein(a, b);
            tavelo::SteinDaten& daten = *tabelle_[a][b];
            daten = haupt;
            daten.FeldPos = tavelo::KeineZelle;
            daten.Waagrecht = false;
            daten.Ebene = 0;
            if (!LoesungsPlatzGueltig(spiel, haupt)) continue;
            // The window's own copy of the stone on its own grid; the game is only read.
            tavelo::AufsFeldSetzen(daten, haupt.LoesungPos.x, haupt.LoesungPos.y,
                                   haupt.LoesungWaagrecht, loesungsBelegung_);
            auto* stein = new TStein(daten, feldRand_, false);
            loesungsSteine_[a][b] = stein;
            stein->AufsFeldZeichnen(spiel, g, feldRand_, haupt_.FeldLinksOben);
            stein->show();
        }
    const tavelo::NachVorn reihenfolge =
        tavelo::SteineStapeln(spiel, tabelle_, spiel.Spalten - 1, 0, loesungsBelegung_);
    std::array<QWidget*, tavelo::AlleSteine> steine{};
    int anzahl = 0;
    for (const tavelo::Paar p : reihenfolge) steine[anzahl++] = loesungsSteine_[p.a][p.b];
    tavelo::plattform::NachVornBringen(std::span<QWidget* const>(steine.data(), anzahl));
}

void TLoesungsFenster::Positionieren() {
    aussen_ = frameGeometry().size();
    const int links =
        (haupt_.Client.width() + haupt_.FeldRandLinks + haupt_.FeldRandBreite - aussen_.width()) /
            2 +
        haupt_.ClientAufSchirm.x();
    const int oben = (haupt_.Client.height() - aussen_.height()) / 2 + haupt_.ClientAufSchirm.y();
    move(links, oben);
}

void TLoesungsFenster::HauptfensterGeaendert(const tavelo::Spiel& spiel,
                                             const Hauptgeometrie& haupt) {
    if (!isVisible() || haupt.ZellGroesse <= 0) return;
    const bool neueGroesse = haupt.Client != haupt_.Client || haupt.Feld != haupt_.Feld;
    haupt_ = haupt;
    if (!neueGroesse) {
        Positionieren();
        return;
    }
    FormClose();
    FormShow(spiel);
}

void TLoesungsFenster::moveEvent(QMoveEvent* e) {
    QWidget::moveEvent(e);
    // The window cannot be resized, so a new outer size means the frame has just become
    // known; the player moving the window keeps it.
    if (isVisible() && frameGeometry().size() != aussen_) Positionieren();
}

void TLoesungsFenster::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() == QEvent::ActivationChange) AktivierungPruefen();
}

void TLoesungsFenster::AktivierungPruefen() {
    if (!isVisible()) return;
    const QWidget* aktiv = QApplication::activeWindow();
    if (aktiv == this) {
        warAktiv_ = true;
        return;
    }
    // Only after this window has been active: at its own show the main window is still the
    // active one. No active window means another program has the focus, which is no reason
    // to close.
    if (aktiv && warAktiv_) FormDeactivate();
}

void TLoesungsFenster::FormDeactivate() { close(); }

void TLoesungsFenster::closeEvent(QCloseEvent* e) {
    FormClose();
    warAktiv_ = false;
    e->accept();
}

void TLoesungsFenster::FormClose() {
    for (int a = 0; a < tavelo::TabellenGroesse; ++a)
        for (int b = a; b < tavelo::TabellenGroesse; ++b) {
            delete loesungsSteine_[a][b];
            loesungsSteine_[a][b] = nullptr;
        }
}

void TLoesungsFenster::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
