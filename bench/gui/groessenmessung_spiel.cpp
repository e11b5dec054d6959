// The game as the program runs it (the same course as its main), reporting every frame it
// paints in its main window, for the resize measurement.
#include <QWidget>

#include <memory>

#include "Groessenmelder.h"
#include "Hauptprogramm.h"

int main(int argc, char** argv) {
    std::unique_ptr<Groessenmelder> melder;
    return Hauptprogramm(argc, argv, [&melder](QWidget& haupt) {
        melder = std::make_unique<Groessenmelder>(haupt);
    });
}
