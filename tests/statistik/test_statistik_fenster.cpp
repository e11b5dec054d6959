#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <string>
#include <vector>

#include "Ausgaenge.h"
#include "TStatistikFenster.h"

using tavelo::Statistik;

namespace {

using test::Begonnen;
using test::Geloest;

struct Fenster : ::testing::Test {
    QTemporaryDir ordner;
    Statistik statistik{ordner.filePath(QStringLiteral("statistik.json"))};
    void SetUp() override {
        statistik.Laden();
        // Times falling from 10 to 4 minutes on size 6, "Zufällig"; one start on size 2, "Schwer".
        for (int minuten : {10, 9, 7, 6, 4}) {
            statistik.Zaehlen(Begonnen(6, 0));
            statistik.Zaehlen(Geloest(6, 0, minuten * 60'000, minuten > 8 ? 1 : 0));
        }
        statistik.Zaehlen(Begonnen(2, 3));
    }
    static QString Text(const TStatistikFenster& f, int zeile, int spalte) {
        return f.Tabelle->item(zeile, spalte)->text();
    }
};

TEST_F(Fenster, TableAndChart) {
    TStatistikFenster f(statistik);
    f.Zeigen(6, 0);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Statistik"));
    ASSERT_EQ(f.Tabelle->rowCount(), 2);
    // Rows by size, then grade; the chosen one selected.
    EXPECT_EQ(Text(f, 0, 0), QStringLiteral("2"));
    EXPECT_EQ(Text(f, 0, 1), QStringLiteral("Schwer"));
    EXPECT_EQ(Text(f, 0, 5), QStringLiteral("–"));
    const QStringList zeile6{"6", "Zufällig", "5", "5", "3", "4:00 min", "7:00 min", "0"};
    for (int s = 0; s < zeile6.size(); ++s) EXPECT_EQ(Text(f, 1, s), zeile6[s]) << s;
    EXPECT_EQ(f.Tabelle->currentRow(), 1);

    ASSERT_EQ(f.Zeiten->count(), 5);
    EXPECT_DOUBLE_EQ(f.Zeiten->at(0).y(), 10.0);
    EXPECT_DOUBLE_EQ(f.Zeiten->at(4).x(), 5.0);
    ASSERT_EQ(f.Trend->count(), 2);
    EXPECT_GT(f.Trend->at(0).y(), f.Trend->at(1).y()) << "the times fall";
    EXPECT_TRUE(f.Diagramm->title().contains(QStringLiteral("Satz bis 6, Zufällig")));

    // Choosing the other row shows its (empty) times.
    f.Tabelle->selectRow(0);
    EXPECT_EQ(std::pair(f.Groesse(), f.Stufe()), std::pair(2, 3));
    EXPECT_EQ(f.Zeiten->count(), 0);
    EXPECT_EQ(f.Trend->count(), 0);
}

TEST_F(Fenster, ClearingOnlyAfterConfirmation) {
    TStatistikFenster f(statistik);
    int gefragt = 0;
    bool antwort = false;
    f.Rueckfrage = [&](QWidget*) {
        ++gefragt;
        return antwort;
    };
    f.Zeigen(6, 0);
    f.LeerenKnopf->click();
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(statistik.Eintrag(6, 0).geloest, 5);
    antwort = true;
    f.LeerenKnopf->click();
    EXPECT_EQ(statistik.Eintrag(6, 0).begonnen, 0);
    ASSERT_EQ(f.Tabelle->rowCount(), 1);  // the chosen row stays, at zero
    EXPECT_EQ(Text(f, 0, 2), QStringLiteral("0"));
    EXPECT_EQ(f.Zeiten->count(), 0);
}

// ---------------------------------------------------------------------------------------------
// The chart, on statistics files as the game writes them

// One row of a statistics file: `geloest` solved of `begonnen` begun, the kept times in seconds.
struct Zeile {
    int groesse = 6, stufe = 0, begonnen = 0, geloest = 0;
    std::vector<int> sekunden;
};

// The file's text for the rows; best time and fewest aids as the store keeps them.
QByteArray Datei(const std::vector<Zeile>& zeilen) {
    QByteArray eintraege;
    for (const Zeile& z : zeilen) {
        QByteArray zeiten;
        long long beste = 0;
        for (int s : z.sekunden) {
            zeiten += (zeiten.isEmpty() ? "" : ",") + QByteArray::number(s * 1000LL);
            beste = beste == 0 ? s * 1000LL : std::min(beste, s * 1000LL);
        }
        if (z.geloest > 0 && beste == 0) beste = 60'000;
        eintraege += (eintraege.isEmpty() ? "" : ",\n") +
                     QByteArray(
                         "{\"groesse\": %1, \"stufe\": %2, \"begonnen\": %3, "
                         "\"geloest\": %4, \"ohneHilfe\": 0, ")
                         .replace("%1", QByteArray::number(z.groesse))
                         .replace("%2", QByteArray::number(z.stufe))
                         .replace("%3", QByteArray::number(z.begonnen))
                         .replace("%4", QByteArray::number(z.geloest)) +
                     (z.geloest > 0 ? "\"bestzeit\": " + QByteArray::number(beste) +
                                          ", \"wenigsteHilfen\": 0, "
                                    : QByteArray()) +
                     "\"zeiten\": [" + zeiten + "]}";
    }
    return "{\"format\": \"tavelo-statistik\", \"version\": 1, \"eintraege\": [\n" + eintraege +
           "]}\n";
}

// `n` times in seconds from `von` on, each `schritt` on.
std::vector<int> Folge(int n, int von, int schritt) {
    std::vector<int> v;
    for (int i = 0; i < n; ++i) v.push_back(von + i * schritt);
    return v;
}

struct Diagramm : ::testing::Test {
    QTemporaryDir ordner;
    std::unique_ptr<Statistik> statistik;
    std::unique_ptr<TStatistikFenster> f;

    // The window on a file of these rows, shown and laid out, with the chart of (6, 0).
    void Oeffnen(const std::vector<Zeile>& zeilen) {
        const QString pfad = ordner.filePath(QStringLiteral("statistik.json"));
        QFile d(pfad);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(Datei(zeilen));
        d.close();
        statistik = std::make_unique<Statistik>(pfad);
        ASSERT_EQ(statistik->Laden(), Statistik::Zustand::Geladen) << Datei(zeilen).constData();
        f = std::make_unique<TStatistikFenster>(*statistik);
        f->Zeigen(6, 0);
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
        // The chart lays itself out in posted events; then its plot area stands.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    // The texts the chart's scene shows (title, axis labels and titles, legend) whose box
    // lies where `wo` says, relative to the plot area.
    enum Wo { Ueberall, Unten, Links };
    QStringList Texte(Wo wo = Ueberall) const {
        const QRectF flaeche = f->Diagramm->plotArea();
        QStringList texte;
        for (QGraphicsItem* i : f->Ansicht->scene()->items()) {
            auto* t = dynamic_cast<QGraphicsTextItem*>(i);
            if (!t || !t->isVisible() || t->toPlainText().isEmpty()) continue;
            const QRectF box = t->sceneBoundingRect();
            if ((wo == Unten && box.top() < flaeche.bottom() - 1) ||
                (wo == Links && box.right() > flaeche.left() + 1))
                continue;
            texte << t->toPlainText();
        }
        return texte;
    }
    // Of those, the plain numbers: the axes' tick labels.
    QStringList Zahlen(Wo wo) const {
        QStringList z = Texte(wo).filter(QRegularExpression(QStringLiteral("^[0-9.,]+$")));
        z.sort();
        return z;
    }
};

TEST_F(Diagramm, TheTitleCountsTheTimesInGerman) {
    const struct {
        int n;
        const char* titel;
    } faelle[] = {
        {1, "Die letzte Zeit: Satz bis 6, Zufällig"},
        {2, "Die letzten 2 Zeiten: Satz bis 6, Zufällig"},
        {50, "Die letzten 50 Zeiten: Satz bis 6, Zufällig"},
    };
    for (const auto& fall : faelle) {
        Oeffnen({{6, 0, fall.n, fall.n, Folge(fall.n, 100, 3)}});
        EXPECT_EQ(f->Diagramm->title(), QString::fromUtf8(fall.titel));
        EXPECT_TRUE(Texte().contains(QString::fromUtf8(fall.titel))) << fall.n;
    }
}

TEST_F(Diagramm, EveryNumberIsWrittenTheGermanWay) {
    // Times from 1:12 to 1:48 min: ticks every half minute; 1234 begun.
    Oeffnen({{6, 0, 1234, 5, {72, 81, 90, 99, 108}}});
    ASSERT_EQ(f->Stapel->currentWidget(), f->Ansicht);
    EXPECT_EQ(Zahlen(Links), (QStringList{"0,0", "0,5", "1,0", "1,5"}));
    EXPECT_EQ(Zahlen(Unten), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(f->Trend->name(), QString::fromUtf8("Richtung: 1,2 → 1,8 min"));
    EXPECT_TRUE(Texte().contains(f->Trend->name())) << "the legend names it";
    // Nothing the chart shows has a decimal point.
    const QRegularExpression punkt(QStringLiteral("[0-9]\\.[0-9]"));
    for (const QString& t : Texte()) EXPECT_FALSE(t.contains(punkt)) << t.toStdString();
    // The table groups thousands.
    EXPECT_EQ(f->Tabelle->item(0, 2)->text(), QStringLiteral("1.234"));
}

TEST_F(Diagramm, ARowWithoutSolvedTasksSaysSoInsteadOfEmptyAxes) {
    Oeffnen({{2, 3, 4, 0, {}}, {6, 0, 3, 1, {200}}});
    EXPECT_EQ(f->Stapel->currentWidget(), f->Ansicht);
    f->Tabelle->selectRow(0);  // size 2, "Schwer": begun, never solved
    ASSERT_EQ(std::pair(f->Groesse(), f->Stufe()), std::pair(2, 3));
    EXPECT_TRUE(f->Leer->isVisible());
    EXPECT_FALSE(f->Ansicht->isVisible()) << "no axes";
    EXPECT_EQ(f->Leer->text(), QString::fromUtf8("Noch keine gelöste Aufgabe in dieser Zeile."));
    // A row never begun, shown as the chosen one, says the same.
    f->Zeigen(9, 1);
    EXPECT_TRUE(f->Leer->isVisible());
    f->Tabelle->selectRow(1);  // back to size 6
    EXPECT_TRUE(f->Ansicht->isVisible());
    EXPECT_FALSE(f->Leer->isVisible());
}

TEST_F(Diagramm, EveryPointLiesWhollyInsideThePlot) {
    const struct {
        const char* fall;
        std::vector<int> sekunden;
    } faelle[] = {
        {"one", {240}},
        {"two", {300, 120}},
        {"50 rising", Folge(50, 60, 30)},
        {"50 with a very short and a very long one",
         [] {
             std::vector<int> v = Folge(50, 200, 0);
             v.front() = 1;
             v.back() = 3600;
             v[20] = 2;
             return v;
         }()},
        {"50 alike", Folge(50, 300, 0)},
    };
    for (const auto& fall : faelle) {
        const int n = static_cast<int>(fall.sekunden.size());
        Oeffnen({{6, 0, n, n, fall.sekunden}});
        const QRectF flaeche = f->Diagramm->plotArea();
        ASSERT_GT(flaeche.width(), 100) << fall.fall;
        // Qt Charts draws a line series' point as a disc of 1.5 pen widths.
        const double r = f->Zeiten->pen().widthF() * 1.5;
        ASSERT_EQ(f->Zeiten->count(), n);
        for (const QPointF& p : f->Zeiten->points()) {
            const QPointF mitte = f->Diagramm->mapToPosition(p, f->Zeiten);
            EXPECT_TRUE(flaeche.contains(QRectF(mitte - QPointF(r, r), QSizeF(2 * r, 2 * r))))
                << fall.fall << ": point " << p.x() << " at " << mitte.x() << "," << mitte.y()
                << " in " << flaeche.left() << "," << flaeche.top() << " " << flaeche.width() << "x"
                << flaeche.height();
        }
        // A larger window keeps them inside as well.
        f->resize(900, 800);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        const QRectF gross = f->Diagramm->plotArea();
        for (const QPointF& p : f->Zeiten->points())
            EXPECT_TRUE(gross.contains(f->Diagramm->mapToPosition(p, f->Zeiten)))
                << fall.fall << ": point " << p.x() << " after resizing";
    }
}

TEST_F(Diagramm, TheXAxisRunsOverTheTasksWhoseTimesItShows) {
    const struct {
        int geloest, gezeigt;
        double erste;
        QStringList unten;
        const char* titel;
    } faelle[] = {
        {1, 1, 1, {"1"}, "gelöste Aufgabe Nr. 1"},
        {2, 2, 1, {"1", "2"}, "gelöste Aufgaben Nr. 1 bis 2"},
        // The file keeps the last 50 of 65: tasks 16 to 65 of the row.
        {65, 50, 16, {"20", "30", "40", "50", "60"}, "gelöste Aufgaben Nr. 16 bis 65"},
    };
    for (const auto& fall : faelle) {
        // Times of 2 to 3 minutes: the y-axis has no label above 3.
        Oeffnen({{6, 0, fall.geloest + 2, fall.geloest, Folge(fall.gezeigt, 120, 1)}});
        ASSERT_EQ(f->Zeiten->count(), fall.gezeigt);
        EXPECT_EQ(f->Zeiten->at(0).x(), fall.erste);
        EXPECT_EQ(f->Zeiten->at(fall.gezeigt - 1).x(), fall.geloest);
        EXPECT_GT(f->X->min(), fall.erste - 1);
        EXPECT_LT(f->X->min(), fall.erste);
        EXPECT_GT(f->X->max(), fall.geloest);
        EXPECT_LT(f->X->max(), fall.geloest + 1);
        EXPECT_EQ(Zahlen(Unten), fall.unten) << fall.geloest;
        EXPECT_EQ(f->X->titleText(), QString::fromUtf8(fall.titel));
        if (fall.gezeigt >= 2) {
            ASSERT_EQ(f->Trend->count(), 2);
            EXPECT_EQ(f->Trend->at(0).x(), fall.erste);
            EXPECT_EQ(f->Trend->at(1).x(), fall.geloest);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
