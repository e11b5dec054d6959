// The game's window made smaller than its smallest size through the window system, as a window
// manager that ignores size hints does: on an X server of its own (Xvfb) with no window manager,
// xdotool sets the X window's size directly. The window still asks for its smallest size in
// its size hints; at the smaller size the board frame lies wholly inside the window, at the
// cell size the layout computes for the client area it really has.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "Anordnung.h"
#include "Spiel.h"
#include "XProzesse.h"
#include "XvfbPfad.h"

namespace {

using namespace xtest;

constexpr int Bevel = 4;

bool IstGruen(QRgb p) { return qRed(p) == 0 && qGreen(p) == 128 && qBlue(p) == 0; }
bool IstRotbraun(QRgb p) { return qRed(p) == 128 && qGreen(p) == 0 && qBlue(p) == 0; }

// The smallest rectangle holding every pixel of the board frame's maroon, which lies inside its
// bevel of four rings.
QRect Rotbraun(const QImage& bild) {
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (IstRotbraun(bild.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

TEST(KleinerAlsErlaubt, TheBoardFitsTheSizeTheWindowReallyHas) {
    XVFB_ODER_UEBERSPRINGEN(xvfbPfad);
    ASSERT_FALSE(QStandardPaths::findExecutable("xwininfo").isEmpty()) << "x11-utils missing";
    ASSERT_FALSE(QStandardPaths::findExecutable("xprop").isEmpty()) << "x11-utils missing";
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool missing";

    std::optional<Kind> xvfb;
    const std::optional<int> nummer = XvfbStarten(xvfb, xvfbPfad.toStdString());
    ASSERT_TRUE(nummer) << "Xvfb did not report a display";
    const std::string display = ":" + std::to_string(*nummer);
    const std::string mitDisplay = "DISPLAY=" + display + " ";

    Kind spiel({TAVELO_ALLEIN}, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
    ASSERT_TRUE(spiel.Laeuft());
    std::string info;
    ASSERT_TRUE(Bis(
        [&] {
            const auto a = Ausgabe(mitDisplay + "xwininfo -name 'Tavelo allein'");
            if (a) info = *a;
            return a.has_value();
        },
        30s))
        << "no window named \"Tavelo allein\" appeared";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Window id: (0x[0-9a-fA-F]+)")));
    const std::string id = m[1].str();

    // The hint stays for managers that honour it: at least the smallest client area.
    // A slow start (a sanitizer build) may show the window before its hints are set.
    std::optional<std::string> hinweise;
    ASSERT_TRUE(Bis(
        [&] {
            hinweise = Ausgabe(mitDisplay + "xprop -id " + id + " WM_NORMAL_HINTS");
            return hinweise && std::regex_search(*hinweise, m,
                                                 std::regex("minimum size: ([0-9]+) by ([0-9]+)"));
        },
        15s))
        << hinweise.value_or("no hints");
    const int hintBreite = std::stoi(m[1].str());
    const int hintHoehe = std::stoi(m[2].str());
    EXPECT_EQ(hintBreite, 26 * 24);
    EXPECT_GT(hintHoehe, 13 * 24) << "the menu bar above the smallest client area";

    // Smaller than that in both directions, set on the X window itself.
    const int breite = 400, hoehe = 260;
    ASSERT_TRUE(Ausgabe(mitDisplay + "xdotool windowsize " + id + " " + std::to_string(breite) +
                        " " + std::to_string(hoehe)));

    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display.c_str());
    int argc = 1;
    char name0[] = "test_kleiner";
    char* argv[] = {name0, nullptr};
    QGuiApplication app(argc, argv);
    const unsigned long fenster = std::stoul(id, nullptr, 16);

    // The set of 6 the game starts with, laid out for the client area below the menu bar,
    // which is measured as the green column at the window's left edge.
    auto spiel6 = std::make_unique<tavelo::Spiel>();
    spiel6->MaxAugen = 6;
    tavelo::SpielVorbereiten(*spiel6);
    QImage bild;
    int klientHoehe = 0;
    QRect rand;
    Anordnung soll;
    const bool gelegt = Bis(
        [&] {
            bild = app.primaryScreen()->grabWindow(fenster).toImage();
            if (bild.size() != QSize(breite, hoehe)) return false;
            klientHoehe = 0;
            for (int y = hoehe - 1; y >= 0 && IstGruen(bild.pixel(0, y)); --y) ++klientHoehe;
            soll = AnordnungFuer(breite, klientHoehe, *spiel6);
            rand = Rotbraun(bild);
            return rand.width() == soll.RandBreite - 2 * Bevel &&
                   rand.height() == soll.RandHoehe - 2 * Bevel;
        },
        20s);
    ASSERT_EQ(bild.size(), QSize(breite, hoehe)) << "the X window did not take the smaller size";
    EXPECT_TRUE(gelegt) << "board frame inside its bevel " << rand.width() << " x " << rand.height()
                        << ", the layout for " << breite << " x " << klientHoehe << " gives "
                        << soll.RandBreite << " x " << soll.RandHoehe << " with the bevel";
    EXPECT_LT(soll.ZellGroesse, 24) << "smaller cells than at the smallest size";
    EXPECT_GT(soll.ZellGroesse, 0);
    // Wholly inside the window, where the layout puts it, with green around it.
    const int oben = hoehe - klientHoehe;
    const QRect rahmen(soll.RandLinks, oben + soll.RandOben, soll.RandBreite, soll.RandHoehe);
    EXPECT_EQ(rand, rahmen.adjusted(Bevel, Bevel, -Bevel, -Bevel));
    EXPECT_TRUE(QRect(0, oben, breite, klientHoehe).contains(rahmen));
    EXPECT_TRUE(IstGruen(bild.pixel(rahmen.left() - 1, rahmen.center().y())));
    EXPECT_TRUE(IstGruen(bild.pixel(rahmen.right() + 1, rahmen.center().y())));
    EXPECT_TRUE(IstGruen(bild.pixel(rahmen.center().x(), rahmen.bottom() + 1)));
    EXPECT_TRUE(IstGruen(bild.pixel(rahmen.center().x(), rahmen.top() - 1)));
    EXPECT_TRUE(IstGruen(bild.pixel(breite - 1, hoehe - 1)));
    EXPECT_TRUE(spiel.Laeuft());
}

}  // namespace
