// Where the game's three effects are played. Loading may fail (a missing or
// broken WAV file); playing never waits for the sound to end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace talvenmoor {

class SoundDevice {
public:
    virtual ~SoundDevice() = default;
    // Takes the bytes of a WAV file for the given slot; false when the device
    // cannot use them.
    virtual bool load(int slot, const std::vector<std::uint8_t>& wav) = 0;
    virtual void play(int slot) = 0;
};

}  // namespace talvenmoor
