// The three sound effects: a push, a step and the cheese spreading.
#pragma once

#include <array>
#include <cstdint>

namespace talvenmoor {

class App;

enum class Effect { Push = 0, Step = 1, Cheese = 2 };

inline constexpr std::array<const char*, 3> kSoundFiles = {"ka-1.WAV", "ka-2.WAV", "ka-3.WAV"};
// An effect lasts a moment; a longer file (16 MB is a minute and a half of
// CD sound) is no effect and is refused unread, like a broken one.
inline constexpr std::int64_t kLongestSound = std::int64_t{16} << 20;

// Loads the three WAV files of the working folder. When one cannot be
// loaded the player is told, and "Sound" is switched off and disabled.
void LoadSounds(App& app);
// Plays an effect once, only while "Sound" is ticked.
void playEffect(App& app, Effect effect);

}  // namespace talvenmoor
