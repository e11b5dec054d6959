// What the game asks of the window "Statistik". The window, and Qt Charts with it, lives in
// the module tavelo-statistik (Module.h), which makes it through its one function of the name
// and type below; the game holds it by this class alone, so it links neither.
#pragma once

#include <QDialog>

#include "Statistik.h"

class StatistikAnsicht : public QDialog {
public:
    using QDialog::QDialog;

    // Fills the table anew and chooses the row of (groesse, stufe) for the chart; that row is
    // shown even when nothing was begun there yet.
    virtual void Zeigen(int groesse, int stufe) = 0;
    // The chosen row's size and difficulty.
    virtual int Groesse() const = 0;
    virtual int Stufe() const = 0;
};

// Makes the window, owned by `parent`.
inline constexpr char StatistikFensterFunktion[] = "TaveloStatistikFenster";
using StatistikFensterNeu = StatistikAnsicht* (*)(tavelo::Statistik& statistik, QWidget* parent);
