// The pair search. A state is the two boxes and the area Ka can walk in,
// named by its smallest cell; the area spreads over every cell but walls
// and the two boxes. The most promising state goes first, so a live pair
// is soon shown live; beyond kMostStates the search gives up and calls the
// pair alive. A search that ends without the two boxes on target fields
// has met only dead states, and all of them are kept, not just the first.
#include "solver/deadlock_patterns.h"

#include <algorithm>
#include <array>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "rules/walk.h"
#include "solver/fixed_ground.h"
#include "solver/next_cell.h"

namespace talvenmoor::solver {

namespace {

constexpr int kMostStates = 1000;

// The cells right of, below left of, below and below right of a cell: each
// pair of cells that touch, at a side or a corner, is tried once.
constexpr std::array<std::array<int, 2>, 4> kNear = {{{0, 1}, {1, -1}, {1, 0}, {1, 1}}};

struct State {
    std::int16_t first, second;  // the boxes, first < second
    std::int16_t ka;             // a cell of Ka's area
};

std::uint32_t pairKey(int a, int b) { return static_cast<std::uint32_t>(std::min(a, b) * kCells + std::max(a, b)); }

class PairSearch {
public:
    PairSearch(const FixedGround& ground, const PushDistances& distances, const Grid& start)
        : ground_(ground), distances_(distances), target_(kCells, false), stamp_(kCells, 0) {
        for (int cell = 0; cell < kCells; ++cell) {
            target_[static_cast<std::size_t>(cell)] = terrain(start[static_cast<std::size_t>(cell)]) == level_code::kTarget;
        }
    }

    // The cells of Ka's area from `kaCell` with the boxes on `a` and `b`.
    const std::vector<std::int16_t>& area(int a, int b, int kaCell) {
        ++round_;
        stamp_[static_cast<std::size_t>(a)] = stamp_[static_cast<std::size_t>(b)] = round_;
        area_.assign(1, static_cast<std::int16_t>(kaCell));
        stamp_[static_cast<std::size_t>(kaCell)] = round_;
        for (std::size_t at = 0; at < area_.size(); ++at) {
            for (Direction direction : rules::kDirections) {
                const int next = nextCell(area_[at], direction);
                if (next == kNoCell || ground_.wall(next) || stamp_[static_cast<std::size_t>(next)] == round_) continue;
                stamp_[static_cast<std::size_t>(next)] = round_;
                area_.push_back(static_cast<std::int16_t>(next));
            }
        }
        return area_;
    }

    // From the boxes on `a` and `b`, Ka on `kaCell`: true when they can
    // never both reach target fields; `met` then holds every state met.
    bool dead(int a, int b, int kaCell, std::vector<State>& met) {
        met.clear();
        seen_.clear();
        open_ = {};
        offer(a, b, kaCell);
        while (!open_.empty()) {
            const State state = open_.top().second;
            open_.pop();
            const std::vector<std::int16_t>& cells = area(state.first, state.second, state.ka);
            const std::int16_t name = *std::min_element(cells.begin(), cells.end());
            if (!seen_.insert(static_cast<std::uint64_t>(pairKey(state.first, state.second)) * kCells +
                              static_cast<std::uint64_t>(name))
                     .second) {
                continue;
            }
            if (static_cast<int>(seen_.size()) > kMostStates) return false;
            met.push_back({state.first, state.second, name});
            for (const auto& [box, other] : {std::pair{state.first, state.second}, std::pair{state.second, state.first}}) {
                for (Direction direction : rules::kDirections) {
                    const int from = nextCell(box, opposite(direction));
                    const int to = nextCell(box, direction);
                    if (from == kNoCell || to == kNoCell || stamp_[static_cast<std::size_t>(from)] != round_ ||
                        from == other || ground_.wall(to) || to == other) {
                        continue;
                    }
                    // On a cell of ours the box may go where the search cannot follow.
                    if (!ground_.plain(to)) return false;
                    if (distances_.loses(to)) continue;
                    if (target(to) && target(other)) return false;
                    pending_.push_back({static_cast<std::int16_t>(to), other, box});
                }
            }
            // Offered after the walk's cells are no longer needed.
            for (const State& next : pending_) offer(next.first, next.second, next.ka);
            pending_.clear();
        }
        return true;
    }

private:
    bool target(int cell) const { return target_[static_cast<std::size_t>(cell)]; }

    void offer(int a, int b, int kaCell) {
        const int promise = distances_.fewestPushes(a) + distances_.fewestPushes(b);
        open_.push({promise, State{static_cast<std::int16_t>(std::min(a, b)), static_cast<std::int16_t>(std::max(a, b)),
                                   static_cast<std::int16_t>(kaCell)}});
    }

    struct Later {
        bool operator()(const std::pair<int, State>& one, const std::pair<int, State>& other) const {
            return one.first > other.first;
        }
    };

    const FixedGround& ground_;
    const PushDistances& distances_;
    std::vector<bool> target_;
    std::vector<std::uint32_t> stamp_;
    std::uint32_t round_ = 0;
    std::vector<std::int16_t> area_;
    std::unordered_set<std::uint64_t> seen_;
    std::priority_queue<std::pair<int, State>, std::vector<std::pair<int, State>>, Later> open_;
    std::vector<State> pending_;
};

}  // namespace

DeadlockPatterns::DeadlockPatterns(const StateLayout& layout, const PushDistances& distances, const Grid& start)
    : byCell_(kCells) {
    if (distances.spareBoxes() > 0) return;
    const FixedGround ground(layout, start);
    PairSearch search(ground, distances, start);
    std::unordered_map<std::uint32_t, std::bitset<kCells>> dead;
    const auto record = [&](const State& state) {
        std::bitset<kCells>& forKa = dead[pairKey(state.first, state.second)];
        for (std::int16_t cell : search.area(state.first, state.second, state.ka)) forKa.set(static_cast<std::size_t>(cell));
    };
    const auto usable = [&](int cell) { return ground.plain(cell) && !distances.loses(cell); };
    std::vector<State> met;
    std::vector<bool> tried(kCells);
    for (int a = 0; a < kCells; ++a) {
        if (!usable(a)) continue;
        for (const auto& [down, right] : kNear) {
            const int row = rowOf(a) + down, column = columnOf(a) + right;
            if (row >= kBoardSide || column < 0 || column >= kBoardSide) continue;
            const int b = row * kBoardSide + column;
            if (!usable(b) || (terrain(start[static_cast<std::size_t>(a)]) == level_code::kTarget &&
                               terrain(start[static_cast<std::size_t>(b)]) == level_code::kTarget)) {
                continue;
            }
            // Every area Ka can be in beside the two boxes, each searched once.
            std::fill(tried.begin(), tried.end(), false);
            for (int ka = 0; ka < kCells; ++ka) {
                if (ka == a || ka == b || ground.wall(ka) || tried[static_cast<std::size_t>(ka)]) continue;
                for (std::int16_t cell : search.area(a, b, ka)) tried[static_cast<std::size_t>(cell)] = true;
                const auto known = dead.find(pairKey(a, b));
                if (known != dead.end() && known->second.test(static_cast<std::size_t>(ka))) continue;
                if (!search.dead(a, b, ka, met)) continue;
                for (const State& state : met) record(state);
            }
        }
    }
    for (const auto& [key, forKa] : dead) {
        const auto a = static_cast<std::int16_t>(key / kCells), b = static_cast<std::int16_t>(key % kCells);
        byCell_[static_cast<std::size_t>(a)].push_back({b, forKa});
        byCell_[static_cast<std::size_t>(b)].push_back({a, forKa});
    }
    deadPairs_ = dead.size();
}

bool DeadlockPatterns::deadlocks(const Grid& board, int cell, int kaCell) const {
    for (const Pair& pair : byCell_[static_cast<std::size_t>(cell)]) {
        if (occupantOf(board[static_cast<std::size_t>(pair.other)]) == occupant_code::kBox &&
            pair.deadForKa.test(static_cast<std::size_t>(kaCell))) {
            return true;
        }
    }
    return false;
}

}  // namespace talvenmoor::solver
