// The whole-application fixture.
#include "support/game_fixture.h"

#include "shell/startup.h"
#include "sound/effects.h"
#include "storage/data_file.h"

namespace talvenmoor::testing {

// Prepares a folder with a data file and sounds, wires an application to the fakes and runs its
// start-up. `install` writes the files, so it belongs before `start`, which presses OK only while
// the program is still running.
Bytes blankDataFile(const Bytes& settings) {
    Bytes file(kSmallestDataFile, 0);
    std::copy(settings.begin(), settings.end(), file.begin());
    return file;
}

Bytes tinyWav() {
    // 44-byte header and four silent 16-bit mono samples at 22050 Hz.
    Bytes wav = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                 1,   0,   1,   0,   0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0, 2, 0, 16, 0,
                 'd', 'a', 't', 'a', 8, 0, 0, 0};
    // Four samples of two bytes make 8 data bytes; the RIFF size 44 is 36 further header bytes
    // plus these.
    wav.resize(wav.size() + 8, 0);
    return wav;
}

GameOn::GameOn(const std::filesystem::path& place, Screen screen, WorkFolder::Access access)
    : folder(place, access), app(createGame({folder, clock, messages, sound, screen})) {}

void GameOn::start(bool pressOk) {
    Main(*app);
    if (pressOk && !app->ended()) app->Form4.Command1.click();
}

// The `TempHolder` base is built first and destroyed last, so the folder outlives the game on it.
GameFixture::GameFixture(Screen screen, WorkFolder::Access access) : GameOn(temp.path(), screen, access) {}

void GameFixture::install(const Bytes& dataFile) {
    temp.writeFile(kDataFileName, dataFile);
    for (const char* name : kSoundFiles) temp.writeFile(name, tinyWav());
}

}  // namespace talvenmoor::testing
