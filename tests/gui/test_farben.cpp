// "Kontrastreiche Farben", measured on the drawn window: every text against what lies behind
// it, and the two highlights told apart under simulated red-green colour blindness.
//
// Contrast is the WCAG ratio of relative luminances, (L1 + 0.05) / (L2 + 0.05). The colour
// vision simulation is Machado, Oliveira and Fernandes (2009), severity 1.0 (full
// deuteranopia, full protanopia), applied to linear RGB; colours are compared by their CIE 1976
// distance in CIELAB (D65).
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Drucken.h"
#include "Einstellungen.h"
#include "Farbschema.h"
#include "Hauptfixture.h"
#include "TFeld.h"
#include "TMarke.h"

using namespace tavelo;

namespace {

double Linear(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::array<double, 3> LinearRgb(const QColor& f) {
    return {Linear(f.red()), Linear(f.green()), Linear(f.blue())};
}

double Leuchtdichte(const QColor& f) {
    const auto [r, g, b] = LinearRgb(f);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

double Kontrast(const QColor& a, const QColor& b) {
    const double la = Leuchtdichte(a), lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

using Matrix = std::array<std::array<double, 3>, 3>;
// Machado et al. 2009, severity 1.0.
constexpr Matrix Deuteranopie{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix Protanopie{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Normal{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// CIELAB of a colour as seen through `m` (linear RGB in, clipped to the gamut).
std::array<double, 3> Lab(const QColor& f, const Matrix& m) {
    const auto c = LinearRgb(f);
    std::array<double, 3> s{};
    for (int i = 0; i < 3; ++i)
        s[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
    const double x = (0.4124 * s[0] + 0.3576 * s[1] + 0.1805 * s[2]) / 0.95047;
    const double y = 0.2126 * s[0] + 0.7152 * s[1] + 0.0722 * s[2];
    const double z = (0.0193 * s[0] + 0.1192 * s[1] + 0.9505 * s[2]) / 1.08883;
    auto h = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    return {116 * h(y) - 16, 500 * (h(x) - h(y)), 200 * (h(y) - h(z))};
}

double Abstand(const QColor& a, const QColor& b, const Matrix& m) {
    const auto p = Lab(a, m), q = Lab(b, m);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The pixel of `box` that stands out most from `grund`: the full colour of a text's strokes.
QColor Kern(const QImage& bild, const QRect& box, const QColor& grund) {
    QColor beste = grund;
    double weit = 1;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (const double k = Kontrast(c, grund); k > weit) {
                weit = k;
                beste = c;
            }
        }
    return beste;
}

class Farben : public HauptFixture {
protected:
    Farben() : HauptFixture(2718) {}
    void SetUp() override { NeuUndGezeigt(); }
    TFeld& Brett() { return *static_cast<TFeld*>(w.Feld()); }
    QImage Bild() { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // A rectangle of the paint box in the window's pixels.
    QRect ImFenster(const QRect& r) { return QRect(w.Feld()->mapTo(&w, r.topLeft()), r.size()); }
    QRect MarkeImFenster(int x, int y) {
        const QRect m = w.Marke(x, y)->geometry();
        return QRect(w.FeldRand()->mapTo(&w, m.topLeft()), m.size());
    }
    // Cell (x, y) lit yellow, (x + 1, y) as the hint's reason, a sentence in the hint's panel,
    // the frame on two cells of the row below.
    void Ausleuchten(int x, int y) {
        AuswahlAuf({x, y + 1}, true);
        Aenderung a = P().Stand();
        Zellmarken ort{}, grund{};
        ort[x][y] = true;
        grund[x + 1][y] = true;
        a.Marken = ort;
        a.GrundMarken = grund;
        a.TippSatz = "Der Stein 0|6 passt nur noch hier.";
        w.Zeigen(a);
    }
};

TEST_F(Farben, TheChoiceIsKeptAndTheDesignedPictureComesBackWhole) {
    QAction* punkt = w.Menu().MenuKontrast;
    ASSERT_TRUE(punkt->isCheckable());
    EXPECT_FALSE(punkt->isChecked());
    const QImage vorher = Bild();
    punkt->trigger();
    EXPECT_TRUE(punkt->isChecked());
    EXPECT_EQ(&Brett().Farben(), &plattform::KontrastFarben());
    EXPECT_NE(Bild(), vorher);
    {
        // A window built now starts with the choice.
        THauptfenster zweites;
        EXPECT_TRUE(zweites.Menu().MenuKontrast->isChecked());
        EXPECT_EQ(&static_cast<TFeld*>(zweites.Feld())->Farben(), &plattform::KontrastFarben());
        EXPECT_EQ(zweites.Tafeln().Tipp->Farbe(), plattform::KontrastFarben().Tafel);
    }
    // The printed page keeps the designed colours.
    auto seite = [&] {
        QImage bild(400, 560, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter p(&bild);
        AufgabeDrucken(p, bild.rect(), S(), false);
        return bild;
    };
    const QImage gedruckt = seite();
    punkt->trigger();
    EXPECT_FALSE(punkt->isChecked());
    EXPECT_FALSE(plattform::Einstellungen()->value("Anzeige/Kontrastreich").toBool());
    EXPECT_EQ(Bild(), vorher);
    EXPECT_EQ(seite(), gedruckt);
}

TEST_F(Farben, EveryTextStandsAtLeastSevenToOneAndTheHighlightsStayApart) {
    w.Menu().MenuKontrast->trigger();
    const int g = w.Layout().ZellGroesse;
    ASSERT_GE(g, 20);
    Ausleuchten(0, 0);
    const QImage bild = Bild();

    // What lies behind the digits: the cell's fill, a pixel inside the cell off its digit.
    const QColor brett = bild.pixelColor(ImFenster(QRect(2, 2, 1, 1)).topLeft());
    EXPECT_EQ(brett, plattform::KontrastFarben().Brett);
    const QColor ziffer = Kern(bild, MarkeImFenster(3, 3), brett);
    const QColor ort = Kern(bild, MarkeImFenster(0, 0), brett);
    const QColor grund = Kern(bild, MarkeImFenster(1, 0), brett);
    struct Paar {
        const char* was;
        QColor text, hinter;
    };
    // The hint's panel: its text against its fill just inside the bevel.
    const QRect tipp(w.Tafeln().Tipp->mapTo(&w, QPoint(0, 0)), w.Tafeln().Tipp->size());
    ASSERT_FALSE(w.Tafeln().Tipp->isHidden());
    const QColor tafel = bild.pixelColor(tipp.topLeft() + QPoint(3, 3));
    const QRect tippText(w.Tafeln().TippLabel->mapTo(&w, QPoint(0, 0)),
                         w.Tafeln().TippLabel->size());
    for (const Paar& p : {Paar{"digit", ziffer, brett}, Paar{"lit digit", ort, brett},
                          Paar{"reason digit", grund, brett},
                          Paar{"hint panel", Kern(bild, tippText, tafel), tafel}}) {
        EXPECT_GE(Kontrast(p.text, p.hinter), 7.0)
            << p.was << ": " << p.text.name().toStdString() << " on "
            << p.hinter.name().toStdString() << " " << Kontrast(p.text, p.hinter);
    }
    // Lines and frame are no text; they stand out at least 3:1, the frame brighter than the
    // grid.
    const QColor linie = bild.pixelColor(ImFenster(QRect(g, g / 2 + 2 * g, 1, 1)).topLeft());
    const QRect auswahl(w.Auswahl()->pos() - w.Feld()->pos(), w.Auswahl()->size());
    const QColor auswahlFarbe = bild.pixelColor(
        ImFenster(QRect(auswahl.left() + g / 2, auswahl.top() + 1, 1, 1)).topLeft());
    EXPECT_GE(Kontrast(linie, brett), 3.0) << linie.name().toStdString();
    EXPECT_GE(Kontrast(auswahlFarbe, brett), 3.0) << auswahlFarbe.name().toStdString();
    EXPECT_GT(Leuchtdichte(auswahlFarbe), Leuchtdichte(linie));

    // The place and the reason highlights, and each against a plain digit, seen with normal
    // vision and through both simulations.
    for (const auto& [sicht, m] :
         {std::pair{"normal", &Normal}, std::pair{"deuteranopia", &Deuteranopie},
          std::pair{"protanopia", &Protanopie}}) {
        EXPECT_GE(Abstand(ort, grund, *m), 40.0) << sicht;
        EXPECT_GE(Abstand(ort, ziffer, *m), 40.0) << sicht;
        EXPECT_GE(Abstand(grund, ziffer, *m), 40.0) << sicht;
    }
}

// The step hint's picture fills cells: in high contrast every digit colour stays 7:1 on each
// fill, the lowest, the reason's light blue, included.
TEST_F(Farben, TheHintsFillsKeepEveryDigitAtSevenToOne) {
    w.Menu().MenuKontrast->trigger();
    const int g = w.Layout().ZellGroesse;
    ASSERT_GE(g, 20);
    // Rows of fills: the place (row 3), the reason (row 4), a chain's tried place (row 5, two
    // cells), the cell left without a stone (row 6); in each the lit, the reason and the plain
    // digit, as far as the fill reaches.
    TippBild bild;
    Zellmarken ort{}, grund{};
    for (int x = 0; x < 3; ++x) {
        bild.Platz[x][3] = true;
        bild.Grund[x][4] = true;
    }
    bild.Versuch = Lage{{0, 5}, true};
    bild.OhneStein = {0, 6};
    for (int y = 3; y <= 5; ++y) {
        ort[0][y] = true;
        grund[1][y] = true;
    }
    grund[0][6] = true;
    Aenderung a = P().Stand();
    a.Marken = ort;
    a.GrundMarken = grund;
    a.Bild = bild;
    w.Zeigen(a);
    const QImage b = Bild();

    const plattform::Farbschema& f = plattform::KontrastFarben();
    struct Fall {
        Zelle z;
        QColor fuellung;
    };
    for (const Fall& c :
         {Fall{{0, 3}, f.TippPlatz}, Fall{{1, 3}, f.TippPlatz}, Fall{{2, 3}, f.TippPlatz},
          Fall{{0, 4}, f.TippGrund}, Fall{{1, 4}, f.TippGrund}, Fall{{2, 4}, f.TippGrund},
          Fall{{0, 5}, f.TippVersuch}, Fall{{1, 5}, f.TippVersuch},
          Fall{{0, 6}, f.TippOhneStein}}) {
        // Off the digit and inside the tried place's outline.
        const int d = std::max(2, g / 12) + 2;
        const QColor hinter =
            b.pixelColor(ImFenster(QRect(c.z.x * g + d, c.z.y * g + d, 1, 1)).topLeft());
        EXPECT_EQ(hinter, c.fuellung) << c.z.x << "," << c.z.y;
        const QColor text = Kern(b, MarkeImFenster(c.z.x, c.z.y), hinter);
        EXPECT_NE(text, hinter) << c.z.x << "," << c.z.y;
        EXPECT_GE(Kontrast(text, hinter), 7.0)
            << c.z.x << "," << c.z.y << ": " << text.name().toStdString() << " on "
            << hinter.name().toStdString() << " " << Kontrast(text, hinter);
    }
}

}  // namespace
