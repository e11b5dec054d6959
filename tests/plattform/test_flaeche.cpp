// The bevel panel against the ring rule, and the one pointer class on a plain control.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "Flaeche.h"
#include "Plattform.h"
#include "Zeiger.h"

using namespace tavelo::plattform;

namespace {

// The lowered bevel, worked out ring by ring: ring i runs along the pixels i from the
// edge, shadow on its top row and left column, light on its bottom row and right column, the
// light ones drawn last (so they own the top-right and bottom-left corners of the ring).
QColor RingPixel(int x, int y, int w, int h, int bevel, const QColor& farbe) {
    QColor c = farbe;
    for (int i = 0; i < bevel; ++i) {
        const int x1 = i, y1 = i, x2 = w - 1 - i, y2 = h - 1 - i;  // inclusive
        if (x2 < x1 || y2 < y1) break;
        const bool imRing = x >= x1 && x <= x2 && y >= y1 && y <= y2;
        if (!imRing) continue;
        if (y == y1 || x == x1) c = QColor(128, 128, 128);
        if (y == y2 || x == x2) c = QColor(255, 255, 255);
    }
    return c;
}

TEST(Flaeche, BevelFollowsTheRingRuleAlsoBelowItsWidth) {
    struct Fall {
        int w, h, bevel;
    };
    // The board frame's 4 rings, the result panels' one, and panels smaller than their rings.
    for (const Fall f : {Fall{40, 30, 4}, Fall{9, 8, 4}, Fall{7, 12, 4}, Fall{5, 5, 4},
                         Fall{3, 9, 4}, Fall{193, 177, 1}, Fall{2, 2, 1}, Fall{1, 6, 1}}) {
        const std::string name =
            std::to_string(f.w) + "x" + std::to_string(f.h) + " bevel " + std::to_string(f.bevel);
        TFlaeche p(nullptr);
        p.Farbe(clMaroon);
        p.Bevel(f.bevel, 1);
        p.resize(f.w, f.h);
        const QImage bild = p.grab().toImage();
        ASSERT_EQ(bild.size(), QSize(f.w, f.h)) << name;
        int falsch = 0;
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x)
                falsch += bild.pixelColor(x, y) != RingPixel(x, y, f.w, f.h, f.bevel, clMaroon);
        EXPECT_EQ(falsch, 0) << name;
    }
}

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

// Any control: a plain widget with a pointer of its own.
TEST(Zeiger, ReportsPressClickDoubleClickAndMoveRelativeToTheControl) {
    Zeuge eltern;
    eltern.resize(200, 120);
    QWidget feld(&eltern);
    feld.setGeometry(30, 20, 60, 40);
    feld.setMouseTracking(true);
    Zeiger z(&feld);
    QSignalSpy drucke(&z, &Zeiger::Druck), klicks(&z, &Zeiger::Klick),
        doppel(&z, &Zeiger::Doppelklick), bewegungen(&z, &Zeiger::Bewegung);
    eltern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&eltern));

    QWindow* fenster = eltern.windowHandle();
    QTest::mouseMove(fenster, QPoint(40, 30));
    ASSERT_GE(bewegungen.count(), 1);
    EXPECT_EQ(bewegungen.last()[0].toPoint(), QPoint(10, 10));

    QTest::mouseClick(fenster, Qt::RightButton, {}, QPoint(35, 25));
    ASSERT_EQ(drucke.count(), 1);
    EXPECT_EQ(drucke[0][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(drucke[0][1].toPoint(), QPoint(5, 5));
    EXPECT_EQ(klicks.count(), 0);

    // Press, click, double click, and no click after it; the second press comes as a press.
    QTest::mouseDClick(fenster, Qt::LeftButton, {}, QPoint(50, 40));
    EXPECT_EQ(klicks.count(), 1);
    ASSERT_EQ(doppel.count(), 1);
    EXPECT_EQ(doppel[0][0].toPoint(), QPoint(20, 20));
    EXPECT_EQ(drucke.count(), 3);

    // Released outside the control: no click.
    QTest::mousePress(fenster, Qt::LeftButton, {}, QPoint(50, 40));
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, QPoint(150, 100));
    EXPECT_EQ(klicks.count(), 1);
    EXPECT_EQ(eltern.ereignisse, 0) << "nothing reaches the parent";
}

}  // namespace
