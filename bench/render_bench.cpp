// talvenmoor-tool render's work on a video of 1,000 steps: Ka walks a
// corridor to and fro while cheese spreads over a field below every 20
// steps. Reports the GIF's size in bytes beside the time, at each sprite
// size.
#include <benchmark/benchmark.h>

#include "animation/video_animation.h"
#include "support/corridor_video.h"

namespace {

using namespace talvenmoor;

constexpr int kSteps = 1000;
constexpr int kCheeseEvery = 20;

void RenderAVideo(benchmark::State& state) {
    const Bytes video = testing::corridorVideo(kSteps, kCheeseEvery);
    const AnimationSettings settings{static_cast<int>(state.range(0)), 8};
    std::size_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        const auto failure = animateVideo(video, settings, [&bytes](std::span<const std::uint8_t> written) {
            bytes += written.size();
            return true;
        });
        if (failure) state.SkipWithError(failure->message.c_str());
    }
    state.counters["gif_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(RenderAVideo)->Arg(kLargeBase)->Arg(kMediumBase)->Arg(kSmallBase)->Unit(benchmark::kMillisecond);

}  // namespace
