// Videos: a 401-byte header (the 400 level codes the game began with and
// the carried tiles), one byte per step or cheese spread, and for an open
// video a 408-byte trailer ending in the marker 98.
#pragma once

#include <cstdint>

namespace talvenmoor {

inline constexpr const char* kRecordingBuffer = "KAVIDEO~.TMP";
inline constexpr const char* kVideoPattern = "*.KAV";
inline constexpr int kVideoHeaderLength = 401;
inline constexpr int kVideoTrailerLength = 408;
inline constexpr int kOpenVideoMarker = 98;
inline constexpr int kCheeseStepByte = 99;
// No video the game writes is longer (over a million steps): the recorder
// stops before, and readers refuse a longer file before reading it.
inline constexpr std::int64_t kLongestVideo = std::int64_t{1} << 20;

}  // namespace talvenmoor
