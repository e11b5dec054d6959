// The window "Statistik": a table of the counts per set size and difficulty, and a chart of
// the last 50 solved times of the chosen row with the line that fits them best, so the
// direction the times go reads at a glance.
#pragma once

#include <functional>

#include "StatistikAnsicht.h"

class QChart;
class QLineSeries;
class QPushButton;
class QTableWidget;

class TStatistikFenster : public StatistikAnsicht {
    Q_OBJECT

public:
    TStatistikFenster(tavelo::Statistik& statistik, QWidget* parent = nullptr);

    void Zeigen(int groesse, int stufe) override;

    // Asked before the statistics are cleared; true clears. The program asks with a message
    // box, tests answer themselves.
    std::function<bool(QWidget*)> Rueckfrage;

    QTableWidget* Tabelle = nullptr;
    QChart* Diagramm = nullptr;
    QLineSeries* Zeiten = nullptr;  // minutes over the number of the solved task, 1..50
    QLineSeries* Trend = nullptr;   // least-squares line through them, from two times on
    QPushButton* LeerenKnopf = nullptr;

    int Groesse() const override { return groesse_; }
    int Stufe() const override { return stufe_; }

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
