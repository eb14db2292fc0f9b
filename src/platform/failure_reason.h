// Why a file could not be written or read, in the player's words: the
// system's error number told in German.
#pragma once

#include <string>

namespace talvenmoor {

// The error number that stands for "something other than a plain file lies
// there" (a pipe, a device), which the system has no number of its own for.
inline constexpr int kNotAPlainFile = -1;

// "der Datenträger ist voll" and the like; never empty.
std::string failureReason(int error);

}  // namespace talvenmoor
