// Loading and playing the effects through the sound device.
#include "sound/effects.h"

#include "app/app.h"
#include "sound/wav.h"

namespace talvenmoor {

void LoadSounds(App& app) {
    bool loaded = true;
    for (std::size_t slot = 0; slot < kSoundFiles.size() && loaded; ++slot) {
        const auto file = app.folder.read(kSoundFiles[slot], kLongestSound);
        // The order matters: the file is dereferenced only once it was read, and loaded only if
        // its format was understood.
        loaded = file && readWavFormat(*file) && app.sound.load(static_cast<int>(slot), *file);
    }
    if (loaded) return;
    app.messages.show("Fehler beim Laden der Sounds", Buttons::Ok, Icon::Stop, "Fehlermeldung");
    // Unticking is what silences playEffect; disabling keeps the player from ticking it again.
    app.Form2.Check2.setValue(0);
    app.Form2.Check2.enabled = false;
}

// The effect's value is its slot, hence its place in kSoundFiles.
void playEffect(App& app, Effect effect) {
    if (app.Form2.Check2.value() != 0) app.sound.play(static_cast<int>(effect));
}

}  // namespace talvenmoor
