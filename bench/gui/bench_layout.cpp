// What a player feels of the main window's layout, at set size 9 (55 stones), against the
// limit of Qt's raster engine, measured side by side in one run.
//
// Player's cases, each a synchronous repaint of the whole window after the layout:
//   Neuaufbau/<w>x<h>        FormResize at a client area of w x h, then the repaint.
//   NeueFeldgroesse/1600x1000  the window resized to another cell size every run (client
//                            widths 1600 down to 1470 at height 1000: cells of 61 to 56), as
//                            dragging the window's edge gives; every stone picture is new.
// Reference, the limit a full repaint can approach:
//   Bild/<w>x<h>             a window of the game window's outer size (client area w x h plus
//                            the menu bar) whose paint event draws one QImage of its size.
//   BildNeueGroesse/1600x1000  that window resized through the same widths as
//                            NeueFeldgroesse before each repaint: what the resize alone costs
//                            a window that draws nothing but one image (the platform's new
//                            backing store, its memory fetched and first written).
// Parts of the work, for a profile's sake:
//   Auslegung/1600x1000      FormResize alone.
//   SteinBilder/...          the 55 stones' pictures alone (at ratio 1 the kept halves they
//                            are shown from), at the laid-out cell size and at a new one every
//                            run.
//
// Measured: the game's layout and a synchronous repaint of every control into the offscreen
// platform's backing store (a new image of the new size for NeueFeldgroesse). Left out: the
// window system's side of a resize (its configure event, Qt's geometry round trip, the main
// window's own layout run from it) and the transfer of the pixels to the screen; bench-groesse
// measures a resize through a real X server with all of that.
//
// The cases run in random interleaved order (unless --benchmark_enable_random_interleaving
// is given), ten repetitions each; the ratios of the medians, the player's case over its
// reference, are printed first (the headline, 1600 x 1000, on top, each with its target), the
// table below them.
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Bankfenster.h"
#include "Sammler.h"
#include "THauptfenster.h"
#include "TStein.h"

namespace {

struct Groesse {
    int w, h;
    std::string Name() const { return std::to_string(w) + "x" + std::to_string(h); }
};
constexpr Groesse Groessen[] = {{1600, 1000}, {3840, 2160}, {749, 434}};

// Brings the game window to a client area of w x h; false when the platform refused.
bool Einstellen(THauptfenster& w, Groesse g) {
    const QSize soll(g.w, g.h);
    if (w.Klient()->size() != soll) {
        w.resize(g.w, g.h + w.menuBar()->height());
        QApplication::processEvents();
    }
    return w.Klient()->size() == soll && w.Sitzung().Zustand().MaxAugen == 9;
}

// The reference: one image, drawn whole on every paint.
class BildFenster : public QWidget {
public:
    explicit BildFenster(QSize groesse) : bild_(groesse, QImage::Format_RGB32) {
        bild_.fill(QColor(0, 128, 0));
        // Some structure, so the image is not a flat colour a compressor could shortcut.
        QPainter p(&bild_);
        for (int y = 0; y < groesse.height(); y += 61)
            p.fillRect(0, y, groesse.width(), 1, Qt::black);
        resize(groesse);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, bild_);
    }

private:
    QImage bild_;
};

// The reference window of the game window's outer size at client area g, made once.
BildFenster& BildFuer(Groesse g) {
    THauptfenster& haupt = Fenster();
    static std::map<std::string, BildFenster*> fenster;
    BildFenster*& f = fenster[g.Name()];
    if (!f) {
        f = new BildFenster(QSize(g.w, g.h + haupt.menuBar()->height()));
        f->show();
        (void)QTest::qWaitForWindowExposed(f);
    }
    return *f;
}

void Bild(benchmark::State& state, Groesse g) {
    BildFenster& f = BildFuer(g);
    for (auto _ : state) f.repaint();
}

// A synchronous repaint of every pixel of every control, each painted once, as after the window
// system resized the window. A repaint of the window alone would leave out what its opaque
// controls cover (Qt takes their pixels as still valid), so those are marked too.
void GanzNeuMalen(THauptfenster& w) {
    for (QWidget* k : w.findChildren<QWidget*>())
        if (k->testAttribute(Qt::WA_OpaquePaintEvent)) k->update();
    w.repaint();
}

void Neuaufbau(benchmark::State& state, Groesse g) {
    THauptfenster& w = Fenster();
    if (!Einstellen(w, g)) {
        state.SkipWithError("the client area could not be set at set size 9");
        return;
    }
    for (auto _ : state) {
        w.FormResize();
        GanzNeuMalen(w);
    }
}

// Client widths whose cell sizes are 61, 60, 59, 58, 57 and 56 at set size 9 (26 cells across),
// height 1000: more sizes than the stone pictures are kept for, so a run through them finds none
// ready, as a drag of the window's edge in one direction finds none. SteinBilder takes the
// first three, in both orientations.
constexpr int Breiten[] = {1600, 1570, 1545, 1520, 1495, 1470};
constexpr int AnzahlBreiten = static_cast<int>(std::size(Breiten));

void NeueFeldgroesse(benchmark::State& state) {
    THauptfenster& w = Fenster();
    if (!Einstellen(w, {1600, 1000})) {
        state.SkipWithError("the client area could not be set at set size 9");
        return;
    }
    const int menue = w.menuBar()->height();
    int i = 0, letzte = w.Layout().ZellGroesse;
    bool jedesMalNeu = true;
    std::set<int> groessen;
    for (auto _ : state) {
        i = (i + 1) % AnzahlBreiten;
        w.resize(Breiten[i], 1000 + menue);  // runs FormResize from the resize event
        GanzNeuMalen(w);
        // What the event loop does after each step of a drag: the main window's layout hands
        // the central control its new geometry through an animation object that deletes itself
        // later; left alone, thousands of them would pile up under the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        jedesMalNeu = jedesMalNeu && w.Layout().ZellGroesse != letzte;
        letzte = w.Layout().ZellGroesse;
        groessen.insert(letzte);
    }
    w.resize(1600, 1000 + menue);
    if (!jedesMalNeu) state.SkipWithError("a resize did not change the cell size");
    if (state.iterations() >= AnzahlBreiten &&
        groessen.size() < static_cast<std::size_t>(AnzahlBreiten))
        state.SkipWithError("two of the widths gave the same cell size");
}

void BildNeueGroesse(benchmark::State& state) {
    BildFenster& f = BildFuer({1600, 1000});
    const int hoehe = f.height();
    int i = 0;
    for (auto _ : state) {
        i = (i + 1) % AnzahlBreiten;
        f.resize(Breiten[i], hoehe);
        f.repaint();
    }
    f.resize(1600, hoehe);
    if (f.width() != 1600) state.SkipWithError("the platform refused the reference's size");
}

void Auslegung(benchmark::State& state) {
    THauptfenster& w = Fenster();
    if (!Einstellen(w, {1600, 1000})) {
        state.SkipWithError("the client area could not be set at set size 9");
        return;
    }
    for (auto _ : state) {
        w.FormResize();
        benchmark::DoNotOptimize(w.Layout().ZellGroesse);
    }
}

void SteinBilder(benchmark::State& state, bool neueGroesse) {
    THauptfenster& w = Fenster();
    if (!Einstellen(w, {1600, 1000})) {
        state.SkipWithError("the client area could not be set at set size 9");
        return;
    }
    const int g0 = w.Layout().ZellGroesse;
    int i = 0;
    for (auto _ : state) {
        if (neueGroesse) i = (i + 1) % 3;
        const int g = g0 - i;
        for (int a = 0; a <= 9; ++a)
            for (int b = a; b <= 9; ++b) {
                TStein* s = w.Stein(a, b);
                s->Zeichnen(g, s->x(), s->y(), a, b, neueGroesse && (a + b) % 2 == 0);
            }
    }
    w.FormResize();
}

template <class F>
void Anmelden(const std::string& name, F f) {
    ::Anmelden(name, f, benchmark::kMillisecond);
}

void Verhaeltnis(const Sammler& s, const std::string& fall, const std::string& bezug,
                 const char* ziel) {
    const auto a = s.median.find(fall), b = s.median.find(bezug);
    if (a == s.median.end() || b == s.median.end() || b->second <= 0) return;
    std::printf("  %-26s %8.3f ms / %-16s %8.3f ms = %6.2f  %s\n", fall.c_str(), a->second,
                bezug.c_str(), b->second, a->second / b->second, ziel);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    Verschraenkt argumente(argc, argv);

    for (const Groesse g : Groessen) {
        Anmelden("Neuaufbau/" + g.Name(), [g](benchmark::State& s) { Neuaufbau(s, g); });
        Anmelden("Bild/" + g.Name(), [g](benchmark::State& s) { Bild(s, g); });
    }
    Anmelden("NeueFeldgroesse/1600x1000", NeueFeldgroesse);
    Anmelden("BildNeueGroesse/1600x1000", BildNeueGroesse);
    Anmelden("Auslegung/1600x1000", Auslegung);
    Anmelden("SteinBilder/1600x1000", [](benchmark::State& s) { SteinBilder(s, false); });
    Anmelden("SteinBilder/neue_Feldgroesse", [](benchmark::State& s) { SteinBilder(s, true); });

    Sammler sammler;
    const std::string tabelle = sammler.Messen(argumente);

    std::printf("Ratios of the medians, the player's case over the image repaint:\n");
    Verhaeltnis(sammler, "Neuaufbau/1600x1000", "Bild/1600x1000", "(target 2)");
    Verhaeltnis(sammler, "Neuaufbau/3840x2160", "Bild/3840x2160", "(target 1.2)");
    Verhaeltnis(sammler, "NeueFeldgroesse/1600x1000", "Bild/1600x1000", "(target 2)");
    Verhaeltnis(sammler, "Neuaufbau/749x434", "Bild/749x434", "(no target)");
    std::printf("The resize alone, a window of one image resized as NeueFeldgroesse is:\n");
    Verhaeltnis(sammler, "BildNeueGroesse/1600x1000", "Bild/1600x1000", "(no target)");
    Verhaeltnis(sammler, "NeueFeldgroesse/1600x1000", "BildNeueGroesse/1600x1000", "(no target)");
    std::printf("\n");
    std::fputs(tabelle.c_str(), stdout);
    return 0;
}
