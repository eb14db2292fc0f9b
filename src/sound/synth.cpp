// Additive synthesis of the three effects. Each is a sum of a few decaying
// partials and filtered noise, shaped by a fade at both ends so that the
// sound starts and stops without a click. The noise comes from a fixed-seed
// generator, so every build writes the same files.
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <string_view>

namespace talvenmoor {

namespace {

constexpr double kRate = kSynthRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kPeak = 0.5;  // of full scale: the effects accompany play, they should not startle

using Signal = std::vector<double>;

// A small xorshift generator: the same noise on every machine.
class Noise {
public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t state_ = 0x9E3779B9u;
};

// One-pole low-pass filter with the given corner frequency.
class LowPass {
public:
    explicit LowPass(double corner) : weight_(1.0 - std::exp(-kTwoPi * corner / kRate)) {}
    double operator()(double input) { return value_ += weight_ * (input - value_); }

private:
    double weight_;
    double value_ = 0.0;
};

double timeOf(std::size_t sample) { return static_cast<double>(sample) / kRate; }

Signal silence(double seconds) { return Signal(static_cast<std::size_t>(seconds * kRate), 0.0); }

// A sine whose frequency glides from `from` to `to` with the time constant
// `glide`, and whose loudness rises in `attack` seconds and decays with `decay`.
void addTone(Signal& signal, double start, double from, double to, double glide, double attack, double decay,
             double level) {
    double phase = 0.0;
    for (auto i = static_cast<std::size_t>(start * kRate); i < signal.size(); ++i) {
        const double t = timeOf(i) - start;
        phase += kTwoPi * (to + (from - to) * std::exp(-t / glide)) / kRate;
        signal[i] += level * std::min(1.0, t / attack) * std::exp(-t / decay) * std::sin(phase);
    }
}

// Noise between two corner frequencies, rising in `attack` and decaying with `decay`.
void addNoise(Signal& signal, Noise& noise, double low, double high, double attack, double decay, double level) {
    LowPass upper(high);
    LowPass lower(low);
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = timeOf(i);
        const double band = upper(noise.next());
        signal[i] += level * std::min(1.0, t / attack) * std::exp(-t / decay) * (band - lower(band));
    }
}

// A bubble: a short tone rising in pitch under a rounded envelope.
void addBubble(Signal& signal, double start, double length, double pitch, double level) {
    double phase = 0.0;
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto last = std::min(signal.size(), first + static_cast<std::size_t>(length * kRate));
    for (std::size_t i = first; i < last; ++i) {
        const double t = timeOf(i) - start;
        phase += kTwoPi * pitch * (1.0 + 0.8 * t / length) / kRate;
        signal[i] += level * std::pow(std::sin(std::numbers::pi * t / length), 2.0) * std::sin(phase);
    }
}

// Scales to the common peak and fades both ends with half a cosine.
std::vector<std::int16_t> finished(Signal signal, double fadeIn, double fadeOut) {
    const double loudest = std::transform_reduce(signal.begin(), signal.end(), 0.0,
                                                 [](double a, double b) { return std::max(a, b); },
                                                 [](double v) { return std::abs(v); });
    const double duration = timeOf(signal.size());
    std::vector<std::int16_t> samples;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const double t = timeOf(i);
        const double edge = std::min({1.0, t / fadeIn, (duration - t) / fadeOut});
        const double fade = 0.5 - 0.5 * std::cos(std::numbers::pi * std::max(0.0, edge));
        samples.push_back(static_cast<std::int16_t>(std::lround(32767.0 * kPeak * fade * signal[i] / loudest)));
    }
    return samples;
}

// A box scraping over the floor: a low thump, a knock of the wood, and a
// band of noise for the scrape.
std::vector<std::int16_t> push() {
    Signal signal = silence(0.2);
    Noise noise;
    addTone(signal, 0.0, 170.0, 75.0, 0.03, 0.004, 0.06, 1.0);
    addTone(signal, 0.0, 470.0, 420.0, 0.02, 0.002, 0.025, 0.45);
    addNoise(signal, noise, 250.0, 1400.0, 0.02, 0.08, 2.5);
    return finished(std::move(signal), 0.003, 0.03);
}

// A soft tap: a short tone with a fifth above it and a breath of noise.
std::vector<std::int16_t> step() {
    Signal signal = silence(0.08);
    Noise noise;
    addTone(signal, 0.0, 720.0, 640.0, 0.01, 0.002, 0.018, 1.0);
    addTone(signal, 0.0, 1080.0, 960.0, 0.01, 0.002, 0.012, 0.3);
    addNoise(signal, noise, 400.0, 3000.0, 0.001, 0.005, 0.6);
    return finished(std::move(signal), 0.002, 0.02);
}

// Cheese oozing on: a soft low squish under a run of small bubbles.
std::vector<std::int16_t> cheese() {
    Signal signal = silence(0.42);
    Noise noise;
    addNoise(signal, noise, 80.0, 600.0, 0.08, 0.2, 1.5);
    double start = 0.01;
    for (int bubble = 0; bubble < 8; ++bubble) {
        const double jitter = noise.next();
        addBubble(signal, start, 0.045 + 0.01 * jitter, 300.0 + 110.0 * jitter, 0.7 + 0.2 * noise.next());
        start += 0.045 + 0.012 * noise.next();
    }
    return finished(std::move(signal), 0.01, 0.06);
}

void appendLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

void appendTag(Bytes& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

std::vector<std::int16_t> synthesise(Effect effect) {
    switch (effect) {
        case Effect::Push: return push();
        case Effect::Step: return step();
        case Effect::Cheese: return cheese();
    }
    return {};
}

Bytes wavFile(const std::vector<std::int16_t>& samples, int sampleRate) {
    constexpr std::uint32_t kBytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size()) * kBytesPerSample;
    const auto rate = static_cast<std::uint32_t>(sampleRate);
    Bytes out;
    appendTag(out, "RIFF");
    appendLittleEndian(out, 36 + dataBytes, 4);
    appendTag(out, "WAVE");
    appendTag(out, "fmt ");
    appendLittleEndian(out, 16, 4);                      // size of the format chunk
    appendLittleEndian(out, 1, 2);                       // PCM
    appendLittleEndian(out, 1, 2);                       // mono
    appendLittleEndian(out, rate, 4);
    appendLittleEndian(out, rate * kBytesPerSample, 4);  // bytes per second
    appendLittleEndian(out, kBytesPerSample, 2);         // bytes per frame
    appendLittleEndian(out, 8 * kBytesPerSample, 2);     // bits per sample
    appendTag(out, "data");
    appendLittleEndian(out, dataBytes, 4);
    for (std::int16_t sample : samples) appendLittleEndian(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}

}  // namespace talvenmoor
