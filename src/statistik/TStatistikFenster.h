// The window "Statistik": a table of the counts per set size and difficulty, and a chart of
// the last 50 solved times of the chosen row with the line that fits them best, so the
// direction the times go reads at a glance. Every number it shows is written the German way.
#pragma once

#include <functional>

#include "StatistikAnsicht.h"

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QValueAxis;

class TStatistikFenster : public StatistikAnsicht {
    Q_OBJECT

public:
    TStatistikFenster(tavelo::Statistik& statistik, QWidget* parent = nullptr);

    void Zeigen(int groesse, int stufe) override;

    // Asked before the statistics are cleared; true clears. The program asks with a message
    // box, tests answer themselves.
    std::function<bool(QWidget*)> Rueckfrage;

    QTableWidget* Tabelle = nullptr;
    // The chart, or in its place the sentence `Leer` while the chosen row has no solved task.
    QStackedWidget* Stapel = nullptr;
    QChartView* Ansicht = nullptr;
    QLabel* Leer = nullptr;
    QChart* Diagramm = nullptr;
    // Minutes over the number of the solved task in its row (1 for the first ever solved), for
    // the times kept: the last 50.
    QLineSeries* Zeiten = nullptr;
    QLineSeries* Trend = nullptr;  // least-squares line through them, from two times on
    QValueAxis* X = nullptr;
    QValueAxis* Y = nullptr;
    QPushButton* LeerenKnopf = nullptr;

    int Groesse() const override { return groesse_; }
    int Stufe() const override { return stufe_; }

private:
    void ZeileGewaehlt();
    void DiagrammFuellen();
    // The axes' ranges for the points and the plot area's present size, with room on every
    // side for the points' dots; again whenever the plot area changes.
    void Bereiche();
    void LeerenClick();

    tavelo::Statistik& statistik_;
    int groesse_ = 6, stufe_ = 0;
    bool fuellen_ = false;  // the table is being filled: its selection signals are not choices
    bool bereiche_ = false, nochmal_ = false;  // within Bereiche(); the plot area moved meanwhile
};

// "Zufällig", "Leicht", "Mittel", "Schwer" for 0..3.
QString StufenText(int stufe);
