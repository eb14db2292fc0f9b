// A whole application on a temporary folder, for tests that drive the game
// through the same entry points as the windows.
#pragma once

#include <filesystem>
#include <memory>

#include "app/app.h"
#include "support/fakes.h"

namespace talvenmoor::testing {

// A data file of the smallest valid length with the given settings bytes
// and an empty level in every slot.
Bytes blankDataFile(const Bytes& settings = {1, 1, 1, 0, 1, 1, 0, 0, 0, 0});
// A playable WAV file, as the game ships them.
Bytes tinyWav();

// A whole game on a folder that is already there, as a program started in
// it would run.
struct GameOn {
    // A screen of 1600 × 1200 pixels holds every sprite size.
    explicit GameOn(const std::filesystem::path& place, Screen screen = {1600 * 15, 1200 * 15},
                    WorkFolder::Access access = WorkFolder::Access::ReadWrite);

    // Runs the start-up; then presses the info window's OK when asked.
    void start(bool pressOk = true);

    WorkFolder folder;
    FakeClock clock;
    ScriptedMessages messages;
    RecordingSound sound;
    std::unique_ptr<App> app;
};

struct TempHolder {
    TempFolder temp;
};

// A whole game on a fresh temporary folder, which goes with it.
struct GameFixture : TempHolder, GameOn {
    explicit GameFixture(Screen screen = {1600 * 15, 1200 * 15},
                         WorkFolder::Access access = WorkFolder::Access::ReadWrite);

    // Writes the data file and the three sounds into the folder.
    void install(const Bytes& dataFile = blankDataFile());
};

}  // namespace talvenmoor::testing
