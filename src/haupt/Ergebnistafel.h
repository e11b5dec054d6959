// The panels: over the tray the result of a solved task and the ended task after "Lösung
// zeigen", each centred vertically on the client area at the tray's left edge; and the step
// hint's sentence, which the window shows in a strip of its own below the client area. Olive
// with yellow text.
#pragma once

#include <QLabel>

#include <string>

#include "Farbschema.h"
#include "Flaeche.h"
#include "Spielzug.h"

struct Ergebnistafeln {
    TFlaeche* Geloest = nullptr;
    QLabel* GeloestLabel = nullptr;
    QLabel* AusDateiLabel = nullptr;
    QLabel* AnzSteineLabel = nullptr;
    QLabel* AnzAugenLabel = nullptr;
    QLabel* AnzZwischenLabel = nullptr;
    QLabel* AnzRueckLabel = nullptr;
    // Shown only when a hint was taken, below the other four lines; the panel then grows by
    // one line.
    QLabel* AnzTippLabel = nullptr;
    // The play time of the solved task, and the date of a task of the day, below the counters
    // when they have a text; the panel grows by one line for each shown.
    QLabel* ZeitLabel = nullptr;
    QLabel* TagLabel = nullptr;
    TFlaeche* Fertig = nullptr;
    QLabel* FertigLabel = nullptr;
    QLabel* FertigLabel1 = nullptr;
    QLabel* FertigLabel2 = nullptr;
    TFlaeche* Tipp = nullptr;
    QLabel* TippLabel = nullptr;
};

// Builds the three panels, hidden, as children of the client area `klient`.
Ergebnistafeln TafelnBauen(QWidget* klient);

// Fills the result panel with the texts of a solved task and shows it at the tray's left edge
// `links`, centred on a client area of height `hoehe`.
void GeloestZeigen(const Ergebnistafeln& t, const tavelo::Ergebnistafel& texte, int links,
                   int hoehe);

// Puts the hint's sentence into its panel and sizes the panel to `breite`, as high as the
// sentence wraps to at that width; returns that height. The caller places and shows it.
int TippTafelSetzen(const Ergebnistafeln& t, const std::string& satz, int breite);
// The same for the sentence the panel holds, at another width.
int TippTafelBreite(const Ergebnistafeln& t, int breite);

// Fills the three panels and colours their text as `farben` says.
void TafelnFaerben(const Ergebnistafeln& t, const tavelo::plattform::Farbschema& farben);

// Puts the two result panels at the tray's left edge for a new layout.
void TafelnVersetzen(const Ergebnistafeln& t, int links, int hoehe);

// The tray stones are siblings of the panels; a panel shown over the tray must stay on top of
// them after any restack.
void TafelnNachVorn(const Ergebnistafeln& t);
