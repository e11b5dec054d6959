#include "TStatistikFenster.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <QChart>
#include <QChartView>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include "Spielzeit.h"

using tavelo::Statistik;
using tavelo::StatistikEintrag;

QString StufenText(int stufe) {
    static const char* const namen[] = {"Zufällig", "Leicht", "Mittel", "Schwer", "Sehr schwer"};
    static_assert(std::size(namen) == Statistik::Stufen, "a name for every difficulty");
    return stufe >= 0 && stufe < Statistik::Stufen ? QString::fromUtf8(namen[stufe]) : QString();
}

namespace {

// The numbers of the table, the chart's axes, its title and its legend.
const QLocale& Deutsch() {
    static const QLocale l(QLocale::German, QLocale::Germany);
    return l;
}

QString Zahl(qint64 n) { return Deutsch().toString(n); }

// How far a dot of the line series `s` reaches from its point, in pixels: Qt Charts paints the
// points as discs of 1.5 pen widths, and antialiasing adds up to a pixel.
double Punktradius(const QLineSeries& s) { return s.pen().widthF() * 1.5 + 1; }

// A tick step of 1, 2, 2.5 or 5 times a power of ten that parts `spanne` into about `teile`.
double Schritt(double spanne, int teile) {
    const double roh = spanne / teile;
    const double zehner = std::pow(10.0, std::floor(std::log10(roh)));
    for (double m : {1.0, 2.0, 2.5, 5.0})
        if (m * zehner >= roh) return m * zehner;
    return 10 * zehner;
}

// The decimals that the multiples of `schritt` need.
int Stellen(double schritt) {
    int d = 0;
    for (double v = schritt; d < 6 && std::abs(v - std::round(v)) > 1e-9 * std::max(1.0, v);
         v *= 10)
        ++d;
    return d;
}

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

// Draws a cell as its text alone, over the selection's colour where selected, and measures
// it by its text's advance: the table's cells hold nothing else (no icon, check box or
// editor), and the style's full item drawing lays every cell's text out anew, most of what
// painting the table cost.
class Textzellen : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* maler, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QPalette::ColorGroup gruppe =
            !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
            : option.state & QStyle::State_Active   ? QPalette::Active
                                                    : QPalette::Inactive;
        const bool gewaehlt = option.state & QStyle::State_Selected;
        if (gewaehlt)
            maler->fillRect(option.rect, option.palette.brush(gruppe, QPalette::Highlight));
        maler->setPen(
            option.palette.color(gruppe, gewaehlt ? QPalette::HighlightedText : QPalette::Text));
        const QVariant ausrichtung = index.data(Qt::TextAlignmentRole);
        const int r = Rand(option);
        maler->drawText(
            option.rect.adjusted(r, 0, -r, 0),
            ausrichtung.isValid() ? ausrichtung.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter),
            index.data().toString());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QFontMetrics m(option.font);
        return {m.horizontalAdvance(index.data().toString()) + 2 * Rand(option), m.height() + 2};
    }

private:
    // The room left and right of a cell's text, as the style leaves it.
    static int Rand(const QStyleOptionViewItem& option) {
        const QStyle* stil = option.widget ? option.widget->style() : nullptr;
        return stil ? stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1
                    : 3;
    }
};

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
    Tabelle->setItemDelegate(new Textzellen(Tabelle));
    Tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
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
    Diagramm->setLocale(Deutsch());
    Diagramm->setLocalizeNumbers(true);
    Diagramm->addSeries(Zeiten);
    Diagramm->addSeries(Trend);
    // Ticks on whole multiples of their step from 0, however far the range reaches past the
    // points; the labels' formats are the ones Qt Charts writes in the chart's locale.
    X = new QValueAxis;
    X->setTickType(QValueAxis::TicksDynamic);
    X->setTickAnchor(0);
    X->setLabelFormat(QStringLiteral("%.0f"));
    Y = new QValueAxis;
    Y->setTitleText(QStringLiteral("Minuten"));
    Y->setTickType(QValueAxis::TicksDynamic);
    Y->setTickAnchor(0);
    Diagramm->addAxis(X, Qt::AlignBottom);
    Diagramm->addAxis(Y, Qt::AlignLeft);
    for (QLineSeries* s : {Zeiten, Trend}) {
        s->attachAxis(X);
        s->attachAxis(Y);
    }
    connect(Diagramm, &QChart::plotAreaChanged, this, &TStatistikFenster::Bereiche);
    Ansicht = new QChartView(Diagramm);  // owns the chart
    Ansicht->setRenderHint(QPainter::Antialiasing);
    Ansicht->setMinimumSize(480, 260);
    Leer = new QLabel(QStringLiteral("Noch keine gelöste Aufgabe in dieser Zeile."));
    Leer->setAlignment(Qt::AlignCenter);
    Stapel = new QStackedWidget(this);
    Stapel->addWidget(Ansicht);
    Stapel->addWidget(Leer);

    // Own buttons rather than the box's standard "Close": on an X server a standard button
    // looks its icon up in the icon theme, about a tenth of the window's opening.
    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(QStringLiteral("&Schließen"), QDialogButtonBox::RejectRole);
    LeerenKnopf =
        knoepfe->addButton(QStringLiteral("Statistik &löschen ..."), QDialogButtonBox::ResetRole);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(LeerenKnopf, &QPushButton::clicked, this, &TStatistikFenster::LeerenClick);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Tabelle, 2);
    spalte->addWidget(Stapel, 3);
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
            Tabelle->setItem(r, Satz, Zelle(Zahl(g)));
            Tabelle->item(r, Satz)->setData(Qt::UserRole, g * Statistik::Stufen + s);
            Tabelle->setItem(r, Schwierigkeit, Zelle(StufenText(s), false));
            Tabelle->setItem(r, Begonnen, Zelle(Zahl(e.begonnen)));
            Tabelle->setItem(r, Geloest, Zelle(Zahl(e.geloest)));
            Tabelle->setItem(r, OhneHilfe, Zelle(Zahl(e.ohneHilfe)));
            Tabelle->setItem(r, Bestzeit, Zelle(Zeit(e.bestzeit)));
            Tabelle->setItem(r, Median, Zelle(Zeit(e.Median())));
            Tabelle->setItem(
                r, Wenigste,
                Zelle(e.wenigsteHilfen ? Zahl(*e.wenigsteHilfen) : QStringLiteral("–")));
            if (diese) gewaehlt = r;
        }
    // Sized to their contents once: a header that keeps doing so measures every cell on each
    // layout.
    Tabelle->resizeColumnsToContents();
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
    const StatistikEintrag& e = statistik_.Eintrag(groesse_, stufe_);
    const std::vector<std::int64_t>& t = e.zeiten;
    const qsizetype n = static_cast<qsizetype>(t.size());
    // The kept times are the row's last solved tasks: the first of them is task
    // geloest - n + 1 of the row.
    const qint64 erste = std::max<qint64>(1, e.geloest - n + 1);
    QList<QPointF> punkte;
    for (qsizetype i = 0; i < n; ++i)
        punkte.append({static_cast<double>(erste + i), static_cast<double>(t[i]) / 60000.0});
    Zeiten->replace(punkte);
    // Least squares over (task, minutes): the slope says whether the times fall or rise.
    QList<QPointF> linie;
    if (n >= 2) {
        const double k = static_cast<double>(n);
        double sx = 0, sy = 0, sxx = 0, sxy = 0;
        for (const QPointF& p : punkte) {
            sx += p.x();
            sy += p.y();
            sxx += p.x() * p.x();
            sxy += p.x() * p.y();
        }
        const double steigung = (k * sxy - sx * sy) / (k * sxx - sx * sx);
        const double achse = (sy - steigung * sx) / k;
        for (double x : {punkte.front().x(), punkte.back().x()})
            linie.append({x, std::max(0.0, achse + steigung * x)});
    }
    Trend->replace(linie);
    Trend->setName(linie.isEmpty() ? QStringLiteral("Richtung")
                                   : QStringLiteral("Richtung: %1 → %2 min")
                                         .arg(Deutsch().toString(linie.front().y(), 'f', 1),
                                              Deutsch().toString(linie.back().y(), 'f', 1)));
    if (punkte.isEmpty()) {
        Stapel->setCurrentWidget(Leer);
        return;
    }
    Stapel->setCurrentWidget(Ansicht);
    const QString was = QStringLiteral("Satz bis %1, %2").arg(Zahl(groesse_), StufenText(stufe_));
    Diagramm->setTitle(n == 1 ? QStringLiteral("Die letzte Zeit: %1").arg(was)
                              : QStringLiteral("Die letzten %1 Zeiten: %2").arg(Zahl(n), was));
    const qint64 letzte = erste + n - 1;
    X->setTitleText(
        n == 1 ? QStringLiteral("gelöste Aufgabe Nr. %1").arg(Zahl(erste))
               : QStringLiteral("gelöste Aufgaben Nr. %1 bis %2").arg(Zahl(erste), Zahl(letzte)));
    // Whole task numbers: a tick on every task up to 10, every 5th or 10th beyond.
    X->setTickInterval(n <= 10 ? 1 : n <= 25 ? 5 : 10);
    double hoechste = 1;
    for (const QPointF& p : punkte) hoechste = std::max(hoechste, p.y());
    const double schritt = Schritt(hoechste, 5);
    Y->setTickInterval(schritt);
    Y->setLabelFormat(QStringLiteral("%.%1f").arg(Stellen(schritt)));
    Bereiche();
}

void TStatistikFenster::Bereiche() {
    if (bereiche_) {
        nochmal_ = true;
        return;
    }
    const QList<QPointF> punkte = Zeiten->points();
    if (punkte.isEmpty()) return;
    bereiche_ = true;
    const double r = Punktradius(*Zeiten);
    const double x0 = punkte.front().x(), x1 = punkte.back().x();
    double hoechste = 1;
    for (const QPointF& p : punkte) hoechste = std::max(hoechste, p.y());
    // Whether the axis's present range reaches past [von, bis] by `rand` on either side, and
    // by no more than twice that.
    const auto haelt = [](const QValueAxis* a, double von, double bis, double rand) {
        const double links = von - a->min(), rechts = a->max() - bis;
        return std::min(links, rechts) >= rand * 0.999 && std::max(links, rechts) <= 2 * rand;
    };
    // A new range changes the axes' labels and so the plot area, which asks again: a few
    // rounds settle it.
    for (int runde = 0; runde < 4; ++runde) {
        nochmal_ = false;
        const QRectF flaeche = Diagramm->plotArea();
        const bool ausgelegt = flaeche.width() > 4 * r && flaeche.height() > 4 * r;
        // Before the first layout: about the smallest plot area of the window's chart, which
        // leaves room enough once it is laid out.
        const double breite = ausgelegt ? flaeche.width() : 380;
        const double hoehe = ausgelegt ? flaeche.height() : 140;
        // m units of margin on either side of a span s leave m * pixels / (s + 2m) pixels to
        // the edge; at least r of them for a dot: m = r * s / (pixels - 2r). At least half a
        // task on the x-axis, so that a lone point stands in the middle.
        const double mx = std::max(0.5, r * (x1 - x0) / (breite - 2 * r));
        const double my = r * hoechste / (hoehe - 2 * r);
        // A laid-out chart keeps ranges that hold the points with up to twice the room they
        // need: opening the window lays the chart out once, and a larger window still gets
        // margins of its size.
        if (!ausgelegt || !haelt(X, x0, x1, mx)) X->setRange(x0 - mx, x1 + mx);
        if (!ausgelegt || !haelt(Y, 0, hoechste, my)) Y->setRange(-my, hoechste + my);
        if (!nochmal_) break;
    }
    bereiche_ = false;
}

void TStatistikFenster::LeerenClick() {
    if (!Rueckfrage || !Rueckfrage(this)) return;
    statistik_.Leeren();
    Zeigen(groesse_, stufe_);
}
