// How many MovePlayer steps the rules manage per second: Ka walks back and
// forth along a corridor on a whole application without windows shown.
#include <benchmark/benchmark.h>

#include "app/app.h"
#include "core/keys.h"
#include "core/movement.h"
#include "support/game_fixture.h"

namespace {

using namespace talvenmoor;

void MovePlayerSteps(benchmark::State& state) {
    testing::GameFixture f;
    f.install();
    f.start();
    App& app = *f.app;
    app.Form2.Check2.setValue(0);
    app.PlayGrid.fill(0);
    for (int cell = 100; cell < 120; ++cell) app.PlayGrid[cell] = 10;
    app.PlayGrid[100] = 12;
    app.PlayGrid[399] = 20;  // never solved
    app.playerCell = 100;
    app.startTime = f.clock.now();
    int key = key_code::kRight;
    for (auto _ : state) {
        if (app.playerCell == 119) key = key_code::kLeft;
        if (app.playerCell == 100) key = key_code::kRight;
        app.keyHeld = false;
        app.lastKey = static_cast<std::int16_t>(key);
        MovePlayer(app);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MovePlayerSteps);

}  // namespace
