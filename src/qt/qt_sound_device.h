// The effects through Qt Multimedia. A machine without an audio device
// simply stays silent.
#pragma once

#include <QSoundEffect>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "platform/sound_device.h"

namespace talvenmoor {

class QtSoundDevice : public SoundDevice {
public:
    bool load(int slot, const std::vector<std::uint8_t>& wav) override;
    void play(int slot) override;

private:
    QTemporaryDir files_;
    std::array<std::unique_ptr<QSoundEffect>, 3> effects_;
};

}  // namespace talvenmoor
