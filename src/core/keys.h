// The key codes the board window reacts to. The arrows are the rules' own
// directions.
#pragma once

#include "rules/board.h"

namespace talvenmoor::key_code {

inline constexpr int kBackspace = 8;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = static_cast<int>(Direction::Left);
inline constexpr int kUp = static_cast<int>(Direction::Up);
inline constexpr int kRight = static_cast<int>(Direction::Right);
inline constexpr int kDown = static_cast<int>(Direction::Down);
inline constexpr int kH = 72;
inline constexpr int kR = 82;
inline constexpr int kU = 85;
inline constexpr int kZ = 90;

inline bool isArrow(int key) { return directionOfKey(key).has_value(); }

}  // namespace talvenmoor::key_code
