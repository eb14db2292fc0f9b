// Walking: each key is judged pass by pass in the order pressKey examines
// the target cell, stopping at the first thing that would change the
// board. A breadth-first search over the walking keys gives the fewest.
#include "rules/walk.h"

#include <algorithm>

#include "rules/key_steps.h"
#include "rules/play_codes.h"

namespace talvenmoor::rules {

namespace {
using namespace play_code;

// The range takes in stages 1 to 4 whatever stands on them: 91 is stage 3 under a box.
bool crumbling(int code) { return code >= kCrumblingFirst && code <= kCrumblingLast; }

// One pass from p, Ka standing there.
enum class Pass { Stops, Enters, Changes };

template <class CodeAt>
Pass judgePass(const CodeAt& codeAt, int tiles, int p, Direction direction, int& t) {
    const Move move = moveFor(codeAt, direction, p);
    t = p + move.step;
    // The step is 0 at the board's edge, and also when a box beside Ka in the same row already
    // stands in the edge column.
    if (t == p) {
        // Ka's own cell is examined: only a crumbling floor under Ka reacts.
        return crumbling(codeAt(p) + occupant_code::kKa) ? Pass::Changes : Pass::Stops;
    }
    const int code = codeAt(t);
    if ((code == kVoid || code == kCheese) && tiles == 0) return Pass::Stops;
    // Comes before the one-way test because pressKey lays the tile or takes the stack even if an
    // arrow then refuses the step.
    if (code == kVoid || code == kCheese || code == kTileStack) return Pass::Changes;
    if (code > kTileStack) return Pass::Stops;
    if (oneWayRefuses(direction, terrain(codeAt(p)), terrain(code))) return Pass::Stops;
    // The floor ages before a box on it is tried, so this holds even when that box cannot be
    // pushed.
    if (crumbling(code)) return Pass::Changes;
    if (move.pushFlag && occupant(code) == occupant_code::kBox) {
        // In range, because moveFor pairs the flag with a nonzero step only if a cell lies beyond
        // the box.
        const int beyond = codeAt(p + 2 * move.step);
        if (occupant(beyond) == occupant_code::kNothing) return boxMayEnter(beyond) ? Pass::Changes : Pass::Stops;
    }
    return occupant(code) == occupant_code::kNothing ? Pass::Enters : Pass::Stops;
}
}  // namespace

KeyJudgement judgeKey(const Position& position, int cell, Direction direction) {
    const Grid& grid = position.PlayGrid;
    const int ka = position.playerCell;
    // The board as if Ka had left its own cell.
    const auto codeAt = [&](int c) { return c == ka ? grid[c] - occupant_code::kKa : grid[c]; };
    int p = cell;
    // Each turn is one cell of a slide. It ends because Ka keeps one direction and the board's
    // edge stops the pass.
    for (;;) {
        int t = p;
        switch (judgePass(codeAt, position.carriedTiles, p, direction, t)) {
            // Also reached in mid-slide, so a slide that would end in a push counts as a change,
            // not a walk.
            case Pass::Changes: return {KeyEffect::Changes, -1};
            case Pass::Stops:
                // A refusal on the first pass means Ka never moved; a later one only ends the
                // slide at p.
                if (p == cell) return {KeyEffect::Refused, -1};
                return {KeyEffect::Walks, static_cast<std::int16_t>(p)};
            case Pass::Enters:
                p = t;
                if (codeAt(t) != kIce) return {KeyEffect::Walks, static_cast<std::int16_t>(p)};
                break;
        }
    }
}

std::size_t Walk::slot(int cell, Direction direction) {
    // Left has the lowest key code, 37, so cell 3 with Down (40) gets slot 12 + 3 = 15.
    return static_cast<std::size_t>(cell) * 4 + static_cast<std::size_t>(direction) - static_cast<std::size_t>(Direction::Left);
}

// Slots of next_ and changes_ are rewritten only for cells reached in this call, so ask about
// reached cells only.
void Walk::from(const Position& position) {
    start_ = position.playerCell;
    distance_.fill(kUnreached);
    order_.clear();
    distance_[static_cast<std::size_t>(start_)] = 0;
    previous_[static_cast<std::size_t>(start_)] = kUnreached;
    order_.push_back(start_);
    // Goes by index because order_ grows inside the loop.
    for (std::size_t at = 0; at < order_.size(); ++at) {
        const int cell = order_[at];
        for (Direction direction : kDirections) {
            const KeyJudgement judged = judgeKey(position, cell, direction);
            next_[slot(cell, direction)] = judged.effect == KeyEffect::Walks ? judged.end : kUnreached;
            changes_[slot(cell, direction)] = judged.effect == KeyEffect::Changes;
            if (judged.effect != KeyEffect::Walks || reached(judged.end)) continue;
            const auto end = static_cast<std::size_t>(judged.end);
            // Counts keys, not cells: a slide over five cells adds 1.
            distance_[end] = static_cast<std::int16_t>(distance_[static_cast<std::size_t>(cell)] + 1);
            previous_[end] = static_cast<std::int16_t>(cell);
            arrivedBy_[end] = direction;
            order_.push_back(judged.end);
        }
    }
}

std::int16_t Walk::next(int cell, Direction direction) const { return next_[slot(cell, direction)]; }

bool Walk::changes(int cell, Direction direction) const { return changes_[slot(cell, direction)]; }

std::vector<Direction> Walk::pathTo(int cell) const {
    std::vector<Direction> keys;
    // Needs a reached cell, whose chain of previous_ leads back to the start; the start itself
    // gives no keys.
    for (int at = cell; at != start_; at = previous_[static_cast<std::size_t>(at)]) {
        keys.push_back(arrivedBy_[static_cast<std::size_t>(at)]);
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

}  // namespace talvenmoor::rules
