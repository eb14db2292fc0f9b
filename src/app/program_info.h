// What the game and its tool say about themselves on the command line.
#pragma once

namespace talvenmoor {

// The version of the game and its tool, from the build.
inline constexpr const char* kVersion = TALVENMOOR_VERSION;
// The exit status for a command line that was not understood.
inline constexpr int kUsageStatus = 2;

}  // namespace talvenmoor
