// The three sound effects, synthesised into RIFF WAV files so that the game
// ships no recorded sound: a woody push, a soft step and a bubbly cheese.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/text.h"
#include "sound/effects.h"

namespace talvenmoor {

inline constexpr int kSynthRate = 22050;

// The effect's samples, 16-bit mono at kSynthRate; the same on every call.
std::vector<std::int16_t> synthesise(Effect effect);
// A PCM WAV file, 16-bit mono, holding the samples.
Bytes wavFile(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace talvenmoor
