// How many key presses the bare rules manage per second: Ka walks back and
// forth along a corridor of 20 floor cells, with nothing painted.
#include <benchmark/benchmark.h>

#include "rules/rules.h"

namespace {

using namespace talvenmoor;

void RulesStepsOnACorridor(benchmark::State& state) {
    rules::Position position;
    for (int cell = 100; cell < 120; ++cell) position.PlayGrid[cell] = 10;
    position.PlayGrid[100] = 12;
    position.playerCell = 100;
    Direction direction = Direction::Right;
    for (auto _ : state) {
        if (position.playerCell == 119) direction = Direction::Left;
        if (position.playerCell == 100) direction = Direction::Right;
        const rules::KeyResult result = rules::pressKey(position, direction);
        benchmark::DoNotOptimize(result.steps);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RulesStepsOnACorridor);

}  // namespace
