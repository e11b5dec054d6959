// The print dialog and the printer, in the module tavelo-drucken (Module.h), so that the game
// does not link Qt Print Support: the module's one function has this name and type.
#pragma once

#include <functional>
#include <QPainter>
#include <QRect>
#include <QWidget>

enum class Druckergebnis {
    Abgebrochen,  // the player closed the dialog without printing
    Gedruckt,
    NichtDruckbar,  // the chosen printer cannot be drawn on
};

// Draws the page into `seite` (device pixels of the painter, origin at the top left of the
// printable area), with or without the laid stones.
using SeiteMalen = std::function<void(QPainter& maler, QRect seite, bool mitSteinen)>;

// Shows the print dialog over `eltern`, with "Gelegte Steine mitdrucken" as an option, checked
// and enabled only when `steineGelegt`; then prints one page through `malen`.
inline constexpr char DruckdialogFunktion[] = "TaveloDruckdialog";
using Druckdialog = Druckergebnis (*)(QWidget* eltern, bool steineGelegt, const SeiteMalen& malen);
