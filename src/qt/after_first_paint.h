// Work that the first window does not need waits until that window has been
// painted, so that it never holds up the window appearing.
#pragma once

#include <functional>
#include <vector>

class QWidget;

namespace talvenmoor {

// Runs each step from the event loop, one after another, once the window
// has been painted for the first time.
void afterFirstPaint(QWidget& window, std::vector<std::function<void()>> steps);

}  // namespace talvenmoor
