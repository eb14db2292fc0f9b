// Cheese growth. Marking first and turning the marks into cheese after
// keeps cells taken by one spread from spreading further in the same one.
#include "rules/play_codes.h"
#include "rules/rules.h"

namespace talvenmoor::rules {

namespace {
using namespace play_code;

// Cheese grows onto free ground that is neither void, a target field, a
// tile stack, a barrier nor cheese already.
bool cheeseTakes(int code) {
    return code != kVoid && occupant(code) == occupant_code::kNothing && code != kTarget && code != kCheese &&
           code != kTileStack && code != kBarrier;
}
}  // namespace

CheeseSpread spreadCheese(Position& position) {
    Grid& grid = position.PlayGrid;
    for (int i = 0; i < kCells; ++i) {
        if (grid[i] != kCheese) continue;
        for (Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const auto cell = neighbour(i, direction);
            if (cell && cheeseTakes(grid[*cell])) grid[*cell] = kMarkedByCheese;
        }
    }
    CheeseSpread spread;
    for (int i = 0; i < kCells; ++i) {
        if (grid[i] != kMarkedByCheese) continue;
        grid[i] = kCheese;
        spread.cells[static_cast<std::size_t>(spread.count++)] = static_cast<std::int16_t>(i);
    }
    return spread;
}

}  // namespace talvenmoor::rules
