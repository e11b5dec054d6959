// The printed task: its heading, the page drawn into an image (grid, numbers, laid stones) and
// into a PDF file through QPrinter, which needs no printer.
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drucken.h"
#include "Generator.h"
#include "Spiel.h"
#include "Zufall.h"

namespace {

// Set size 1 (2 columns, 3 rows) with the numbers given row by row.
void KleineAufgabe(tavelo::Spiel& spiel, const std::string& zahlen) {
    spiel.MaxAugen = 1;
    tavelo::SpielVorbereiten(spiel);
    for (int i = 0; i < 6; ++i) spiel.Zahlen[i % 2][i / 2] = zahlen[i] - '0';
}

void GrosseAufgabe(tavelo::Spiel& spiel) {
    spiel.MaxAugen = 6;
    tavelo::SpielVorbereiten(spiel);
    tavelo::Zufall zufall(11);
    tavelo::AufgabeErzeugen(spiel, [&](int k) { return zufall.Ueber(k); });
}

TEST(DruckKopf, NamesTheSetAndWithOneSolutionTheGrade) {
    struct Fall {
        const char* zahlen;
        const char* dritte;
    };
    // The first board has exactly one cover, which the easiest rules find; the second two.
    for (const Fall& f :
         {Fall{"011010", "Schwierigkeit: leicht"}, Fall{"101100", "Mehrere Lösungen"}}) {
        SCOPED_TRACE(f.zahlen);
        tavelo::Spiel spiel;
        KleineAufgabe(spiel, f.zahlen);
        EXPECT_EQ(DruckKopf(spiel),
                  (QStringList{"Tavelo allein", "Steine 0 bis 1, 3 Steine", f.dritte}));
    }
}

bool Dunkel(QRgb p) { return qGray(p) < 128; }

// Positions of the lines that are dark over at least `anteil` of the image's other extent,
// adjacent pixels merged into one line.
std::vector<int> Linien(const QImage& bild, bool senkrecht, double anteil) {
    const int n = senkrecht ? bild.width() : bild.height();
    const int m = senkrecht ? bild.height() : bild.width();
    std::vector<int> linien;
    int letzte = -2;
    for (int i = 0; i < n; ++i) {
        int dunkel = 0;
        for (int j = 0; j < m; ++j)
            dunkel += Dunkel(senkrecht ? bild.pixel(i, j) : bild.pixel(j, i));
        if (dunkel < anteil * m) continue;
        if (i != letzte + 1) linien.push_back(i);
        letzte = i;
    }
    return linien;
}

QImage Seite(const tavelo::Spiel& spiel, bool mitSteinen) {
    QImage bild(800, 1100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    AufgabeDrucken(maler, bild.rect().adjusted(40, 40, -40, -40), spiel, mitSteinen);
    return bild;
}

TEST(AufgabeDrucken, GridWithANumberInEveryCellAndLaidStonesOutlined) {
    tavelo::Spiel spiel;
    GrosseAufgabe(spiel);
    const QImage bild = Seite(spiel, true);

    // The grid lines run through the whole board; everything else on the page is shorter.
    const QImage ohneKopf = bild.copy(0, 200, bild.width(), bild.height() - 200);
    const std::vector<int> x = Linien(ohneKopf, true, 0.5);
    const std::vector<int> y = Linien(bild, false, 0.5);
    ASSERT_EQ(static_cast<int>(x.size()), spiel.Spalten + 1);
    ASSERT_EQ(static_cast<int>(y.size()), spiel.Zeilen + 1);
    // Square cells, centred on the page, filling its width.
    const int zelle = x[1] - x[0];
    EXPECT_NEAR(y[1] - y[0], zelle, 1);
    EXPECT_NEAR(x.front() - 40, 760 - x.back(), 2);
    EXPECT_GT(x.back() - x.front(), 700);

    // A number in every cell: dark pixels in the middle half of it, none in a blank strip.
    auto dunkelIn = [&](const QImage& b, int l, int o, int w, int h) {
        int n = 0;
        for (int i = l; i < l + w; ++i)
            for (int j = o; j < o + h; ++j) n += Dunkel(b.pixel(i, j));
        return n;
    };
    for (int sx = 0; sx < spiel.Spalten; ++sx)
        for (int sy = 0; sy < spiel.Zeilen; ++sy) {
            SCOPED_TRACE(testing::Message() << sx << "," << sy);
            EXPECT_GT(dunkelIn(bild, x[sx] + zelle / 4, y[sy] + zelle / 4, zelle / 2, zelle / 2),
                      10);
        }
    // Different numbers look different: the cells of two unequal numbers differ.
    int anders = 1;
    while (anders < spiel.Spalten && spiel.Zahlen[anders][0] == spiel.Zahlen[0][0]) ++anders;
    ASSERT_LT(anders, spiel.Spalten);
    EXPECT_NE(bild.copy(x[0] + 3, y[0] + 3, zelle - 6, zelle - 6),
              bild.copy(x[anders] + 3, y[0] + 3, zelle - 6, zelle - 6));

    // No stone lies: with and without stones the page is the same. Laying one draws its
    // outline inside its two cells and changes nothing elsewhere.
    EXPECT_EQ(Seite(spiel, false), bild);
    tavelo::SteinDaten& stein = spiel.Stein(0, 0);
    stein.FeldPos = stein.LoesungPos;
    stein.Waagrecht = stein.LoesungWaagrecht;
    const QImage mit = Seite(spiel, true);
    const QImage ohne = Seite(spiel, false);
    EXPECT_EQ(ohne, bild);
    const QRect platz(x[stein.FeldPos.x], y[stein.FeldPos.y], zelle * (stein.Waagrecht ? 2 : 1),
                      zelle * (stein.Waagrecht ? 1 : 2));
    int innen = 0, aussen = 0;
    for (int i = 0; i < mit.width(); ++i)
        for (int j = 0; j < mit.height(); ++j)
            if (mit.pixel(i, j) != ohne.pixel(i, j)) ++(platz.contains(i, j) ? innen : aussen);
    EXPECT_GT(innen, zelle);
    EXPECT_EQ(aussen, 0);
}

TEST(AufgabeDrucken, AsPdfOnePage) {
    tavelo::Spiel spiel;
    GrosseAufgabe(spiel);
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString name = ordner.filePath(QStringLiteral("aufgabe.pdf"));
    {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(name);
        QPainter maler;
        ASSERT_TRUE(maler.begin(&drucker));
        const QSize flaeche = drucker.pageLayout().paintRectPixels(drucker.resolution()).size();
        AufgabeDrucken(maler, QRect(QPoint(0, 0), flaeche), spiel, true);
    }
    QFile pdf(name);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray inhalt = pdf.readAll();
    EXPECT_TRUE(inhalt.startsWith("%PDF"));
    EXPECT_GT(inhalt.size(), 1000);
    const QString text = QString::fromLatin1(inhalt);
    EXPECT_EQ(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 1);
}

}  // namespace
