// Which pushes go on through a tunnel, worked out once per level from the
// cells that can never change.
#include "solver/tunnel_macros.h"

#include <utility>

#include "rules/walk.h"
#include "solver/next_cell.h"

namespace talvenmoor::solver {

namespace {
std::uint8_t bitOf(Direction direction) {
    return static_cast<std::uint8_t>(1u << (static_cast<int>(direction) - static_cast<int>(Direction::Left)));
}

bool alongUpDown(Direction direction) { return direction == Direction::Up || direction == Direction::Down; }
}  // namespace

TunnelMacros::TunnelMacros(const rules::Position& start, const StateLayout& layout, int spareBoxes, bool cheeseSpreads)
    : goesOn_(kCells, 0) {
    if (cheeseSpreads || spareBoxes > 0) return;
    const auto ground = [&](int cell) { return terrain(start.PlayGrid[static_cast<std::size_t>(cell)]); };
    // Nothing ever stands on a wall: void out of the tiles' reach, or beyond the edge.
    const auto wall = [&](int cell) {
        return cell == kNoCell || (ground(cell) == level_code::kVoid && !layout.boxMayStand(cell) && !layout.kaMayStand(cell));
    };
    // Floor and target fields stay what they are while the cheese keeps still.
    const auto plain = [&](int cell) {
        return cell != kNoCell && (ground(cell) == level_code::kFloor || ground(cell) == level_code::kTarget);
    };
    const auto walledAcross = [&](int cell, Direction direction) {
        const auto [one, other] = alongUpDown(direction) ? std::pair{Direction::Left, Direction::Right}
                                                         : std::pair{Direction::Up, Direction::Down};
        return wall(nextCell(cell, one)) && wall(nextCell(cell, other));
    };
    for (int ka = 0; ka < kCells; ++ka) {
        if (!plain(ka)) continue;
        for (Direction direction : rules::kDirections) {
            const int pushedFrom = nextCell(ka, opposite(direction));
            const int box = nextCell(ka, direction);
            if (!plain(pushedFrom) || box == kNoCell || ground(box) != level_code::kFloor) continue;
            if (!walledAcross(ka, direction) || !walledAcross(box, direction)) continue;
            goesOn_[static_cast<std::size_t>(ka)] |= bitOf(direction);
            applies_ = true;
        }
    }
}

bool TunnelMacros::goesOn(int cell, Direction direction) const {
    return (goesOn_[static_cast<std::size_t>(cell)] & bitOf(direction)) != 0;
}

int TunnelMacros::pushOn(rules::Position& position, rules::KeyResult& key) const {
    if (!applies_) return 0;
    int further = 0;
    // One step and a push: Ka stands where the box was, the box one cell on.
    while (key.pushed && key.steps == 1 && goesOn(position.playerCell, key.direction)) {
        rules::Position next = position;
        const rules::KeyResult again = rules::pressKey(next, key.direction);
        if (!again.pushed || again.steps != 1) break;
        position = next;
        key = again;
        ++further;
    }
    return further;
}

}  // namespace talvenmoor::solver
