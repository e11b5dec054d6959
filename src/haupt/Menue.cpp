#include "Menue.h"

#include <QMenuBar>

#include <functional>
#include <vector>

#include "Menuestil.h"
#include "THauptfenster.h"

namespace {

using Aktion = std::function<void(THauptfenster&)>;

// A row that runs a session command without arguments and draws its change.
Aktion Befehl(tavelo::Aenderung (tavelo::Partie::*befehl)()) {
    return [befehl](THauptfenster& w) { w.Ausfuehren(befehl); };
}

Aktion Handler(void (THauptfenster::*handler)()) {
    return [handler](THauptfenster& w) { (w.*handler)(); };
}

enum Oben { Spiel, Zug, Hilfe };

// One row of the menu bar, in the order shown. A row without a caption is a separator; a row
// with `Unter` builds a submenu.
struct Zeile {
    Oben Menue;
    const char* Titel = nullptr;
    QList<QKeySequence> Kurz{};
    Aktion Tun{};
    QAction* ::Menue::*Platz = nullptr;
    void (*Unter)(THauptfenster&, ::Menue&, QMenu*) = nullptr;
    bool (*An)(const tavelo::Menuezustand&) = nullptr;  // nullptr: always enabled
};

QList<QKeySequence> Strg(Qt::Key k) { return {QKeySequence(Qt::CTRL | k)}; }

void MitBauen(THauptfenster& w, ::Menue& m, QMenu* menue) {
    m.MenuSpielMit = menue;
    for (int k = 0; k < 9; ++k) {
        QAction* a = menue->addAction(QStringLiteral("&%1").arg(k + 1));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, &w, [&w, k] { w.MenuMitClick(k + 1); });
        m.MenuMit[k] = a;
    }
}

void StufeBauen(THauptfenster& w, ::Menue& m, QMenu* menue) {
    m.MenuSpielStufe = menue;
    const std::array<QString, 4> stufen{QStringLiteral("&Zufällig"), QStringLiteral("&Leicht"),
                                        QStringLiteral("&Mittel"), QStringLiteral("&Schwer")};
    for (int k = 0; k < 4; ++k) {
        QAction* a = menue->addAction(stufen[k]);
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, &w, [&w, k] { w.MenuStufeClick(k); });
        m.MenuStufe[k] = a;
    }
}

void FeldBauen(THauptfenster& w, ::Menue& m, QMenu* menue) {
    m.MenuSpielFeld = menue;
    for (int k = 0; k < 10; ++k) {
        const QKeySequence taste(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + k));
        // The text after the tab is what a menu shows in its shortcut column; with Qt's German
        // texts loaded the native text reads "Strg+k".
        QAction* a = menue->addAction(
            QStringLiteral("&%1\t%2").arg(k).arg(taste.toString(QKeySequence::NativeText)));
        a->setCheckable(true);
        QObject::connect(a, &QAction::triggered, &w, [&w, k] { w.MenuFeldClick(k); });
        m.MenuFeld[k] = a;
        auto* kuerzel = new QShortcut(taste, &w);
        kuerzel->setContext(Qt::WindowShortcut);
        QObject::connect(kuerzel, &QShortcut::activated, &w, [&w, k] { w.MenuFeldClick(k); });
        m.FeldKuerzel[k] = kuerzel;
    }
}

Aktion Hilfeseite(int seite) {
    return [seite](THauptfenster& w) { w.MenuHilfeClick(seite); };
}

// Within a menu every item has its own accelerator letter (after the '&'): with two items on
// one letter the key only moves between them and chooses neither.
const std::vector<Zeile>& Leiste() {
    using M = ::Menue;
    static const std::vector<Zeile> zeilen{
        {Spiel, "&Neue Aufgabe", Strg(Qt::Key_N), Handler(&THauptfenster::MenuSpielNeuClick),
         &M::MenuSpielNeu},
        {Spiel, "Neues Spiel &mit", {}, {}, nullptr, MitBauen},
        {Spiel, "Schwierig&keit", {}, {}, nullptr, StufeBauen},
        {Spiel,
         "Aufgabe des &Tages",
         {},
         Handler(&THauptfenster::MenuSpielTagClick),
         &M::MenuSpielTag},
        {Spiel,
         "Aufgabe &wiederholen",
         {},
         Handler(&THauptfenster::MenuSpielWiederClick),
         &M::MenuSpielWieder},
        {Spiel,
         "Letztes Spiel fo&rtsetzen",
         {},
         Handler(&THauptfenster::MenuSpielFortsetzenClick),
         &M::MenuSpielFortsetzen,
         nullptr,
         [](const tavelo::Menuezustand& z) { return z.Fortsetzen; }},
        {Spiel},
        {Spiel, "&Laden aus Datei ...", Strg(Qt::Key_O),
         Handler(&THauptfenster::MenuSpielLadenClick), &M::MenuSpielLaden},
        {Spiel, "&Speichern in Datei ...", Strg(Qt::Key_S),
         Handler(&THauptfenster::MenuSpielSpeichernClick), &M::MenuSpielSpeichern},
        {Spiel, "Aufgabe k&opieren", Strg(Qt::Key_C),
         Handler(&THauptfenster::MenuSpielKopierenClick), &M::MenuSpielKopieren},
        {Spiel, "Aufgabe einfü&gen", Strg(Qt::Key_V),
         Handler(&THauptfenster::MenuSpielEinfuegenClick), &M::MenuSpielEinfuegen},
        {Spiel, "&Drucken ...", Strg(Qt::Key_P), Handler(&THauptfenster::MenuSpielDruckenClick),
         &M::MenuSpielDrucken},
        {Spiel},
        {Spiel, "&Ablegen", Strg(Qt::Key_A), Handler(&THauptfenster::MenuZwischenAblegenClick),
         &M::MenuZwischenAblegen},
        {Spiel, "&Holen", Strg(Qt::Key_H), Handler(&THauptfenster::MenuZwischenHolenClick),
         &M::MenuZwischenHolen},
        {Spiel},
        {Spiel, "&Felder zeigen mit", {}, {}, nullptr, FeldBauen},
        {Spiel,
         "Lösung &zeigen",
         {},
         Handler(&THauptfenster::MenuSpielLoesungClick),
         &M::MenuSpielLoesung},
        {Spiel},
        {Spiel,
         "Stat&istik ...",
         {},
         Handler(&THauptfenster::MenuSpielStatistikClick),
         &M::MenuSpielStatistik},
        {Spiel, "&Ende", Strg(Qt::Key_Q), Handler(&THauptfenster::MenuSpielEndeClick),
         &M::MenuSpielEnde},

        // Shortcuts of disabled items do not act, which is what undo and redo want while
        // nothing is to be done.
        {Zug, "&Rückgängig", Strg(Qt::Key_Z), Handler(&THauptfenster::MenuZugRueckgaengigClick),
         &M::MenuZugRueckgaengig, nullptr,
         [](const tavelo::Menuezustand& z) { return z.Rueckgaengig; }},
        {Zug,
         "&Wiederherstellen",
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
         Handler(&THauptfenster::MenuZugWiederherstellenClick),
         &M::MenuZugWiederherstellen,
         nullptr,
         [](const tavelo::Menuezustand& z) { return z.Wiederherstellen; }},
        {Zug},
        {Zug, "&Tipp", Strg(Qt::Key_T), Handler(&THauptfenster::MenuZugTippClick), &M::MenuZugTipp},

        {Hilfe, "&Regeln", {QKeySequence(Qt::Key_F1)}, Hilfeseite(0), &M::MenuHilfeRegel},
        {Hilfe, "&Bedienung", {}, Hilfeseite(1), &M::MenuHilfeBedienung},
        {Hilfe, "&Hilfestellungen", {}, Hilfeseite(2), &M::MenuHilfeTricks},
        {Hilfe, "&Starten, Laden, Speichern", {}, Hilfeseite(3), &M::MenuHilfeEinstellen},
        {Hilfe},
        {Hilfe, "&Menü „Spiel“", {}, Hilfeseite(4), &M::MenuHilfeMenu},
        {Hilfe},
        {Hilfe, "&Information", {}, Hilfeseite(5), &M::MenuHilfeInfo},
    };
    return zeilen;
}

// Keys without a menu item: window shortcuts, so they act wherever the focus is in this
// window. Kept in Menue::SpielTasten in this order, up to its size; the keypad's Enter and
// Escape after them.
struct Taste {
    QKeySequence Folge;
    Aktion Tun;
};

const std::vector<Taste>& Tasten() {
    using tavelo::Partie;
    using tavelo::Richtung;
    auto pfeil = [](Richtung r) { return [r](THauptfenster& w) { w.PfeilTaste(r); }; };
    auto eingabe = [](bool umschalt) {
        return [umschalt](THauptfenster& w) { w.EingabeTaste(umschalt); };
    };
    static const std::vector<Taste> tasten{
        {QKeySequence(Qt::Key_Left), pfeil(Richtung::Links)},
        {QKeySequence(Qt::Key_Right), pfeil(Richtung::Rechts)},
        {QKeySequence(Qt::Key_Up), pfeil(Richtung::Hoch)},
        {QKeySequence(Qt::Key_Down), pfeil(Richtung::Runter)},
        {QKeySequence(Qt::Key_Space), Befehl(&Partie::RahmenDrehen)},
        {QKeySequence(Qt::Key_Return), eingabe(false)},
        {QKeySequence(Qt::SHIFT | Qt::Key_Return), eingabe(true)},
        {QKeySequence(Qt::Key_Backspace), Befehl(&Partie::NaechstenZuruecknehmen)},
        {QKeySequence(Qt::Key_Question), Befehl(&Partie::WoPasstUmrahmt)},
        {QKeySequence(Qt::Key_M), Befehl(&Partie::PaarMarkieren)},
        {QKeySequence(Qt::Key_Enter), eingabe(false)},
        {QKeySequence(Qt::SHIFT | Qt::Key_Enter), eingabe(true)},
        // As a click on the green background: every highlight and the hint go. A side window
        // with the focus is another window, so its own Escape still closes it.
        {QKeySequence(Qt::Key_Escape), Befehl(&Partie::MarkenLoeschen)},
    };
    return tasten;
}

}  // namespace

void MenueBauen(THauptfenster& w, Menue& m) {
    QMenuBar* leiste = w.menuBar();
    m.MenuSpiel = leiste->addMenu(QStringLiteral("&Spiel"));
    m.MenuZug = leiste->addMenu(QStringLiteral("&Zug"));
    m.MenuHilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    const std::array<QMenu*, 3> oben{m.MenuSpiel, m.MenuZug, m.MenuHilfe};

    // The submenus show a check mark beside the chosen item and nothing beside the others;
    // their items are checked by hand, in no exclusive group, so no radio dot shows either.
    auto* haken = new tavelo::plattform::HakenMenues;
    haken->setParent(&w);

    for (const Zeile& z : Leiste()) {
        QMenu* menue = oben[z.Menue];
        if (!z.Titel) {
            menue->addSeparator();
            continue;
        }
        const QString titel = QString::fromUtf8(z.Titel);
        if (z.Unter) {
            QMenu* unter = menue->addMenu(titel);
            unter->setStyle(haken);
            z.Unter(w, m, unter);
            continue;
        }
        QAction* a = menue->addAction(titel);
        if (!z.Kurz.isEmpty()) a->setShortcuts(z.Kurz);
        QObject::connect(a, &QAction::triggered, &w, [&w, tun = z.Tun] { tun(w); });
        if (z.Platz) m.*z.Platz = a;
    }

    std::size_t i = 0;
    for (const Taste& t : Tasten()) {
        auto* k = new QShortcut(t.Folge, &w);
        k->setContext(Qt::WindowShortcut);
        QObject::connect(k, &QShortcut::activated, &w, [&w, tun = t.Tun] { tun(w); });
        if (i < m.SpielTasten.size()) m.SpielTasten[i++] = k;
    }

    // The hint panel goes on the next action, a menu opened included, and so it does after any
    // command, menu item or shortcut; none but the hint's own item shows the panel.
    for (QMenu* menue : oben)
        QObject::connect(menue, &QMenu::aboutToShow, &w, &THauptfenster::TippWeg);
    for (QAction* a : w.findChildren<QAction*>())
        if (a != m.MenuZugTipp)
            QObject::connect(a, &QAction::triggered, &w, &THauptfenster::TippWeg);
    for (QShortcut* k : w.findChildren<QShortcut*>())
        QObject::connect(k, &QShortcut::activated, &w, &THauptfenster::TippWeg);
}

void MenueAbgleichen(const Menue& m, const tavelo::Menuezustand& z) {
    for (const Zeile& zeile : Leiste())
        if (zeile.Platz && zeile.An) (m.*zeile.Platz)->setEnabled(zeile.An(z));
    for (int k = 0; k < static_cast<int>(m.MenuMit.size()); ++k)
        m.MenuMit[k]->setChecked(k + 1 == z.MaxAugen);
    for (int k = 0; k < static_cast<int>(m.MenuStufe.size()); ++k) {
        m.MenuStufe[k]->setEnabled(z.StufeMoeglich[k]);
        m.MenuStufe[k]->setChecked(k == z.Stufe);
    }
}
