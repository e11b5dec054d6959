// The one function of the module tavelo-drucken (Druckdialog.h).
#include "Druckdialog.h"

#include <QCheckBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

extern "C" Q_DECL_EXPORT Druckergebnis TaveloDruckdialog(QWidget* eltern, bool steineGelegt,
                                                         const SeiteMalen& malen) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(QStringLiteral("Tavelo-Aufgabe"));
    QPrintDialog dialog(&drucker, eltern);
    // The stones laid so far are an option of the print, offered when there are any.
    auto* optionen = new QWidget;
    optionen->setWindowTitle(QStringLiteral("Tavelo"));
    auto* mitSteinen = new QCheckBox(QStringLiteral("Gelegte &Steine mitdrucken"), optionen);
    mitSteinen->setChecked(steineGelegt);
    mitSteinen->setEnabled(steineGelegt);
    auto* anordnung = new QVBoxLayout(optionen);
    anordnung->addWidget(mitSteinen);
    anordnung->addStretch();
    dialog.setOptionTabs({optionen});
    if (dialog.exec() != QDialog::Accepted) return Druckergebnis::Abgebrochen;
    QPainter maler;
    if (!maler.begin(&drucker)) return Druckergebnis::NichtDruckbar;
    const QSize flaeche = drucker.pageLayout().paintRectPixels(drucker.resolution()).size();
    malen(maler, QRect(QPoint(0, 0), flaeche), mitSteinen->isChecked());
    maler.end();
    return Druckergebnis::Gedruckt;
}

// The type the game calls it through.
static_assert(std::is_same_v<decltype(&TaveloDruckdialog), Druckdialog>);
