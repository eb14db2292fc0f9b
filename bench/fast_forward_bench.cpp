// SPACE during a playback: a video of 100,000 steps replayed to its end in
// one key press, painting every step into the board picture.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "core/keys.h"
#include "rules/board.h"
#include "storage/video_files.h"
#include "support/game_fixture.h"

namespace {

using namespace talvenmoor;

constexpr int kSteps = 100000;

// A corridor of 20 floor cells with Ka at its left end, walked to and fro.
Bytes corridorVideo() {
    Bytes video(kVideoHeaderLength, level_code::kVoid);
    for (int cell = 101; cell < 120; ++cell) video[cell] = level_code::kFloor;
    video[100] = level_code::kKa;
    video[399] = level_code::kTarget;
    for (int step = 0; step < kSteps; ++step) {
        video.push_back(static_cast<std::uint8_t>((step / 19) % 2 == 0 ? key_code::kRight : key_code::kLeft));
    }
    return video;
}

void FastForwardAVideo(benchmark::State& state) {
    testing::GameFixture f;
    f.install();
    f.temp.writeFile("LANG.KAV", corridorVideo());
    f.start();
    App& app = *f.app;
    app.Form2.Check2.setValue(0);
    for (auto _ : state) {
        state.PauseTiming();
        app.Form2.File1.setPattern(kVideoPattern);
        app.Form1.keyUp(key_code::kSpace);
        app.Form2.File1.doubleClick(0);
        state.ResumeTiming();
        app.Form1.keyDown(key_code::kSpace);
        benchmark::DoNotOptimize(app.PlayGrid);
    }
    if (app.videoPos != app.videoLength + 1) state.SkipWithError("the video was not replayed to its end");
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(FastForwardAVideo)->Unit(benchmark::kMillisecond);

}  // namespace
