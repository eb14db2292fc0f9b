// The three sound effects: a push, a step and the cheese spreading.
#pragma once

#include <array>

namespace talvenmoor {

class App;

enum class Effect { Push = 0, Step = 1, Cheese = 2 };

inline constexpr std::array<const char*, 3> kSoundFiles = {"ka-1.WAV", "ka-2.WAV", "ka-3.WAV"};

// Loads the three WAV files of the working folder. When one cannot be
// loaded the player is told, and "Sound" is switched off and disabled.
void LoadSounds(App& app);
// Plays an effect once, only while "Sound" is ticked.
void playEffect(App& app, Effect effect);

}  // namespace talvenmoor
