// The canvas rules the stone picture relies on, checked pixel by pixel at device pixel ratio 1
// (and the block structure at ratio 2): end-exclusive boxes and lines, filled and outlined
// polygons and ellipses, plain copies, colour-key transparency, bring-to-front order.
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Leinwand.h"
#include "Plattform.h"

using namespace tavelo::plattform;

namespace {

// Must differ from clBlack and clWhite, because Karte tells untouched pixels from pen and brush by
// colour alone.
const QColor kGrund{0, 0, 255};  // untouched background

// w and h are logical sizes: 5 x 4 at ratio 2 gives a buffer of 10 x 8 device pixels. The format
// carries alpha, which the copy test needs in order to read a transparent pixel back from its
// target.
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
            // The comparison is exact and includes alpha, so a blended edge or a transparent pixel
            // becomes '?' and fails against any expected map that has none.
            z += p == kGrund.rgb() ? '.' : p == clBlack.rgb() ? '#' : p == clWhite.rgb() ? 'o' : '?';
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

// Sets pen and brush once in the constructor and restores nothing, so the colours hold for
// whatever is drawn on that canvas afterwards.
struct Stift {
    explicit Stift(Leinwand& c) {
        c.StiftFarbe(clBlack);
        c.PinselFarbe(clWhite);
        c.StiftBreite(1);
    }
};

TEST(Leinwand, RechteckDecktNurX1BisX2Minus1) {
    QImage bild = NeuesBild(8, 7);
    {
        // The canvas lives in its own block, so it is gone before the picture is read.
        Leinwand c(bild);
        Stift s(c);
        // Exclusive at 6 on both axes: columns 1 to 5 and rows 2 to 5 are painted, which leaves 3
        // x 2 pixels for the brush inside the pen.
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

TEST(Leinwand, RechteckMitVertauschtenEckenUndEntartet) {
    QImage a = NeuesBild(6, 6), b = NeuesBild(6, 6);
    {
        Leinwand c(a);
        Stift s(c);
        // The corners must be ordered before the exclusive edge is applied. Both calls then cover
        // columns 1 to 4 and rows 0 to 3; dropping the edge at the second corner as given would
        // shift the box by one.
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

// One line on a 5 x 5 picture; the name goes into the failure message, since the cases share a
// loop.
struct LinienFall {
    const char* name;
    QPoint von, nach;
    std::vector<std::string> soll;
};

TEST(Leinwand, LinieZuLaesstDenEndpunktAus) {
    // Each line paints as many pixels as its longer axis has steps. On the shorter axis halves
    // round up here: "flach" has y = x / 2, so x = 0, 1, 2, 3 gives y = 0, 1, 1, 2. "steil" is the
    // same with the axes exchanged.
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
        QPoint danach;
        {
            Leinwand c(bild);
            Stift s(c);
            c.BewegeZu(f.von);
            c.LinieZu(f.nach);
            // Read while the canvas still exists. The position must move to the end point although
            // that pixel stays unpainted, so that a following line starts there and paints the
            // joint.
            danach = c.Aktuell();
        }
        EXPECT_EQ(Karte(bild), f.soll) << f.name;
        EXPECT_EQ(danach, f.nach) << f.name;
    }
}

TEST(Leinwand, PolylinieUndGeschlossenePolylinie) {
    QImage offen = NeuesBild(5, 4);
    {
        Leinwand c(offen);
        Stift s(c);
        // Two segments of three pixels each: the corner (3,0) is painted as the start of the
        // second, and the last point (3,3) stays background.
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

TEST(Leinwand, PolygonIstGefuelltUndRundumUmrandet) {
    // A square polygon through (1,1)..(5,5) covers the same pixels as the box (1,1,6,6).
    QImage poly = NeuesBild(7, 7), box = NeuesBild(7, 7);
    {
        Leinwand c(poly);
        Stift s(c);
        // Polygon corners are points the pen passes through, so 5 is painted here, while the box
        // needs 6 as its exclusive edge.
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
        // Unlike the square above, this list does not repeat its first point. The right side in
        // column 6 appears only because Polygon itself draws the edge from (6,6) back to (6,0).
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

TEST(Leinwand, EllipseBleibtImKastenUndIstUmrandet) {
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
        // Zero width with a height of 2: an empty box must leave no stray pen pixels.
        c.Ellipse(2, 1, 2, 3);
    }
    EXPECT_EQ(Karte(leer), Karte(NeuesBild(4, 4)));
}

TEST(Leinwand, KopierenIstEineSchlichteKopieMitAlpha) {
    QImage quelle = NeuesBild(4, 4);
    quelle.setPixelColor(1, 1, clWhite);
    quelle.setPixelColor(2, 1, Qt::transparent);
    QImage ziel = NeuesBild(6, 6);
    ziel.fill(clBlack);
    {
        Leinwand c(ziel);
        // Target corner, size, source, source corner: source (1,1) lands on (3,2), (2,1) on (4,2)
        // and (1,2) on (3,3).
        c.Kopieren(3, 2, 2, 2, quelle, 1, 1);
    }
    EXPECT_EQ(ziel.pixelColor(3, 2), clWhite);
    // The transparent source pixel replaces the black one. Blending would have left opaque black
    // here.
    EXPECT_EQ(qAlpha(ziel.pixel(4, 2)), 0);
    EXPECT_EQ(ziel.pixelColor(3, 3), kGrund);
    // The pixels left and right of the two copied columns keep the target's black, so the copy
    // stays within its width.
    EXPECT_EQ(ziel.pixelColor(5, 2), clBlack);
    EXPECT_EQ(ziel.pixelColor(2, 2), clBlack);
}

TEST(Leinwand, BeiPixelverhaeltnisZweiWirdJederPunktEinBlock) {
    QImage bild = NeuesBild(5, 4, 2);
    {
        Leinwand c(bild);
        Stift s(c);
        c.Rechteck(1, 1, 4, 4);
        c.BewegeZu({0, 0});
        // Logical columns 0 to 2 of row 0 become device columns 0 to 5 in rows 0 and 1; the end
        // point is left out as a whole block.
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
    // Indexed by row first, then column, in device pixels: [4][4] is next to the centre, and
    // [4][0] to [4][2] run inwards from the left edge.
    const auto karte = Karte(rund);
    EXPECT_EQ(karte[0][0], '.');
    EXPECT_EQ(karte[4][4], 'o');
    EXPECT_EQ(karte[4][0], '#');
    EXPECT_EQ(karte[4][1], '#');  // the pen stays one logical pixel wide
    EXPECT_EQ(karte[4][2], 'o');
}

TEST(Plattform, FarbschluesselMachtNurGenauRotDurchsichtig) {
    // This format has no alpha channel and would read back as opaque, so the function must also
    // give the picture a format that can hold transparency.
    QImage bild(3, 1, QImage::Format_RGB32);
    bild.setPixelColor(0, 0, clRed);
    // One step away from the key colour: a match with any tolerance would wrongly clear it.
    bild.setPixelColor(1, 0, QColor(254, 0, 0));
    bild.setPixelColor(2, 0, clGray);
    bild.setDevicePixelRatio(2);
    FarbschluesselTransparent(bild);
    EXPECT_EQ(qAlpha(bild.pixel(0, 0)), 0);
    EXPECT_EQ(bild.pixelColor(1, 0), QColor(254, 0, 0));
    EXPECT_EQ(bild.pixelColor(2, 0), clGray);
    EXPECT_EQ(bild.devicePixelRatio(), 2);
}

TEST(Plattform, NamedColours) {
    // These values differ from Qt's own constants of similar name: Qt::green is (0, 255, 0), and
    // Qt::gray is lighter than 128.
    EXPECT_EQ(clGreen, QColor(0, 128, 0));
    EXPECT_EQ(clMaroon, QColor(128, 0, 0));
    EXPECT_EQ(clOlive, QColor(128, 128, 0));
    EXPECT_EQ(clYellow, QColor(255, 255, 0));
    EXPECT_EQ(clGray, QColor(128, 128, 128));
}

TEST(Plattform, NachVornBringenInListenreihenfolge) {
    QWidget eltern;
    // Declared after the parent, so they are destroyed first and detach themselves; the parent
    // would otherwise delete objects on the stack.
    QWidget w0(&eltern), w1(&eltern), w2(&eltern);
    QWidget* steine[3] = {&w0, &w1, &w2};
    tavelo::NachVorn liste;
    liste.Anfuegen({0, 2});
    liste.Anfuegen({0, 9});  // no control: skipped
    liste.Anfuegen({0, 0});
    // Entries are raised in list order, so the last one ends on top. From w0, w1, w2, raising w2
    // changes nothing and raising w0 gives w1, w2, w0; the unlisted w1 sinks to the bottom.
    NachVornBringen(liste, [&](tavelo::Paar p) { return p.b < 3 ? steine[p.b] : nullptr; });
    // Stacking order among siblings, bottom first.
    const QObjectList kinder = eltern.children();
    // Stops the test on a wrong count, so the indexing below stays in range.
    ASSERT_EQ(kinder.size(), 3);
    EXPECT_EQ(kinder[0], &w1);
    EXPECT_EQ(kinder[1], &w2);
    EXPECT_EQ(kinder[2], &w0);
}

}  // namespace
