// Start-up and shut-down of the program.
#pragma once

#include <memory>

#include "app/app.h"

namespace talvenmoor {

// Builds the application with every window's events connected.
std::unique_ptr<App> createGame(const Services& services);

// The program's start: tests the folder, fits the sprite sizes to the
// screen, shows the info window, reads the settings and the play count,
// loads the sounds and scans the saved-game slots. Ends the program when
// the data file is missing or damaged.
void Main(App& app);
// Sets readOnlyMedia, telling the player once, when nothing can be written.
void CheckWriteAccess(App& app);
// Writes the settings back, deletes the recording buffer and ends.
void ShutDown(App& app);

// The month-day and year of the birthday note at start-up.
inline constexpr const char* kBirthdayMonthDay = "11-02";
inline constexpr int kBirthYear = 1986;

}  // namespace talvenmoor
