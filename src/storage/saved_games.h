// Saved games: eight slot files "KA-SAVE1.KAS" .. "KA-SAVE8.KAS" of 450
// bytes. A slot is in use when its file is longer than 399 bytes.
#pragma once

#include <string>

namespace talvenmoor {

inline constexpr int kSlotCount = 8;
inline constexpr int kSavedGameLength = 450;
inline constexpr int kShortestUsedSlot = 400;

// The file of slot 1..8.
std::string savedGameFileName(int slot);

}  // namespace talvenmoor
