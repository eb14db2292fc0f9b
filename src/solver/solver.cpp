// The search. Between two keys that change the board Ka only walks, so a
// state is expanded by every board-changing key from every cell Ka can walk
// to, at the cost of the walk and the key. A* with the push lower bound
// finds the fewest moves or pushes; the fast search takes the state that
// looks closest to solved first, and on plain levels goes on from the
// solved board as well and twice at once on two cores. With the cheese spreading,
// every key is a step of its own, since walking takes time too.
#include "solver/solver.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <queue>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>

#include "rules/play_codes.h"
#include "rules/walk.h"
#include "solver/corral_pruning.h"
#include "solver/deadlock_patterns.h"
#include "solver/frozen_boxes.h"
#include "solver/goal_rooms.h"
#include "solver/next_cell.h"
#include "solver/plain_walk.h"
#include "solver/pull_search.h"
#include "solver/push_distances.h"
#include "solver/settled_boxes.h"
#include "solver/state_layout.h"
#include "solver/state_table.h"
#include "solver/tunnel_macros.h"

namespace talvenmoor::solver {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::uint64_t kMemoryBudget = 2'000'000'000;

// The most a state can take at the moment a store grows: the packed states
// with their NodeInfo three times over (the old store and its double), and
// up to six hash slots and three entries of the open list.
std::uint64_t bytesPerState(std::size_t stateBytes) {
    return 3 * (stateBytes + sizeof(NodeInfo)) + 6 * sizeof(std::uint32_t) + 3 * sizeof(std::uint64_t);
}
constexpr int kExpansionsPerClockCheck = 256;

bool walksGoBothWays(const Grid& grid) {
    return std::none_of(grid.begin(), grid.end(), [](std::int16_t code) {
        const int ground = terrain(code);
        return (ground >= level_code::kCrumbling1 && ground <= level_code::kCrumbling4) ||
               (ground >= level_code::kArrowUp && ground <= level_code::kIce);
    });
}

void moveKa(rules::Position& position, int cell) {
    position.PlayGrid[static_cast<std::size_t>(position.playerCell)] -= occupant_code::kKa;
    position.PlayGrid[static_cast<std::size_t>(cell)] += occupant_code::kKa;
    position.playerCell = static_cast<std::int16_t>(cell);
}

// Of two states that look as close to solved, the fast search takes the
// one reached with fewer moves, or the one with more: two searches that
// differ only in that go different ways through a level.
enum class Ties { FewerMoves, MoreMoves };

// How a fast search goes about it; the others find the fewest moves or
// pushes from the start alone.
struct Manner {
    Ties ties = Ties::FewerMoves;
    // On a plain level with a box for every target field, states expanded
    // from the solved board for each one from the start; 0: none.
    int pullsPerStep = 0;
    // How goal rooms are filled: the first searches keep to one order, and
    // the other of the two on two cores lets each box take any target
    // field that keeps its room fillable, for the levels that want another.
    GoalRooms::Order rooms = GoalRooms::Order::One;
};

// The two fast searches that go on when the first states hold no answer:
// from both ends, the far one given more turns (on the levels measured
// its states are met sooner), and from the start with the other ties.
constexpr Manner kBothEnds{Ties::FewerMoves, 2};
constexpr Manner kFromTheStart{Ties::MoreMoves, 0, GoalRooms::Order::Any};

class Search {
public:
    Search(const Request& request, Manner manner)
        : request_(request),
          ties_(manner.ties),
          pullsPerStep_(manner.pullsPerStep),
          perKey_(request.cheeseEvery > 0),
          normaliseKa_(!perKey_ && request.aim != Aim::FewestMoves),
          symmetricWalks_(walksGoBothWays(request.start.PlayGrid)),
          layout_(request.start, perKey_),
          distances_(layout_, request.start.PlayGrid),
          settled_(layout_, distances_, request.start.PlayGrid),
          frozen_(layout_, distances_, request.start.PlayGrid),
          patterns_(layout_, distances_, request.start.PlayGrid),
          plain_(!perKey_ && PlainWalk::suits(request.start)),
          plainLater_(!perKey_ && !plain_ && PlainWalk::maySuitLater(request.start)),
          walkBound_(plain_ && request.aim == Aim::FewestMoves),
          corrals_(layout_, request.start.PlayGrid, distances_),
          pruneCorrals_(request.aim == Aim::Fast && !perKey_),
          tunnels_(request.start, layout_, distances_.spareBoxes(), perKey_),
          rooms_(request.aim == Aim::Fast && !perKey_
                     ? GoalRooms(request.start, layout_, distances_.spareBoxes(), manner.rooms)
                     : GoalRooms()),
          packRooms_(rooms_.count() > 0),
          table_(layout_.bytes()),
          buffer_(layout_.bytes()),
          maxStates_(request.maxStates > 0 ? request.maxStates : defaultMaxStates(request.start, request.cheeseEvery)) {
        // Its first states, Ka in each area of the solved board, must fit.
        if (manner.pullsPerStep > 0 && request.aim == Aim::Fast && !perKey_ && maxStates_ >= kCells &&
            PullSearch::suits(request.start)) {
            pull_.emplace(request.start, layout_);
        }
    }

    Result run();

private:
    // Searches from the start until the open states run out; the result
    // when the search ends before that.
    std::optional<Result> searchAll();
    void expand(std::uint32_t node);
    template <class AnyWalk>
    void expandByWalks(std::uint32_t node, const rules::Position& position, AnyWalk& walk);
    void expandByKeys(std::uint32_t node, const rules::Position& position, int countdown);
    // The key `pressed` has been pressed from `fromCell` of the parent's
    // position, with `countdown` keys since the cheese last spread before
    // it, pressed again `pushedOn` times through a tunnel and then taken on
    // by the goal room fill of code `fill` (or GoalRooms::kNoRoom); `key` is
    // the last key's result.
    void consider(std::uint32_t parent, rules::Position& position, Direction pressed, const rules::KeyResult& key,
                  int fromCell, std::uint32_t cost, int countdown, int pushedOn = 0, int fill = GoalRooms::kNoRoom);
    // Plays a goal room's fill, keeping in `key` its last push's result.
    static void packIn(rules::Position& position, rules::KeyResult& key, const GoalRooms::Fill& fill);
    // The cheese's turn after a key: with spreading on, it spreads after
    // every `cheeseEvery` keys. Returns the keys since it last spread.
    int cheeseAfterKey(rules::Position& position, int countdown) const;
    void queue(std::uint32_t node, std::uint32_t cost, int lowerBound);
    // What is left at least, in the unit the search counts; PushDistances::kNever when lost.
    int lowerBound(const rules::Position& position);
    // One step of the search from the solved board; true when it met a state
    // of the forward search.
    bool pullStep();
    std::size_t states() const { return spent_ + table_.size() + (pull_ ? pull_->states() : 0); }
    // Walls, floor and target fields alone, and no tiles carried: so from
    // the start, or once the last tile is laid and no stack is left.
    bool plainNow(const rules::Position& position) const;
    int representativeCell(const rules::Position& position);
    std::vector<Direction> keysTo(std::uint32_t node);
    Result finished(Verdict verdict, std::vector<Direction> keys = {});

    // First, so that the tables made for the level count in the time.
    SteadyClock::time_point started_ = SteadyClock::now();
    const Request& request_;
    const Ties ties_;
    const int pullsPerStep_;
    const bool perKey_;
    const bool normaliseKa_;
    const bool symmetricWalks_;
    StateLayout layout_;
    PushDistances distances_;
    SettledBoxes settled_;
    FrozenBoxes frozen_;
    DeadlockPatterns patterns_;
    // Walls, floor and target fields alone: Ka's walks are found the cheap way.
    const bool plain_;
    // Not plain yet, but nothing in it stays for good that would keep it so.
    const bool plainLater_;
    // For the fewest moves there, the walk to Ka's next push adds to the bound.
    const bool walkBound_;
    PlainWalk plainWalk_;
    PlainWalk plainRegion_;
    PlainWalk plainToAPush_;
    CorralPruning corrals_;
    // Corral pruning keeps a solution, but not always one of fewest moves.
    const bool pruneCorrals_;
    TunnelMacros tunnels_;
    GoalRooms rooms_;
    // The fast search fills goal rooms in their order, until it runs dry that way.
    bool packRooms_;
    // Some push was left out or taken on for a goal room.
    bool packedSome_ = false;
    StateTable table_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t maxStates_;
    std::priority_queue<std::uint64_t, std::vector<std::uint64_t>, std::greater<>> open_;
    rules::Walk walk_;
    rules::Walk regionWalk_;
    std::vector<std::int16_t> backwards_;
    // The fast search on a plain level with a box for every target field
    // searches from the solved board too.
    std::optional<PullSearch> pull_;
    // Where a solution was found: the forward state, and the state the
    // search from the solved board met it in, if it was that.
    std::uint32_t goal_ = kNoNode;
    std::uint32_t goalPull_ = kNoNode;
    bool full_ = false;
    // States of a search given up before this one, counted against the budget.
    std::uint64_t spent_ = 0;
};

int Search::cheeseAfterKey(rules::Position& position, int countdown) const {
    if (!perKey_) return 0;
    if (++countdown < request_.cheeseEvery) return countdown;
    rules::spreadCheese(position);
    return 0;
}

void Search::queue(std::uint32_t node, std::uint32_t cost, int lowerBound) {
    // Priority, then a tie-break, then the node: one number for the heap.
    std::uint64_t first = 0, second = 0;
    if (request_.aim == Aim::Fast) {
        first = static_cast<std::uint64_t>(lowerBound);
        second = std::min<std::uint64_t>(cost, 255);
        if (ties_ == Ties::MoreMoves) second = 255 - second;
    } else {
        first = cost + static_cast<std::uint64_t>(lowerBound);
        second = std::min<std::uint64_t>(static_cast<std::uint64_t>(lowerBound), 255);
    }
    open_.push((std::min<std::uint64_t>(first, (1u << 24) - 1) << 40) | (second << 32) | node);
}

int Search::lowerBound(const rules::Position& position) {
    const int pushes = distances_.lowerBound(position.PlayGrid, settled_.find(position.PlayGrid));
    if (!walkBound_ || pushes >= PushDistances::kNever) return pushes;
    const int steps = plainToAPush_.stepsToAPush(position.PlayGrid, position.playerCell);
    return steps < 0 ? PushDistances::kNever : pushes + steps;
}

bool Search::plainNow(const rules::Position& position) const {
    return plain_ || (plainLater_ && PlainWalk::suits(position));
}

int Search::representativeCell(const rules::Position& position) {
    if (plainNow(position)) {
        plainRegion_.from(position.PlayGrid, position.playerCell);
        return *std::min_element(plainRegion_.cells().begin(), plainRegion_.cells().end());
    }
    regionWalk_.from(position);
    const auto& cells = regionWalk_.cells();
    if (symmetricWalks_) return *std::min_element(cells.begin(), cells.end());
    // The cells Ka can also walk back from: the smallest of them stands for all.
    backwards_.assign(1, position.playerCell);
    std::vector<bool> back(kCells, false);
    back[static_cast<std::size_t>(position.playerCell)] = true;
    for (bool grew = true; grew;) {
        grew = false;
        for (std::int16_t cell : cells) {
            if (back[static_cast<std::size_t>(cell)]) continue;
            for (Direction direction : rules::kDirections) {
                const std::int16_t next = regionWalk_.next(cell, direction);
                if (next != rules::Walk::kUnreached && back[static_cast<std::size_t>(next)]) {
                    back[static_cast<std::size_t>(cell)] = true;
                    backwards_.push_back(cell);
                    grew = true;
                    break;
                }
            }
        }
    }
    return *std::min_element(backwards_.begin(), backwards_.end());
}

void Search::consider(std::uint32_t parent, rules::Position& position, Direction pressed, const rules::KeyResult& key,
                      int fromCell, std::uint32_t cost, int countdown, int pushedOn, int fill) {
    NodeInfo info{parent, cost, static_cast<std::int16_t>(fromCell), static_cast<std::uint8_t>(pressed),
                  static_cast<std::uint8_t>(pushedOn)};
    info.packed = static_cast<std::uint16_t>(fill + 1);
    if (rules::solvedByKey(position, key)) {
        info.solved = true;
        layout_.encode(position, 0, buffer_);
        const std::uint32_t node = table_.addUnlisted(buffer_, info);
        if (request_.aim == Aim::Fast) goal_ = node;
        queue(node, cost, 0);
        return;
    }
    countdown = cheeseAfterKey(position, countdown);
    if (key.pushed) {
        const int box = nextCell(position.playerCell, key.direction);
        if (box != kNoCell && (frozen_.deadlocks(position.PlayGrid, box) ||
                               patterns_.deadlocks(position.PlayGrid, box, position.playerCell))) {
            return;
        }
    }
    layout_.encode(position, countdown, buffer_);
    if (normaliseKa_) layout_.setKaCell(buffer_, representativeCell(position));
    // The bound is the dearest part of a state, so a known one is dropped first.
    const std::uint32_t known = table_.find(buffer_);
    if (known != kNoNode) {
        NodeInfo& old = table_.info(known);
        if (request_.aim == Aim::Fast || old.closed || old.cost <= cost) return;
        old = info;
        queue(known, cost, lowerBound(position));
        return;
    }
    if (pull_) {
        goalPull_ = pull_->find(buffer_);
        if (goalPull_ != kNoNode) {
            goal_ = table_.add(buffer_, info);
            return;
        }
    }
    if (states() >= maxStates_) {
        full_ = true;
        return;
    }
    const int bound = lowerBound(position);
    // A lost state is kept, closed, so that meeting it again costs no bound.
    info.closed = bound >= PushDistances::kNever;
    const std::uint32_t node = table_.add(buffer_, info);
    if (!info.closed) queue(node, cost, bound);
}

template <class AnyWalk>
void Search::expandByWalks(std::uint32_t node, const rules::Position& position, AnyWalk& walk) {
    using Corrals = CorralPruning::Outcome;
    Corrals corrals = Corrals::AllPushes;
    if constexpr (std::is_same_v<AnyWalk, PlainWalk>) {
        walk.from(position.PlayGrid, position.playerCell);
        if (pruneCorrals_) corrals = corrals_.look(position.PlayGrid, walk);
    } else {
        walk.from(position);
        // Corrals are judged by Ka's walk over plain ground alone.
        if (pruneCorrals_) {
            plainRegion_.from(position.PlayGrid, position.playerCell);
            corrals = corrals_.look(position.PlayGrid, plainRegion_);
        }
    }
    if (corrals == Corrals::Lost) return;
    const std::uint32_t cost = table_.info(node).cost;
    for (std::int16_t cell : walk.cells()) {
        for (Direction direction : rules::kDirections) {
            if (!walk.changes(cell, direction)) continue;
            if (corrals == Corrals::SomePushes && !corrals_.keeps(cell, direction)) continue;
            // A box in a goal room moves only by the room's fills.
            const int ahead = nextCell(cell, direction);
            if (packRooms_ && ahead != kNoCell && rooms_.holds(ahead)) {
                packedSome_ = true;
                continue;
            }
            rules::Position next = position;
            moveKa(next, cell);
            rules::KeyResult key = rules::pressKey(next, direction);
            const auto pushedOn = static_cast<std::uint32_t>(tunnels_.pushOn(next, key));
            std::uint32_t step = request_.aim == Aim::FewestPushes
                                     ? (key.pushed ? 1u : 0u) + pushedOn
                                     : static_cast<std::uint32_t>(walk.distance(cell) + 1) + pushedOn;
            GoalRooms::Packing packing;
            if (packRooms_ && key.pushed) {
                packing = rooms_.packingAfter(next.PlayGrid, next.playerCell, key.direction);
                if (packing.code != GoalRooms::kNoRoom) packedSome_ = true;
                if (packing.code == GoalRooms::kDropped) continue;
                if (packing.fill != nullptr) {
                    packIn(next, key, *packing.fill);
                    step += static_cast<std::uint32_t>(request_.aim == Aim::FewestPushes ? packing.fill->pushes.size()
                                                                                         : packing.fill->moves);
                }
            }
            consider(node, next, direction, key, cell, cost + step, 0, static_cast<int>(pushedOn), packing.code);
            if (goal_ != kNoNode) return;
        }
    }
}

void Search::packIn(rules::Position& position, rules::KeyResult& key, const GoalRooms::Fill& fill) {
    // The room's cells are plain, so Ka walks to each push changing nothing.
    for (const Push& push : fill.pushes) {
        moveKa(position, push.kaCell);
        key = rules::pressKey(position, push.direction);
    }
}

void Search::expandByKeys(std::uint32_t node, const rules::Position& position, int countdown) {
    const std::uint32_t cost = table_.info(node).cost;
    bool waited = false;
    for (Direction direction : rules::kDirections) {
        rules::Position next = position;
        const rules::KeyResult key = rules::pressKey(next, direction);
        // A key that changes nothing still lets the cheese grow; one such wait is enough.
        if (!key.changed && std::exchange(waited, true)) continue;
        const std::uint32_t step = request_.aim == Aim::FewestPushes ? (key.pushed ? 1u : 0u) : 1u;
        consider(node, next, direction, key, position.playerCell, cost + step, countdown);
        if (goal_ != kNoNode) return;
    }
}

void Search::expand(std::uint32_t node) {
    rules::Position position;
    const int countdown = layout_.decode(table_.state(node), position);
    if (perKey_) {
        expandByKeys(node, position, countdown);
    } else if (plainNow(position)) {
        expandByWalks(node, position, plainWalk_);
    } else {
        expandByWalks(node, position, walk_);
    }
}

bool Search::pullStep() {
    const std::size_t most = maxStates_ - std::min<std::uint64_t>(maxStates_, spent_ + table_.size());
    goalPull_ = pull_->step(most, [&](std::span<const std::uint8_t> state) {
        goal_ = table_.find(state);
        return goal_ != kNoNode;
    });
    return goalPull_ != kNoNode;
}

std::vector<Direction> Search::keysTo(std::uint32_t node) {
    std::vector<Push> pushes;
    for (; table_.info(node).parent != kNoNode; node = table_.info(node).parent) {
        const NodeInfo& info = table_.info(node);
        const auto direction = static_cast<Direction>(info.key);
        // Backwards: a goal room's fill last, before it the pushes on through
        // a tunnel, Ka a cell further on for each.
        if (info.packed > 0) {
            rules::Position after;
            layout_.decode(table_.state(node), after);
            const std::vector<Push>& fill = rooms_.fillOf(info.packed - 1, after.PlayGrid).pushes;
            pushes.insert(pushes.end(), fill.rbegin(), fill.rend());
        }
        for (int again = info.pushedOn; again > 0; --again) {
            int kaCell = info.fromCell;
            for (int step = 0; step < again; ++step) kaCell = nextCell(kaCell, direction);
            pushes.push_back({static_cast<std::int16_t>(kaCell), direction});
        }
        pushes.push_back({info.fromCell, direction});
    }
    std::reverse(pushes.begin(), pushes.end());
    if (goalPull_ != kNoNode) {
        const std::vector<Push> rest = pull_->pushesToSolved(goalPull_);
        pushes.insert(pushes.end(), rest.begin(), rest.end());
    }
    // A state may stand for Ka anywhere in a region, so the walks are found
    // again from where Ka really is, playing the keys from the start.
    std::vector<Direction> keys;
    rules::Position position = request_.start;
    int countdown = 0;
    for (const Push& push : pushes) {
        if (!perKey_) {
            walk_.from(position);
            for (Direction step : walk_.pathTo(push.kaCell)) {
                rules::pressKey(position, step);
                keys.push_back(step);
            }
        }
        rules::pressKey(position, push.direction);
        keys.push_back(push.direction);
        countdown = cheeseAfterKey(position, countdown);
    }
    return keys;
}

Result Search::finished(Verdict verdict, std::vector<Direction> keys) {
    Result result;
    result.verdict = verdict;
    result.states = states();
    result.seconds = std::chrono::duration<double>(SteadyClock::now() - started_).count();
    if (verdict != Verdict::Solved) return result;
    // Played once more by the rules: the counts, and the proof.
    rules::Position position = request_.start;
    int countdown = 0;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const rules::KeyResult key = rules::pressKey(position, keys[k]);
        result.pushes += key.pushed ? 1 : 0;
        if (rules::solvedByKey(position, key)) {
            keys.resize(k + 1);
            result.keys = std::move(keys);
            result.moves = static_cast<int>(result.keys.size());
            return result;
        }
        countdown = cheeseAfterKey(position, countdown);
    }
    throw std::logic_error("the solver's keys do not solve the level");
}

Result Search::run() {
    const rules::Position& start = request_.start;
    if (rules::levelSolved(start.PlayGrid)) {
        // Already solved: the first step Ka takes ends the level.
        walk_.from(start);
        for (Direction direction : rules::kDirections) {
            if (walk_.next(start.playerCell, direction) != rules::Walk::kUnreached) {
                return finished(Verdict::Solved, {direction});
            }
        }
    }
    if (distances_.lowerBound(start.PlayGrid) >= PushDistances::kNever) return finished(Verdict::Unsolvable);
    if (std::optional<Result> result = searchAll()) return *result;
    if (packedSome_ && !full_) {
        // The goal rooms were filled in one order only; the level may want
        // another, or a box parked in a room for a while. Once more, freely.
        packRooms_ = false;
        spent_ += table_.size();
        table_ = StateTable(layout_.bytes());
        open_ = {};
        if (std::optional<Result> result = searchAll()) return *result;
    }
    return finished(full_ ? Verdict::OutOfBudget : Verdict::Unsolvable);
}

std::optional<Result> Search::searchAll() {
    layout_.encode(request_.start, 0, buffer_);
    queue(table_.add(buffer_, NodeInfo{}), 0, distances_.lowerBound(request_.start.PlayGrid));
    // The clock is looked at before the first expansion too: one expansion
    // may push a box through a whole tunnel, and a search asked to stop
    // before it began finds nothing.
    int sinceClockCheck = kExpansionsPerClockCheck - 1;
    while (!open_.empty()) {
        const auto node = static_cast<std::uint32_t>(open_.top() & 0xFFFFFFFFu);
        open_.pop();
        NodeInfo& info = table_.info(node);
        if (info.closed) continue;
        info.closed = true;
        if (info.solved) return finished(Verdict::Solved, keysTo(node));
        if (++sinceClockCheck == kExpansionsPerClockCheck) {
            sinceClockCheck = 0;
            const double seconds = std::chrono::duration<double>(SteadyClock::now() - started_).count();
            if (seconds > request_.maxSeconds || request_.stop.stop_requested()) return finished(Verdict::OutOfBudget);
        }
        expand(node);
        if (goal_ != kNoNode) return finished(Verdict::Solved, keysTo(goal_));
        for (int pull = 0; pull_ && pull < pullsPerStep_ && !pull_->exhausted(); ++pull) {
            if (pullStep()) return finished(Verdict::Solved, keysTo(goal_));
        }
    }
    return std::nullopt;
}

// The two fast searches, one on each core, with half the states each; the
// first to know the answer stops the other. On one core, from both ends.
Result twoSearches(const Request& request) {
    if (std::thread::hardware_concurrency() < 2) return Search(request, kBothEnds).run();
    std::stop_source stop;
    const std::stop_callback relay(request.stop, [&] { stop.request_stop(); });
    Request half = request;
    half.maxStates = std::max<std::uint64_t>(1, request.maxStates / 2);
    half.stop = stop.get_token();
    const auto searchOnce = [&](Manner manner, Result& result, std::exception_ptr& failure) {
        try {
            result = Search(half, manner).run();
            if (result.verdict == Verdict::OutOfBudget) return;
        } catch (...) {
            failure = std::current_exception();
        }
        stop.request_stop();
    };
    Result other;
    std::exception_ptr otherFailure;
    std::thread helper;
    try {
        helper = std::thread(searchOnce, kFromTheStart, std::ref(other), std::ref(otherFailure));
    } catch (const std::system_error&) {
        return Search(request, kBothEnds).run();  // no thread to be had: one search, with all the states
    }
    Result mine;
    std::exception_ptr myFailure;
    searchOnce(kBothEnds, mine, myFailure);
    helper.join();
    if (myFailure) std::rethrow_exception(myFailure);
    if (otherFailure) std::rethrow_exception(otherFailure);
    Result& answer = mine.verdict != Verdict::OutOfBudget ? mine : other;
    answer.states = mine.states + other.states;
    answer.seconds = std::max(mine.seconds, other.seconds);
    return answer;
}

}  // namespace

Result solve(const Request& request) {
    if (request.start.playerCell < 0 || request.start.playerCell >= kCells ||
        occupant(request.start.PlayGrid[static_cast<std::size_t>(request.start.playerCell)]) != occupant_code::kKa) {
        throw std::invalid_argument("the start position has no Ka on its player cell");
    }
    // Elsewhere two searches from the start alone, fighting for the cores
    // of a busy machine, were slower on our own levels than one.
    if (request.aim != Aim::Fast || !PullSearch::suits(request.start)) return Search(request, Manner{}).run();
    const std::uint64_t most =
        request.maxStates > 0 ? request.maxStates : defaultMaxStates(request.start, request.cheeseEvery);
    Result small;
    if (request.firstStates > 0) {
        Request first = request;
        first.maxStates = std::min(most, request.firstStates);
        small = Search(first, Manner{}).run();
        if (small.verdict != Verdict::OutOfBudget || first.maxStates == most || request.stop.stop_requested()) {
            return small;
        }
    }
    Request rest = request;
    rest.maxStates = most - std::min(most - 1, small.states);
    rest.maxSeconds = request.maxSeconds - small.seconds;
    Result result = twoSearches(rest);
    result.states += small.states;
    result.seconds += small.seconds;
    return result;
}

std::uint64_t defaultMaxStates(const rules::Position& start, int cheeseEvery) {
    const StateLayout layout(start, cheeseEvery > 0);
    return kMemoryBudget / bytesPerState(layout.bytes());
}

char keyLetter(Direction direction) {
    switch (direction) {
        case Direction::Up: return 'U';
        case Direction::Down: return 'D';
        case Direction::Left: return 'L';
        case Direction::Right: return 'R';
    }
    return '?';
}

}  // namespace talvenmoor::solver
