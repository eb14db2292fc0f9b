// The effects on the real machine. Loading a sound only checks it and keeps
// it in a private temporary folder; the player of the sound module is
// opened once the first window is up, or at the first effect played,
// whichever comes first. A machine without an audio device, or without the
// module, simply stays silent.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <array>
#include <memory>

#include "platform/sound_device.h"

namespace talvenmoor {

class EffectsPlayer;

class QtSoundDevice : public SoundDevice {
public:
    // moduleFolder: where the sound module lies, beside the program.
    explicit QtSoundDevice(QString moduleFolder);
    ~QtSoundDevice() override;

    bool load(int slot, const std::vector<std::uint8_t>& wav) override;
    void play(int slot) override;

    // Loads the sound module and hands it the effects loaded so far; the
    // first call only. Whether a player is there.
    bool open();

private:
    QString moduleFolder_;
    QTemporaryDir files_;
    std::array<QString, 3> sources_;
    std::unique_ptr<EffectsPlayer> player_;
    bool opened_ = false;
};

}  // namespace talvenmoor
