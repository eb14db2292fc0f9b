// The sound module: the effects through QSoundEffect. A machine without an
// audio device simply stays silent.
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <memory>

#include "qt/effects_player.h"

namespace talvenmoor {
namespace {

class QtEffectsPlayer final : public EffectsPlayer {
public:
    // Builds a new effect for each call; moving it into the slot destroys the one that was there.
    void setSource(int slot, const QString& wavFile) override {
        if (!valid(slot)) return;
        auto effect = std::make_unique<QSoundEffect>();
        effect->setSource(QUrl::fromLocalFile(wavFile));
        effects_[static_cast<std::size_t>(slot)] = std::move(effect);
    }

    void play(int slot) override {
        if (!valid(slot)) return;
        // A slot that was never given a source holds null and is passed over.
        if (auto& effect = effects_[static_cast<std::size_t>(slot)]) effect->play();
    }

private:
    bool valid(int slot) const { return slot >= 0 && slot < static_cast<int>(effects_.size()); }

    std::array<std::unique_ptr<QSoundEffect>, 3> effects_;
};

}  // namespace
}  // namespace talvenmoor

// C linkage keeps the name unmangled, so QLibrary can find it by its plain text. The caller owns
// the player, whose code lives in this module, so the module must stay loaded as long as the
// player exists.
extern "C" Q_DECL_EXPORT talvenmoor::EffectsPlayer* talvenmoorCreateEffectsPlayer() {
    return new talvenmoor::QtEffectsPlayer;
}
