// One arrow key, pass by pass: each pass examines and changes the target
// cell in a fixed order, and a refusal ends it with whatever has changed so
// far. So a tile stack is picked up and a crumbling floor ages even when a
// later rule refuses the move. A pass that ends on empty ice runs another.
#include <algorithm>

#include "rules/key_steps.h"
#include "rules/play_codes.h"
#include "rules/rules.h"

namespace talvenmoor::rules {

namespace {
using namespace play_code;

bool isTarget(int code) { return terrain(code) == level_code::kTarget; }

void paint(KeyResult& result, int cell, int sprite) {
    result.repaints[static_cast<std::size_t>(result.repaintCount++)] = {static_cast<std::int16_t>(cell),
                                                                        static_cast<std::uint8_t>(sprite)};
}

// Ka has moved from p to t, pushing a box to b (or -1); the grid shows it.
void step(Position& position, KeyResult& result, int p, int t, int b) {
    const Grid& grid = position.PlayGrid;
    paint(result, p, terrain(grid[p]));
    paint(result, t, isTarget(grid[t]) ? level_code::kKaOnTarget : level_code::kKa);
    if (b >= 0) paint(result, b, isTarget(grid[b]) ? level_code::kBoxOnTarget : level_code::kBox);
    position.playerCell = static_cast<std::int16_t>(t);
    ++result.steps;
    result.pushed = b >= 0;
    result.changed = true;
}

// One pass; true when Ka has stepped onto empty ice and slides on.
bool runPass(Position& position, Direction direction, KeyResult& result) {
    Grid& grid = position.PlayGrid;
    std::int16_t& tiles = position.carriedTiles;
    const int p = position.playerCell;
    const Move move = moveFor([&](int cell) { return grid[cell]; }, direction, p);
    const int t = p + move.step;
    std::int16_t& target = grid[t];
    const std::int16_t targetBefore = target;
    const std::int16_t tilesBefore = tiles;
    const auto refuse = [&] {
        if (target != targetBefore || tiles != tilesBefore) {
            result.changed = true;
            paint(result, t, playToSprite(target));
        }
        return false;
    };

    if (target == kVoid && tiles == 0) return refuse();
    if (target == kTileStack) {
        tiles = static_cast<std::int16_t>(std::min(tiles + kTilesPerStack, kMostTiles));
        target = kFloor;
    }
    if (target > kTileStack) return refuse();
    if (target == kCheese && tiles == 0) return refuse();
    if ((target == kVoid || target == kCheese) && tiles > 0) {
        target = kFloor;
        --tiles;
    }
    if (oneWayRefuses(direction, terrain(grid[p]), terrain(target))) return refuse();
    if (target >= kCrumblingFirst && target <= kCrumblingLast) {
        target = static_cast<std::int16_t>(target + 10);
        // Past stage 4 the floor is gone: what stood on it is in the void.
        if (target == kPlanks) target = kVoid;
        if (target == kPlanks + occupant_code::kBox) target = occupant_code::kBox;
    }
    const bool slides = target == kIce;

    if (move.pushFlag && occupant(target) == occupant_code::kBox) {
        const int b = p + 2 * move.step;
        if (occupant(grid[b]) == occupant_code::kNothing) {
            if (!boxMayEnter(grid[b])) return refuse();
            result.openedTargets = (isTarget(target) ? 1 : 0) - (grid[b] == kTarget ? 1 : 0);
            grid[p] = static_cast<std::int16_t>(grid[p] - occupant_code::kKa);
            target = static_cast<std::int16_t>(target + 1);
            if (grid[b] == kBarrier) grid[b] = kFloor;
            grid[b] = static_cast<std::int16_t>(grid[b] + occupant_code::kBox);
            step(position, result, p, t, b);
            return false;
        }
    }
    if (occupant(target) != occupant_code::kNothing) return refuse();
    grid[p] = static_cast<std::int16_t>(grid[p] - occupant_code::kKa);
    target = static_cast<std::int16_t>(target + occupant_code::kKa);
    step(position, result, p, t, -1);
    return slides;
}
}  // namespace

Sound KeyResult::sound() const {
    if (steps == 0) return Sound::None;
    // A push ends a key press, so it is the first step only when it is the only one.
    return pushed && steps == 1 ? Sound::Push : Sound::Step;
}

std::uint8_t KeyResult::recordByte() const { return changed ? static_cast<std::uint8_t>(direction) : 0; }

void findKa(Position& position) {
    const int ka = kaCell(position.PlayGrid);
    if (ka >= 0) position.playerCell = static_cast<std::int16_t>(ka);
}

Position levelStartPosition(const Grid& levelCells, int tiles) {
    Position position;
    convertLevelToPlay(levelCells, position.PlayGrid);
    position.carriedTiles = static_cast<std::int16_t>(tiles);
    findKa(position);
    return position;
}

KeyResult pressKey(Position& position, Direction direction) {
    KeyResult result;
    result.direction = direction;
    const int p = position.playerCell;
    // Without Ka on its cell there is nobody to move.
    if (p < 0 || p >= kCells || occupant(position.PlayGrid[p]) != occupant_code::kKa) return result;
    while (runPass(position, direction, result)) {
    }
    return result;
}

}  // namespace talvenmoor::rules
