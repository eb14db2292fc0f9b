// Writing into the game data file, over bytes that are already there: the
// best times and the settings. A write that fails is told to the player
// once a run, in the manner of the note on a read-only folder, instead of
// being passed over.
#pragma once

#include <cstdint>

#include "platform/text.h"

namespace talvenmoor {

class App;

// False when nothing was written: on read-only media, or when the write
// failed (the player has then been told).
bool writeDataFile(App& app, std::int64_t position, const Bytes& bytes);

}  // namespace talvenmoor
