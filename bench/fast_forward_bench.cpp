// SPACE during a playback: a video of 100,000 steps replayed to its end in
// one key press, painting every step into the board picture.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "core/keys.h"
#include "storage/video_files.h"
#include "support/corridor_video.h"
#include "support/game_fixture.h"

namespace {

using namespace talvenmoor;

constexpr int kSteps = 100000;

void FastForwardAVideo(benchmark::State& state) {
    testing::GameFixture f;
    f.install();
    f.temp.writeFile("LANG.KAV", testing::corridorVideo(kSteps));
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
