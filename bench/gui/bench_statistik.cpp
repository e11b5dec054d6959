// Opening the window "Statistik" as the game opens it, against a minimal window with the same
// chart, side by side in one run. Each opening makes the window, fills it, shows it and waits
// for the chart's first paint; the window is then deleted with the clock stopped (the game
// makes the window anew every time and deletes it when it is closed).
//   Statistikfenster   the game's window on statistics of six rows, the chosen one with 50
//                      times: table, chart, buttons;
//   Diagramm_Referenz  a dialog of the same size holding only a chart view with the chart the
//                      window shows: the same lines, axes, ranges, ticks, titles, legend and
//                      German numbers, copied from a window made once at the start.
// The cases run interleaved in random order, ten repetitions each; the ratio of the medians
// is printed first with its target, the table below it. On the offscreen platform unless
// QT_QPA_PLATFORM names another, or with --xvfb on an X server of the benchmark's own.
// Measured: making, filling and showing the window up to the chart's first paint; left out:
// the window's deletion (with the clock stopped) and, offscreen, the window system's side,
// which --xvfb adds.
//
//   bench-statistik [--xvfb] [Google Benchmark options]
#include <QApplication>
#include <QBrush>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QFile>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "Sammler.h"
#include "TStatistikFenster.h"
#include "Verschraenkt.h"
#include "XProzesse.h"

namespace {

using tavelo::Statistik;

// Statistics of six rows; the chosen row (6, "Zufällig") with 65 solved, of which the file
// keeps the last 50 times, between 3 and 8 minutes.
std::vector<int> Sekunden() {
    std::vector<int> s;
    for (int i = 0; i < 50; ++i) s.push_back(180 + (i * 37) % 300);
    return s;
}

// Read from a file as the game reads it; nullptr when that failed.
Statistik* Statistiken() {
    static QTemporaryDir ordner;
    static Statistik* statistik = [&]() -> Statistik* {
        QByteArray zeiten;
        for (int s : Sekunden())
            zeiten += (zeiten.isEmpty() ? "" : ",") + QByteArray::number(s * 1000);
        QByteArray text =
            "{\"format\": \"tavelo-statistik\", \"version\": 1, \"eintraege\": ["
            "{\"groesse\": 6, \"stufe\": 0, \"begonnen\": 70, \"geloest\": 65, \"ohneHilfe\": 20,"
            " \"bestzeit\": 180000, \"wenigsteHilfen\": 0, \"zeiten\": [" +
            zeiten + "]}";
        for (int g : {2, 3, 4, 5, 7})
            text += ",{\"groesse\": " + QByteArray::number(g) +
                    ", \"stufe\": 1, \"begonnen\": 3, \"geloest\": 1, \"ohneHilfe\": 1,"
                    " \"bestzeit\": 90000, \"wenigsteHilfen\": 0, \"zeiten\": [90000]}";
        text += "]}";
        const QString pfad = ordner.filePath(QStringLiteral("statistik.json"));
        QFile d(pfad);
        if (!ordner.isValid() || !d.open(QIODevice::WriteOnly) || d.write(text) != text.size())
            return nullptr;
        d.close();
        auto* s = new Statistik(pfad);
        return s->Laden() == Statistik::Zustand::Geladen ? s : nullptr;
    }();
    return statistik;
}

// Waits until `sicht` has been painted, as a player's first look at it.
class Gemalt : public QObject {
public:
    explicit Gemalt(QWidget* sicht) { sicht->installEventFilter(this); }
    bool Warten() {
        for (int i = 0; i < 1000 && !gemalt_; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return gemalt_;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) gemalt_ = true;
        return false;
    }

private:
    bool gemalt_ = false;
};

void BM_Statistikfenster(benchmark::State& state) {
    Statistik* statistik = Statistiken();
    if (!statistik) {
        state.SkipWithError("no statistics file");
        return;
    }
    for (auto _ : state) {
        auto* f = new TStatistikFenster(*statistik);
        f->Zeigen(6, 0);
        Gemalt gemalt(f->Ansicht->viewport());
        f->show();
        const bool gut = gemalt.Warten() && f->Zeiten->count() == 50;
        state.PauseTiming();
        delete f;
        state.ResumeTiming();
        if (!gut) {
            state.SkipWithError("the chart was not painted");
            return;
        }
    }
}

// What the window's chart shows, taken from a window made, shown and laid out once.
struct Diagrammbild {
    QString titel, xTitel, yTitel, zeitName, trendName, xFormat, yFormat;
    QList<QPointF> zeiten, trend;
    QPen zeitStift, trendStift;
    double xVon = 0, xBis = 0, yVon = 0, yBis = 0, xSchritt = 1, ySchritt = 1;
    QSize groesse;
    bool gut = false;
};

const Diagrammbild& Vorlage() {
    static const Diagrammbild bild = [] {
        Diagrammbild b;
        Statistik* statistik = Statistiken();
        if (!statistik) return b;
        TStatistikFenster f(*statistik);
        f.Zeigen(6, 0);
        Gemalt gemalt(f.Ansicht->viewport());
        f.show();
        if (!gemalt.Warten()) return b;
        b.titel = f.Diagramm->title();
        b.xTitel = f.X->titleText();
        b.yTitel = f.Y->titleText();
        b.zeitName = f.Zeiten->name();
        b.trendName = f.Trend->name();
        b.xFormat = f.X->labelFormat();
        b.yFormat = f.Y->labelFormat();
        b.zeiten = f.Zeiten->points();
        b.trend = f.Trend->points();
        b.zeitStift = f.Zeiten->pen();
        b.trendStift = f.Trend->pen();
        b.xVon = f.X->min();
        b.xBis = f.X->max();
        b.yVon = f.Y->min();
        b.yBis = f.Y->max();
        b.xSchritt = f.X->tickInterval();
        b.ySchritt = f.Y->tickInterval();
        b.groesse = f.size();
        b.gut = b.zeiten.size() == 50 && b.trend.size() == 2;
        return b;
    }();
    return bild;
}

// The reference: the same chart in a dialog of the same size, and nothing else.
void BM_Diagramm_Referenz(benchmark::State& state) {
    const Diagrammbild& b = Vorlage();
    if (!b.gut) {
        state.SkipWithError("no window to copy the chart from");
        return;
    }
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    for (auto _ : state) {
        auto* d = new QDialog;
        auto* zeiten = new QLineSeries(d);
        zeiten->setName(b.zeitName);
        zeiten->setPointsVisible(true);
        zeiten->replace(b.zeiten);
        auto* trend = new QLineSeries(d);
        trend->setName(b.trendName);
        trend->setPen(b.trendStift);
        trend->replace(b.trend);
        auto* diagramm = new QChart;
        diagramm->setLocale(deutsch);
        diagramm->setLocalizeNumbers(true);
        diagramm->setTitle(b.titel);
        diagramm->addSeries(zeiten);
        diagramm->addSeries(trend);
        auto* x = new QValueAxis;
        auto* y = new QValueAxis;
        for (auto [achse, titel, format, von, bis, schritt] :
             {std::tuple{x, b.xTitel, b.xFormat, b.xVon, b.xBis, b.xSchritt},
              std::tuple{y, b.yTitel, b.yFormat, b.yVon, b.yBis, b.ySchritt}}) {
            achse->setTitleText(titel);
            achse->setTickType(QValueAxis::TicksDynamic);
            achse->setTickAnchor(0);
            achse->setTickInterval(schritt);
            achse->setLabelFormat(format);
            achse->setRange(von, bis);
        }
        diagramm->addAxis(x, Qt::AlignBottom);
        diagramm->addAxis(y, Qt::AlignLeft);
        for (QLineSeries* l : {zeiten, trend}) {
            l->attachAxis(x);
            l->attachAxis(y);
        }
        auto* sicht = new QChartView(diagramm);
        sicht->setRenderHint(QPainter::Antialiasing);
        (new QVBoxLayout(d))->addWidget(sicht);
        d->resize(b.groesse);
        Gemalt gemalt(sicht->viewport());
        d->show();
        const bool gut = gemalt.Warten();
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
        if (!gut) {
            state.SkipWithError("the chart was not painted");
            return;
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<char*> rest{argv[0]};
    bool xvfb = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--xvfb")
            xvfb = true;
        else
            rest.push_back(argv[i]);
    }
    std::optional<xtest::Kind> server;
    if (xvfb) {
        const std::optional<int> anzeige = xtest::XvfbStarten(server, "Xvfb");
        if (!anzeige) {
            std::fprintf(stderr, "Xvfb could not be started\n");
            return 1;
        }
        setenv("DISPLAY", (":" + std::to_string(*anzeige)).c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int anzahl = static_cast<int>(rest.size());
    QApplication app(anzahl, rest.data());
    Verschraenkt argumente(anzahl, rest.data());

    for (auto [name, f] : {std::pair{"Statistikfenster", &BM_Statistikfenster},
                           std::pair{"Diagramm_Referenz", &BM_Diagramm_Referenz}})
        Anmelden(name, f, benchmark::kMillisecond);

    Sammler sammler;
    const std::string tabelle = sammler.Messen(argumente);

    const auto a = sammler.median.find("Statistikfenster"),
               b = sammler.median.find("Diagramm_Referenz");
    if (a != sammler.median.end() && b != sammler.median.end() && b->second > 0)
        std::printf(
            "opening \"Statistik\" (%s), window / minimal window with the same chart: %.2f "
            "(target 1.20); %.3f ms / %.3f ms\n",
            qPrintable(QGuiApplication::platformName()), a->second / b->second, a->second,
            b->second);
    std::fputs(tabelle.c_str(), stdout);
    return 0;
}
