// Work that waits for a window's first frame.
#pragma once

#include <functional>

class QWidget;

namespace tavelo::plattform {

// Runs `tun` once, from the event loop right after the first paint event of `fenster` (when
// its first frame is done), unless `fenster` is gone by then. Work that the first frame does
// not show (the window icon, which the window system reads in every size it lists; a file
// written) waits so.
void NachDemErstenBild(QWidget& fenster, std::function<void()> tun);

}  // namespace tavelo::plattform
