// How long a push by mouse plans, at its worst: a target the box cannot
// reach makes the search visit every position the box can be pushed to.
// An open room of 18 × 18 floor cells with the box in the middle, and the
// same room crossed by bands of crumbling floor, whose stages multiply the
// positions; Ka walks round them at the walls. The click waits for the plan, so this is the delay a player
// may feel.
#include <benchmark/benchmark.h>

#include "rules/box_path.h"
#include "rules/play_codes.h"

namespace {

using namespace talvenmoor;

rules::Position room(bool crumbling) {
    rules::Position position;
    for (int row = 1; row < 19; ++row) {
        for (int column = 1; column < 19; ++column) {
            const bool crumbles = crumbling && row % 3 == 0 && column > 2 && column < 17;
            position.PlayGrid[static_cast<std::size_t>(row * kBoardSide + column)] =
                static_cast<std::int16_t>(crumbles ? play_code::kCrumblingFirst : play_code::kFloor);
        }
    }
    position.PlayGrid[21] += 2;
    position.playerCell = 21;
    position.PlayGrid[189] += 1;
    return position;
}

// Arguments: crumbling bands or not; the target, cell 0 in the void
// outside the room or the room's far corner.
void BoxPathInARoom(benchmark::State& state) {
    const rules::Position position = room(state.range(0) != 0);
    const auto target = static_cast<int>(state.range(1));
    std::size_t steps = 0;
    for (auto _ : state) {
        const auto path = rules::boxPath(position, 189, target);
        steps += path ? path->size() : 0;
    }
    state.counters["keys"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BoxPathInARoom)->ArgsProduct({{0, 1}, {0, 17 * kBoardSide + 17}})->Unit(benchmark::kMillisecond);

}  // namespace
