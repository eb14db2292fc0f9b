// Push distances by a breadth-first search backwards from each target
// field, and the cheapest assignment of boxes to target fields (the
// Hungarian method).
#include "solver/push_distances.h"

#include <algorithm>
#include <limits>

#include "rules/walk.h"
#include "solver/next_cell.h"

namespace talvenmoor::solver {

namespace {
constexpr std::uint16_t kFar = std::numeric_limits<std::uint16_t>::max();
// The tables for settled boxes take at most this much; beyond it they are
// all made anew, so the bound of a position stays what it is.
constexpr std::size_t kWalledBytes = 32u << 20;
const std::bitset<kCells> kNoWalls;
}  // namespace

PushDistances::PushDistances(const StateLayout& layout, const Grid& start, Towards towards)
    : layout_(layout), towards_(towards) {
    int boxes = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        const int code = start[static_cast<std::size_t>(cell)];
        const bool box = occupant(code) == occupant_code::kBox;
        // A box on a target field counts both as a box and through its field. With 5 boxes and 4
        // target fields one is to spare; towards the start cells each box is its own goal, so none
        // ever is.
        if (towards == Towards::StartCells ? box : terrain(code) == level_code::kTarget) {
            targets_.push_back(static_cast<std::int16_t>(cell));
        }
        boxes += box;
    }
    spareBoxes_ = std::max(0, boxes - static_cast<int>(targets_.size()));
    for (std::int16_t target : targets_) distance_.push_back(distancesTo(target, kNoWalls));
}

PushDistances::Table PushDistances::distancesTo(std::int16_t target, const std::bitset<kCells>& walls) const {
    // A push in `direction` brings the box from `from` to `to`, Ka behind it:
    // found backwards from a target field, forwards from a start cell.
    const bool backwards = towards_ == Towards::TargetFields;
    const auto open = [&](int cell) {
        return cell != kNoCell && !walls.test(static_cast<std::size_t>(cell));
    };
    Table distance;
    distance.fill(kFar);
    distance[static_cast<std::size_t>(target)] = 0;
    std::vector<int> reached = {target};
    for (std::size_t at = 0; at < reached.size(); ++at) {
        const int arrived = reached[at];
        for (Direction direction : rules::kDirections) {
            // For Right and a box that arrived on cell c, the backward search gives next = c - 1
            // with Ka behind it on c - 2; the forward one gives next = c + 1 with Ka on c - 1.
            const Direction way = backwards ? opposite(direction) : direction;
            const int next = nextCell(arrived, way);
            if (!open(next) || !layout_.boxMayStand(next) || distance[static_cast<std::size_t>(next)] != kFar) continue;
            const int from = backwards ? next : arrived;
            const int behind = nextCell(from, opposite(direction));
            // The cell is left unmarked here, so a push from another side may still reach it
            // later.
            if (!open(behind) || !layout_.kaMayStand(behind)) continue;
            distance[static_cast<std::size_t>(next)] =
                static_cast<std::uint16_t>(distance[static_cast<std::size_t>(arrived)] + 1);
            reached.push_back(next);
        }
    }
    return distance;
}

const std::vector<PushDistances::Table>& PushDistances::walledBy(const std::bitset<kCells>& settled) const {
    const auto known = walled_.find(settled);
    if (known != walled_.end()) return known->second;
    // At least one set is kept, however large its tables, because the caller gets a reference into
    // the map. That reference holds only until a later call clears the map. The division needs a
    // target field, which a settled cell implies.
    const std::size_t most = std::max<std::size_t>(1, kWalledBytes / (targets_.size() * sizeof(Table)));
    if (walled_.size() >= most) walled_.clear();
    std::vector<Table> tables(targets_.size());
    for (std::size_t row = 0; row < targets_.size(); ++row) {
        // The table of a settled target field stays all zeros, which would read as no pushes from
        // anywhere; assign leaves out the same rows and so never reads it.
        if (settled.test(static_cast<std::size_t>(targets_[row]))) continue;
        tables[row] = distancesTo(targets_[row], settled);
    }
    return walled_.emplace(settled, std::move(tables)).first->second;
}

// Judged by the tables without walls, so the answer for a cell never changes during a search and
// can be stored once.
bool PushDistances::loses(int cell) const {
    return spareBoxes_ == 0 && std::all_of(distance_.begin(), distance_.end(),
                       [&](const auto& distance) { return distance[static_cast<std::size_t>(cell)] == kFar; });
}

int PushDistances::fewestPushes(int cell) const {
    std::uint16_t fewest = kFar;
    for (const auto& distance : distance_) fewest = std::min(fewest, distance[static_cast<std::size_t>(cell)]);
    return fewest == kFar ? kNever : fewest;
}

int PushDistances::lowerBound(const Grid& board) const {
    return assign(board, distance_, kNoWalls);
}

int PushDistances::lowerBound(const Grid& board, const std::bitset<kCells>& settled) const {
    // The empty set is answered from the tables made at the start and takes no place among the
    // walled ones.
    if (settled.none()) return assign(board, distance_, kNoWalls);
    return assign(board, walledBy(settled), settled);
}

// Rows are the target fields still to fill, columns the boxes still free. With costs 2, 5, 7 and
// 1, 6, 8 both rows want the first box, but 2 + 1 would use it twice; the cheapest choice is 5 + 1
// = 6, and the third box costs nothing. The lists are members reused between calls, so one object
// must not serve two threads at once.
int PushDistances::assign(const Grid& board, const std::vector<Table>& distance, const std::bitset<kCells>& settled) const {
    if (targets_.empty()) return 0;
    boxes_.clear();
    for (std::int16_t cell : layout_.boxCells()) {
        if (occupantOf(board[static_cast<std::size_t>(cell)]) == occupant_code::kBox &&
            !settled.test(static_cast<std::size_t>(cell))) {
            boxes_.push_back(cell);
        }
    }
    rows_.clear();
    for (std::size_t row = 0; row < targets_.size(); ++row) {
        if (!settled.test(static_cast<std::size_t>(targets_[row]))) rows_.push_back(static_cast<int>(row));
    }
    const int rows = static_cast<int>(rows_.size());
    const int columns = static_cast<int>(boxes_.size());
    // Asked before the boxes are counted: once every target field is settled nothing is left to
    // do, whether or not boxes are left over.
    if (rows == 0) return 0;
    if (columns < rows) return kNever;
    costs_.assign(static_cast<std::size_t>(rows * columns), 0);
    for (int row = 0; row < rows; ++row) {
        const Table& pushesTo = distance[static_cast<std::size_t>(rows_[static_cast<std::size_t>(row)])];
        bool reachable = false;
        for (int column = 0; column < columns; ++column) {
            const std::uint16_t pushes = pushesTo[static_cast<std::size_t>(boxes_[static_cast<std::size_t>(column)])];
            costs_[static_cast<std::size_t>(row * columns + column)] = pushes == kFar ? kNever : pushes;
            reachable = reachable || pushes != kFar;
        }
        // A target field no box can reach settles the matter without the costly assignment.
        if (!reachable) return kNever;
    }
    const int total = assignment_.cost(costs_, rows, columns);
    // Two target fields may both depend on the same single box. Each row then passes the check
    // above, but one has to take a kNever entry, and a total such as 3 + kNever is brought back to
    // kNever so that callers can compare with it.
    return total >= kNever ? kNever : total;
}

}  // namespace talvenmoor::solver
