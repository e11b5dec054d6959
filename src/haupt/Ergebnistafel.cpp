/*
 * Builds the three message panels as hidden children of the client area and later fills, sizes,
 * colours and places them. TafelnBauen has to run first: the other functions use the pointers in
 * the Ergebnistafeln it returns without checking them, while the widgets themselves belong to
 * their Qt parents. GeloestZeigen fills and shows the result panel in one go; the other two panels
 * are left for the caller to show. Sizes are settled before positions, since the vertical centring
 * uses the current panel height.
 */
#include "Ergebnistafel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "Plattform.h"
#include "Schrift.h"
#include "Zugang.h"

using namespace tavelo::plattform;

namespace {

// The palette is set on the panel alone; its labels have none of their own and inherit the text
// colour from it. The hidden state lasts until someone shows the panel.
TFlaeche* Panel(QWidget* klient, int w, int h) {
    auto* p = new TFlaeche(klient);
    p->Farbe(clOlive);
    p->Bevel(1, 0);
    p->resize(w, h);
    p->setFont(DialogSchrift(13));
    QPalette pal = p->palette();
    pal.setColor(QPalette::WindowText, clYellow);
    p->setPalette(pal);
    p->hide();
    return p;
}

// A label at a fixed place; with a width it keeps its box and centres its text, without one it
// takes the size of its text when the panel is shown (GeloestZeigen): measuring the hidden
// panels' texts at the start would load faces no first frame shows.
QLabel* Label(QWidget* eltern, const QString& text, int x, int y, int w, int h, int pixel,
              bool fett) {
    auto* l = new QLabel(text, eltern);
    l->setFont(DialogSchrift(pixel, fett));
    l->setContentsMargins(0, 0, 0, 0);
    l->setMargin(0);
    l->setIndent(0);
    if (w > 0) {
        l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        l->setGeometry(x, y, w, h);
    } else {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->move(x, y);
    }
    return l;
}

}  // namespace

void TafelnFaerben(const Ergebnistafeln& t, const Farbschema& farben) {
    // Only the text colour of each palette is replaced. The labels follow through inheritance, so
    // they need no loop of their own, and hidden panels are recoloured as well.
    for (TFlaeche* p : {t.Geloest, t.Fertig, t.Tipp}) {
        p->Farbe(farben.Tafel);
        QPalette pal = p->palette();
        pal.setColor(QPalette::WindowText, farben.TafelText);
        p->setPalette(pal);
    }
}

Ergebnistafeln TafelnBauen(QWidget* klient) {
    Ergebnistafeln t;
    t.Geloest = Panel(klient, 193, 177);
    t.GeloestLabel = Label(t.Geloest, QStringLiteral("Aufgabe gelöst !"), 8, 8, 177, 33, 24, false);
    t.AusDateiLabel =
        Label(t.Geloest, QStringLiteral("Stellung aus Datei geholt"), 8, 48, 0, 0, 13, true);
    // Their texts are set on completion, which sizes them to the text.
    t.AnzSteineLabel = Label(t.Geloest, QString(), 8, 72, 0, 0, 13, false);
    t.AnzAugenLabel = Label(t.Geloest, QString(), 8, 96, 0, 0, 13, false);
    t.AnzZwischenLabel = Label(t.Geloest, QString(), 8, 120, 0, 0, 13, false);
    t.AnzRueckLabel = Label(t.Geloest, QString(), 8, 144, 0, 0, 13, false);
    t.AnzTippLabel = Label(t.Geloest, QString(), 8, 168, 0, 0, 13, false);
    // A child hidden explicitly stays hidden when its parent is shown, so an optional line appears
    // only after GeloestZeigen makes it visible.
    t.AnzTippLabel->hide();
    t.ZeitLabel = Label(t.Geloest, QString(), 8, 192, 0, 0, 13, false);
    t.ZeitLabel->hide();
    t.TagLabel = Label(t.Geloest, QString(), 8, 216, 0, 0, 13, false);
    t.TagLabel->hide();

    t.Fertig = Panel(klient, 208, 105);
    t.FertigLabel = Label(t.Fertig, QStringLiteral("Aufgabe beendet "), 4, 8, 200, 33, 24, false);
    t.FertigLabel1 = Label(t.Fertig, QStringLiteral("Starte neu über"), 4, 48, 200, 16, 13, true);
    t.FertigLabel2 = Label(t.Fertig, QStringLiteral("das Menü „Spiel“"), 4, 72, 200, 16, 13, true);

    t.Tipp = Panel(klient, 193, 40);
    t.TippLabel = new QLabel(t.Tipp);
    t.TippLabel->setFont(DialogSchrift(13, true));
    // Without word wrap the label would have no height that depends on its width, which
    // TippTafelBreite asks for.
    t.TippLabel->setWordWrap(true);
    t.TippLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    t.TippLabel->move(8, 8);
    // A screen reader speaks each panel when it shows.
    for (QWidget* tafel : {t.Geloest, t.Fertig, t.Tipp}) zugang::MeldungAnmelden(tafel);
    return t;
}

void GeloestZeigen(const Ergebnistafeln& t, const tavelo::Ergebnistafel& texte, int links,
                   int klientHoehe) {
    // This text is fixed at building, but its size is first measured here, as Label leaves labels
    // without a width unmeasured.
    t.AusDateiLabel->adjustSize();
    t.AusDateiLabel->setVisible(texte.AusDateiSichtbar);
    const std::array<std::pair<QLabel*, const std::string*>, 4> zeilen{{
        {t.AnzSteineLabel, &texte.AnzSteine},
        {t.AnzAugenLabel, &texte.AnzAugen},
        {t.AnzZwischenLabel, &texte.AnzZwischen},
        {t.AnzRueckLabel, &texte.AnzRueck},
    }};
    for (const auto& [label, text] : zeilen) {
        label->setText(QString::fromStdString(*text));
        label->adjustSize();  // sized to its text
    }
    // The lines shown only when they have a text follow each other from below the fourth
    // counter, one line of 24 pixels each.
    int hoehe = 177;
    const std::array<std::pair<QLabel*, const std::string*>, 3> wahlweise{{
        {t.AnzTippLabel, &texte.AnzTipp},
        {t.ZeitLabel, &texte.Zeit},
        {t.TagLabel, &texte.Tag},
    }};
    for (const auto& [label, text] : wahlweise) {
        label->setText(QString::fromStdString(*text));
        label->adjustSize();
        // With all three texts the lines stand at 168, 192 and 216 and the panel ends at 249
        // pixels. With only the time, the empty hint line is hidden at 168, the time takes that
        // same place, and the height is 201.
        label->move(8, hoehe - 9);
        label->setVisible(!text->empty());
        if (!text->empty()) hoehe += 24;
    }
    // The height is counted afresh from 177 on each call, so a panel that grew for one task
    // shrinks again for the next. It must be set before the move, which centres by it: 249 in a
    // client area of 600 gives a top of 175.
    t.Geloest->resize(193, hoehe);
    t.Geloest->move(links, (klientHoehe - t.Geloest->height()) / 2);
    t.Geloest->show();
}

int TippTafelSetzen(const Ergebnistafeln& t, const std::string& satz, int breite) {
    t.TippLabel->setText(QString::fromStdString(satz));
    return TippTafelBreite(t, breite);
}

// The 16 pixels are the margins of 8 on each side, matching the label's place at (8, 8). A width
// of 300 leaves 284 for the text; if that wraps to 32 pixels, the panel becomes 48 high. The text
// width is kept at 1 or more for very narrow windows.
int TippTafelBreite(const Ergebnistafeln& t, int breite) {
    const int text = std::max(1, breite - 16);
    t.TippLabel->setFixedWidth(text);
    t.TippLabel->setFixedHeight(t.TippLabel->heightForWidth(text));
    t.Tipp->resize(breite, t.TippLabel->height() + 16);
    return t.Tipp->height();
}

// Uses each panel's present height, so a result panel that has grown by optional lines stays
// centred. The hint panel is not moved here.
void TafelnVersetzen(const Ergebnistafeln& t, int links, int hoehe) {
    t.Geloest->move(links, (hoehe - t.Geloest->height()) / 2);
    t.Fertig->move(links, (hoehe - t.Fertig->height()) / 2);
}

// Each raise() goes above all siblings, so the last call leaves the hint panel on top.
void TafelnNachVorn(const Ergebnistafeln& t) {
    t.Geloest->raise();
    t.Fertig->raise();
    t.Tipp->raise();
}
