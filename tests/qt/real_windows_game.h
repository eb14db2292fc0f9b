// The game on real windows and real message boxes in a folder of its own,
// with a clock moved by hand: the common ground of the Qt tests that hold
// a real modal box while the game goes on underneath.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>
#include <memory>

#include "qt/qt_binding.h"
#include "qt/qt_message_boxes.h"
#include "shell/startup.h"
#include "sound/effects.h"
#include "storage/data_file.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {

class RealWindowsGame : public ::testing::Test {
protected:
    // Starts the game on `level` and makes `clicks` on its windows, all in
    // the binding's event handling, then lets the windows settle.
    void open(const LevelSpec& level, const std::function<void()>& clicks) {
        temp.writeFile(kDataFileName, dataFileWith(level));
        for (const char* name : kSoundFiles) temp.writeFile(name, tinyWav());
        app = createGame({folder, clock, messages, sound, {1600 * 15, 1200 * 15}});
        binding = std::make_unique<QtBinding>(*app);
        messages.beforeShowing = [this] { binding->syncAll(); };
        binding->dispatch([this, &clicks] {
            Main(*app);
            clicks();
        });
        QCoreApplication::processEvents();  // the last window opened becomes the active one
    }

    TempFolder temp;
    WorkFolder folder{temp.path()};
    FakeClock clock;
    QtMessageBoxes messages;
    RecordingSound sound;
    std::unique_ptr<App> app;
    std::unique_ptr<QtBinding> binding;
};

}  // namespace talvenmoor::testing
