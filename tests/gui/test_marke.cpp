// A marker's three digit colours, in pixels: the digit drawn by the board's paint box shows
// black, yellow or aqua, on the olive board and on a stone's black.
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "Plattform.h"
#include "Schrift.h"
#include "TMarke.h"
#include "Ziffernkacheln.h"

using namespace tavelo::plattform;

namespace {

struct Bild {
    int farbig = 0;  // pixels of exactly the digit's colour
    int fremd = 0;   // pixels that are neither the background nor a blend toward the colour
};

// The digit drawn on a background; counts the pixels of its colour and of anything else.
Bild Malen(const TMarke& m, const QColor& grund, const QColor& farbe) {
    QImage bild(m.size(), QImage::Format_RGB32);
    bild.fill(grund);
    {
        QPainter p(&bild);
        m.Malen(p, QPoint(0, 0));
    }
    Bild b;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c == farbe) {
                ++b.farbig;
                continue;
            }
            if (c == grund) continue;
            // An edge pixel lies between the background and the colour in every channel.
            auto zwischen = [](int v, int a, int e) {
                return v >= std::min(a, e) && v <= std::max(a, e);
            };
            if (!zwischen(c.red(), grund.red(), farbe.red()) ||
                !zwischen(c.green(), grund.green(), farbe.green()) ||
                !zwischen(c.blue(), grund.blue(), farbe.blue()))
                ++b.fremd;
        }
    return b;
}

}  // namespace

TEST(Marke, ThreeColoursOnOliveAndBlack) {
    QWidget rand;
    rand.setFont(DialogSchrift(11, true));
    QPalette schwarz = rand.palette();
    schwarz.setColor(QPalette::WindowText, clBlack);
    rand.setPalette(schwarz);
    TMarke m(&rand);
    m.SchriftHoeheSetzen(24);
    m.resize(24, 24);
    m.setText(QStringLiteral("8"));
    const struct {
        TMarke::Farbe farbe;
        QColor soll;
        bool hervorgehoben;
    } faelle[] = {
        {TMarke::Farbe::Grund, clAqua, true},
        {TMarke::Farbe::Gelb, clYellow, true},
        {TMarke::Farbe::Grund, clAqua, true},  // from yellow straight to aqua
        {TMarke::Farbe::Schwarz, clBlack, false},
    };
    for (const auto& f : faelle) {
        m.FarbeSetzen(f.farbe);
        EXPECT_EQ(m.Anzeige(), f.farbe);
        EXPECT_EQ(m.Hervorgehoben(), f.hervorgehoben);
        for (const QColor& grund : {clOlive, clBlack}) {
            if (grund == f.soll) continue;
            const Bild b = Malen(m, grund, f.soll);
            EXPECT_GT(b.farbig, 20)
                << f.soll.name().toStdString() << " on " << grund.name().toStdString();
            EXPECT_EQ(b.fremd, 0) << f.soll.name().toStdString() << " on "
                                  << grund.name().toStdString();
        }
    }
}

// The second colour has to read on both backgrounds the reason's cells can have: at least the
// contrast ratio of large text (3:1) on olive and on black, and it must not be mistaken for
// the yellow of the place itself.
TEST(Marke, BaseColourStandsOut) {
    auto leuchte = [](const QColor& c) {
        auto kanal = [](double v) {
            v /= 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
    };
    auto kontrast = [&](const QColor& a, const QColor& b) {
        const double la = leuchte(a), lb = leuchte(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    EXPECT_GE(kontrast(clAqua, clOlive), 3.0);
    EXPECT_GE(kontrast(clAqua, clBlack), 3.0);
    EXPECT_GE(std::abs(clAqua.hue() - clYellow.hue()), 60);
}

// The board's digits as copies of kept tiles: the pixels of the glyphs blended where they
// stand, for both image formats a backing store has, at fractions of a pixel, in the three
// digit colours, under a painter moved by whole pixels, and with a ground that is not of one
// colour everywhere (those digits blended as before).
TEST(Ziffernkacheln, CopiesGiveThePixelsOfTheBlendedGlyphs) {
    const QRgb oliv = qRgb(128, 128, 0), anders = qRgb(0, 96, 160);
    const QColor farben[] = {QColor(0, 0, 0), QColor(255, 255, 0), QColor(0, 255, 255)};
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const int pixel : {9, 20, 27}) {
            const QRawFont schrift = QRawFont::fromFont(DialogSchrift(pixel, true));
            ASSERT_TRUE(schrift.isValid());
            QList<quint32> glyphen;
            QList<QPointF> orte;
            for (int d = 0; d < 10; ++d) {
                const QList<quint32> g = schrift.glyphIndexesForString(QString(QChar(u'0' + d)));
                ASSERT_EQ(g.size(), 1);
                glyphen.push_back(g[0]);
                // Fractions as centring a digit in its box gives them.
                orte.push_back(QPointF(4 + d * 2 * pixel + d * 0.25, 3 + pixel + (d % 3) * 0.5));
            }
            // The right third of the image in another colour: digits there and across its
            // edge have no ground of one colour.
            const int breite = 22 * pixel + 12, hoehe = 2 * pixel + 10, kante = breite * 2 / 3;
            auto grundbild = [&] {
                QImage bild(breite, hoehe, format);
                bild.fill(oliv);
                QPainter(&bild).fillRect(kante, 0, breite - kante, hoehe, QColor::fromRgb(anders));
                return bild;
            };
            const Ziffernkacheln::Grund grund = [&](const QRect& r) -> std::optional<QRgb> {
                const QRect innen = r.translated(2, 1);  // the painter below moves by (2, 1)
                if (innen.right() < kante) return oliv;
                if (innen.left() >= kante) return anders;
                return {};
            };
            for (const QColor& farbe : farben) {
                SCOPED_TRACE(::testing::Message()
                             << format << " " << pixel << " " << farbe.name().toStdString());
                QImage erwartet = grundbild();
                {
                    QPainter p(&erwartet);
                    p.translate(2, 1);
                    QGlyphRun lauf;
                    lauf.setRawFont(schrift);
                    lauf.setGlyphIndexes(glyphen);
                    lauf.setPositions(orte);
                    p.setPen(QPen(farbe, 1));
                    p.drawGlyphRun(QPointF(0, 0), lauf);
                }
                Ziffernkacheln kacheln;
                for (const char* mal : {"tiles made", "tiles kept"}) {
                    QImage bild = grundbild();
                    {
                        QPainter p(&bild);
                        p.translate(2, 1);
                        kacheln.Zeichnen(p, schrift, farbe, glyphen, orte, grund);
                    }
                    EXPECT_GT(kacheln.Kacheln(), 0u) << mal;
                    EXPECT_EQ(bild, erwartet) << mal;
                }
            }
        }
}
