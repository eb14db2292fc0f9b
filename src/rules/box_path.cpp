// A breadth-first search over the positions after each push, so the first
// time the box reaches the target is by the fewest pushes. Each push is
// made by pressKey itself, from the cell the walk brought Ka to, so the
// search cannot disagree with the game about what a push does.
#include "rules/box_path.h"

#include <algorithm>
#include <unordered_set>

#include "rules/walk.h"

namespace talvenmoor::rules {

namespace {
struct PositionHash {
    std::size_t operator()(const Position& position) const {
        std::size_t hash = 14695981039346656037ULL;
        const auto mix = [&hash](std::int16_t value) { hash = (hash ^ static_cast<std::uint16_t>(value)) * 1099511628211ULL; };
        for (std::int16_t code : position.PlayGrid) mix(code);
        mix(position.playerCell);
        mix(position.carriedTiles);
        return hash;
    }
};

// A position after a push, and how it was reached from the one before.
struct Reached {
    Position position;
    std::int16_t box;
    int parent;                   // -1 for the position searched from
    std::vector<Direction> keys;  // from the parent: the walk, then the push
};

bool holds(const Position& position, int cell, int occupantCode) {
    return cell >= 0 && cell < kCells && occupant(position.PlayGrid[static_cast<std::size_t>(cell)]) == occupantCode;
}

void placeKa(Position& position, int cell) {
    position.PlayGrid[static_cast<std::size_t>(position.playerCell)] -= occupant_code::kKa;
    position.PlayGrid[static_cast<std::size_t>(cell)] += occupant_code::kKa;
    position.playerCell = static_cast<std::int16_t>(cell);
}

std::vector<BoxPathKey> keysTo(const std::vector<Reached>& reached, int at) {
    std::vector<BoxPathKey> keys;
    for (; reached[static_cast<std::size_t>(at)].parent >= 0; at = reached[static_cast<std::size_t>(at)].parent) {
        const Reached& here = reached[static_cast<std::size_t>(at)];
        const std::int16_t boxBefore = reached[static_cast<std::size_t>(here.parent)].box;
        // Backwards: the push first, then the walk before it.
        keys.push_back({here.keys.back(), here.box});
        for (auto key = std::next(here.keys.rbegin()); key != here.keys.rend(); ++key) keys.push_back({*key, boxBefore});
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}
}  // namespace

std::optional<std::vector<BoxPathKey>> boxPath(const Position& position, int box, int target,
                                               std::size_t maxPositions) {
    if (box == target || target < 0 || target >= kCells || !holds(position, box, occupant_code::kBox) ||
        !holds(position, position.playerCell, occupant_code::kKa)) {
        return std::nullopt;
    }
    std::vector<Reached> reached{{position, static_cast<std::int16_t>(box), -1, {}}};
    std::unordered_set<Position, PositionHash> seen{position};
    Walk walk;
    for (std::size_t at = 0; at < reached.size() && seen.size() < maxPositions; ++at) {
        const Position from = reached[at].position;
        const int boxCell = reached[at].box;
        walk.from(from);
        for (const std::int16_t cell : walk.cells()) {
            for (const Direction direction : kDirections) {
                if (!walk.changes(cell, direction) || neighbour(cell, direction) != boxCell) continue;
                Position after = from;
                placeKa(after, cell);
                if (!pressKey(after, direction).pushed || after.playerCell != boxCell) continue;
                const std::optional<int> pushedTo = neighbour(boxCell, direction);
                if (!pushedTo || !seen.insert(after).second) continue;
                std::vector<Direction> keys = walk.pathTo(cell);
                keys.push_back(direction);
                reached.push_back({after, static_cast<std::int16_t>(*pushedTo), static_cast<int>(at), std::move(keys)});
                if (*pushedTo == target) return keysTo(reached, static_cast<int>(reached.size() - 1));
            }
        }
    }
    return std::nullopt;
}

}  // namespace talvenmoor::rules
