// The window "Statistik": a table of the counts per set size and difficulty, and a chart of
// the last 50 solved times of the chosen row with the line that fits them best, so the
// direction the times go reads at a glance.
#pragma once

#include <functional>
#include <QDialog>

#include "Statistik.h"

class QChart;
class QLineSeries;
class QPushButton;
class QTableWidget;

class TStatistikFenster : public QDialog {
    Q_OBJECT

public:
    TStatistikFenster(tavelo::Statistik& statistik, QWidget* parent = nullptr);

    // Fills the table anew and chooses the row of (groesse, stufe) for the chart; that row is
    // shown even when nothing was begun there yet. Virtual, so that the game, which makes the
    // window through its module, calls it without linking the window.
    virtual void Zeigen(int groesse, int stufe);

    // Asked before the statistics are cleared; true clears. The program asks with a message
    // box, tests answer themselves.
    std::function<bool(QWidget*)> Rueckfrage;

    QTableWidget* Tabelle = nullptr;
    QChart* Diagramm = nullptr;
    QLineSeries* Zeiten = nullptr;  // minutes over the number of the solved task, 1..50
    QLineSeries* Trend = nullptr;   // least-squares line through them, from two times on
    QPushButton* LeerenKnopf = nullptr;

    // The chosen row's size and difficulty.
    int Groesse() const { return groesse_; }
    int Stufe() const { return stufe_; }

private:
    void ZeileGewaehlt();
    void DiagrammFuellen();
    void LeerenClick();

    tavelo::Statistik& statistik_;
    int groesse_ = 6, stufe_ = 0;
    bool fuellen_ = false;  // the table is being filled: its selection signals are not choices
};

// "Zufällig", "Leicht", "Mittel", "Schwer" for 0..3.
QString StufenText(int stufe);

// The game does not link the window, nor Qt Charts with it: the module tavelo-statistik
// (Module.h) holds both and makes the window through its one function of this name and type,
// the window then owned by `parent`.
inline constexpr char StatistikFensterFunktion[] = "TaveloStatistikFenster";
using StatistikFensterNeu = TStatistikFenster* (*)(tavelo::Statistik& statistik, QWidget* parent);
