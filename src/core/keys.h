// The key codes the board window reacts to.
#pragma once

namespace talvenmoor::key_code {

inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kR = 82;
inline constexpr int kU = 85;

inline bool isArrow(int key) { return key >= kLeft && key <= kDown; }

}  // namespace talvenmoor::key_code
