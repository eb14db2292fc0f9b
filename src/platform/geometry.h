// Places and sizes of windows and controls. The game keeps them in twips,
// as its layouts are written; only the Qt binding turns them into pixels.
#pragma once

namespace talvenmoor {

inline constexpr int kTwipsPerPixel = 15;

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr int pixels(int twips) { return twips / kTwipsPerPixel; }

}  // namespace talvenmoor
