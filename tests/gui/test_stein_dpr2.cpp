// The stone picture on a screen with device pixel ratio 2: geometry stays in logical pixels,
// the picture has twice the pixels, straight edges become exact 2 x 2 blocks. The offscreen
// platform is given four screens side by side: ratio 2 (primary), 1, 1.25 and 1.5. Also the
// bevel panel at the fractional ratios, and the tray as the client area draws it at each.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Flaeche.h"
#include "Plattform.h"
#include "Spiel.h"
#include "TKlient.h"
#include "TStein.h"

using tavelo::plattform::clBlack;
using tavelo::plattform::clGray;
using tavelo::plattform::clWhite;

namespace {

// A screen of the configuration below, by name.
QScreen* Bildschirm(const char* name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(name)) return s;
    return nullptr;
}

struct Block {
    const char* was;
    QPoint logisch;
    QColor farbe;  // alpha 0: see-through
};

TEST(SteinDpr2, ImageHasTwiceAsManyPixels) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0)
        << "the two-screen offscreen configuration is not in effect";
    tavelo::SteinDaten daten;
    QWidget eltern;
    TStein stein(daten, &eltern);
    stein.Zeichnen(30, 3, 4, 1, 0, true);
    EXPECT_EQ(stein.geometry(), QRect(3, 4, 66, 36));
    const QImage bild = stein.Bild();
    EXPECT_EQ(bild.devicePixelRatio(), 2.0);
    EXPECT_EQ(bild.size(), QSize(132, 72));

    const std::vector<Block> bloecke{
        {"corner", {0, 0}, Qt::transparent},
        {"right of the face", {63, 10}, Qt::transparent},
        {"below the band", {10, 34}, Qt::transparent},
        {"face top edge", {30, 2}, clWhite},
        {"face right edge", {62, 15}, clWhite},
        {"band bottom edge", {30, 33}, clWhite},
        {"inner frame", {6, 10}, clWhite},
        {"face", {8, 5}, clBlack},
        {"band", {3, 20}, clBlack},
        {"separator start", {33, 5}, clGray},
        {"separator last pixel", {33, 26}, clGray},
        {"separator end excluded", {33, 27}, clBlack},
        {"pip centre", {19, 17}, clWhite},
        {"pip rim, first disc", {22, 17}, clBlack},
    };
    for (const Block& b : bloecke) {
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                const QRgb px = bild.pixel(2 * b.logisch.x() + dx, 2 * b.logisch.y() + dy);
                if (b.farbe.alpha() == 0)
                    EXPECT_EQ(qAlpha(px), 0) << b.was;
                else
                    EXPECT_EQ(QColor::fromRgba(px), b.farbe) << b.was;
            }
    }
}

TEST(SteinDpr2, RepaintedOnAnotherScreen) {
    QScreen* einfach = Bildschirm("einfach");
    ASSERT_NE(einfach, nullptr);
    ASSERT_EQ(einfach->devicePixelRatio(), 1.0);
    tavelo::SteinDaten daten;
    QWidget fenster;
    fenster.resize(120, 80);
    TStein stein(daten, &fenster);
    stein.show();
    stein.Zeichnen(30, 0, 0, 2, 3, false);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    EXPECT_EQ(stein.Bild().devicePixelRatio(), 2.0);

    fenster.windowHandle()->setScreen(einfach);
    fenster.move(einfach->geometry().topLeft() + QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stein.devicePixelRatioF() == 1.0; }));
    stein.repaint();
    const QImage bild = stein.Bild();
    EXPECT_EQ(bild.devicePixelRatio(), 1.0);
    EXPECT_EQ(bild.size(), QSize(36, 66));
    EXPECT_EQ(stein.geometry(), QRect(0, 0, 36, 66));
    EXPECT_EQ(bild.pixelColor(9, 30), clGray);
    EXPECT_EQ(bild.pixelColor(29, 30), clBlack);
}

// Every pair of counts at cell sizes around the thresholds: the picture made from the shared
// blank stone equals the one drawn step by step at the stone's ratio.
void PruefeAlleAugenpaare(TStein& stein, qreal dpr) {
    for (int g : {5, 10, 24, 30, 37})
        for (bool waagrecht : {true, false})
            for (int p1 = 0; p1 <= 9; ++p1)
                for (int p2 = 0; p2 <= 9; ++p2) {
                    stein.Zeichnen(g, 0, 0, p1, p2, waagrecht);
                    ASSERT_EQ(stein.Bild().devicePixelRatio(), dpr);
                    ASSERT_EQ(stein.Bild(), TStein::BildSchrittweise(g, p1, p2, waagrecht, dpr))
                        << "ratio " << dpr << ", g " << g
                        << (waagrecht ? " horizontal " : " vertical ") << p1 << "-" << p2;
                }
}

TEST(SteinDpr2, AsPaintedStepByStepForAllPipPairs) {
    tavelo::SteinDaten daten;
    QWidget eltern;
    TStein stein(daten, &eltern);
    PruefeAlleAugenpaare(stein, 2.0);
}

TEST(SteinDpr2, AtAFractionalRatioOnlyItsOwnArea) {
    QScreen* bruch = Bildschirm("viertel");
    ASSERT_NE(bruch, nullptr);
    ASSERT_EQ(bruch->devicePixelRatio(), 1.25);
    tavelo::SteinDaten daten;
    QWidget fenster;
    fenster.resize(120, 80);
    TStein stein(daten, &fenster);
    stein.show();
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    fenster.windowHandle()->setScreen(bruch);
    fenster.move(bruch->geometry().topLeft() + QPoint(50, 50));
    ASSERT_TRUE(QTest::qWaitFor([&] { return stein.devicePixelRatioF() == 1.25; }));
    PruefeAlleAugenpaare(stein, 1.25);

    // The device picture is rounded up; past the rounded extent of the picture's own logical
    // pixels it stays see-through. At the smallest cell sizes the outline points lie outside
    // the picture, and what the canvas paints of them there must not show.
    for (int g = 0; g <= 4; ++g)
        for (bool waagrecht : {true, false}) {
            stein.Zeichnen(g, 0, 0, 1, 1, waagrecht);
            const QImage bild = stein.Bild();
            const int dw = static_cast<int>(std::lround(stein.width() * 1.25));
            const int dh = static_cast<int>(std::lround(stein.height() * 1.25));
            for (int y = 0; y < bild.height(); ++y)
                for (int x = 0; x < bild.width(); ++x) {
                    if (x < dw && y < dh) continue;
                    EXPECT_EQ(qAlpha(bild.pixel(x, y)), 0)
                        << "g " << g << (waagrecht ? " horizontal" : " vertical") << " at (" << x
                        << ", " << y << ")";
                }
        }
}

// A lowered bevel in rings of one pixel, as the panel draws it in device pixels at
// ratios other than 1: shadow on each ring's top row and left column, light on its bottom row
// and right column, the light ones owning the top-right and bottom-left corners.
QColor RingPixel(int x, int y, int w, int h, int ringe, const QColor& farbe) {
    const int i = std::min({x, y, w - 1 - x, h - 1 - y});
    if (i >= ringe) return farbe;
    return (y == h - 1 - i || x == w - 1 - i) ? QColor(255, 255, 255) : QColor(128, 128, 128);
}

// The tray as the client area draws it, on every screen: each shown stone's picture over the
// green in stacking order, the later one on top where they overlap (side by side and one above
// the other), a marked one among them; the same pixels as the pictures drawn one over the
// other. A stone that does not show leaves the green.
TEST(SteinDpr2, TrayStonesOnTheClientAreaAsTheirPicturesOneOverTheOther) {
    for (const char* name : {"doppelt", "einfach", "viertel", "halb"}) {
        QScreen* schirm = Bildschirm(name);
        ASSERT_NE(schirm, nullptr) << name;
        const qreal dpr = schirm->devicePixelRatio();
        for (const int g : {15, 30, 61}) {
            SCOPED_TRACE(std::string(name) + " g " + std::to_string(g));
            QWidget fenster;
            fenster.resize(3 * g + 20, 5 * g + 20);
            TKlient klient(&fenster);
            klient.Farbe(tavelo::plattform::clGreen);
            klient.setGeometry(fenster.rect());
            fenster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
            fenster.windowHandle()->setScreen(schirm);
            fenster.move(schirm->geometry().topLeft() + QPoint(50, 50));
            ASSERT_TRUE(QTest::qWaitFor([&] { return klient.devicePixelRatioF() == dpr; }));

            // Slots (0, 0), (1, 0), (0, 1) and (1, 1); the last one does not show.
            std::array<tavelo::SteinDaten, 4> daten;
            std::vector<std::unique_ptr<TStein>> steine;
            for (std::size_t i = 0; i < daten.size(); ++i) {
                daten[i].Augen1 = static_cast<int>(i);
                daten[i].Augen2 = 9 - static_cast<int>(i);
                daten[i].VorratPos = {static_cast<int>(i % 2), static_cast<int>(i / 2)};
                auto& st = steine.emplace_back(std::make_unique<TStein>(daten[i], &klient));
                st->SichtbarSetzen(i < 3);
                st->ImVorratZeichnen(g, QPoint(5, 4), &klient);
                klient.Aufnehmen(*st);
            }
            steine[2]->Markieren(true);
            ASSERT_GT(steine[0]->geometry().right(), steine[1]->x());
            ASSERT_GT(steine[0]->geometry().bottom(), steine[2]->y());

            QImage soll(klient.grab().toImage().size(), QImage::Format_ARGB32_Premultiplied);
            soll.setDevicePixelRatio(dpr);
            soll.fill(tavelo::plattform::clGreen);
            {
                QPainter p(&soll);
                for (int i = 0; i < 3; ++i) p.drawImage(steine[i]->pos(), steine[i]->Bild());
            }
            EXPECT_EQ(klient.grab().toImage().convertToFormat(QImage::Format_RGB32),
                      soll.convertToFormat(QImage::Format_RGB32));
        }
    }
}

// On the screens of ratio 1.25 and 1.5 a bevel of width b is round(b * ratio) rings of one
// device pixel: its corners are an even diagonal, not a staircase of steps of 1 and 2 device
// pixels (rings of one logical pixel each at a fractional ratio).
TEST(SteinDpr2, BevelAtFractionalRatiosWithStraightCorners) {
    for (const char* name : {"viertel", "halb"}) {
        QScreen* schirm = Bildschirm(name);
        ASSERT_NE(schirm, nullptr) << name;
        const qreal dpr = schirm->devicePixelRatio();
        for (const int bevel : {4, 1}) {
            QWidget fenster;
            fenster.resize(60, 50);
            TFlaeche p(&fenster);
            p.Farbe(tavelo::plattform::clMaroon);
            p.Bevel(bevel, 1);
            p.setGeometry(0, 0, 40, 30);
            fenster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
            fenster.windowHandle()->setScreen(schirm);
            fenster.move(schirm->geometry().topLeft() + QPoint(50, 50));
            ASSERT_TRUE(QTest::qWaitFor([&] { return p.devicePixelRatioF() == dpr; })) << name;
            const QImage bild = p.grab().toImage();
            const int dw = static_cast<int>(std::lround(40 * dpr));
            const int dh = static_cast<int>(std::lround(30 * dpr));
            const int ringe = static_cast<int>(std::lround(bevel * dpr));
            ASSERT_GE(bild.width(), dw);
            ASSERT_GE(bild.height(), dh);
            int falsch = 0;
            for (int y = 0; y < dh; ++y)
                for (int x = 0; x < dw; ++x)
                    falsch += bild.pixelColor(x, y) !=
                              RingPixel(x, y, dw, dh, ringe, tavelo::plattform::clMaroon);
            EXPECT_EQ(falsch, 0) << name << " bevel " << bevel;
        }
    }
}

// A panel whose position in the window falls between device pixels (x 37, y 9 logical lie at
// 55.5, 13.5 at ratio 1.5 and 46.25, 11.25 at 1.25): its rings lie on whole device pixels of
// the window, round(b * ratio) of them on every side, each one device pixel wide, so the
// corners are even diagonals with the light rings owning the top-right and bottom-left
// corners. That holds for the whole panel and after repaints of small areas just inside the
// bevel at each corner, where rings of whole device pixels reach past the bevel's logical
// width.
TEST(SteinDpr2, BevelAtFractionalOffsetKeepsEvenRings) {
    for (const char* name : {"viertel", "halb"}) {
        QScreen* schirm = Bildschirm(name);
        ASSERT_NE(schirm, nullptr) << name;
        const qreal dpr = schirm->devicePixelRatio();
        for (const int bevel : {4, 1}) {
            QWidget fenster;
            fenster.resize(120, 80);
            TFlaeche p(&fenster);
            p.Farbe(tavelo::plattform::clMaroon);
            p.Bevel(bevel, 1);
            const QRect ort(37, 9, 40, 30);
            p.setGeometry(ort);
            fenster.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
            fenster.windowHandle()->setScreen(schirm);
            fenster.move(schirm->geometry().topLeft() + QPoint(50, 50));
            ASSERT_TRUE(QTest::qWaitFor([&] { return p.devicePixelRatioF() == dpr; })) << name;

            const auto geraet = [dpr](int logisch) {
                return static_cast<int>(std::lround(logisch * dpr));
            };
            const int x0 = geraet(ort.left()), x1 = geraet(ort.left() + ort.width());
            const int y0 = geraet(ort.top()), y1 = geraet(ort.top() + ort.height());
            const int ringe = geraet(bevel);
            const auto falsche = [&](const QImage& bild) {
                int n = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        n += bild.pixelColor(x, y) != RingPixel(x - x0, y - y0, x1 - x0, y1 - y0,
                                                                ringe, tavelo::plattform::clMaroon);
                return n;
            };

            QImage bild(geraet(120), geraet(80), QImage::Format_ARGB32_Premultiplied);
            bild.setDevicePixelRatio(dpr);
            bild.fill(Qt::black);
            fenster.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
            EXPECT_EQ(falsche(bild), 0) << name << " bevel " << bevel << ", whole window";

            const int seite = 10;
            const int links = ort.left() + bevel, oben = ort.top() + bevel;
            const int rechts = ort.right() - bevel - seite + 1;
            const int unten = ort.bottom() - bevel - seite + 1;
            for (const QPoint ecke : {QPoint(links, oben), QPoint(rechts, oben),
                                      QPoint(links, unten), QPoint(rechts, unten)})
                fenster.render(&bild, ecke, QRegion(QRect(ecke, QSize(seite, seite))),
                               QWidget::DrawChildren);
            EXPECT_EQ(falsche(bild), 0) << name << " bevel " << bevel << ", corners repainted";
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // One file per process: ctest runs the tests of this program in parallel processes.
    const QString datei =
        QDir::temp().filePath(QStringLiteral("tavelo_test_stein_bildschirme_%1.json")
                                  .arg(QCoreApplication::applicationPid()));
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 2;
    f.write(R"({"screens": [
        {"name": "doppelt", "x": 0, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 2},
        {"name": "einfach", "x": 800, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "viertel", "x": 1600, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.25},
        {"name": "halb", "x": 2400, "y": 0, "width": 800, "height": 600,
         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.5}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + datei).toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int ergebnis = RUN_ALL_TESTS();
    QFile::remove(datei);
    return ergebnis;
}
