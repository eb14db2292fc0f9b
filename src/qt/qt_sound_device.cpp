// QSoundEffect plays from a file, so each checked WAV is kept in a private
// temporary folder for the run.
#include "qt/qt_sound_device.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QtDebug>

#include "qt/effects_player.h"

namespace talvenmoor {

QtSoundDevice::QtSoundDevice(QString moduleFolder) : moduleFolder_(std::move(moduleFolder)) {}

// Defined here because the header only declares EffectsPlayer, and unique_ptr needs the full type
// to delete it.
QtSoundDevice::~QtSoundDevice() = default;

// Writes the sound to a file named after its slot, 0 to 2. The path is recorded only after write()
// reports the full size. A player already open gets it at once; otherwise open() hands it over
// later.
bool QtSoundDevice::load(int slot, const std::vector<std::uint8_t>& wav) {
    if (slot < 0 || slot >= static_cast<int>(sources_.size()) || !files_.isValid()) return false;
    const QString path = files_.filePath(QString("effect-%1.wav").arg(slot));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto written = file.write(reinterpret_cast<const char*>(wav.data()), static_cast<qint64>(wav.size()));
    file.close();
    if (written != static_cast<qint64>(wav.size())) return false;
    sources_[static_cast<std::size_t>(slot)] = path;
    if (player_) player_->setSource(slot, path);
    return true;
}

void QtSoundDevice::play(int slot) {
    if (slot < 0 || slot >= static_cast<int>(sources_.size())) return;
    if (open()) player_->play(slot);
}

bool QtSoundDevice::open() {
    if (opened_) return player_ != nullptr;
    // Set before the attempt, so a module that fails to load is tried once and not again at every
    // effect; later calls just report that there is no player.
    opened_ = true;
    // The module stays loaded for the rest of the run.
    QLibrary module(QDir(moduleFolder_).filePath(kSoundModuleName));
    // resolve() loads the library if needed and gives null both for a missing module and for a
    // missing function.
    const auto create = reinterpret_cast<CreateEffectsPlayer>(module.resolve(kCreateEffectsPlayer));
    if (create == nullptr) {
        qWarning().noquote() << "Talvenmoor: no sound:" << module.errorString();
        return false;
    }
    player_.reset(create());
    // Catches up on the sounds loaded before the player existed; an empty path marks a slot with
    // none.
    for (std::size_t slot = 0; slot < sources_.size(); ++slot) {
        if (!sources_[slot].isEmpty()) player_->setSource(static_cast<int>(slot), sources_[slot]);
    }
    return true;
}

}  // namespace talvenmoor
