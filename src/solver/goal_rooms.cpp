// Goal rooms found on the start's fixed ground, and for each the target
// fields a box goes to, by a search over which of them are full.
#include "solver/goal_rooms.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#include "rules/walk.h"
#include "solver/fixed_ground.h"
#include "solver/next_cell.h"

namespace talvenmoor::solver {

namespace {

// Larger rooms are left alone: which of their target fields are full must
// fit in one 64-bit word, and the fills' codes in 16 bits.
constexpr std::size_t kMostCells = 64;
constexpr std::size_t kMostDoors = 8;
constexpr std::size_t kMostRooms = 100;
// The box paths a room may try in all to learn which sets of full target
// fields can still be filled; beyond that a set counts as locked.
constexpr int kMostTries = 20000;

bool isFull(std::uint64_t full, int at) { return at < 64 && ((full >> at) & 1u) != 0; }
std::uint64_t bit(int at) { return std::uint64_t{1} << at; }

}  // namespace

// One room on its own: its cells numbered from 0, its entrances after
// them, one for each door; which cells hold boxes is a bit mask over the
// room's cells.
class GoalRooms::Room {
public:
    Room(std::vector<std::int16_t> cells, const std::vector<std::pair<int, int>>& doors, const Grid& start, Order order)
        : cells_(std::move(cells)), size_(static_cast<int>(cells_.size())), order_(order) {
        for (const auto& [door, entrance] : doors) {
            doors_.push_back(local(door));
            cells_.push_back(static_cast<std::int16_t>(entrance));
        }
        choices_.resize(doors_.size());
        // Every cell leads to the room's cells and the entrances beside it;
        // nothing leads further out.
        next_.resize(cells_.size());
        for (std::size_t at = 0; at < cells_.size(); ++at) {
            for (std::size_t d = 0; d < rules::kDirections.size(); ++d) {
                const int cell = nextCell(cells_[at], rules::kDirections[d]);
                next_[at][d] = cell == kNoCell ? -1 : local(cell);
            }
        }
        // Far target fields first: a room is best filled from the back.
        std::vector<int> away(cells_.size(), -1);
        std::vector<int> queue;
        for (int door : doors_) {
            if (away[static_cast<std::size_t>(door)] < 0) queue.push_back(door);
            away[static_cast<std::size_t>(door)] = 0;
        }
        for (std::size_t at = 0; at < queue.size(); ++at) {
            for (int near : next_[static_cast<std::size_t>(queue[at])]) {
                if (near < 0 || near >= size_ || away[static_cast<std::size_t>(near)] >= 0) continue;
                away[static_cast<std::size_t>(near)] = away[static_cast<std::size_t>(queue[at])] + 1;
                queue.push_back(near);
            }
        }
        for (int at = 0; at < size_; ++at) {
            if (groundOf(start[static_cast<std::size_t>(cells_[static_cast<std::size_t>(at)])]) == level_code::kTarget) {
                targets_.push_back(at);
                all_ |= bit(at);
            }
        }
        std::stable_sort(targets_.begin(), targets_.end(), [&](int one, int other) {
            return away[static_cast<std::size_t>(one)] > away[static_cast<std::size_t>(other)];
        });
    }

    const std::vector<std::int16_t>& cells() const { return cells_; }
    std::size_t doors() const { return doors_.size(); }
    int doorCell(std::size_t door) const { return cells_[static_cast<std::size_t>(doors_[door])]; }
    int entrance(std::size_t door) const { return cells_[static_cast<std::size_t>(size_) + door]; }
    int targetCell(int target) const { return cells_[static_cast<std::size_t>(target)]; }
    bool fillable() { return fillable(0); }

    // The full target fields on the board.
    std::uint64_t fullOn(const Grid& board) const {
        std::uint64_t full = 0;
        for (int target : targets_) {
            if (occupantOf(board[static_cast<std::size_t>(cells_[static_cast<std::size_t>(target)])]) == occupant_code::kBox) {
                full |= bit(target);
            }
        }
        return full;
    }

    // For a box on the door, the cells in `full` holding boxes: the
    // farthest target field it can reach that leaves the room fillable (in
    // one order, the one that comes next, if it can reach that), and the
    // fill there; or nothing.
    struct Choice {
        int target = -1;
        Fill fill;
    };
    const Choice& choice(std::uint64_t full, std::size_t door) {
        const auto [known, added] = choices_[door].try_emplace(full);
        if (!added) return known->second;
        for (int target : targets_) {
            if (isFull(full, target)) continue;
            if (order_ == Order::One && target != next(full)) continue;
            std::optional<Fill> fill = fillOf(full, target, door);
            if (!fill || !fillable(full | bit(target))) continue;
            known->second = {target, std::move(*fill)};
            break;
        }
        return known->second;
    }

    // The cell's number in the room; -1 outside it and its entrances.
    int local(int cell) const {
        const auto found = std::find(cells_.begin(), cells_.end(), cell);
        return found == cells_.end() ? -1 : static_cast<int>(found - cells_.begin());
    }

private:
    // Ka walks out from `from` to an entrance, the cells in `full` holding boxes.
    bool walksOut(int from, std::uint64_t full) const {
        std::vector<bool> seen(cells_.size(), false);
        std::vector<int> queue{from};
        seen[static_cast<std::size_t>(from)] = true;
        for (std::size_t at = 0; at < queue.size(); ++at) {
            if (queue[at] >= size_) return true;
            for (int near : next_[static_cast<std::size_t>(queue[at])]) {
                if (near < 0 || isFull(full, near) || seen[static_cast<std::size_t>(near)]) continue;
                seen[static_cast<std::size_t>(near)] = true;
                queue.push_back(near);
            }
        }
        return false;
    }

    // The fewest-moves way for a box on the door, Ka on its entrance, to
    // the target field, the cells in `full` holding boxes; Ka must be able
    // to walk out again after it.
    std::optional<Fill> fillOf(std::uint64_t full, int target, std::size_t door) {
        ++tries_;
        const int doorCell = doors_[door];
        if (isFull(full, doorCell)) return std::nullopt;
        const auto size = cells_.size();
        const auto stateOf = [&](int box, int ka) { return static_cast<std::size_t>(box) * size + static_cast<std::size_t>(ka); };
        std::vector<int> parent(size * size, -2);
        std::vector<std::uint8_t> via(size * size, 0);
        std::vector<std::size_t> queue{stateOf(doorCell, size_ + static_cast<int>(door))};
        parent[queue.front()] = -1;
        for (std::size_t at = 0; at < queue.size(); ++at) {
            const int box = static_cast<int>(queue[at] / size), ka = static_cast<int>(queue[at] % size);
            if (box == target && walksOut(ka, full | bit(target))) return pathTo(queue[at], parent, via);
            for (std::size_t d = 0; d < rules::kDirections.size(); ++d) {
                const int near = next_[static_cast<std::size_t>(ka)][d];
                if (near < 0 || isFull(full, near)) continue;
                std::size_t state = stateOf(box, near);
                if (near == box) {
                    const int beyond = next_[static_cast<std::size_t>(box)][d];
                    if (beyond < 0 || beyond >= size_ || isFull(full, beyond)) continue;
                    state = stateOf(beyond, box);
                }
                if (parent[state] != -2) continue;
                parent[state] = static_cast<int>(queue[at]);
                via[state] = static_cast<std::uint8_t>(d);
                queue.push_back(state);
            }
        }
        return std::nullopt;
    }

    Fill pathTo(std::size_t state, const std::vector<int>& parent, const std::vector<std::uint8_t>& via) const {
        const auto size = cells_.size();
        Fill fill;
        for (; parent[state] >= 0; state = static_cast<std::size_t>(parent[state])) {
            ++fill.moves;
            const auto before = static_cast<std::size_t>(parent[state]);
            if (before / size != state / size) {
                fill.pushes.push_back({cells_[before % size], rules::kDirections[via[state]]});
            }
            const auto ka = static_cast<int>(state % size);
            const std::int16_t cell = cells_[static_cast<std::size_t>(ka)];
            if (ka >= size_ && std::find(fill.crosses.begin(), fill.crosses.end(), cell) == fill.crosses.end()) {
                fill.crosses.push_back(cell);
            }
        }
        std::reverse(fill.pushes.begin(), fill.pushes.end());
        return fill;
    }

    // In one order: the target field after those in `full`, the farthest
    // that some door reaches and that leaves the room fillable; -1 for none.
    int next(std::uint64_t full) {
        const auto [known, added] = nextTarget_.try_emplace(full, -1);
        if (!added) return known->second;
        for (int target : targets_) {
            if (isFull(full, target) || !fillable(full | bit(target))) continue;
            for (std::size_t door = 0; door < doors_.size(); ++door) {
                if (fillOf(full, target, door)) return nextTarget_[full] = target;
            }
        }
        return -1;
    }

    // The rest of the room can be filled after the target fields in `full`.
    bool fillable(std::uint64_t full) {
        if (full == all_) return true;
        const auto [known, added] = fillable_.try_emplace(full, false);
        if (!added) return known->second;
        for (int target : targets_) {
            if (isFull(full, target)) continue;
            for (std::size_t door = 0; door < doors_.size() && tries_ < kMostTries; ++door) {
                if (!fillOf(full, target, door)) continue;
                if (fillable(full | bit(target))) return fillable_[full] = true;
                break;
            }
        }
        return false;
    }

    std::vector<std::int16_t> cells_;
    const int size_;  // the room's own cells come first, this many
    const Order order_;
    std::vector<int> doors_;
    std::vector<std::array<int, 4>> next_;  // by rules::kDirections; -1: a wall or out of the room
    std::vector<int> targets_;
    std::uint64_t all_ = 0;
    std::unordered_map<std::uint64_t, bool> fillable_;
    std::unordered_map<std::uint64_t, int> nextTarget_;
    std::vector<std::unordered_map<std::uint64_t, Choice>> choices_;  // for each door
    int tries_ = 0;
};

GoalRooms::GoalRooms() : roomOf_(kCells, -1) {}
GoalRooms::GoalRooms(GoalRooms&&) noexcept = default;
GoalRooms& GoalRooms::operator=(GoalRooms&&) noexcept = default;
GoalRooms::~GoalRooms() = default;

GoalRooms::GoalRooms(const rules::Position& start, const StateLayout& layout, int spareBoxes, Order order)
    : roomOf_(kCells, -1) {
    if (spareBoxes > 0) return;
    const FixedGround ground(layout, start.PlayGrid);
    const auto code = [&](int cell) { return start.PlayGrid[static_cast<std::size_t>(cell)]; };
    const auto wall = [&](int cell) { return cell == kNoCell || ground.wall(cell); };
    const auto target = [&](int cell) { return groundOf(code(cell)) == level_code::kTarget; };
    std::vector<bool> inRoom(kCells, false), seen(kCells, false), entrance(kCells, false);
    const auto roomNeighbours = [&](int cell) {
        return std::count_if(rules::kDirections.begin(), rules::kDirections.end(), [&](Direction direction) {
            const int near = nextCell(cell, direction);
            return near != kNoCell && inRoom[static_cast<std::size_t>(near)];
        });
    };
    for (int first = 0; first < kCells && rooms_.size() < kMostRooms; ++first) {
        if (!target(first) || seen[static_cast<std::size_t>(first)]) continue;
        // The touching target fields, then every cell beside two room cells,
        // which could be no entrance.
        std::vector<std::int16_t> cells{static_cast<std::int16_t>(first)};
        seen[static_cast<std::size_t>(first)] = inRoom[static_cast<std::size_t>(first)] = true;
        for (std::size_t at = 0; at < cells.size(); ++at) {
            for (Direction direction : rules::kDirections) {
                const int near = nextCell(cells[at], direction);
                if (near == kNoCell || !target(near) || seen[static_cast<std::size_t>(near)]) continue;
                seen[static_cast<std::size_t>(near)] = inRoom[static_cast<std::size_t>(near)] = true;
                cells.push_back(static_cast<std::int16_t>(near));
            }
        }
        for (std::size_t grown = 0; grown != cells.size() && cells.size() <= kMostCells;) {
            grown = cells.size();
            for (std::size_t at = 0; at < grown; ++at) {
                for (Direction direction : rules::kDirections) {
                    const int near = nextCell(cells[at], direction);
                    if (wall(near) || inRoom[static_cast<std::size_t>(near)] || roomNeighbours(near) < 2) continue;
                    inRoom[static_cast<std::size_t>(near)] = true;
                    cells.push_back(static_cast<std::int16_t>(near));
                }
            }
        }
        std::vector<std::pair<int, int>> doors;
        bool fits = cells.size() >= 2 && cells.size() <= kMostCells;
        for (std::size_t at = 0; fits && at < cells.size(); ++at) {
            const int cell = cells[at];
            fits = ground.plain(cell) && occupantOf(code(cell)) != occupant_code::kBox;
            for (Direction direction : rules::kDirections) {
                const int near = nextCell(cell, direction);
                if (!fits || wall(near) || inRoom[static_cast<std::size_t>(near)]) continue;
                fits = ground.plain(near) && doors.size() < kMostDoors;
                // A box comes in only where Ka can stand behind it to push it through.
                const int behind = nextCell(near, direction);
                if (!wall(behind)) doors.emplace_back(cell, near);
            }
        }
        for (std::int16_t cell : cells) inRoom[static_cast<std::size_t>(cell)] = false;
        // Rooms may share an entrance, never a cell, nor may one's cell be another's entrance.
        const auto taken = [&](int cell) { return holds(cell) || entrance[static_cast<std::size_t>(cell)]; };
        fits = fits && std::none_of(cells.begin(), cells.end(), taken) &&
               std::none_of(doors.begin(), doors.end(), [&](const auto& door) { return holds(door.second); });
        if (!fits || doors.empty()) continue;
        auto room = std::make_unique<Room>(cells, doors, start.PlayGrid, order);
        if (!room->fillable()) continue;
        for (std::int16_t cell : cells) roomOf_[static_cast<std::size_t>(cell)] = static_cast<std::int8_t>(rooms_.size());
        for (const auto& door : doors) entrance[static_cast<std::size_t>(door.second)] = true;
        rooms_.push_back(std::move(room));
    }
}

GoalRooms::Packing GoalRooms::packingAfter(const Grid& board, int kaCell, Direction direction) {
    const int box = nextCell(kaCell, direction);
    if (box == kNoCell || !holds(box)) return {};
    const int number = roomOf_[static_cast<std::size_t>(box)];
    Room& room = *rooms_[static_cast<std::size_t>(number)];
    std::size_t door = 0;
    while (door < room.doors() && (room.doorCell(door) != box || room.entrance(door) != kaCell)) ++door;
    if (door == room.doors()) return {kDropped};
    // The box on the door is on no target field of the order yet: it counts as not there.
    const std::uint64_t full = room.fullOn(board) & ~bit(room.local(box));
    const Room::Choice& choice = room.choice(full, door);
    if (choice.target < 0) return {kDropped};
    const bool free = std::none_of(choice.fill.crosses.begin(), choice.fill.crosses.end(), [&](std::int16_t cell) {
        return occupantOf(board[static_cast<std::size_t>(cell)]) == occupant_code::kBox;
    });
    if (!free) return {kDropped};
    const auto code = (static_cast<std::size_t>(number) * kMostDoors + door) * 64 + static_cast<std::size_t>(choice.target);
    return {static_cast<int>(code), &choice.fill};
}

const GoalRooms::Fill& GoalRooms::fillOf(int code, const Grid& after) {
    const auto target = static_cast<int>(code % 64);
    const auto door = static_cast<std::size_t>(code / 64) % kMostDoors;
    Room& room = *rooms_[static_cast<std::size_t>(code / 64) / kMostDoors];
    return room.choice(room.fullOn(after) & ~bit(target), door).fill;
}

std::vector<int> GoalRooms::order(int cell) {
    Room& room = *rooms_[static_cast<std::size_t>(roomOf_[static_cast<std::size_t>(cell)])];
    std::vector<int> order;
    for (std::uint64_t full = 0;;) {
        std::size_t door = 0;
        while (door < room.doors() && room.choice(full, door).target < 0) ++door;
        if (door == room.doors()) return order;
        const int target = room.choice(full, door).target;
        order.push_back(room.targetCell(target));
        full |= bit(target);
    }
}

}  // namespace talvenmoor::solver
