// The sounds command: writes the synthesised effects as WAV files.
#include "commands.h"
#include "sound/synth.h"

namespace talvenmoor::tool {

// Renders each listed effect in turn into the folder given as first argument and stops at the
// first failure, leaving files already written in place.
int sounds(const Arguments& arguments) {
    const std::filesystem::path folder = arguments[0];
    std::error_code error;
    // A folder that already exists sets no error.
    std::filesystem::create_directories(folder, error);
    if (error) return failed(Problem{"the folder cannot be created", folder.string()});
    for (const Effect effect : {Effect::Push, Effect::Step, Effect::Cheese}) {
        const Bytes wav = wavFile(synthesise(effect), kSynthRate);
        // The effect's numeric value indexes kSoundFiles, so the names must follow the enum's
        // order.
        if (const auto problem = writeFileBytes(folder / kSoundFiles[static_cast<std::size_t>(effect)], wav)) {
            return failed(*problem);
        }
    }
    return 0;
}

}  // namespace talvenmoor::tool
