// The steps of the start-up around the info window, one by one, on the
// offscreen platform: drawing the artwork, building the application and
// running Main, building the real windows, and preparing and opening the
// sound. What the first window does not need stays out of the start-up (a
// hidden window's sprites are drawn when it is first shown, the sound module
// is opened after the first paint); this shows what each step costs.
// scripts/measure-startup.sh measures the whole start.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "app/picture_ids.h"
#include "display/artwork.h"
#include "qt/qt_binding.h"
#include "qt/qt_sound_device.h"
#include "shell/startup.h"
#include "support/game_fixture.h"

namespace {

using namespace talvenmoor;

void InfoPicture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(renderPicture(kInfoPictureId));
}
BENCHMARK(InfoPicture)->Unit(benchmark::kMillisecond);

// One whole sprite set: 0 large, 1 medium, 2 small.
void SpriteSet(benchmark::State& state) {
    const int base = static_cast<int>(state.range(0)) * kSpritesPerSet;
    for (auto _ : state) {
        for (int k = 0; k < kSpritesPerSet; ++k) benchmark::DoNotOptimize(renderPicture(base + k));
    }
}
BENCHMARK(SpriteSet)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void MiniSprites(benchmark::State& state) {
    for (auto _ : state) {
        for (int k = 0; k < kMiniCount; ++k) benchmark::DoNotOptimize(renderPicture(kMiniBase + k));
    }
}
BENCHMARK(MiniSprites)->Unit(benchmark::kMillisecond);

// The application with its events connected, and Main on a prepared folder.
void CreateGameAndMain(benchmark::State& state) {
    for (auto _ : state) {
        testing::GameFixture f;
        f.install();
        f.start(false);
        benchmark::DoNotOptimize(f.app->Form4.Command1.enabled);
    }
}
BENCHMARK(CreateGameAndMain)->Unit(benchmark::kMillisecond);

// The real windows of a started game, as far as they are built before the
// info window is shown.
void BuildWindows(benchmark::State& state) {
    testing::GameFixture f;
    f.install();
    f.start(false);
    for (auto _ : state) {
        QtBinding binding(*f.app);
        benchmark::DoNotOptimize(binding.widgetOf(f.app->Form4));
    }
}
BENCHMARK(BuildWindows)->Unit(benchmark::kMillisecond);

// Handing the three effects to the Qt sound device, before the window.
void LoadEffects(benchmark::State& state) {
    const auto wav = testing::tinyWav();
    for (auto _ : state) {
        QtSoundDevice sound(SOUND_MODULE_DIR);
        for (int slot = 0; slot < 3; ++slot) benchmark::DoNotOptimize(sound.load(slot, wav));
    }
}
BENCHMARK(LoadEffects)->Unit(benchmark::kMillisecond);

// Opening the sound module's player, after the window. The first iteration
// loads the module and Qt Multimedia; the rest measure the player alone.
void OpenSound(benchmark::State& state) {
    const auto wav = testing::tinyWav();
    for (auto _ : state) {
        QtSoundDevice sound(SOUND_MODULE_DIR);
        for (int slot = 0; slot < 3; ++slot) sound.load(slot, wav);
        benchmark::DoNotOptimize(sound.open());
    }
}
BENCHMARK(OpenSound)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
