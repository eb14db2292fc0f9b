// What the tests of the real windows share: the shipped data file, and
// PNGs of windows written for looking at.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "platform/text.h"

namespace talvenmoor::testing {

// The data file the build packs. Throws when it cannot be read: the
// windows are to be seen with the shipped levels, never with empty ones.
Bytes shippedDataFile();
// Writes the window as SCREENSHOT_DIR/name.png.
void saveShot(QWidget& window, const std::string& name);
// Writes the windows as they stand on a screen of the given size.
void saveScreenShot(const std::vector<QWidget*>& windows, QSize screen, const std::string& name);

}  // namespace talvenmoor::testing
