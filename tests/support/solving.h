// Whether keys solve a level, played through the board window's key
// handler: a GoogleTest assertion for the tests of solutions. Kept apart
// from the other helpers, which the fuzz targets use without GoogleTest.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "app/app.h"
#include "core/cheese.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {

// Starts the level and plays the keys through the board window's key
// handler, spreading the cheese after every `cheeseEvery` keys (0: never).
// Succeeds when the game ends solved with the last key and not before.
inline ::testing::AssertionResult playsToSolved(const LevelSpec& level, const std::vector<int>& keys,
                                                int cheeseEvery = 0) {
    GameFixture f;
    startLevel(f, level, false);
    App& app = *f.app;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (app.Form7.visible) return ::testing::AssertionFailure() << "solved after " << k << " of " << keys.size() << " keys";
        press(f, keys[k]);
        if (cheeseEvery > 0 && (k + 1) % static_cast<std::size_t>(cheeseEvery) == 0 && !app.Form7.visible) {
            SpreadCheese(app);
        }
    }
    // The save dialog in the form it takes for a solved level.
    if (!app.Form7.visible || app.Form7.Text1.visible) return ::testing::AssertionFailure() << "not solved";
    return ::testing::AssertionSuccess();
}

}  // namespace talvenmoor::testing
