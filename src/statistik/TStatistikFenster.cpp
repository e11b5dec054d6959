#include "TStatistikFenster.h"

#include <algorithm>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "Spielzeit.h"

using tavelo::Statistik;
using tavelo::StatistikEintrag;

QString StufenText(int stufe) {
    static const char* const namen[] = {"Zufällig", "Leicht", "Mittel", "Schwer", "Sehr schwer"};
    return stufe >= 0 && stufe < Statistik::Stufen ? QString::fromUtf8(namen[stufe]) : QString();
}

namespace {

enum Spalte {
    Satz,
    Schwierigkeit,
    Begonnen,
    Geloest,
    OhneHilfe,
    Bestzeit,
    Median,
    Wenigste,
    Anzahl
};

QString Zeit(const std::optional<std::int64_t>& ms) {
    return ms ? QString::fromStdString(tavelo::ZeitText(std::chrono::milliseconds(*ms)))
              : QStringLiteral("–");
}

QTableWidgetItem* Zelle(const QString& text, bool rechts = true) {
    auto* z = new QTableWidgetItem(text);
    z->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (rechts) z->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return z;
}

}  // namespace

TStatistikFenster::TStatistikFenster(Statistik& statistik, QWidget* parent)
    : StatistikAnsicht(parent), statistik_(statistik) {
    setWindowTitle(QStringLiteral("Statistik"));
    Rueckfrage = [](QWidget* eltern) {
        return QMessageBox::question(eltern, QStringLiteral("Statistik löschen"),
                                     QStringLiteral("Alle Zahlen und Zeiten der Statistik "
                                                    "löschen, auch was ein anderes zugleich "
                                                    "geöffnetes Tavelo-Fenster gezählt hat? "
                                                    "Das lässt sich nicht rückgängig machen.")) ==
               QMessageBox::Yes;
    };

    Tabelle = new QTableWidget(0, Anzahl, this);
    Tabelle->setHorizontalHeaderLabels(
        {QStringLiteral("Satz bis"), QStringLiteral("Schwierigkeit"), QStringLiteral("begonnen"),
         QStringLiteral("gelöst"), QStringLiteral("ohne Hilfe"), QStringLiteral("Bestzeit"),
         QStringLiteral("Median"), QStringLiteral("wenigste Hilfen")});
    Tabelle->verticalHeader()->hide();
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Tabelle->setToolTip(QStringLiteral("Median: über die letzten 50 gelösten Aufgaben"));
    connect(Tabelle, &QTableWidget::itemSelectionChanged, this, &TStatistikFenster::ZeileGewaehlt);

    Zeiten = new QLineSeries(this);
    Zeiten->setName(QStringLiteral("Zeit"));
    Zeiten->setPointsVisible(true);
    Trend = new QLineSeries(this);
    Trend->setName(QStringLiteral("Richtung"));
    QPen strich(Qt::DashLine);
    strich.setWidth(2);
    Trend->setPen(strich);
    Diagramm = new QChart;
    Diagramm->addSeries(Zeiten);
    Diagramm->addSeries(Trend);
    auto* x = new QValueAxis;
    x->setTitleText(QStringLiteral("gelöste Aufgabe"));
    x->setLabelFormat(QStringLiteral("%d"));
    auto* y = new QValueAxis;
    y->setTitleText(QStringLiteral("Minuten"));
    Diagramm->addAxis(x, Qt::AlignBottom);
    Diagramm->addAxis(y, Qt::AlignLeft);
    for (QLineSeries* s : {Zeiten, Trend}) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
    auto* ansicht = new QChartView(Diagramm, this);  // owns the chart
    ansicht->setRenderHint(QPainter::Antialiasing);
    ansicht->setMinimumSize(480, 260);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Close, this);
    LeerenKnopf =
        knoepfe->addButton(QStringLiteral("Statistik &löschen ..."), QDialogButtonBox::ResetRole);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(LeerenKnopf, &QPushButton::clicked, this, &TStatistikFenster::LeerenClick);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Tabelle, 2);
    spalte->addWidget(ansicht, 3);
    spalte->addWidget(knoepfe);
    resize(640, 560);
}

void TStatistikFenster::Zeigen(int groesse, int stufe) {
    groesse_ = std::clamp(groesse, 1, Statistik::HoechsteGroesse);
    stufe_ = std::clamp(stufe, 0, Statistik::Stufen - 1);
    fuellen_ = true;
    Tabelle->setRowCount(0);
    int gewaehlt = -1;
    for (int g = 1; g <= Statistik::HoechsteGroesse; ++g)
        for (int s = 0; s < Statistik::Stufen; ++s) {
            const StatistikEintrag& e = statistik_.Eintrag(g, s);
            const bool diese = g == groesse_ && s == stufe_;
            if (e.begonnen == 0 && !diese) continue;
            const int r = Tabelle->rowCount();
            Tabelle->insertRow(r);
            Tabelle->setItem(r, Satz, Zelle(QString::number(g)));
            Tabelle->item(r, Satz)->setData(Qt::UserRole, g * Statistik::Stufen + s);
            Tabelle->setItem(r, Schwierigkeit, Zelle(StufenText(s), false));
            Tabelle->setItem(r, Begonnen, Zelle(QString::number(e.begonnen)));
            Tabelle->setItem(r, Geloest, Zelle(QString::number(e.geloest)));
            Tabelle->setItem(r, OhneHilfe, Zelle(QString::number(e.ohneHilfe)));
            Tabelle->setItem(r, Bestzeit, Zelle(Zeit(e.bestzeit)));
            Tabelle->setItem(r, Median, Zelle(Zeit(e.Median())));
            Tabelle->setItem(
                r, Wenigste,
                Zelle(e.wenigsteHilfen ? QString::number(*e.wenigsteHilfen) : QStringLiteral("–")));
            if (diese) gewaehlt = r;
        }
    Tabelle->selectRow(gewaehlt);
    fuellen_ = false;
    LeerenKnopf->setEnabled(statistik_.Schreibbar());
    DiagrammFuellen();
}

void TStatistikFenster::ZeileGewaehlt() {
    if (fuellen_) return;
    const QList<QTableWidgetItem*> auswahl = Tabelle->selectedItems();
    if (auswahl.isEmpty()) return;
    const QTableWidgetItem* satz = Tabelle->item(auswahl.front()->row(), Satz);
    const int schluessel = satz->data(Qt::UserRole).toInt();
    groesse_ = schluessel / Statistik::Stufen;
    stufe_ = schluessel % Statistik::Stufen;
    DiagrammFuellen();
}

void TStatistikFenster::DiagrammFuellen() {
    const std::vector<std::int64_t>& t = statistik_.Eintrag(groesse_, stufe_).zeiten;
    QList<QPointF> punkte;
    double hoechste = 1;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const double minuten = static_cast<double>(t[i]) / 60000.0;
        punkte.append({static_cast<double>(i + 1), minuten});
        hoechste = std::max(hoechste, minuten);
    }
    Zeiten->replace(punkte);
    // Least squares over (k, minutes): the slope says whether the times fall or rise.
    QList<QPointF> linie;
    if (punkte.size() >= 2) {
        const double n = punkte.size();
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const QPointF& p : punkte) {
            sx += p.x();
            sy += p.y();
            sxx += p.x() * p.x();
            sxy += p.x() * p.y();
        }
        const double steigung = (n * sxy - sx * sy) / (n * sxx - sx * sx);
        const double achse = (sy - steigung * sx) / n;
        for (double x : {1.0, n}) linie.append({x, std::max(0.0, achse + steigung * x)});
    }
    Trend->replace(linie);
    const QString was = QStringLiteral("Satz bis %1, %2").arg(groesse_).arg(StufenText(stufe_));
    Diagramm->setTitle(
        punkte.isEmpty() ? QStringLiteral("Noch keine gelöste Aufgabe: %1").arg(was)
                         : QStringLiteral("Die letzten %1 Zeiten: %2").arg(punkte.size()).arg(was));
    const auto achsen = Diagramm->axes();
    for (QAbstractAxis* a : achsen) {
        auto* v = static_cast<QValueAxis*>(a);
        if (a->alignment() == Qt::AlignBottom) {
            // Whole task numbers: a tick on every task up to 10, every 5th or 10th beyond.
            const qsizetype k = std::max<qsizetype>(2, punkte.size());
            v->setTickType(QValueAxis::TicksDynamic);
            v->setTickAnchor(0);
            v->setTickInterval(k <= 10 ? 1 : k <= 25 ? 5 : 10);
            v->setRange(1, static_cast<double>(k));
        } else {
            v->setRange(0, hoechste * 1.1);
            v->applyNiceNumbers();
        }
    }
}

void TStatistikFenster::LeerenClick() {
    if (!Rueckfrage || !Rueckfrage(this)) return;
    statistik_.Leeren();
    Zeigen(groesse_, stufe_);
}
