// Reading the header of a RIFF WAV file, enough to refuse a file that is not
// a playable PCM sound before it reaches the sound device.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/text.h"

namespace talvenmoor {

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::uint32_t dataBytes = 0;
};

// The format of an uncompressed PCM WAV file with at least one sample.
std::optional<WavFormat> readWavFormat(const Bytes& file);

}  // namespace talvenmoor
