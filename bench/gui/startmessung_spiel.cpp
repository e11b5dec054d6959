// The game's start-up as the program does it (the same course as its main, command line,
// names and icon included), up to its first painted frame.
#include <QWidget>

#include <memory>

#include "ErsterFrame.h"
#include "Hauptprogramm.h"

int main(int argc, char** argv) {
    std::unique_ptr<ErsterFrame> melder;
    return Hauptprogramm(
        argc, argv, [&melder](QWidget& haupt) { melder = std::make_unique<ErsterFrame>(haupt); });
}
