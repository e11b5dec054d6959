#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "TStatistikFenster.h"

using tavelo::Statistik;

namespace {

// The outcomes as the session reports them.
tavelo::Ausgang Begonnen(int groesse, int stufe) {
    tavelo::Ausgang a;
    a.Begonnen = true;
    a.Groesse = groesse;
    a.Stufe = stufe;
    return a;
}
tavelo::Ausgang Geloest(int groesse, int stufe, std::int64_t ms, int hilfen) {
    tavelo::Ausgang a;
    a.Geloest = true;
    a.Groesse = groesse;
    a.Stufe = stufe;
    a.Zeit = std::chrono::milliseconds(ms);
    a.Hilfen = hilfen;
    return a;
}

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

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
