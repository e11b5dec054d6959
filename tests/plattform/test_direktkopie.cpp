// Opaque pictures copied straight into a raster painter's image: the pixels drawImage gives,
// under the painter's clip and the area a widget's repaint covers, and drawImage itself where
// the painter is no plain one.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

#include "Direktkopie.h"

using namespace tavelo::plattform;

namespace {

// A picture with a different colour in every pixel, so a copy shifted by one shows.
QImage Muster(QSize groesse, QImage::Format format) {
    QImage bild(groesse, format);
    for (int y = 0; y < groesse.height(); ++y)
        for (int x = 0; x < groesse.width(); ++x)
            bild.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) * 5 % 256));
    return bild;
}

// The painter states: moved by whole pixels, clipped to a rectangle and to a region of two,
// scaled, half transparent.
struct Zustand {
    const char* was;
    std::function<void(QPainter&)> setzen;
    bool direkt;
};

TEST(Direktkopie, GivesThePixelsOfDrawImage) {
    const std::vector<Zustand> zustaende{
        {"plain", [](QPainter&) {}, true},
        {"moved", [](QPainter& p) { p.translate(3, -2); }, true},
        {"clipped",
         [](QPainter& p) {
             p.translate(1, 1);
             p.setClipRect(QRect(4, 5, 9, 7));
         },
         true},
        {"clipped to a region",
         [](QPainter& p) { p.setClipRegion(QRegion(2, 2, 6, 6) + QRegion(10, 9, 12, 3)); }, true},
        {"scaled", [](QPainter& p) { p.scale(2, 2); }, false},
        {"half transparent", [](QPainter& p) { p.setOpacity(0.5); }, false},
    };
    for (const QImage::Format ziel : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const QImage::Format quelle :
             {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
            for (const Zustand& z : zustaende) {
                SCOPED_TRACE(::testing::Message() << ziel << " " << quelle << " " << z.was);
                const QImage stueck = Muster(QSize(9, 6), quelle);
                QImage erwartet(30, 20, ziel), bild(30, 20, ziel);
                erwartet.fill(qRgb(20, 40, 60));
                bild.fill(qRgb(20, 40, 60));
                // Inside, across the edges and wholly outside.
                const QPoint orte[] = {{5, 4}, {-3, 15}, {26, -2}, {40, 40}};
                {
                    QPainter p(&erwartet);
                    z.setzen(p);
                    for (QPoint o : orte) p.drawImage(o, stueck);
                }
                {
                    QPainter p(&bild);
                    z.setzen(p);
                    Direktkopie kopie(p);
                    EXPECT_EQ(kopie.Direkt(), z.direkt);
                    for (QPoint o : orte) kopie.Kopieren(o, stueck);
                }
                EXPECT_EQ(bild, erwartet);
            }
}

TEST(Direktkopie, FillsAsFillRectDoes) {
    // One pixel wide (a line), a few, and wide enough to be filled by copies of copies; inside,
    // across the edges and wholly outside.
    const QRect kaesten[] = {{5, 2, 1, 15},  {7, 3, 3, 4},    {-4, 6, 40, 5},
                             {2, 12, 27, 1}, {20, -3, 6, 30}, {40, 40, 5, 5}};
    // Opaque; half transparent, which goes through fillRect; held in another colour model and
    // with 16 bits a channel, rounded as fillRect rounds them.
    const QColor farben[] = {QColor(200, 30, 90), QColor(10, 220, 40, 128),
                             QColor::fromHsvF(0.3, 0.71, 0.83),
                             QColor::fromRgba64(0x1280, 0x807f, 0xfe80)};
    const std::vector<Zustand> zustaende{
        {"plain", [](QPainter&) {}, true},
        {"moved", [](QPainter& p) { p.translate(3, -2); }, true},
        {"clipped to a region",
         [](QPainter& p) { p.setClipRegion(QRegion(2, 2, 6, 6) + QRegion(10, 9, 12, 3)); }, true},
        {"scaled", [](QPainter& p) { p.scale(2, 2); }, false},
        {"half transparent", [](QPainter& p) { p.setOpacity(0.5); }, false},
    };
    for (const QImage::Format ziel : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const QColor& farbe : farben)
            for (const Zustand& z : zustaende) {
                SCOPED_TRACE(::testing::Message()
                             << ziel << " " << farbe.name(QColor::HexArgb).toStdString() << " "
                             << z.was);
                QImage erwartet = Muster(QSize(30, 20), ziel), bild = erwartet;
                {
                    QPainter p(&erwartet);
                    z.setzen(p);
                    for (const QRect& k : kaesten) p.fillRect(k, farbe);
                }
                {
                    QPainter p(&bild);
                    z.setzen(p);
                    Direktkopie kopie(p);
                    for (const QRect& k : kaesten) kopie.Fuellen(k, farbe);
                }
                EXPECT_EQ(bild, erwartet);
            }
}

// A control whose repaint copies a picture over all of itself: a repaint of part of it must
// change only that part of the window.
class Kopierer : public QWidget {
public:
    QImage stueck;
    bool direkt = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        Direktkopie kopie(p);
        direkt = kopie.Direkt();
        kopie.Kopieren(QPoint(0, 0), stueck);
    }
};

QImage Schirm(QWidget& w) {
    QApplication::processEvents();
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Direktkopie, KeepsToTheAreaBeingRepainted) {
    QWidget fenster;
    fenster.resize(80, 60);
    auto* k = new Kopierer;
    k->setParent(&fenster);
    k->setGeometry(10, 8, 50, 40);
    k->stueck = Muster(QSize(50, 40), QImage::Format_RGB32);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    const QImage vorher = Schirm(fenster);
    ASSERT_TRUE(k->direkt);
    // Another picture, repainted in one corner of the control only.
    k->stueck = Muster(QSize(50, 40), QImage::Format_RGB32).mirrored(true, false);
    const QRect teil(5, 6, 12, 9);
    k->repaint(teil);
    const QImage nachher = Schirm(fenster);
    const QRect imFenster = teil.translated(k->pos());
    for (int y = 0; y < nachher.height(); ++y)
        for (int x = 0; x < nachher.width(); ++x) {
            const QPoint p(x, y);
            const QRgb soll =
                imFenster.contains(p) ? k->stueck.pixel(p - k->pos()) : vorher.pixel(p);
            ASSERT_EQ(nachher.pixel(p), soll) << x << "," << y;
        }
}

}  // namespace
