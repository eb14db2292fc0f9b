// Work that the first window does not need waits until that window has been
// painted, so that it never holds up the window appearing.
#pragma once

#include <functional>

class QWidget;

namespace talvenmoor {

// Runs the work from the event loop once the window has been painted for
// the first time.
void afterFirstPaint(QWidget& window, std::function<void()> work);

}  // namespace talvenmoor
