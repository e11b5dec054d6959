// One pointer move over the board at set size 9, as a player's pointer gives it: each move is
// delivered to the widget under the point (QWidget::childAt of the main window, passed on to
// the parent where a widget ignores it, as Qt passes on a real move), so a point on a number
// marker reaches the marker, one on the frame the frame, one between the markers the board.
// Against a reference in the same run: a minimal Qt window whose only child is a hover frame of
// the selection frame's size, moved onto the pointer's cell and repainted at once, as the game
// repaints its frame, on the same points routed the same way. Cases:
//   Zeigerbewegung_N9            the pointer walks over all cells, row by row to and fro, at
//                                points spread over each cell (centre, corners, edges);
//   Hover_Referenz               the same points over the reference window;
//   Zeigerbewegung_Auswahl_bleibt_N9  the pointer moves to and fro inside one cell on the board
//                                between its marker and the cell's edge, so the frame stays.
// Counters: "anteil_frame" the wall time per move over one 60 Hz frame (16.7 ms),
// "verschoben" the share of moves that moved the frame. The ratio of the medians, the game's
// walk over the reference's, is printed first, with its target; the table follows.
//
// Measured: Qt's delivery of the move from the window to the widget, the game's decision and
// its synchronous repaint of the frame into the offscreen backing store. Left out: the window
// system's side of a real move (the X server's event, Qt's reading of it on its event thread,
// its queueing to the main thread) and the transfer of the repainted pixels to the screen,
// which a move through a real window adds to both cases alike.
#include <QApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Bankfenster.h"
#include "Sammler.h"
#include "TAuswahl.h"
#include "THauptfenster.h"

namespace {

constexpr double Frame = 1.0 / 60.0;  // seconds

// A move to `p` in the coordinates of the top-level window `fenster`, delivered to the widget
// there as Qt picks it for a real pointer; QApplication passes it to the parents while ignored.
void Bewegen(QWidget& fenster, QPoint p) {
    QWidget* ziel = fenster.childAt(p);
    if (!ziel) ziel = &fenster;
    const QPoint lokal = ziel->mapFrom(&fenster, p);
    QMouseEvent e(QEvent::MouseMove, lokal, ziel->mapToGlobal(lokal), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(ziel, &e);
}

// Points over every cell of a board of `spalten` x `zeilen` cells of `g` pixels whose top left
// is `ursprung` in window coordinates: row by row, left to right and back, one point per cell,
// its place in the cell turning through five (centre, near each corner, near an edge), so the
// walk meets markers, the board between them and the frame as a pointer does.
std::vector<QPoint> Weg(QPoint ursprung, int g, int spalten, int zeilen) {
    const QPoint orte[] = {{g / 2, g / 2},
                           {g / 8, g / 8},
                           {g - g / 8, g / 4},
                           {g / 4, g - g / 8},
                           {g - g / 6, g - g / 6}};
    std::vector<QPoint> weg;
    int k = 0;
    for (int y = 0; y < zeilen; ++y)
        for (int i = 0; i < spalten; ++i) {
            const int x = y % 2 ? spalten - 1 - i : i;
            weg.push_back(ursprung + QPoint(x * g, y * g) + orte[k++ % 5]);
        }
    return weg;
}

// The share of a 60 Hz frame one move took, and the share of moves that moved the frame.
void Zaehler(benchmark::State& state, std::chrono::steady_clock::time_point start, int verschoben) {
    const double sekunden =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double n = static_cast<double>(state.iterations());
    state.counters["anteil_frame"] = sekunden / n / Frame;
    state.counters["verschoben"] = static_cast<double>(verschoben) / n;
}

bool Bereit(benchmark::State& state, THauptfenster& w) {
    if (w.Sitzung().Zustand().MaxAugen != 9 || w.Layout().ZellGroesse < 8) {
        state.SkipWithError("no board of set size 9 laid out");
        return false;
    }
    return true;
}

QPoint FeldUrsprung(THauptfenster& w) { return w.Feld()->mapTo(&w, QPoint(0, 0)); }

void BM_Zeigerbewegung_N9(benchmark::State& state) {
    THauptfenster& w = Fenster();
    if (!Bereit(state, w)) return;
    const std::vector<QPoint> weg =
        Weg(FeldUrsprung(w), w.Layout().ZellGroesse, w.Sitzung().Zustand().Spalten,
            w.Sitzung().Zustand().Zeilen);
    size_t i = 0;
    int verschoben = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const QRect vorher = w.Auswahl()->geometry();
        Bewegen(w, weg[i]);
        i = (i + 1) % weg.size();
        verschoben += w.Auswahl()->geometry() != vorher;
    }
    Zaehler(state, start, verschoben);
}

// The reference: a window of the game window's size with one child, a frame of the selection
// frame's size that ignores the pointer and is put on the pointer's cell pair.
class HoverFenster : public QWidget {
public:
    HoverFenster(QSize groesse, QPoint ursprung, int g, QSize rahmen)
        : ursprung_(ursprung), g_(g), rahmen_(new AuswahlBild(this)) {
        resize(groesse);
        setMouseTracking(true);
        rahmen_->resize(rahmen);
        rahmen_->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    int verschoben = 0;

protected:
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint() - ursprung_;
        if (p.x() < 0 || p.y() < 0) return;
        const QPoint ziel = ursprung_ + QPoint(p.x() / g_ * g_, p.y() / g_ * g_);
        if (ziel == rahmen_->pos()) return;
        const QRect alt = rahmen_->geometry();
        rahmen_->move(ziel);
        ++verschoben;
        repaint(alt | rahmen_->geometry());
    }
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), QColor(128, 128, 0));
    }

private:
    class AuswahlBild : public QWidget {
    public:
        using QWidget::QWidget;

    protected:
        // An etched outline of one-pixel edges, filled as rectangles (the cheapest way Qt's
        // raster engine draws them), grey outside and white one pixel in.
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            const int w = width(), h = height();
            for (const auto& [d, farbe] :
                 {std::pair{0, QColor(Qt::gray)}, {1, QColor(Qt::white)}}) {
                p.fillRect(d, d, w - 1 - d, 1, farbe);
                p.fillRect(d, h - 2 + d, w - 1 - d, 1, farbe);
                p.fillRect(d, d, 1, h - 1 - d, farbe);
                p.fillRect(w - 2 + d, d, 1, h - 1 - d, farbe);
            }
        }
    };
    QPoint ursprung_;
    int g_;
    AuswahlBild* rahmen_;
};

void BM_Hover_Referenz(benchmark::State& state) {
    THauptfenster& w = Fenster();
    if (!Bereit(state, w)) return;
    const int g = w.Layout().ZellGroesse;
    static HoverFenster* f = [&] {
        // The frame of a horizontal stone, whichever case ran first.
        const QSize rahmen = w.AuswahlGrenzen({0, 0}, true).size();
        auto* h = new HoverFenster(w.size(), FeldUrsprung(w), g, rahmen);
        h->show();
        (void)QTest::qWaitForWindowExposed(h);
        return h;
    }();
    const std::vector<QPoint> weg =
        Weg(FeldUrsprung(w), g, w.Sitzung().Zustand().Spalten, w.Sitzung().Zustand().Zeilen);
    size_t i = 0;
    const int vorher = f->verschoben;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Bewegen(*f, weg[i]);
        i = (i + 1) % weg.size();
    }
    Zaehler(state, start, f->verschoben - vorher);
}

void BM_Zeigerbewegung_Auswahl_bleibt_N9(benchmark::State& state) {
    THauptfenster& w = Fenster();
    if (!Bereit(state, w)) return;
    const int g = w.Layout().ZellGroesse;
    // In the second cell of the top row, near its left edge and near its right edge, below
    // the middle: points on the board itself, beside the cell's marker.
    const QPoint o = FeldUrsprung(w);
    const QPoint p0 = o + QPoint(g + g / 8, g - g / 8), p1 = o + QPoint(2 * g - g / 8, g - g / 8);
    int verschoben = 0;
    bool links = true;
    Bewegen(w, p0);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        links = !links;
        const QRect vorher = w.Auswahl()->geometry();
        Bewegen(w, links ? p0 : p1);
        verschoben += w.Auswahl()->geometry() != vorher;
    }
    // No move should have moved the frame.
    Zaehler(state, start, verschoben);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Verschraenkt argumente(argc, argv);

    for (auto [name, f] :
         {std::pair{"Zeigerbewegung_N9", &BM_Zeigerbewegung_N9},
          std::pair{"Hover_Referenz", &BM_Hover_Referenz},
          std::pair{"Zeigerbewegung_Auswahl_bleibt_N9", &BM_Zeigerbewegung_Auswahl_bleibt_N9}})
        Anmelden(name, f, benchmark::kMicrosecond);

    Sammler sammler;
    const std::string tabelle = sammler.Messen(argumente);

    const auto& m = sammler.median;
    const auto spiel = m.find("Zeigerbewegung_N9"), bezug = m.find("Hover_Referenz"),
               bleibt = m.find("Zeigerbewegung_Auswahl_bleibt_N9");
    if (spiel != m.end() && bezug != m.end() && bezug->second > 0)
        std::printf(
            "pointer move through the widget tree, game / hover frame: %.2f (target 1.20); "
            "%.3f us / %.3f us, the frame moved on %.0f %% / %.0f %% of the moves\n",
            spiel->second / bezug->second, spiel->second, bezug->second,
            100 * sammler.zaehler[spiel->first]["verschoben"],
            100 * sammler.zaehler[bezug->first]["verschoben"]);
    if (bleibt != m.end())
        std::printf("frame-keeping move: %.3f us, %.4f of a 60 Hz frame\n", bleibt->second,
                    bleibt->second * 1e-6 / Frame);
    std::fputs(tabelle.c_str(), stdout);
    return 0;
}
