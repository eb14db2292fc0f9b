// QSoundEffect plays from a file, so each checked WAV is kept in a private
// temporary folder for the run.
#include "qt/qt_sound_device.h"

#include <QFile>
#include <QUrl>

namespace talvenmoor {

bool QtSoundDevice::load(int slot, const std::vector<std::uint8_t>& wav) {
    if (slot < 0 || slot >= static_cast<int>(effects_.size()) || !files_.isValid()) return false;
    const QString path = files_.filePath(QString("effect-%1.wav").arg(slot));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const auto written = file.write(reinterpret_cast<const char*>(wav.data()), static_cast<qint64>(wav.size()));
    file.close();
    if (written != static_cast<qint64>(wav.size())) return false;
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(path));
    effects_[static_cast<std::size_t>(slot)] = std::move(effect);
    return true;
}

void QtSoundDevice::play(int slot) {
    if (slot < 0 || slot >= static_cast<int>(effects_.size())) return;
    if (auto& effect = effects_[static_cast<std::size_t>(slot)]) effect->play();
}

}  // namespace talvenmoor
