// The game as a player starts it: a real window on an X server of its own (Xvfb). Looked at
// from outside the program: its caption, its outer size, and the size of its client area,
// which is measured on the window's pixels as the green area below the menu bar (no window
// manager runs, so the X window is exactly the Qt window: menu bar plus client area). Then the
// game is ended the way a player does it from the keyboard, Alt+S and E ("Spiel", "Ende"),
// and must exit cleanly.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "XProzesse.h"
#include "XvfbPfad.h"

namespace {

using namespace xtest;

bool IstGruen(QRgb p) { return qRed(p) == 0 && qGreen(p) == 128 && qBlue(p) == 0; }

TEST(EchtesFenster, CaptionAndClientSizeAtStartAndEndFromTheMenu) {
    XVFB_ODER_UEBERSPRINGEN(xvfbPfad);
    ASSERT_FALSE(QStandardPaths::findExecutable("xwininfo").isEmpty()) << "x11-utils missing";
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool missing";

    std::optional<Kind> xvfb;
    const std::optional<int> nummer = XvfbStarten(xvfb, xvfbPfad.toStdString());
    ASSERT_TRUE(nummer) << "Xvfb did not report a display";
    const std::string display = ":" + std::to_string(*nummer);
    const std::string mitDisplay = "DISPLAY=" + display + " ";

    Kind spiel({TAVELO_ALLEIN}, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb"});
    ASSERT_TRUE(spiel.Laeuft());

    // The window by its caption.
    std::string info;
    for (const auto ende = Uhr::now() + 30s; Uhr::now() < ende && info.empty();) {
        if (auto a = Ausgabe(mitDisplay + "xwininfo -name 'Tavelo allein'"))
            info = *a;
        else
            std::this_thread::sleep_for(100ms);
    }
    ASSERT_FALSE(info.empty()) << "no window named \"Tavelo allein\" appeared";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Window id: (0x[0-9a-fA-F]+) \"([^\"]*)\"")));
    const unsigned long fenster = std::stoul(m[1].str(), nullptr, 16);
    EXPECT_EQ(m[2].str(), "Tavelo allein");
    const auto name = Ausgabe(mitDisplay + "xdotool getwindowname " + std::to_string(fenster));
    ASSERT_TRUE(name);
    EXPECT_EQ(*name, "Tavelo allein\n");
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Width: ([0-9]+)")));
    const int breite = std::stoi(m[1].str());
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Height: ([0-9]+)")));
    const int hoehe = std::stoi(m[1].str());
    EXPECT_EQ(breite, 749);

    // The client area on the window's pixels. This process connects to the same server only to
    // read them; the left margin column and the bottom row of the client area are green
    // background at the start size, the menu bar above is not.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display.c_str());
    int argc = 1;
    char name0[] = "test_xvfb";
    char* argv[] = {name0, nullptr};
    QGuiApplication app(argc, argv);
    int gruenHoch = 0;
    bool untenGruen = false;
    for (const auto ende = Uhr::now() + 20s; Uhr::now() < ende;) {
        const QImage bild = app.primaryScreen()->grabWindow(fenster).toImage();
        if (bild.width() == breite && bild.height() == hoehe) {
            gruenHoch = 0;
            for (int y = hoehe - 1; y >= 0 && IstGruen(bild.pixel(0, y)); --y) ++gruenHoch;
            untenGruen = true;
            for (int x = 0; x < breite; ++x)
                untenGruen = untenGruen && IstGruen(bild.pixel(x, hoehe - 1));
            if (gruenHoch == 434 && untenGruen) break;
        }
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(gruenHoch, 434) << "height of the green client area at the left edge";
    EXPECT_TRUE(untenGruen) << "the bottom row spans the whole width of the window";
    EXPECT_GT(hoehe, 434) << "the menu bar lies above the client area";

    // "Spiel" > "Ende" from the keyboard; the program ends by itself with status 0.
    ASSERT_TRUE(Ausgabe(mitDisplay + "xdotool windowfocus --sync " + std::to_string(fenster)));
    ASSERT_TRUE(Ausgabe(mitDisplay + "xdotool key --delay 100 alt+s"));
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(Ausgabe(mitDisplay + "xdotool key e"));
    ASSERT_TRUE(spiel.Warten(15s)) << "the game did not end after Spiel > Ende";
    EXPECT_TRUE(WIFEXITED(spiel.Status()));
    EXPECT_EQ(WEXITSTATUS(spiel.Status()), 0);
}

}  // namespace
