#include "Menue.h"

#include <QActionGroup>
#include <QMenuBar>

#include <functional>
#include <vector>

#include "Menuestil.h"
#include "THauptfenster.h"

namespace {

using Aktion = std::function<void(THauptfenster&)>;

using tavelo::Partie;

// A row that runs a session command without arguments; the window draws its change.
Aktion Befehl(tavelo::Aenderung (Partie::*befehl)()) {
    return [befehl](THauptfenster& w) { w.Sitzung().Tun(befehl); };
}

Aktion Fenster(Fensterbefehl befehl) {
    return [befehl](THauptfenster& w) { w.Ausfuehren(befehl); };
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
    // A checkable item: whether it is checked; nullptr: an item without a check mark.
    bool (*Haken)(const tavelo::Menuezustand&) = nullptr;
};

QList<QKeySequence> Strg(Qt::Key k) { return {QKeySequence(Qt::CTRL | k)}; }

// The key of today first, as the menu shows it, then those the desktop binds to the same
// standard action.
QList<QKeySequence> Standard(QKeySequence::StandardKey art, QList<QKeySequence> heute) {
    for (const QKeySequence& k : QKeySequence::keyBindings(art))
        if (!heute.contains(k)) heute << k;
    return heute;
}

QList<QKeySequence> Standard(QKeySequence::StandardKey art, Qt::Key k) {
    return Standard(art, Strg(k));
}

// The items of a submenu whose choice is one of them (or, `keine`, none).
QActionGroup* Gruppe(QMenu* menue, bool keine = false) {
    auto* g = new QActionGroup(menue);
    g->setExclusionPolicy(keine ? QActionGroup::ExclusionPolicy::ExclusiveOptional
                                : QActionGroup::ExclusionPolicy::Exclusive);
    return g;
}

// The items of "Schwierigkeit"; a choice the set size cannot reach says which grade it gets.
constexpr std::array<const char*, tavelo::HoechsteStufe + 1> StufenNamen{
    "&Zufällig", "&Leicht", "&Mittel", "&Schwer", "S&ehr schwer"};

QString StufenText(int k, int inKraft) {
    QString text = QString::fromUtf8(StufenNamen[k]);
    if (inKraft == k) return text;
    return text + QStringLiteral(" (bei dieser Größe: %1)")
                      .arg(QString::fromUtf8(StufenNamen[inKraft]).remove(u'&'));
}

void MitBauen(THauptfenster& w, ::Menue& m, QMenu* menue) {
    m.MenuSpielMit = menue;
    QActionGroup* gruppe = Gruppe(menue);
    for (int k = 0; k < 9; ++k) {
        QAction* a = menue->addAction(QStringLiteral("&%1").arg(k + 1));
        a->setCheckable(true);
        gruppe->addAction(a);
        QObject::connect(a, &QAction::triggered, &w,
                         [&w, k] { w.Sitzung().Tun(&Partie::NeuesSpielMit, k + 1); });
        m.MenuMit[k] = a;
    }
}

void StufeBauen(THauptfenster& w, ::Menue& m, QMenu* menue) {
    m.MenuSpielStufe = menue;
    QActionGroup* gruppe = Gruppe(menue);
    for (int k = 0; k <= tavelo::HoechsteStufe; ++k) {
        QAction* a = menue->addAction(QString::fromUtf8(StufenNamen[k]));
        a->setCheckable(true);
        gruppe->addAction(a);
        QObject::connect(a, &QAction::triggered, &w, [&w, k] { w.Sitzung().StufeWaehlen(k); });
        m.MenuStufe[k] = a;
    }
}

void FeldBauen(THauptfenster& w, ::Menue& m, QMenu* menue) {
    m.MenuSpielFeld = menue;
    QActionGroup* gruppe = Gruppe(menue, true);
    for (int k = 0; k < 10; ++k) {
        const QKeySequence taste(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + k));
        // The text after the tab is what a menu shows in its shortcut column; with Qt's German
        // texts loaded the native text reads "Strg+k".
        QAction* a = menue->addAction(
            QStringLiteral("&%1\t%2").arg(k).arg(taste.toString(QKeySequence::NativeText)));
        a->setCheckable(true);
        gruppe->addAction(a);
        const auto zeigen = [&w, k] { w.Sitzung().Tun(&Partie::ZahlZeigen, k); };
        QObject::connect(a, &QAction::triggered, &w, zeigen);
        m.MenuFeld[k] = a;
        auto* kuerzel = new QShortcut(taste, &w);
        kuerzel->setContext(Qt::WindowShortcut);
        QObject::connect(kuerzel, &QShortcut::activated, &w, zeigen);
        m.FeldKuerzel[k] = kuerzel;
    }
}

Aktion Hilfeseite(int seite) {
    return [seite](THauptfenster& w) { emit w.HilfeVerlangt(seite); };
}

// Within a menu every item has its own accelerator letter (after the '&'): with two items on
// one letter the key only moves between them and chooses neither.
const std::vector<Zeile>& Leiste() {
    using M = ::Menue;
    static const std::vector<Zeile> zeilen{
        {Spiel, "&Neue Aufgabe", Standard(QKeySequence::New, Qt::Key_N),
         Befehl(&Partie::NeueAufgabe), &M::MenuSpielNeu},
        {Spiel, "Neues Spiel &mit", {}, {}, nullptr, MitBauen},
        {Spiel, "Schwierig&keit", {}, {}, nullptr, StufeBauen},
        {Spiel,
         "Aufgabe des &Tages",
         {},
         [](THauptfenster& w) { w.Sitzung().Tagesaufgabe(); },
         &M::MenuSpielTag},
        {Spiel, "Aufgabe &wiederholen", {}, Befehl(&Partie::Wiederholen), &M::MenuSpielWieder},
        {Spiel,
         "Letztes Spiel fo&rtsetzen",
         {},
         [](THauptfenster& w) { w.Sitzung().Fortsetzen(); },
         &M::MenuSpielFortsetzen,
         nullptr,
         [](const tavelo::Menuezustand& z) { return z.Fortsetzen; }},
        {Spiel},
        {Spiel, "&Laden aus Datei ...", Standard(QKeySequence::Open, Qt::Key_O),
         Fenster(Fensterbefehl::Laden), &M::MenuSpielLaden},
        {Spiel, "&Speichern in Datei ...", Standard(QKeySequence::Save, Qt::Key_S),
         Fenster(Fensterbefehl::Speichern), &M::MenuSpielSpeichern},
        {Spiel, "Aufgabe k&opieren", Standard(QKeySequence::Copy, Qt::Key_C),
         Fenster(Fensterbefehl::Kopieren), &M::MenuSpielKopieren},
        {Spiel, "Aufgabe einfü&gen", Standard(QKeySequence::Paste, Qt::Key_V),
         Fenster(Fensterbefehl::Einfuegen), &M::MenuSpielEinfuegen},
        {Spiel, "&Drucken ...", Standard(QKeySequence::Print, Qt::Key_P),
         Fenster(Fensterbefehl::Drucken), &M::MenuSpielDrucken},
        {Spiel},
        {Spiel, "&Ablegen", Strg(Qt::Key_A), Befehl(&Partie::Ablegen), &M::MenuZwischenAblegen,
         nullptr, [](const tavelo::Menuezustand& z) { return z.Zwischen; }},
        {Spiel, "&Holen", Strg(Qt::Key_H), Befehl(&Partie::Holen), &M::MenuZwischenHolen, nullptr,
         [](const tavelo::Menuezustand& z) { return z.Zwischen; }},
        {Spiel},
        {Spiel, "&Felder zeigen mit", {}, {}, nullptr, FeldBauen},
        {Spiel, "Lösung &zeigen", {}, Befehl(&Partie::LoesungZeigen), &M::MenuSpielLoesung},
        {Spiel, "Kontrastreiche Far&ben", {}, Fenster(Fensterbefehl::Kontrast), &M::MenuKontrast},
        {Spiel},
        {Spiel, "Stat&istik ...", {}, Fenster(Fensterbefehl::Statistik), &M::MenuSpielStatistik},
        {Spiel, "&Ende", Standard(QKeySequence::Quit, Qt::Key_Q), Fenster(Fensterbefehl::Ende),
         &M::MenuSpielEnde},

        // Shortcuts of disabled items do not act, which is what undo and redo want while
        // nothing is to be done.
        {Zug, "&Rückgängig", Standard(QKeySequence::Undo, Qt::Key_Z), Befehl(&Partie::Rueckgaengig),
         &M::MenuZugRueckgaengig, nullptr,
         [](const tavelo::Menuezustand& z) { return z.Rueckgaengig; }},
        {Zug, "&Wiederherstellen",
         Standard(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}),
         Befehl(&Partie::Wiederherstellen), &M::MenuZugWiederherstellen, nullptr,
         [](const tavelo::Menuezustand& z) { return z.Wiederherstellen; }},
        {Zug},
        {Zug, "&Tipp", Strg(Qt::Key_T), Befehl(&Partie::TippGeben), &M::MenuZugTipp},
        {Zug,
         "&Koordinaten zeigen",
         {},
         [](THauptfenster& w) {
             w.Sitzung().KoordinatenWaehlen(!w.Sitzung().Partie().Koordinaten());
         },
         &M::MenuZugKoordinaten,
         nullptr,
         nullptr,
         [](const tavelo::Menuezustand& z) { return z.Koordinaten; }},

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
    auto pfeil = [](Richtung r) {
        return [r](THauptfenster& w) { w.Sitzung().Tun(&Partie::AuswahlSchieben, r); };
    };
    auto eingabe = [](bool umschalt) {
        return Befehl(umschalt ? &Partie::Verschieben : &Partie::Legen);
    };
    static const std::vector<Taste> tasten{
        {QKeySequence(Qt::Key_Left), pfeil(Richtung::Links)},
        {QKeySequence(Qt::Key_Right), pfeil(Richtung::Rechts)},
        {QKeySequence(Qt::Key_Up), pfeil(Richtung::Hoch)},
        {QKeySequence(Qt::Key_Down), pfeil(Richtung::Runter)},
        {QKeySequence(Qt::Key_Space), Befehl(&Partie::AuswahlDrehen)},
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
        a->setCheckable(z.Haken != nullptr);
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
}

void MenueAbgleichen(const Menue& m, const tavelo::Menuezustand& z) {
    for (const Zeile& zeile : Leiste()) {
        if (zeile.Platz && zeile.An) (m.*zeile.Platz)->setEnabled(zeile.An(z));
        if (zeile.Platz && zeile.Haken) (m.*zeile.Platz)->setChecked(zeile.Haken(z));
    }
    for (int k = 0; k < static_cast<int>(m.MenuMit.size()); ++k)
        m.MenuMit[k]->setChecked(k + 1 == z.MaxAugen);
    for (int k = 0; k < static_cast<int>(m.MenuFeld.size()); ++k) {
        m.MenuFeld[k]->setVisible(k <= z.MaxAugen);
        m.MenuFeld[k]->setChecked(k == z.Haken);
    }
    for (int k = 0; k < static_cast<int>(m.MenuStufe.size()); ++k) {
        m.MenuStufe[k]->setEnabled(z.StufeMoeglich[k]);
        m.MenuStufe[k]->setChecked(k == z.Stufe);
        m.MenuStufe[k]->setText(StufenText(k, k == z.Stufe ? z.StufeInKraft : k));
    }
}
