// The stone control: outline and picture for given cell sizes, the pip patterns, placement on
// the board and in the tray, and how pointer events are turned into the stone's signals.
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Flaeche.h"
#include "Plattform.h"
#include "Spiel.h"
#include "Spielzug.h"
#include "TStein.h"

using namespace tavelo;
using plattform::clBlack;
using plattform::clGray;
using plattform::clWhite;

namespace {

// ---------------------------------------------------------------------------------------------
// Outline

struct UmrissFall {
    const char* name;
    int g;
    bool waagrecht;
    QSize groesse;
    std::array<QPoint, 9> punkte;  // FOR, FOL, FUL, FUR, SOL, SUL, SUR, TrennAnfang, TrennEnde
};

std::array<QPoint, 9> Punkte(const TStein& s) {
    return {s.FlaecheObenRechts,  s.FlaecheObenLinks, s.FlaecheUntenLinks,
            s.FlaecheUntenRechts, s.SockelObenLinks,  s.SockelUntenLinks,
            s.SockelUntenRechts,  s.TrennAnfang,      s.TrennEnde};
}

TEST(SteinUmriss, SizeAndNinePoints) {
    // One case a row.
    // clang-format off
    const std::vector<UmrissFall> faelle{
        {"g30 waagrecht", 30, true, {66, 36},
         {{{62, 2}, {5, 2}, {5, 29}, {62, 29}, {2, 6}, {2, 33}, {58, 33}, {33, 5}, {33, 27}}}},
        {"g30 senkrecht", 30, false, {36, 66},
         {{{32, 2}, {5, 2}, {5, 59}, {32, 59}, {2, 6}, {2, 63}, {28, 63}, {9, 30}, {29, 30}}}},
        {"g24 waagrecht", 24, true, {53, 29},
         {{{49, 2}, {4, 2}, {4, 23}, {49, 23}, {2, 5}, {2, 26}, {46, 26}, {26, 5}, {26, 21}}}},
        // Below 6 pixels d is 0. At g = 1 the separator's x is -1 div 2, which truncates to 0.
        {"g5 waagrecht", 5, true, {11, 6},
         {{{7, 2}, {0, 2}, {0, 4}, {7, 4}, {2, 1}, {2, 3}, {8, 3}, {3, 5}, {3, 2}}}},
        {"g1 waagrecht", 1, true, {3, 2},
         {{{-1, 2}, {0, 2}, {0, 0}, {-1, 0}, {2, 1}, {2, -1}, {0, -1}, {0, 5}, {0, -2}}}},
    };
    // clang-format on
    for (const UmrissFall& f : faelle) {
        SteinDaten daten;
        daten.Waagrecht = !f.waagrecht;
        QWidget eltern;
        TStein stein(daten, &eltern);
        stein.Zeichnen(f.g, 7, 11, 3, 4, f.waagrecht);
        EXPECT_EQ(stein.geometry(), QRect(QPoint(7, 11), f.groesse)) << f.name;
        EXPECT_EQ(stein.Bild().deviceIndependentSize().toSize(), f.groesse) << f.name;
        EXPECT_EQ(Punkte(stein), f.punkte) << f.name;
        EXPECT_EQ(daten.Waagrecht, !f.waagrecht) << f.name << ": drawing never writes the data";
    }
}

// ---------------------------------------------------------------------------------------------
// Pixels

enum class Soll { Durchsichtig, Schwarz, Weiss, Grau };

const char* Name(Soll s) {
    switch (s) {
        case Soll::Durchsichtig: return "durchsichtig";
        case Soll::Schwarz: return "schwarz";
        case Soll::Weiss: return "weiss";
        case Soll::Grau: return "grau";
    }
    return "?";
}

// What the picture shows at logical pixel p (device pixel ratio 1 in these tests).
std::string Ist(const QImage& bild, QPoint p) {
    if (!bild.rect().contains(p)) return "ausserhalb";
    const QRgb px = bild.pixel(p);
    if (qAlpha(px) == 0) return Name(Soll::Durchsichtig);
    if (qAlpha(px) != 255) return "halbdurchsichtig";
    const QColor c = QColor::fromRgb(px);
    if (c == clBlack) return Name(Soll::Schwarz);
    if (c == clWhite) return Name(Soll::Weiss);
    if (c == clGray) return Name(Soll::Grau);
    return c.name().toStdString();
}

struct PixelFall {
    const char* was;
    QPoint p;
    Soll soll;
};

void PruefePixel(const QImage& bild, const std::vector<PixelFall>& faelle, const char* stein) {
    for (const PixelFall& f : faelle)
        EXPECT_EQ(Ist(bild, f.p), Name(f.soll))
            << stein << ": " << f.was << " at (" << f.p.x() << ", " << f.p.y() << ")";
}

struct BildFixture : ::testing::Test {
    SteinDaten daten;
    QWidget eltern;
    TStein stein{daten, &eltern};

    QImage Bild(int g, bool waagrecht, int p1, int p2) {
        stein.Zeichnen(g, 0, 0, p1, p2, waagrecht);
        EXPECT_EQ(stein.Bild().devicePixelRatio(), 1.0);
        return stein.Bild();
    }
};

using SteinBild = BildFixture;

TEST_F(SteinBild, HorizontalG30) {
    const QImage bild = Bild(30, true, 0, 0);
    PruefePixel(bild,
                {
                    {"corner", {0, 0}, Soll::Durchsichtig},
                    {"corner", {65, 35}, Soll::Durchsichtig},
                    {"above the face", {30, 1}, Soll::Durchsichtig},
                    {"right of the face", {63, 10}, Soll::Durchsichtig},
                    {"left of the band", {1, 20}, Soll::Durchsichtig},
                    {"below the band", {10, 34}, Soll::Durchsichtig},
                    {"outside the upper chamfer", {3, 3}, Soll::Durchsichtig},
                    {"outside the lower chamfer", {61, 32}, Soll::Durchsichtig},
                    {"face top edge", {30, 2}, Soll::Weiss},
                    {"face left edge", {5, 15}, Soll::Weiss},
                    {"face right edge", {62, 15}, Soll::Weiss},
                    {"face bottom edge", {30, 29}, Soll::Weiss},
                    {"face bottom right corner", {62, 29}, Soll::Weiss},
                    {"band left edge", {2, 20}, Soll::Weiss},
                    {"band bottom edge", {30, 33}, Soll::Weiss},
                    {"band corner edge", {4, 31}, Soll::Weiss},
                    {"inner frame left", {6, 10}, Soll::Weiss},
                    {"inner frame right", {61, 10}, Soll::Weiss},
                    {"inner frame top", {30, 3}, Soll::Weiss},
                    {"inner frame bottom", {30, 28}, Soll::Weiss},
                    {"face", {8, 5}, Soll::Schwarz},
                    {"face", {34, 15}, Soll::Schwarz},
                    {"face", {60, 27}, Soll::Schwarz},
                    {"band", {3, 20}, Soll::Schwarz},
                    {"band bottom", {30, 31}, Soll::Schwarz},
                    {"band near the chamfer", {57, 31}, Soll::Schwarz},
                    {"separator start", {33, 5}, Soll::Grau},
                    {"separator", {33, 16}, Soll::Grau},
                    {"separator last pixel", {33, 26}, Soll::Grau},
                    {"separator end excluded", {33, 27}, Soll::Schwarz},
                    {"above the separator", {33, 4}, Soll::Schwarz},
                },
                "g30 waagrecht");
}

TEST_F(SteinBild, VerticalG30) {
    const QImage bild = Bild(30, false, 0, 0);
    PruefePixel(bild,
                {
                    {"corner", {0, 0}, Soll::Durchsichtig},
                    {"corner", {35, 65}, Soll::Durchsichtig},
                    {"above the face", {20, 1}, Soll::Durchsichtig},
                    {"right of the face", {33, 30}, Soll::Durchsichtig},
                    {"left of the band", {1, 30}, Soll::Durchsichtig},
                    {"below the band", {15, 64}, Soll::Durchsichtig},
                    {"outside the upper chamfer", {3, 3}, Soll::Durchsichtig},
                    {"outside the lower chamfer", {31, 62}, Soll::Durchsichtig},
                    {"face top edge", {20, 2}, Soll::Weiss},
                    {"face left edge", {5, 30}, Soll::Weiss},
                    {"face right edge", {32, 30}, Soll::Weiss},
                    {"face bottom edge", {20, 59}, Soll::Weiss},
                    {"band left edge", {2, 30}, Soll::Weiss},
                    {"band bottom edge", {15, 63}, Soll::Weiss},
                    {"band corner edge", {4, 61}, Soll::Weiss},
                    {"inner frame left", {6, 30}, Soll::Weiss},
                    {"inner frame right", {31, 30}, Soll::Weiss},
                    {"inner frame top", {20, 3}, Soll::Weiss},
                    {"inner frame bottom", {20, 58}, Soll::Weiss},
                    {"face", {8, 8}, Soll::Schwarz},
                    {"face left of the separator", {8, 30}, Soll::Schwarz},
                    {"band", {3, 30}, Soll::Schwarz},
                    {"band bottom", {15, 61}, Soll::Schwarz},
                    {"separator start", {9, 30}, Soll::Grau},
                    {"separator last pixel", {28, 30}, Soll::Grau},
                    {"separator end excluded", {29, 30}, Soll::Schwarz},
                },
                "g30 senkrecht");
}

TEST_F(SteinBild, HorizontalG24) {
    const QImage bild = Bild(24, true, 1, 0);
    // The single pip of the left half sits at the middle of (6, 5)-(25, 23): (15, 14), r = 2.
    PruefePixel(bild,
                {
                    {"right of the face", {50, 10}, Soll::Durchsichtig},
                    {"face right edge", {49, 10}, Soll::Weiss},
                    {"band bottom edge", {20, 26}, Soll::Weiss},
                    {"below the band", {20, 27}, Soll::Durchsichtig},
                    {"separator start", {26, 5}, Soll::Grau},
                    {"separator last pixel", {26, 20}, Soll::Grau},
                    {"separator end excluded", {26, 21}, Soll::Schwarz},
                    {"pip centre", {15, 14}, Soll::Weiss},
                    {"pip", {14, 14}, Soll::Weiss},
                    {"pip", {15, 13}, Soll::Weiss},
                    {"pip left rim", {13, 14}, Soll::Schwarz},
                    {"pip right rim", {16, 14}, Soll::Schwarz},
                    {"pip right rim", {17, 14}, Soll::Schwarz},
                    {"beyond the pip", {15, 11}, Soll::Schwarz},
                },
                "g24 waagrecht");
}

// The nine pip places of a half as (x, y) columns and rows.
struct Haelfte {
    std::array<int, 3> x;  // left, middle, right
    std::array<int, 3> y;  // upper, middle, lower
};

enum Platz {
    Mitte,
    ObenLinks,
    UntenRechts,
    ObenRechts,
    UntenLinks,
    ObenMitte,
    UntenMitte,
    MitteLinks,
    MitteRechts
};

QPoint Ort(const Haelfte& h, Platz p) {
    switch (p) {
        case Mitte: return {h.x[1], h.y[1]};
        case ObenLinks: return {h.x[0], h.y[0]};
        case UntenRechts: return {h.x[2], h.y[2]};
        case ObenRechts: return {h.x[2], h.y[0]};
        case UntenLinks: return {h.x[0], h.y[2]};
        case ObenMitte: return {h.x[1], h.y[0]};
        case UntenMitte: return {h.x[1], h.y[2]};
        case MitteLinks: return {h.x[0], h.y[1]};
        case MitteRechts: return {h.x[2], h.y[1]};
    }
    return {};
}

const std::array<std::set<Platz>, 10> kMuster{{
    {},
    {Mitte},
    {ObenLinks, UntenRechts},
    {Mitte, ObenRechts, UntenLinks},
    {ObenLinks, UntenRechts, ObenRechts, UntenLinks},
    {Mitte, ObenLinks, UntenRechts, ObenRechts, UntenLinks},
    {ObenLinks, UntenRechts, ObenRechts, UntenLinks, ObenMitte, UntenMitte},
    {Mitte, ObenLinks, UntenRechts, ObenRechts, UntenLinks, ObenMitte, UntenMitte},
    {ObenLinks, UntenRechts, ObenRechts, UntenLinks, ObenMitte, UntenMitte, MitteLinks,
     MitteRechts},
    {Mitte, ObenLinks, UntenRechts, ObenRechts, UntenLinks, ObenMitte, UntenMitte, MitteLinks,
     MitteRechts},
}};

// g = 30: the four halves' pip places.
const Haelfte kLinks{{13, 19, 25}, {11, 17, 23}};
const Haelfte kRechts{{41, 48, 55}, {12, 18, 24}};
const Haelfte kOben{{14, 19, 24}, {9, 16, 23}};
const Haelfte kUnten{{14, 20, 26}, {38, 45, 52}};

// A pip of radius 3 centred at p: white from x - 2 to x + 1 on its row, black rim at x - 3 and
// at x + 2, x + 3 (the rim left visible by the first of its two discs). Neighbouring pips of
// the narrow upper half of an upright stone overlap, so this holds for a lone pip.
void PruefeAuge(const QImage& bild, QPoint p, const std::string& wo) {
    PruefePixel(bild,
                {{"pip centre", p, Soll::Weiss},
                 {"pip left", p + QPoint(-2, 0), Soll::Weiss},
                 {"pip right", p + QPoint(1, 0), Soll::Weiss},
                 {"pip top", p + QPoint(0, -2), Soll::Weiss},
                 {"pip bottom", p + QPoint(0, 1), Soll::Weiss},
                 {"rim left", p + QPoint(-3, 0), Soll::Schwarz},
                 {"rim right", p + QPoint(2, 0), Soll::Schwarz},
                 {"rim right, first disc", p + QPoint(3, 0), Soll::Schwarz},
                 {"rim top", p + QPoint(0, -3), Soll::Schwarz},
                 {"rim bottom", p + QPoint(0, 2), Soll::Schwarz}},
                wo.c_str());
}

// Every place of the pattern for n shows a white pip centre, every other place black face.
void PruefeMuster(const QImage& bild, const Haelfte& h, int n, const std::string& wo) {
    const std::set<Platz> soll = n >= 0 && n <= 9 ? kMuster[n] : std::set<Platz>{};
    for (int i = Mitte; i <= MitteRechts; ++i) {
        const Platz p = static_cast<Platz>(i);
        EXPECT_EQ(Ist(bild, Ort(h, p)), Name(soll.count(p) ? Soll::Weiss : Soll::Schwarz))
            << wo << ", n = " << n << ", place " << i;
    }
}

TEST_F(SteinBild, APipHasRadiusThree) {
    PruefeAuge(Bild(30, true, 1, 0), Ort(kLinks, Mitte), "left half");
    PruefeAuge(Bild(30, true, 0, 1), Ort(kRechts, Mitte), "right half");
    PruefeAuge(Bild(30, false, 1, 0), Ort(kOben, Mitte), "upper half");
    PruefeAuge(Bild(30, false, 0, 1), Ort(kUnten, Mitte), "lower half");
    PruefeAuge(Bild(30, false, 0, 2), Ort(kUnten, ObenLinks), "lower half, upper left");
}

TEST_F(SteinBild, PipPatternsForAllNumbersOfBothHalves) {
    for (int n : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 99}) {
        const QImage w1 = Bild(30, true, n, 0);
        PruefeMuster(w1, kLinks, n, "left half");
        PruefeMuster(w1, kRechts, 0, "right half beside " + std::to_string(n));
        const QImage w2 = Bild(30, true, 0, n);
        PruefeMuster(w2, kRechts, n, "right half");
        const QImage s1 = Bild(30, false, n, 0);
        PruefeMuster(s1, kOben, n, "upper half");
        const QImage s2 = Bild(30, false, 0, n);
        PruefeMuster(s2, kUnten, n, "lower half");
        PruefeMuster(s2, kOben, 0, "upper half above " + std::to_string(n));
    }
}

TEST_F(SteinBild, DrawnTwiceTheSame) {
    stein.Zeichnen(30, 4, 5, 6, 3, true);
    const QImage erstes = stein.Bild();
    stein.Zeichnen(24, 0, 0, 1, 1, false);  // something else in between
    stein.Zeichnen(30, 4, 5, 6, 3, true);
    EXPECT_EQ(stein.Bild(), erstes);
    EXPECT_EQ(stein.geometry(), QRect(4, 5, 66, 36));
}

// A marked stone differs from the plain one exactly in its white edges, which are yellow: the
// outline, the face's edges and its inner frame; the pips stay white, black and the see-through
// background stay. The mark holds through a new drawing, and taken off gives the plain picture.
TEST_F(SteinBild, MarkedTheEdgesAreYellowAndThePipsWhite) {
    const QRgb weiss = clWhite.rgba(), gelb = plattform::clYellow.rgba();
    for (const bool waagrecht : {true, false}) {
        SCOPED_TRACE(waagrecht ? "waagrecht" : "senkrecht");
        const QImage schlicht = Bild(30, waagrecht, 5, 6);
        stein.Markieren(true);
        EXPECT_TRUE(stein.Markiert());
        const QImage markiert = stein.Bild();
        ASSERT_EQ(markiert.size(), schlicht.size());
        int kanten = 0, augen = 0;
        for (int y = 0; y < schlicht.height(); ++y)
            for (int x = 0; x < schlicht.width(); ++x) {
                const QRgb vorher = schlicht.pixel(x, y), nachher = markiert.pixel(x, y);
                if (vorher == nachher) {
                    augen += vorher == weiss;
                    continue;
                }
                ASSERT_EQ(vorher, weiss) << x << ", " << y;
                ASSERT_EQ(nachher, gelb) << x << ", " << y;
                ++kanten;
            }
        // The corners of the outline and the first pixel of the inner frame.
        for (const QPoint p : {stein.FlaecheObenLinks, stein.FlaecheObenRechts,
                               stein.SockelUntenLinks, stein.FlaecheObenLinks + QPoint(1, 1)})
            EXPECT_EQ(markiert.pixel(p), gelb) << p.x() << ", " << p.y();
        EXPECT_GT(kanten, 4 * 30) << "all edges, not a few pixels";
        EXPECT_GE(augen, 11 * 12) << "the eleven pips stay white";

        stein.Zeichnen(30, 0, 0, 5, 6, waagrecht);
        EXPECT_EQ(stein.Bild(), markiert) << "the mark holds through a new drawing";
        stein.Markieren(false);
        EXPECT_EQ(stein.Bild(), schlicht);
    }
}

// At the fractional ratios 1.25 and 1.5 the stone shows one closed outline: away from the
// pips, a device pixel is white exactly when the logical pixel it belongs to is white at ratio
// 1 (logical pixel k covers the device pixels round(k * ratio) .. round((k + 1) * ratio) - 1).
// And the pips are round with nothing beside them: around each pip, white only within the
// pip's own white at ratio 1 and one logical pixel around it.
TEST(SteinBruch, AClosedOutlineAndRoundPipsWithoutSplinters) {
    const QRgb weiss = clWhite.rgba();
    for (const qreal dpr : {1.25, 1.5})
        for (const int g : {24, 30, 37})
            for (const bool waagrecht : {true, false}) {
                const std::string name = "ratio " + std::to_string(dpr) + ", g " +
                                         std::to_string(g) +
                                         (waagrecht ? " horizontal" : " vertical");
                const QImage leer = TStein::BildSchrittweise(g, 0, 0, waagrecht, 1);
                const QImage mitAugen = TStein::BildSchrittweise(g, 9, 5, waagrecht, 1);
                const QImage bild = TStein::BildSchrittweise(g, 9, 5, waagrecht, dpr);
                const int W = leer.width(), H = leer.height();
                // The pips at ratio 1, each one logical pixel wider all round: where white may
                // be; two pixels wider: the pip's surroundings.
                std::vector<QRect> augen;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x) {
                        if (mitAugen.pixel(x, y) != weiss || leer.pixel(x, y) == weiss) continue;
                        auto it = std::find_if(augen.begin(), augen.end(), [&](const QRect& r) {
                            return r.adjusted(-1, -1, 1, 1).contains(x, y);
                        });
                        if (it == augen.end())
                            augen.emplace_back(x, y, 1, 1);
                        else
                            *it |= QRect(x, y, 1, 1);
                    }
                ASSERT_EQ(augen.size(), 14u) << name;
                const auto von = [dpr](int geraet) {
                    int k = static_cast<int>(geraet / dpr);
                    while (k > 0 && std::lround(k * dpr) > geraet) --k;
                    while (std::lround((k + 1) * dpr) <= geraet) ++k;
                    return k;
                };
                int umriss = 0, splitter = 0;
                for (int dy = 0; dy < bild.height(); ++dy)
                    for (int dx = 0; dx < bild.width(); ++dx) {
                        const int x = von(dx), y = von(dy);
                        if (x >= W || y >= H) continue;
                        const bool istWeiss = bild.pixel(dx, dy) == weiss;
                        const auto um = [&](int rand) {
                            return std::any_of(augen.begin(), augen.end(), [&](const QRect& r) {
                                return r.adjusted(-rand, -rand, rand, rand).contains(x, y);
                            });
                        };
                        if (!um(2))
                            umriss += istWeiss != (leer.pixel(x, y) == weiss);
                        else if (istWeiss && leer.pixel(x, y) != weiss && !um(1))
                            ++splitter;
                    }
                EXPECT_EQ(umriss, 0) << name << ": outline pixels off their logical pixels";
                EXPECT_EQ(splitter, 0) << name << ": white beside a pip";
            }
}

TEST_F(SteinBild, AsPaintedStepByStepForAllPipPairs) {
    // The picture comes from a shared blank stone with the pips added; it must equal the
    // picture drawn step by step for every pair, both orientations and cell sizes below and
    // above the pip-radius and d thresholds. The sizes alternate, so blank stones are drawn
    // anew and found again between them.
    const int groessen[] = {5, 10, 24, 30, 37, 61, 0, 30, 9, 76, 1, 24};
    for (int g : groessen)
        for (bool waagrecht : {true, false})
            for (int p1 = -1; p1 <= 10; ++p1)
                for (int p2 = -1; p2 <= 10; ++p2) {
                    const QImage bild = Bild(g, waagrecht, p1, p2);
                    ASSERT_EQ(bild, TStein::BildSchrittweise(g, p1, p2, waagrecht, 1.0))
                        << "g " << g << (waagrecht ? " horizontal " : " vertical ") << p1 << "-"
                        << p2;
                }
}

// Drawn unscaled at ratio 1, a stone shows exactly its picture over what lies beneath, for
// every pip pair at every cell size: where the pips of both halves fit their halves of the
// opaque band, the stone draws its blank's edges and two kept halves instead of the picture.
TEST_F(SteinBild, DrawnAsItsPictureForEveryPipPairAndCellSize) {
    int falsch = 0;
    for (int g = 1; g <= 150; ++g)
        for (const bool waagrecht : {true, false})
            for (int p1 = 0; p1 <= 9; ++p1)
                for (int p2 = 0; p2 <= 9; ++p2) {
                    stein.Zeichnen(g, 0, 0, p1, p2, waagrecht);
                    const QImage bild = stein.Bild();
                    QImage soll(bild.size() + QSize(4, 4), QImage::Format_RGB32), ist = soll;
                    soll.fill(plattform::clGreen);
                    ist.fill(plattform::clGreen);
                    {
                        QPainter p(&soll);
                        p.drawImage(QPoint(2, 2), bild);
                    }
                    {
                        QPainter p(&ist);
                        stein.Malen(p, QPoint(2, 2));
                    }
                    if (ist != soll && ++falsch <= 5)
                        ADD_FAILURE() << "g " << g << (waagrecht ? " horizontal " : " vertical ")
                                      << p1 << "-" << p2;
                }
    EXPECT_EQ(falsch, 0);
}

// On screen a stone shows its picture over what lies beneath, the see-through part showing
// the parent and the opaque part nothing of it; two stones overlap as in the tray, the later
// one on top. Sizes with and without the inner frame and pip radius, both orientations, marked
// and not.
TEST(SteinAufDemSchirm, ItsPictureOverTheParent) {
    for (const int g : {5, 15, 30, 61})
        for (const bool waagrecht : {false, true})
            for (const bool markiert : {false, true}) {
                SCOPED_TRACE("g " + std::to_string(g) + (waagrecht ? " horizontal" : " vertical") +
                             (markiert ? " marked" : ""));
                SteinDaten d1, d2;
                TFlaeche eltern(nullptr);
                eltern.Farbe(plattform::clGreen);
                eltern.resize(3 * g + 20, 5 * g + 20);
                TStein s1(d1, &eltern, false), s2(d2, &eltern, false);
                const QPoint o1(4, 6), o2(7, 6 + 2 * g);
                s1.Zeichnen(g, o1.x(), o1.y(), 9, 6, waagrecht);
                s2.Zeichnen(g, o2.x(), o2.y(), 3, 8, waagrecht);
                s2.Markieren(markiert);

                QImage soll(eltern.size(), QImage::Format_ARGB32_Premultiplied);
                soll.fill(plattform::clGreen);
                {
                    QPainter p(&soll);
                    p.drawImage(o1, s1.Bild());
                    p.drawImage(o2, s2.Bild());
                }
                const QImage ist = eltern.grab().toImage().convertToFormat(QImage::Format_RGB32);
                EXPECT_EQ(ist, soll.convertToFormat(QImage::Format_RGB32));
            }
}

TEST_F(SteinBild, SmallCellsWithoutPipRadius) {
    // g = 9: d = 1, r = 0; a pip then paints nothing, the face stays black where it would be.
    const QImage mit = Bild(9, true, 9, 9);
    const QImage ohne = Bild(9, true, 0, 0);
    EXPECT_EQ(mit, ohne);
    // g = 0: a 1 x 1 picture, nothing but background.
    const QImage null = Bild(0, true, 1, 1);
    EXPECT_EQ(null.size(), QSize(1, 1));
}

// Cells of 10 to 19 pixels give pips a radius of 1. Each pip must still show: every count of a
// half gives its own picture, and n pips add n white pixels to the bare face, no two of them
// touching (not even at a corner).
TEST_F(SteinBild, PipsInSmallCellsAreWhiteAndDistinguishable) {
    auto weisse = [](const QImage& bild) {
        int n = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) n += bild.pixelColor(x, y) == clWhite ? 1 : 0;
        return n;
    };
    for (int g = 10; g <= 19; ++g)
        for (const bool waagrecht : {true, false}) {
            SCOPED_TRACE("g " + std::to_string(g) + (waagrecht ? " waagrecht" : " senkrecht"));
            const int leer = weisse(Bild(g, waagrecht, 0, 0));
            std::set<std::vector<QRgb>> erste, zweite;
            for (int n = 0; n <= 9; ++n) {
                const QImage a = Bild(g, waagrecht, n, 0), b = Bild(g, waagrecht, 0, n);
                EXPECT_EQ(weisse(a), leer + n) << n << " pips on the first half";
                EXPECT_EQ(weisse(b), leer + n) << n << " pips on the second half";
                const QImage null = Bild(g, waagrecht, 0, 0);
                for (const QImage& bild : {a, b}) {
                    auto neu = [&](int x, int y) {
                        return x >= 0 && y >= 0 && x < bild.width() && y < bild.height() &&
                               bild.pixel(x, y) != null.pixel(x, y);
                    };
                    for (int y = 0; y < bild.height(); ++y)
                        for (int x = 0; x < bild.width(); ++x)
                            if (neu(x, y))
                                for (int dy = -1; dy <= 1; ++dy)
                                    for (int dx = -1; dx <= 1; ++dx)
                                        if (dx || dy) {
                                            EXPECT_FALSE(neu(x + dx, y + dy)) << n << " pips";
                                        }
                }
                auto pixel = [](const QImage& bild) {
                    std::vector<QRgb> p;
                    for (int y = 0; y < bild.height(); ++y)
                        for (int x = 0; x < bild.width(); ++x) p.push_back(bild.pixel(x, y));
                    return p;
                };
                erste.insert(pixel(a));
                zweite.insert(pixel(b));
            }
            EXPECT_EQ(erste.size(), 10u);
            EXPECT_EQ(zweite.size(), 10u);
        }
}

// ---------------------------------------------------------------------------------------------
// Placement

struct Platzierung : ::testing::Test {
    Spiel spiel;
    QWidget hauptfenster;
    QWidget feldRand{&hauptfenster};
    const QPoint feldLinksOben{30, 30};
    const int g = 30;              // cell size
    const QPoint vorrat{410, 63};  // tray slot (0, 0) in the window

    Platzierung() {
        spiel.MaxAugen = 6;
        SpielVorbereiten(spiel);
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y) spiel.Zahlen[x][y] = (x + 2 * y) % 7;
    }

    // Cells that refer to `s`, column by column.
    std::vector<Zelle> Zellen(const SteinDaten* s) const {
        std::vector<Zelle> z;
        for (int x = 0; x < GitterSpalten; ++x)
            for (int y = 0; y < GitterZeilen; ++y)
                if (spiel.Belegung[x][y] == s) z.push_back({x, y});
        return z;
    }

    // The placement operations as the main window has them: the model's data move, then the
    // stone drawn where its data now says.
    void AufsFeld(TStein& stein, int x, int y, bool waagrecht, Belegungsgitter& gitter) {
        SteinDaten& d = spiel.Stein(stein.Daten().Augen1, stein.Daten().Augen2);
        AufsFeldSetzen(d, x, y, waagrecht, gitter);
        stein.AufsFeldZeichnen(spiel, g, &feldRand, feldLinksOben);
    }
    void InDenVorrat(TStein& stein) {
        InDenVorratSetzen(spiel.Stein(stein.Daten().Augen1, stein.Daten().Augen2), spiel.Belegung);
        stein.ImVorratZeichnen(g, vorrat, &hauptfenster);
    }

    // The picture the stone must show: a reference stone drawn directly.
    QImage Vorlage(int p1, int p2, bool waagrecht) {
        SteinDaten d;
        TStein v(d, &hauptfenster);
        v.Zeichnen(g, 0, 0, p1, p2, waagrecht);
        return v.Bild();
    }
};

TEST_F(Platzierung, MovingFreesTheOldCells) {
    SteinDaten& d = spiel.Stein(2, 5);
    TStein stein(d, &hauptfenster);
    AufsFeld(stein, 2, 3, true, spiel.Belegung);
    EXPECT_EQ(Zellen(&d), (std::vector<Zelle>{{2, 3}, {3, 3}}));
    AufsFeld(stein, 5, 0, false, spiel.Belegung);
    EXPECT_EQ(Zellen(&d), (std::vector<Zelle>{{5, 0}, {5, 1}}));
    EXPECT_EQ(Zellen(nullptr).size(), std::size_t(GitterSpalten * GitterZeilen - 2));
    EXPECT_EQ(d.FeldPos, (Zelle{5, 0}));
    EXPECT_FALSE(d.Waagrecht);
    EXPECT_EQ(stein.parentWidget(), &feldRand);
    EXPECT_EQ(stein.geometry(), QRect(5 * 30 + 30, 30 - 5 - 1, 36, 66));
    EXPECT_EQ(stein.Bild(), Vorlage(spiel.Zahlen[5][0], spiel.Zahlen[5][1], false));

    // Again on its own place: the same two cells, only redrawn.
    AufsFeld(stein, 5, 0, false, spiel.Belegung);
    EXPECT_EQ(Zellen(&d), (std::vector<Zelle>{{5, 0}, {5, 1}}));
}

TEST_F(Platzierung, PipsFollowTheNumbersAndBounds) {
    SteinDaten& d = spiel.Stein(2, 5);
    TStein stein(d, &hauptfenster);
    spiel.Zahlen[0][0] = 5;
    spiel.Zahlen[1][0] = 2;
    AufsFeld(stein, 0, 0, true, spiel.Belegung);
    EXPECT_EQ(stein.geometry(), QRect(30, 24, 66, 36));
    EXPECT_EQ(stein.Bild(), Vorlage(5, 2, true));
    EXPECT_NE(stein.Bild(), Vorlage(2, 5, true));
    EXPECT_TRUE(d.Waagrecht);
}

TEST_F(Platzierung, OwnGridForTheSolutionWindow) {
    Belegungsgitter eigenes{};
    SteinDaten& d = spiel.Stein(1, 3);
    TStein stein(d, &hauptfenster, false);
    AufsFeld(stein, 4, 6, true, eigenes);
    EXPECT_EQ(eigenes[4][6], &d);
    EXPECT_EQ(eigenes[5][6], &d);
    EXPECT_TRUE(Zellen(&d).empty());
}

TEST_F(Platzierung, IntoTheTrayFromTheBoard) {
    SteinDaten& d = spiel.Stein(2, 5);
    TStein stein(d, &hauptfenster);
    AufsFeld(stein, 2, 3, true, spiel.Belegung);
    InDenVorrat(stein);
    EXPECT_TRUE(Zellen(&d).empty());
    EXPECT_EQ(d.FeldPos, KeineZelle);
    EXPECT_FALSE(d.Waagrecht);
    EXPECT_EQ(stein.parentWidget(), &hauptfenster);
    // Slot (3, 2) for 2-5 in the set of six: 3 * 30 + 410, 2 * 60 + 63.
    ASSERT_EQ(d.VorratPos, (Zelle{3, 2}));
    EXPECT_EQ(stein.geometry(), QRect(500, 183, 36, 66));
    EXPECT_EQ(stein.Bild(), Vorlage(2, 5, false));
}

TEST_F(Platzierung, IntoTheTrayFromTheTrayChangesNoCell) {
    SteinDaten& anderer = spiel.Stein(0, 0);
    spiel.Belegung[2][3] = &anderer;
    spiel.Belegung[3][3] = &anderer;
    anderer.FeldPos = {2, 3};
    SteinDaten& d = spiel.Stein(2, 5);  // in the tray after SpielVorbereiten
    d.Waagrecht = true;
    TStein stein(d, &hauptfenster);
    InDenVorrat(stein);
    EXPECT_EQ(Zellen(&anderer), (std::vector<Zelle>{{2, 3}, {3, 3}}));
    EXPECT_EQ(Zellen(nullptr).size(), std::size_t(GitterSpalten * GitterZeilen - 2));
    EXPECT_FALSE(d.Waagrecht);
    EXPECT_EQ(stein.geometry(), QRect(500, 183, 36, 66));
}

TEST_F(Platzierung, MovingBetweenBoardAndTrayKeepsWhetherTheStoneShows) {
    hauptfenster.show();
    SteinDaten& a = spiel.Stein(0, 1);
    SteinDaten& b = spiel.Stein(0, 2);
    TStein sichtbar(a, &hauptfenster), versteckt(b, &hauptfenster);
    // A game stone starts in the tray, not showing, its control hidden.
    EXPECT_TRUE(sichtbar.ImVorrat());
    EXPECT_FALSE(sichtbar.Sichtbar());
    EXPECT_TRUE(sichtbar.isHidden());
    sichtbar.SichtbarSetzen(true);
    EXPECT_TRUE(sichtbar.isHidden()) << "in the tray the parent draws it";
    AufsFeld(sichtbar, 0, 0, true, spiel.Belegung);
    AufsFeld(versteckt, 0, 2, true, spiel.Belegung);
    EXPECT_FALSE(sichtbar.ImVorrat());
    EXPECT_TRUE(sichtbar.isVisible());
    EXPECT_TRUE(versteckt.isHidden());
    EXPECT_FALSE(versteckt.Sichtbar());
    InDenVorrat(sichtbar);
    InDenVorrat(versteckt);
    EXPECT_EQ(sichtbar.parentWidget(), &hauptfenster);
    EXPECT_TRUE(sichtbar.Sichtbar());
    EXPECT_TRUE(sichtbar.isHidden());
    EXPECT_FALSE(versteckt.Sichtbar());
    // Back on the board, the control shows again, and only for the stone that showed.
    AufsFeld(sichtbar, 3, 0, true, spiel.Belegung);
    AufsFeld(versteckt, 3, 2, true, spiel.Belegung);
    EXPECT_TRUE(sichtbar.isVisible());
    EXPECT_TRUE(versteckt.isHidden());
}

// ---------------------------------------------------------------------------------------------
// Pointer

// A parent that records every pointer event that reaches it.
class Zeuge : public QWidget {
public:
    int ereignisse = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++ereignisse; }
    void mouseReleaseEvent(QMouseEvent*) override { ++ereignisse; }
    void mouseDoubleClickEvent(QMouseEvent*) override { ++ereignisse; }
    void mouseMoveEvent(QMouseEvent*) override { ++ereignisse; }
};

struct Zeiger : ::testing::Test {
    SteinDaten daten;
    Zeuge eltern;
    TStein stein{daten, &eltern};
    QSignalSpy klicks{&stein.Maus(), &tavelo::plattform::Zeiger::Klick};
    QSignalSpy drucke{&stein.Maus(), &tavelo::plattform::Zeiger::Druck};
    QSignalSpy bewegungen{&stein.Maus(), &tavelo::plattform::Zeiger::Bewegung};
    const QPoint mitte{20, 15};

    Zeiger() {
        eltern.resize(200, 120);
        stein.Zeichnen(30, 10, 10, 1, 2, true);
        stein.show();
        eltern.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&eltern));
    }

    // What Qt hands a widget for a double click: press, release, double click, release. The
    // second press itself is not delivered.
    void Doppelklick(QWidget& w, Qt::MouseButton knopf) {
        QTest::mousePress(&w, knopf, {}, mitte);
        QTest::mouseRelease(&w, knopf, {}, mitte);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(mitte), w.mapToGlobal(QPointF(mitte)),
                        knopf, knopf, Qt::NoModifier);
        QApplication::sendEvent(&w, &dbl);
        QTest::mouseRelease(&w, knopf, {}, mitte);
    }
};

TEST_F(Zeiger, LeftPressAndReleaseIsAClick) {
    QTest::mouseClick(&stein, Qt::LeftButton, {}, mitte);
    EXPECT_EQ(klicks.count(), 1);
    ASSERT_EQ(drucke.count(), 1);
    EXPECT_EQ(drucke[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(eltern.ereignisse, 0);
}

TEST_F(Zeiger, ReleaseOutsideIsNoClick) {
    QTest::mousePress(&stein, Qt::LeftButton, {}, mitte);
    QTest::mouseRelease(&stein, Qt::LeftButton, {}, QPoint(200, 15));
    EXPECT_EQ(klicks.count(), 0);
    EXPECT_EQ(drucke.count(), 1);
}

TEST_F(Zeiger, DoubleClickGivesExactlyOneClick) {
    Doppelklick(stein, Qt::LeftButton);
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(drucke.count(), 2);  // the double click is a press as well
    EXPECT_EQ(eltern.ereignisse, 0);
}

TEST_F(Zeiger, DoubleClickThroughTheWindow) {
    // Through the window, so Qt itself detects the double click and routes the events.
    QWindow* fenster = eltern.windowHandle();
    ASSERT_NE(fenster, nullptr);
    const QPoint p = stein.mapTo(&eltern, mitte);
    QTest::mouseDClick(fenster, Qt::LeftButton, {}, p);
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(drucke.count(), 2);
    EXPECT_EQ(eltern.ereignisse, 0);
}

TEST_F(Zeiger, RightPressIsNoClick) {
    QTest::mouseClick(&stein, Qt::RightButton, {}, mitte);
    EXPECT_EQ(klicks.count(), 0);
    ASSERT_EQ(drucke.count(), 1);
    EXPECT_EQ(drucke[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(eltern.ereignisse, 0);
}

TEST_F(Zeiger, MoveWithoutAButtonArrives) {
    QWindow* fenster = eltern.windowHandle();
    ASSERT_NE(fenster, nullptr);
    QTest::mouseMove(fenster, stein.mapTo(&eltern, mitte));
    QTest::mouseMove(fenster, stein.mapTo(&eltern, mitte + QPoint(5, 3)));
    EXPECT_GE(bewegungen.count(), 1);
    EXPECT_EQ(eltern.ereignisse, 0);
}

TEST_F(Zeiger, TransparentCornerTakesThePointerToo) {
    // (1, 1) of the picture is see-through, but the stone still takes the pointer there.
    ASSERT_EQ(qAlpha(stein.Bild().pixel(1, 1)), 0);
    QTest::mouseClick(eltern.windowHandle(), Qt::LeftButton, {},
                      stein.mapTo(&eltern, QPoint(1, 1)));
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(eltern.ereignisse, 0);
}

TEST(ZeigerLoesung, InertStonesReportNothingAndSwallowEverything) {
    SteinDaten daten;
    Zeuge eltern;
    TStein stein(daten, &eltern, false);
    EXPECT_FALSE(stein.isHidden());  // solution stones are visible from the start
    EXPECT_FALSE(stein.hasMouseTracking());
    stein.Zeichnen(30, 0, 0, 3, 3, false);
    eltern.resize(100, 100);
    eltern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&eltern));
    QSignalSpy klicks(&stein.Maus(), &tavelo::plattform::Zeiger::Klick);
    QSignalSpy drucke(&stein.Maus(), &tavelo::plattform::Zeiger::Druck);
    QSignalSpy bewegungen(&stein.Maus(), &tavelo::plattform::Zeiger::Bewegung);
    QTest::mouseClick(&stein, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseDClick(&stein, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&stein, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseMove(&stein, QPoint(12, 12));
    EXPECT_EQ(klicks.count() + drucke.count() + bewegungen.count(), 0);
    EXPECT_EQ(eltern.ereignisse, 0);

    // Created while its parent is already on screen, a solution stone shows without being
    // told; a game stone does not.
    SteinDaten d2, d3;
    TStein spaet(d2, &eltern, false), spiel(d3, &eltern);
    EXPECT_TRUE(spaet.isVisible());
    EXPECT_FALSE(spiel.isVisible());
}

}  // namespace
