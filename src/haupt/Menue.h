// The menu bar and the window's keys, built from tables in Menue.cpp.
//
// To add an item or a key: write the session command (tavelo::Partie), then add one row to
// the table in Menue.cpp: to `Leiste` for a menu item (menu, caption, shortcut, what it does,
// optionally where the item is kept in Menue and the rule that enables it), to `Tasten` for a
// key without an item. What a row does is, for a session command without arguments,
// `Befehl(&tavelo::Partie::Name)`, which runs it through the session host, whose change the
// window draws; for what needs the window's dialogs or the clipboard, `Fenster(Fensterbefehl)`.
// Every enable and check rule reads the one menu state the session computes.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

#include <array>

#include "Partie.h"

class THauptfenster;

// The commands that need the window: its dialogs, the clipboard, the statistics window, its
// colours.
enum class Fensterbefehl {
    Laden,
    Speichern,
    Kopieren,
    Einfuegen,
    Drucken,
    Statistik,
    Ende,
    Kontrast,  // "Kontrastreiche Farben" toggled
};

// The menu items by their component names. Items of a submenu by index: MenuMit[k] is the
// number k + 1, MenuFeld[k] the number k, MenuStufe[k] the difficulty k (0 "Zufällig", the
// designed generator; 1..4 leicht, mittel, schwer, sehr schwer).
struct Menue {
    QMenu* MenuSpiel = nullptr;
    QAction* MenuSpielNeu = nullptr;
    QMenu* MenuSpielMit = nullptr;
    std::array<QAction*, 9> MenuMit{};
    QMenu* MenuSpielStufe = nullptr;
    std::array<QAction*, tavelo::HoechsteStufe + 1> MenuStufe{};
    QAction* MenuSpielTag = nullptr;
    QAction* MenuSpielWieder = nullptr;
    QAction* MenuSpielFortsetzen = nullptr;
    QAction* MenuSpielLaden = nullptr;
    QAction* MenuSpielSpeichern = nullptr;
    QAction* MenuSpielKopieren = nullptr;
    QAction* MenuSpielEinfuegen = nullptr;
    QAction* MenuSpielDrucken = nullptr;
    QAction* MenuZwischenAblegen = nullptr;
    QAction* MenuZwischenHolen = nullptr;
    QMenu* MenuSpielFeld = nullptr;
    std::array<QAction*, 10> MenuFeld{};
    // Ctrl+0 .. Ctrl+9: Qt switches off the shortcut of a hidden action, but these must act
    // while their items are hidden, so they live on the window; the items only show the text.
    std::array<QShortcut*, 10> FeldKuerzel{};
    QAction* MenuSpielLoesung = nullptr;
    QAction* MenuKontrast = nullptr;  // "Kontrastreiche Farben", checkable
    QAction* MenuSpielStatistik = nullptr;
    QAction* MenuSpielEnde = nullptr;
    QMenu* MenuZug = nullptr;
    QAction* MenuZugRueckgaengig = nullptr;
    QAction* MenuZugWiederherstellen = nullptr;
    QAction* MenuZugTipp = nullptr;
    QAction* MenuZugKoordinaten = nullptr;  // checkable: the board's frame always labelled
    // Keyboard play on the board: the arrow keys, Space, Return, Shift+Return, Backspace,
    // "?" (where the framed stone fits) and "M" (mark the framed pair).
    std::array<QShortcut*, 10> SpielTasten{};
    QMenu* MenuHilfe = nullptr;
    QAction* MenuHilfeRegel = nullptr;
    QAction* MenuHilfeBedienung = nullptr;
    QAction* MenuHilfeTricks = nullptr;
    QAction* MenuHilfeEinstellen = nullptr;
    QAction* MenuHilfeMenu = nullptr;
    QAction* MenuHilfeInfo = nullptr;
};

// Builds the menu bar of `fenster` and its window shortcuts into `m`.
void MenueBauen(THauptfenster& fenster, Menue& m);

// Check marks and enabled items as the session's state says.
void MenueAbgleichen(const Menue& m, const tavelo::Menuezustand& z);
