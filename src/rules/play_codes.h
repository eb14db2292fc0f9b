// The play codes the rules test for by value (10 × terrain + occupant).
#pragma once

namespace talvenmoor::play_code {

inline constexpr int kMarkedByCheese = -1;  // only between a spread's scan and its painting
inline constexpr int kVoid = 0;
inline constexpr int kFloor = 10;
inline constexpr int kKaOnFloor = 12;
inline constexpr int kTarget = 20;
inline constexpr int kKaOnTarget = 22;
inline constexpr int kCrumblingFirst = 70;  // stage 1, empty
inline constexpr int kCrumblingLast = 102;  // stage 4 with Ka
inline constexpr int kPlanks = 110;
inline constexpr int kIce = 160;
inline constexpr int kCheese = 170;
inline constexpr int kTileStack = 180;
inline constexpr int kBarrier = 190;

// Terrains of the four one-way floors.
inline constexpr int kArrowUp = 12, kArrowRight = 13, kArrowDown = 14, kArrowLeft = 15;

inline constexpr int kMostTiles = 255;
inline constexpr int kTilesPerStack = 4;

}  // namespace talvenmoor::play_code

