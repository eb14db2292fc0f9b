// A video as an animated GIF drawn with the game's own sprites: the board
// the video begins with, then one frame per step, the last one held longer,
// played in a loop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "app/picture_ids.h"
#include "platform/text.h"

namespace talvenmoor {

struct AnimationSettings {
    int spriteBase = kLargeBase;  // kLargeBase, kMediumBase or kSmallBase
    int framesPerSecond = 8;      // 1 to kFastestFrames
};

inline constexpr int kFastestFrames = 50;  // a GIF counts time in hundredths
inline constexpr int kLastFrameHundredths = 200;

// Takes the GIF's bytes as they are made, so that a long video never lies
// in memory whole; false when they could not be kept, which ends the work.
using ByteSink = std::function<bool(std::span<const std::uint8_t>)>;

struct AnimationFailure {
    bool videoRefused = false;  // else the GIF could not be written
    std::string message;        // for a refused video, the replay's own refusal
};

std::optional<AnimationFailure> animateVideo(const Bytes& video, const AnimationSettings& settings,
                                             const ByteSink& sink);

}  // namespace talvenmoor
