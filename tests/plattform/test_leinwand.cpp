// The canvas rules the stone picture relies on, checked pixel by pixel at device pixel ratio 1
// (and the block structure at ratio 2): end-exclusive boxes and lines, filled and outlined
// polygons and ellipses, colour-key transparency, bring-to-front order.
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Leinwand.h"
#include "Plattform.h"

using namespace tavelo::plattform;

// The pixel maps below stay one picture row per line.
// clang-format off

namespace {

const QColor kGrund{0, 0, 255};  // untouched background

QImage NeuesBild(int w, int h, qreal dpr = 1) {
    QImage bild(int(w * dpr), int(h * dpr), QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(dpr);
    bild.fill(kGrund);
    return bild;
}

// The picture as rows of characters: '.' background, '#' black (pen), 'o' white (brush),
// '?' anything else. Reads device pixels.
std::vector<std::string> Karte(const QImage& bild) {
    std::vector<std::string> zeilen;
    for (int y = 0; y < bild.height(); ++y) {
        std::string z;
        for (int x = 0; x < bild.width(); ++x) {
            const QRgb p = bild.pixel(x, y);
            z += p == kGrund.rgb() ? '.' : p == clBlack.rgb() ? '#' : p == clWhite.rgb() ? 'o' : '?';
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

struct Stift {
    explicit Stift(Leinwand& c) {
        c.StiftFarbe(clBlack);
        c.PinselFarbe(clWhite);
        c.StiftBreite(1);
    }
};

TEST(Leinwand, RectangleCoversOnlyX1ToX2Minus1) {
    QImage bild = NeuesBild(8, 7);
    {
        Leinwand c(bild);
        Stift s(c);
        c.Rechteck(1, 2, 6, 6);
    }
    const std::vector<std::string> soll{
        "........",
        "........",
        ".#####..",
        ".#ooo#..",
        ".#ooo#..",
        ".#####..",
        "........",
    };
    EXPECT_EQ(Karte(bild), soll);
}

TEST(Leinwand, RectangleWithSwappedCornersAndDegenerate) {
    QImage a = NeuesBild(6, 6), b = NeuesBild(6, 6);
    {
        Leinwand c(a);
        Stift s(c);
        c.Rechteck(5, 4, 1, 0);
        c.Rechteck(0, 5, 0, 6);  // empty: nothing
    }
    {
        Leinwand c(b);
        Stift s(c);
        c.Rechteck(1, 0, 5, 4);
    }
    EXPECT_EQ(Karte(a), Karte(b));
    QImage strich = NeuesBild(4, 3);
    {
        Leinwand c(strich);
        Stift s(c);
        c.Rechteck(0, 1, 3, 2);  // one row high: only pen
    }
    EXPECT_EQ(Karte(strich), (std::vector<std::string>{"....", "###.", "...."}));
}

struct LinienFall {
    const char* name;
    QPoint von, nach;
    std::vector<std::string> soll;
};

TEST(Leinwand, LineToLeavesOutTheEndPoint) {
    const std::vector<LinienFall> faelle{
        {"rechts", {1, 1}, {4, 1}, {".....", ".###.", ".....", ".....", "....."}},
        {"links", {4, 1}, {1, 1}, {".....", "..###", ".....", ".....", "....."}},
        {"runter", {2, 0}, {2, 3}, {"..#..", "..#..", "..#..", ".....", "....."}},
        {"hoch", {2, 4}, {2, 1}, {".....", ".....", "..#..", "..#..", "..#.."}},
        {"diagonal", {0, 0}, {4, 4}, {"#....", ".#...", "..#..", "...#.", "....."}},
        {"gegendiagonal", {4, 0}, {0, 4}, {"....#", "...#.", "..#..", ".#...", "....."}},
        {"diagonal hoch", {0, 4}, {4, 0}, {".....", "...#.", "..#..", ".#...", "#...."}},
        {"flach", {0, 0}, {4, 2}, {"#....", ".##..", "...#.", ".....", "....."}},
        {"steil", {0, 0}, {2, 4}, {"#....", ".#...", ".#...", "..#..", "....."}},
        {"null", {2, 2}, {2, 2}, {".....", ".....", ".....", ".....", "....."}},
    };
    for (const LinienFall& f : faelle) {
        QImage bild = NeuesBild(5, 5);
        {
            Leinwand c(bild);
            Stift s(c);
            c.BewegeZu(f.von);
            c.LinieZu(f.nach);
        }
        EXPECT_EQ(Karte(bild), f.soll) << f.name;
    }
}

TEST(Leinwand, LineToMakesTheEndPointTheNextStart) {
    QImage bild = NeuesBild(5, 5);
    {
        Leinwand c(bild);
        Stift s(c);
        c.BewegeZu({1, 1});
        c.LinieZu({3, 1});
        c.LinieZu({3, 4});
    }
    EXPECT_EQ(Karte(bild), (std::vector<std::string>{".....", ".###.", "...#.", "...#.", "....."}));
}

TEST(Leinwand, PolylineAndClosedPolyline) {
    QImage offen = NeuesBild(5, 4);
    {
        Leinwand c(offen);
        Stift s(c);
        const QPoint p[] = {{0, 0}, {3, 0}, {3, 3}};
        c.Polylinie(p);
    }
    EXPECT_EQ(Karte(offen), (std::vector<std::string>{"####.", "...#.", "...#.", "....."}));

    // Closed by repeating the first point: every corner is painted, the inside untouched.
    QImage zu = NeuesBild(5, 4);
    {
        Leinwand c(zu);
        Stift s(c);
        const QPoint p[] = {{3, 0}, {0, 0}, {0, 3}, {3, 3}, {3, 0}};
        c.Polylinie(p);
    }
    EXPECT_EQ(Karte(zu), (std::vector<std::string>{"####.", "#..#.", "#..#.", "####."}));
}

TEST(Leinwand, PolygonIsFilledAndOutlinedAllRound) {
    // A square polygon through (1,1)..(5,5) covers the same pixels as the box (1,1,6,6).
    QImage poly = NeuesBild(7, 7), box = NeuesBild(7, 7);
    {
        Leinwand c(poly);
        Stift s(c);
        const QPoint p[] = {{5, 1}, {1, 1}, {1, 5}, {5, 5}, {5, 1}};
        c.Polygon(p);
    }
    {
        Leinwand c(box);
        Stift s(c);
        c.Rechteck(1, 1, 6, 6);
    }
    EXPECT_EQ(Karte(poly), Karte(box));

    // A chamfered outline as the stone has one: the fill never leaks past the pen.
    QImage schraeg = NeuesBild(8, 8);
    {
        Leinwand c(schraeg);
        Stift s(c);
        const QPoint p[] = {{6, 0}, {3, 0}, {0, 3}, {0, 6}, {6, 6}};
        c.Polygon(p);
    }
    const std::vector<std::string> soll{
        "...####.",
        "..#ooo#.",
        ".#oooo#.",
        "#ooooo#.",
        "#ooooo#.",
        "#ooooo#.",
        "#######.",
        "........",
    };
    EXPECT_EQ(Karte(schraeg), soll);
}

TEST(Leinwand, EllipseStaysInItsBoxAndIsOutlined) {
    QImage bild = NeuesBild(10, 8);
    {
        Leinwand c(bild);
        Stift s(c);
        c.Ellipse(2, 1, 8, 7);  // 6 x 6, the pip of a 30-pixel cell
    }
    const std::vector<std::string> soll{
        "..........",
        "...####...",
        "..#oooo#..",
        "..#oooo#..",
        "..#oooo#..",
        "..#oooo#..",
        "...####...",
        "..........",
    };
    EXPECT_EQ(Karte(bild), soll);

    QImage leer = NeuesBild(4, 4);
    {
        Leinwand c(leer);
        Stift s(c);
        c.Ellipse(2, 1, 2, 3);
    }
    EXPECT_EQ(Karte(leer), Karte(NeuesBild(4, 4)));
}

TEST(Leinwand, AtPixelRatioTwoEveryPointIsABlock) {
    QImage bild = NeuesBild(5, 4, 2);
    {
        Leinwand c(bild);
        Stift s(c);
        c.Rechteck(1, 1, 4, 4);
        c.BewegeZu({0, 0});
        c.LinieZu({3, 0});
    }
    const std::vector<std::string> soll{
        "######....",
        "######....",
        "..######..",
        "..######..",
        "..##oo##..",
        "..##oo##..",
        "..######..",
        "..######..",
    };
    EXPECT_EQ(Karte(bild), soll);

    // Ellipses are sampled at device resolution: rounder, still inside the box.
    QImage rund = NeuesBild(4, 4, 2);
    {
        Leinwand c(rund);
        Stift s(c);
        c.Ellipse(0, 0, 4, 4);
    }
    const auto karte = Karte(rund);
    EXPECT_EQ(karte[0][0], '.');
    EXPECT_EQ(karte[4][4], 'o');
    EXPECT_EQ(karte[4][0], '#');
    EXPECT_EQ(karte[4][1], '#');  // the pen stays one logical pixel wide
    EXPECT_EQ(karte[4][2], 'o');
}

// The ellipse rule pixel by pixel, as the canvas documents it: a device pixel is inside when
// its centre lies in the ellipse inscribed in the device box, outline when a pixel outside the
// ellipse or the box lies within the pen width straight left, right, above or below.
std::vector<std::string> EllipseNachRegel(int breite, int hoehe, qreal dpr, int x1, int y1, int x2,
                                          int y2, int stiftBreite) {
    std::vector<std::string> karte(static_cast<std::size_t>(hoehe),
                                   std::string(static_cast<std::size_t>(breite), '.'));
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    auto geraet = [dpr](int v) { return static_cast<int>(std::lround(v * dpr)); };
    const int dx1 = geraet(x1), dy1 = geraet(y1), dx2 = geraet(x2), dy2 = geraet(y2);
    if (x1 == x2 || y1 == y2 || dx2 <= dx1 || dy2 <= dy1) return karte;
    const double a = (dx2 - dx1) / 2.0, b = (dy2 - dy1) / 2.0;
    const double cx = (dx1 + dx2) / 2.0, cy = (dy1 + dy2) / 2.0;
    // The pen in whole device pixels, rounded down, as for lines.
    const int stift = std::max(1, static_cast<int>(std::floor(stiftBreite * dpr + 1e-9)));
    auto innen = [&](int i, int j) {
        if (i < dx1 || i >= dx2 || j < dy1 || j >= dy2) return false;
        const double u = (i + 0.5 - cx) / a, v = (j + 0.5 - cy) / b;
        return u * u + v * v <= 1.0;
    };
    for (int j = 0; j < hoehe; ++j)
        for (int i = 0; i < breite; ++i) {
            if (!innen(i, j)) continue;
            bool rand = false;
            for (int k = 1; k <= stift; ++k)
                rand = rand || !innen(i - k, j) || !innen(i + k, j) || !innen(i, j - k) ||
                       !innen(i, j + k);
            karte[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = rand ? '#' : 'o';
        }
    return karte;
}

TEST(Leinwand, EllipseFollowsThePixelRuleForAllBoxes) {
    // Every box up to 14 x 14 at two offsets (a fractional ratio rounds them differently),
    // three pen widths, five ratios, and boxes that reach over the picture's edges.
    struct Kasten {
        int x1, y1, x2, y2;
    };
    for (qreal dpr : {1.0, 1.25, 1.5, 2.0, 3.0}) {
        std::vector<Kasten> kaesten;
        for (int versatz = 1; versatz <= 2; ++versatz)
            for (int w = 0; w <= 14; ++w)
                for (int h = 0; h <= 14; ++h) kaesten.push_back({versatz, 1, versatz + w, 1 + h});
        kaesten.push_back({12, 15, 3, 2});     // reversed corners
        kaesten.push_back({-6, -3, 8, 9});     // over the top left edge
        kaesten.push_back({10, 8, 25, 22});    // over the bottom right edge
        kaesten.push_back({-20, -20, 40, 40}); // around the whole picture
        for (const Kasten& k : kaesten)
            for (int stift = 1; stift <= 3; ++stift) {
                QImage bild = NeuesBild(18, 18, dpr);
                {
                    Leinwand c(bild);
                    Stift s(c);
                    c.StiftBreite(stift);
                    c.Ellipse(k.x1, k.y1, k.x2, k.y2);
                }
                ASSERT_EQ(Karte(bild), EllipseNachRegel(bild.width(), bild.height(), dpr, k.x1, k.y1,
                                                        k.x2, k.y2, stift))
                    << "ratio " << dpr << ", box (" << k.x1 << ", " << k.y1 << ")-(" << k.x2 << ", "
                    << k.y2 << "), pen " << stift;
            }
    }
}

// One scene of every operation, with shapes over the picture's edges and a half-transparent
// brush, drawn once straight into a picture and once through a painter on an equal one.
void Szene(Leinwand& c) {
    c.StiftFarbe(clBlack);
    c.PinselFarbe(QColor(10, 200, 30, 128));
    c.StiftBreite(1);
    c.Rechteck(-3, 2, 9, 30);
    c.PinselFarbe(clWhite);
    const QPoint vieleck[] = {{18, -4}, {2, 3}, {-5, 14}, {9, 25}, {26, 11}};
    c.Polygon(vieleck);
    c.StiftBreite(2);
    c.StiftFarbe(clGray);
    c.BewegeZu({-2, 19});
    c.LinieZu({23, 4});
    c.LinieZu({23, 23});
    c.StiftBreite(3);
    c.StiftFarbe(clRed);
    c.Ellipse(12, 12, 28, 21);
    c.StiftBreite(1);
    const QPoint linie[] = {{0, 0}, {19, 1}, {3, 19}};
    c.Polylinie(linie);
}

TEST(Leinwand, DirectlyIntoTheImageAsThroughThePainter) {
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        QImage direkt = NeuesBild(20, 20, dpr), gemalt = NeuesBild(20, 20, dpr);
        {
            Leinwand c(direkt);
            Szene(c);
        }
        {
            QPainter maler(&gemalt);
            Leinwand c(maler);
            Szene(c);
        }
        EXPECT_EQ(direkt, gemalt) << "ratio " << dpr;
        // A picture in another format goes through a painter of its own.
        QImage rgb = NeuesBild(20, 20, dpr).convertToFormat(QImage::Format_RGB32);
        QImage rgbGemalt = rgb;
        {
            Leinwand c(rgb);
            Szene(c);
        }
        {
            QPainter maler(&rgbGemalt);
            Leinwand c(maler);
            Szene(c);
        }
        EXPECT_EQ(rgb, rgbGemalt) << "ratio " << dpr;
    }
}

// At every ratio a line covers exactly the device pixels of the logical pixels it paints,
// logical pixel k the device pixels round(k * ratio) .. round((k + 1) * ratio) - 1: so lines
// that touch at ratio 1 touch at every ratio (a frame drawn one pixel inside an outline makes
// one band, not two lines with a gap), and a slanted line is one closed staircase.
TEST(Leinwand, LinesCoverExactlyTheirLogicalPixels) {
    for (qreal dpr : {1.0, 1.25, 1.5, 2.0}) {
        for (int stift : {1, 2}) {
            QImage bild = NeuesBild(40, 40, dpr);
            {
                Leinwand c(bild);
                Stift s(c);
                c.StiftBreite(stift);
                c.BewegeZu({3, 1});
                c.LinieZu({3, 12});  // vertical
                c.BewegeZu({4, 1});
                c.LinieZu({4, 12});  // one pixel to its right
                c.BewegeZu({10, 2});
                c.LinieZu({36, 2});  // horizontal
                c.BewegeZu({10, 20});
                c.LinieZu({30, 36});  // slanted
            }
            // What the lines paint at ratio 1, logical pixel by logical pixel.
            QImage logisch = NeuesBild(40, 40, 1);
            {
                Leinwand c(logisch);
                Stift s(c);
                c.StiftBreite(stift);
                c.BewegeZu({3, 1});
                c.LinieZu({3, 12});
                c.BewegeZu({4, 1});
                c.LinieZu({4, 12});
                c.BewegeZu({10, 2});
                c.LinieZu({36, 2});
                c.BewegeZu({10, 20});
                c.LinieZu({30, 36});
            }
            const auto von = [dpr](int geraet) {
                int k = static_cast<int>(geraet / dpr);
                while (k > 0 && std::lround(k * dpr) > geraet) --k;
                while (std::lround((k + 1) * dpr) <= geraet) ++k;
                return k;
            };
            int falsch = 0;
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) {
                    const int lx = von(x), ly = von(y);
                    if (lx >= 40 || ly >= 40) continue;
                    falsch += (bild.pixel(x, y) == clBlack.rgb()) !=
                              (logisch.pixel(lx, ly) == clBlack.rgb());
                }
            EXPECT_EQ(falsch, 0) << "ratio " << dpr << " pen " << stift;
        }
    }
}

// A pip (a disc of radius 3 or 4 with a one-pixel rim, cells of 30 pixels and more) stays round
// at fractional ratios: its white inside is no filled rectangle. (Radius 2 leaves a square
// inside at every ratio, 1 included: a 4-pixel disc has no room for more.)
TEST(Leinwand, SmallCirclesStayRoundAtFractionalRatios) {
    for (qreal dpr : {1.25, 1.5}) {
        for (int r : {3, 4}) {
            QImage bild = NeuesBild(12, 12, dpr);
            {
                Leinwand c(bild);
                Stift s(c);
                c.Ellipse(6 - r, 6 - r, 6 + r, 6 + r);
            }
            const std::vector<std::string> karte = Karte(bild);
            int links = 1000, rechts = -1, oben = 1000, unten = -1, weiss = 0;
            for (int y = 0; y < static_cast<int>(karte.size()); ++y)
                for (int x = 0; x < static_cast<int>(karte[y].size()); ++x)
                    if (karte[y][x] == 'o') {
                        ++weiss;
                        links = std::min(links, x);
                        rechts = std::max(rechts, x);
                        oben = std::min(oben, y);
                        unten = std::max(unten, y);
                    }
            const std::string name = "ratio " + std::to_string(dpr) + " r " + std::to_string(r);
            ASSERT_GT(weiss, 0) << name;
            EXPECT_LT(weiss, (rechts - links + 1) * (unten - oben + 1)) << name << ": square";
        }
    }
}

TEST(Plattform, ColourKeyMakesOnlyExactRedTransparent) {
    QImage bild(3, 1, QImage::Format_RGB32);
    bild.setPixelColor(0, 0, clRed);
    bild.setPixelColor(1, 0, QColor(254, 0, 0));
    bild.setPixelColor(2, 0, clGray);
    bild.setDevicePixelRatio(2);
    FarbschluesselTransparent(bild);
    EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0);
    EXPECT_EQ(bild.pixelColor(1, 0), QColor(254, 0, 0));
    EXPECT_EQ(bild.pixelColor(2, 0), clGray);
    EXPECT_EQ(bild.devicePixelRatio(), 2);
}

TEST(Plattform, BringsToTheFrontInListOrder) {
    QWidget eltern;
    QWidget w0(&eltern), w1(&eltern), w2(&eltern);
    QWidget* const liste[] = {&w2, nullptr, &w0};   // null entries are skipped
    NachVornBringen(liste);
    // Stacking order among siblings, bottom first.
    const QObjectList kinder = eltern.children();
    ASSERT_EQ(kinder.size(), 3);
    EXPECT_EQ(kinder[0], &w1);
    EXPECT_EQ(kinder[1], &w2);
    EXPECT_EQ(kinder[2], &w0);
}

// However it gets there, a list ends with its entries last among their sibling widgets, in
// list order, the others in their order before; what already lies so is left as it is.
TEST(Plattform, BringsToTheFrontOnlyWhatIsNotThereYet) {
    struct Fall {
        const char* name;
        std::vector<int> liste;        // indices into a, b, c (children of one parent), d (other)
        std::vector<int> vorher;       // raised first, to set the order before
        std::vector<int> ordnungA;     // then the parent's children, bottom first
        bool umgestellt;               // whether any entry was raised
    };
    const Fall faelle[] = {
        {"already on top in order", {1, 2}, {0, 1, 2}, {0, 1, 2}, false},
        {"on top, swapped", {1, 2}, {0, 2, 1}, {0, 1, 2}, true},
        {"a sibling above", {0, 1}, {0, 1, 2}, {2, 0, 1}, true},
        {"more siblings above than listed", {0}, {0, 1, 2}, {1, 2, 0}, true},
        {"apart", {0, 2}, {0, 1, 2}, {1, 0, 2}, true},
        {"two parents, in order", {1, 3, 2}, {0, 1, 2}, {0, 1, 2}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QWidget eltern, andere;
        QWidget a(&eltern), b(&eltern), c(&eltern), d(&andere);
        QWidget* const w[] = {&a, &b, &c, &d};
        for (int i : f.vorher) w[i]->raise();
        QObject keinWidget(&eltern);  // such as an animation of the parent's geometry

        struct Zaehler : QObject {
            int n = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                n += e->type() == QEvent::ZOrderChange;
                return false;
            }
        } zaehler;
        for (QWidget* x : w) x->installEventFilter(&zaehler);
        std::vector<QWidget*> liste;
        for (int i : f.liste) liste.push_back(w[i]);
        NachVornBringen(liste);

        const QList<QWidget*> kinder = eltern.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_EQ(kinder.size(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(kinder[i], w[f.ordnungA[i]]) << i;
        EXPECT_EQ(zaehler.n > 0, f.umgestellt);
    }
}

}  // namespace
// clang-format on
