// A whole game played the way a player plays it: the real program in a real window on an X
// server of its own (Xvfb), driven only by real input through the X server (xdotool: keys and
// pointer), and judged only by what the window shows.
//
// The task: the test writes a task file of set size 1 whose solution it knows, "BbaAAb"
// (board of 2 x 3 cells with the numbers 1 0 / 1 0 / 1 0; stone 0-1 lies horizontally on the
// top row, 1-1 vertically on the two lower cells of the left column, 0-0 vertically beside it),
// and loads it from the keyboard through "Spiel" > "Laden aus Datei ...", typing the full path
// into Qt's file dialog. The board's place and cell size are then read off the screen (the
// olive area of the cells), not computed from the layout rules.
//
// The moves, each checked on the pixels:
//   1. over the green background left of the board, then onto cell (0, 0): the frame shows
//      horizontally on the top row; a left click lays stone 0-1 there;
//   2. onto cell (0, 1): the frame shows horizontally on the middle row (its stone, 0-1, lies
//      on the board already); a right click on its left cell turns it down, vertical on the
//      left column; a left click lays stone 1-1;
//   3. onto cell (1, 1): the frame shows vertically on the two free cells; a left click lays
//      stone 0-0 and completes the task.
// Completion is seen as the result panel: an olive area of its inner size (193 x 177 less its
// one-pixel bevel) with yellow text right of the board, where there was none before. The panel
// is not read as text; which counters it shows is checked by the offscreen widget tests.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>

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

bool IstOliv(QRgb p) { return qRed(p) == 128 && qGreen(p) == 128 && qBlue(p) == 0; }
bool IstGelb(QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 0; }
bool IstSchwarz(QRgb p) { return qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0; }
bool IstWeiss(QRgb p) { return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255; }

// Bounding box of the olive pixels of `bild` inside `bereich`; empty when there are none.
QRect OlivRechteck(const QImage& bild, QRect bereich) {
    bereich &= bild.rect();
    QRect r;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            if (IstOliv(bild.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

// The pointer and the keyboard of one X display, and the game's window on it.
class Bildschirm {
public:
    explicit Bildschirm(std::string display) : display_(std::move(display)) {}

    bool Xdo(const std::string& argumente) const {
        return Ausgabe("DISPLAY=" + display_ + " timeout 20 xdotool " + argumente).has_value();
    }
    std::optional<std::string> Fenster(const std::string& argumente) const {
        return Ausgabe("DISPLAY=" + display_ + " " + argumente);
    }

    // The window's pixels (menu bar and client area: no window manager runs, so the X window is
    // exactly the Qt window).
    QImage Bild(unsigned long fenster) const {
        return QGuiApplication::primaryScreen()->grabWindow(fenster).toImage();
    }

private:
    std::string display_;
};

TEST(EchtesSpiel, LoadedTaskPlayedToTheEndWithThePointerShowsTheResultPanel) {
    XVFB_ODER_UEBERSPRINGEN(xvfbPfad);
    ASSERT_FALSE(QStandardPaths::findExecutable("xdotool").isEmpty()) << "xdotool missing";
    ASSERT_FALSE(QStandardPaths::findExecutable("xwininfo").isEmpty()) << "x11-utils missing";

    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString aufgabe = ordner.filePath(QStringLiteral("eins.tvl"));
    {
        QFile f(aufgabe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write("BbaAAb\r\n"), 8);
    }

    std::optional<Kind> xvfb;
    const std::optional<int> nummer = XvfbStarten(xvfb, xvfbPfad.toStdString());
    ASSERT_TRUE(nummer) << "Xvfb did not report a display";
    const std::string display = ":" + std::to_string(*nummer);
    const Bildschirm schirm(display);

    // A configuration folder of its own: the game neither starts with the user's remembered
    // difficulty nor writes the dialog's folder into the user's settings.
    Kind spiel({TAVELO_ALLEIN}, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                                 "XDG_CONFIG_HOME=" + ordner.filePath("konfig").toStdString()});
    ASSERT_TRUE(spiel.Laeuft());

    // The main window by its caption, and where it lies on the screen.
    std::string info;
    ASSERT_TRUE(Bis(
        [&] {
            if (auto a = schirm.Fenster("xwininfo -name 'Tavelo allein'")) info = *a;
            return !info.empty();
        },
        30s))
        << "no window named \"Tavelo allein\" appeared";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Window id: (0x[0-9a-fA-F]+)")));
    const unsigned long fenster = std::stoul(m[1].str(), nullptr, 16);
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Absolute upper-left X: +(-?[0-9]+)")));
    const int fensterX = std::stoi(m[1].str());
    ASSERT_TRUE(std::regex_search(info, m, std::regex("Absolute upper-left Y: +(-?[0-9]+)")));
    const int fensterY = std::stoi(m[1].str());

    // This process reads the window's pixels from the same server.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("DISPLAY", display.c_str());
    int argc = 1;
    char name0[] = "test_spiel_echt";
    char* argv[] = {name0, nullptr};
    QGuiApplication app(argc, argv);

    // The first task (set of 6, 7 x 8 cells) is drawn once the olive board shows.
    const auto brett = [&] {
        const QImage bild = schirm.Bild(fenster);
        return OlivRechteck(bild, QRect(0, 0, bild.width() / 2, bild.height()));
    };
    ASSERT_TRUE(Bis([&] { return !brett().isEmpty(); }, 20s)) << "no board on the screen";

    // "Spiel" > "Laden aus Datei ..." from the keyboard; the file dialog takes the full path.
    const std::string id = std::to_string(fenster);
    ASSERT_TRUE(schirm.Xdo("windowfocus --sync " + id));
    ASSERT_TRUE(schirm.Xdo("key --delay 100 alt+s"));
    ASSERT_TRUE(schirm.Xdo("key --delay 100 l"));
    std::string dialog;
    ASSERT_TRUE(Bis([&] {
        const auto liste =
            schirm.Fenster("xdotool search --onlyvisible --pid " + std::to_string(spiel.Pid()));
        if (!liste) return false;
        std::smatch z;
        std::string rest = *liste;
        while (std::regex_search(rest, z, std::regex("([0-9]+)"))) {
            if (z[1].str() != id) {
                const auto titel = schirm.Fenster("xdotool getwindowname " + z[1].str());
                if (titel && !titel->empty() && *titel != "\n") {
                    dialog = z[1].str();
                    return true;
                }
            }
            rest = z.suffix();
        }
        return false;
    })) << "the file dialog did not open";
    ASSERT_TRUE(schirm.Xdo("windowfocus --sync " + dialog));
    ASSERT_TRUE(schirm.Xdo("type --delay 15 '" + aufgabe.toStdString() + "'"));
    // Return accepts the typed name; should the completer's list have taken the first Return,
    // a second one accepts.
    const auto dialogOffen = [&] {
        const auto w = schirm.Fenster("xwininfo -id " + dialog);
        return w && w->find("IsViewable") != std::string::npos;
    };
    ASSERT_TRUE(schirm.Xdo("key Return"));
    if (!Bis([&] { return !dialogOffen(); }, 3s)) {
        ASSERT_TRUE(schirm.Xdo("key Return"));
    }
    ASSERT_TRUE(Bis([&] { return !dialogOffen(); })) << "the file dialog stayed open";

    // The loaded board: 2 x 3 cells of g pixels; the olive area spans all cells but the paint
    // box's first pixel row and column.
    QRect oliv;
    ASSERT_TRUE(Bis([&] {
        oliv = brett();
        return !oliv.isEmpty() && oliv.width() * 3 == oliv.height() * 2;
    })) << "the task of size 1 did not appear";
    const int g = oliv.width() / 2;
    ASSERT_GE(g, 24);
    const QPoint feld = oliv.topLeft() - QPoint(1, 1);  // the paint box, in window pixels

    // A point of cell (x, y) off its number marker and off the pictures of neighbouring stones.
    const auto zelle = [&](int x, int y) { return feld + QPoint(x * g + g / 4, y * g + g / 4); };
    const auto zeiger = [&](QPoint imFenster) {
        return schirm.Xdo("mousemove --sync " + std::to_string(fensterX + imFenster.x()) + " " +
                          std::to_string(fensterY + imFenster.y()));
    };
    // Share of black pixels inside cell (x, y): a stone's block, not a digit on olive.
    const auto belegt = [&](int x, int y) {
        const QImage bild = schirm.Bild(fenster);
        int schwarz = 0, alle = 0;
        for (int j = 3; j < g - 3; ++j)
            for (int i = 3; i < g - 3; ++i, ++alle)
                schwarz += IstSchwarz(bild.pixel(feld.x() + x * g + i, feld.y() + y * g + j));
        return schwarz * 2 > alle;
    };
    // The frame's light outline runs one pixel inside its shadow outline, which starts one
    // pixel right of and below the cell's grid lines.
    const auto weissBei = [&](QPoint imFeld) {
        return IstWeiss(schirm.Bild(fenster).pixel(feld + imFeld));
    };
    const auto ergebnisPanel = [&] {
        const QImage bild = schirm.Bild(fenster);
        const QRect rechts(feld.x() + 3 * g, 0, bild.width() - feld.x() - 3 * g, bild.height());
        const QRect r = OlivRechteck(bild, rechts);
        // Inside its bevel: four counters and the play time.
        if (r.size() != QSize(191, 199)) return false;
        int gelb = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) gelb += IstGelb(bild.pixel(x, y));
        return gelb > 200;
    };

    // 1. From the green background onto the top left cell; click.
    ASSERT_TRUE(zeiger({2, feld.y() + g}));
    ASSERT_TRUE(zeiger(zelle(0, 0)));
    ASSERT_TRUE(Bis([&] { return weissBei({g, 2}); })) << "no horizontal frame on the top row";
    ASSERT_TRUE(schirm.Xdo("click 1"));
    ASSERT_TRUE(Bis([&] { return belegt(0, 0) && belegt(1, 0); })) << "stone 0-1 not laid";
    EXPECT_FALSE(belegt(0, 1));

    // 2. Onto the middle row: horizontal first, turned down by a right click, laid.
    ASSERT_TRUE(zeiger(zelle(0, 1)));
    ASSERT_TRUE(Bis([&] { return weissBei({g, g + 2}); })) << "no horizontal frame on row 1";
    ASSERT_TRUE(schirm.Xdo("click 3"));
    ASSERT_TRUE(Bis([&] {
        return weissBei({2, 2 * g}) && !weissBei({g + g / 2, g + 2});
    })) << "the right click did not turn the frame down";
    EXPECT_FALSE(belegt(0, 1)) << "a right click on the frame laid a stone";
    ASSERT_TRUE(schirm.Xdo("click 1"));
    ASSERT_TRUE(Bis([&] { return belegt(0, 1) && belegt(0, 2); })) << "stone 1-1 not laid";
    EXPECT_FALSE(ergebnisPanel()) << "result panel before the board is full";

    // 3. The last two cells.
    ASSERT_TRUE(zeiger(zelle(1, 1)));
    // Its top edge: its left edge lies under the picture of stone 1-1, which reaches over.
    ASSERT_TRUE(Bis([&] { return weissBei({g + g / 2, g + 2}); })) << "no frame on column 1";
    ASSERT_TRUE(schirm.Xdo("click 1"));
    ASSERT_TRUE(Bis([&] { return belegt(1, 1) && belegt(1, 2); })) << "stone 0-0 not laid";
    EXPECT_TRUE(Bis(ergebnisPanel)) << "no result panel after the last stone";
    EXPECT_TRUE(spiel.Laeuft());
}

}  // namespace
