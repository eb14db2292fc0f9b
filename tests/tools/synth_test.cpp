// The synthesised sound effects: playable WAV files of the right length that
// start and end softly, and the WAV writer byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "sound/synth.h"
#include "sound/wav.h"
#include "storage/level_sources.h"

namespace talvenmoor {
namespace {

// The writer is checked on one tiny file, the effects on their length, peak and edges, and the
// shipped files against freshly made ones. In the tiny file numbers are little-endian: 22050 is
// 0x5622, written 0x22, 0x56, and two bytes a sample make 44100, or 0xAC44, bytes a second. The 4
// data bytes and the 36 header bytes after the size field give the 40 at the front.
TEST(Synth, WritesAPcmWavFileByteForByte) {
    const Bytes expected = {'R', 'I', 'F', 'F', 40, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                            16,  0,   0,   0,   1,  0, 1, 0, 0x22, 0x56, 0, 0, 0x44, 0xAC, 0, 0,
                            2,   0,   16,  0,   'd', 'a', 't', 'a', 4, 0, 0, 0, 1, 0, 0xFE, 0xFF};
    EXPECT_EQ(wavFile({1, -2}, 22050), expected);
}

TEST(Synth, EffectsAreShortPlayableAndSoftAtTheEdges) {
    struct Expected {
        Effect effect;
        double shortest, longest;  // seconds
    };
    for (const auto& [effect, shortest, longest] : {Expected{Effect::Push, 0.15, 0.25}, Expected{Effect::Step, 0.06, 0.1},
                                                    Expected{Effect::Cheese, 0.3, 0.5}}) {
        const auto samples = synthesise(effect);
        const auto format = readWavFormat(wavFile(samples, kSynthRate));
        ASSERT_TRUE(format.has_value());
        EXPECT_EQ(format->channels, 1);
        EXPECT_EQ(format->sampleRate, kSynthRate);
        EXPECT_EQ(format->bitsPerSample, 16);
        const double seconds = static_cast<double>(samples.size()) / kSynthRate;
        EXPECT_GE(seconds, shortest);
        EXPECT_LE(seconds, longest);
        // Compared by magnitude, so a trough of -9000 is louder than a peak of 8500.
        const auto loudest = std::max_element(samples.begin(), samples.end(),
                                              [](int a, int b) { return std::abs(a) < std::abs(b); });
        EXPECT_GT(std::abs(*loudest), 8000);
        // Both ends share one limit: 40 and -50 add up to 90 and pass.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 100);
        // A second call must give the same samples, or the comparison with the shipped files could
        // not hold.
        EXPECT_EQ(synthesise(effect), samples);
    }
}

TEST(Synth, TheBuildShipsTheSynthesisedFiles) {
    for (const Effect effect : {Effect::Push, Effect::Step, Effect::Cheese}) {
        // The effect's value is the index of its file name, so Effect and kSoundFiles must keep
        // the same order.
        const auto name = kSoundFiles[static_cast<std::size_t>(effect)];
        const auto shipped = readFileBytes(std::filesystem::path(CONTENT_DIR) / name);
        ASSERT_TRUE(std::holds_alternative<Bytes>(shipped)) << name;
        EXPECT_EQ(std::get<Bytes>(shipped), wavFile(synthesise(effect), kSynthRate)) << name;
    }
}

}  // namespace
}  // namespace talvenmoor
