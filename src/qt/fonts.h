// The game's fonts on Linux: Liberation Sans and Serif have the widths of
// the Windows fonts the layouts were drawn for.
#pragma once

#include <QFont>

#include "platform/controls.h"

namespace talvenmoor {

QFont gameFont(const FontStyle& style);

}  // namespace talvenmoor
