// What the sound module offers the program: the three effects played through
// Qt Multimedia. Qt Multimedia brings in a great many libraries and opens the
// audio device, so the program loads the module only once its first window is
// on the screen (see qt_sound_device.h).
#pragma once

#include <QString>

namespace talvenmoor {

class EffectsPlayer {
public:
    virtual ~EffectsPlayer() = default;
    // The WAV file an effect slot plays from.
    virtual void setSource(int slot, const QString& wavFile) = 0;
    // Starts an effect once, without waiting for it.
    virtual void play(int slot) = 0;
};

// The module's one entry point: a new player, owned by the caller.
using CreateEffectsPlayer = EffectsPlayer* (*)();
inline constexpr char kCreateEffectsPlayer[] = "talvenmoorCreateEffectsPlayer";
// The module's base name; it lies beside the program.
inline constexpr char kSoundModuleName[] = "talvenmoor-sound";

}  // namespace talvenmoor
