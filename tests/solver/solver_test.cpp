// The solver on small levels of every kind of cell: its solutions are
// played through the game's key handler and end solved; the fewest moves
// and pushes it finds are those an exhaustive search over every key finds;
// what it says when there is no solution or no time.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <unordered_map>

#include "solver/solver.h"
#include "support/solving.h"

namespace talvenmoor::testing {
namespace {

using solver::Aim;
using solver::Verdict;

struct Level {
    const char* name;
    std::vector<std::string> rows;
    int tiles = 0;
};

const Level kLevels[] = {
    {"plain pushing", {"_kbx", "_b__", "__x_"}},
    {"a tile laid over the void for the box", {"kb._x", "__.__"}, 2},
    {"a tile stack for the tiles", {"kb._x", "s_.__"}},
    // Once the stack's four tiles are laid the board is plain, and Ka walks the plain way.
    {"every tile of a stack laid, then plain pushing", {"......___", "ks....b__", "......_x_"}},
    {"a box through crumbling floor that gives way", {"kb4_x", "_____"}},
    {"crumbling floor under Ka", {"_x_", "_b_", "k2_"}},
    {"planks that Ka crosses and the box may not", {"k_=_", "_b=_", "___x"}},
    {"planks Ka must push from", {"x_b=k"}},
    {"one-way floors that lead round once", {"k>_.", "..v.", "xb_<"}},
    {"a slide on ice into a push", {"k~~b_x", "______"}},
    // Ka's walk to the box is one key over the ice: more cells than keys.
    {"a slide over ice to the box", {"k~~~_b_x"}},
    {"a barrier opened by the box", {"kb#x", "____"}},
    {"cheese covered by a tile", {"_kbcx", "_____"}, 1},
    {"more boxes than target fields", {"kb_x", "_b__", "____"}},
    // Boxes that look frozen or fenced in until a cell of ours is counted.
    {"a box pushed back off the planks it cannot cross", {"..k__", "..b._", "x__=_"}},
    {"a box pushed back from void a tile fills", {"..k__", "..b._", "x__._"}, 1},
    {"a tile laid into the corral behind a box", {"xkb_", "__._"}, 1},
    // Plain levels, where corrals are pruned and frozen boxes found.
    {"two boxes round a pillar", {"__k__", "_b.b_", "_x_x_", "_____"}},
    {"two boxes into a corner room", {"xx__", "__b_", "._bk", ".___"}},
    // A box pushed on through a tunnel, Ka able to come round behind it.
    {"a box through a tunnel and up", {"__...x", "kb____", "__..._", "______"}},
    {"a box through a tunnel onto a target field inside", {"__..._", "kb_x__", "__..._", "______"}},
    {"a box to spare in a tunnel", {"__..._", "kb___x", "__..._", "b_____"}},
    // What looks like the walls of a tunnel: planks Ka pushes down from, and a barrier the box opens.
    {"a box stopped halfway along planks and a barrier", {"k____", "_.=._", "_b___", "_.#._", "..x.."}},
    // A pair of boxes that would be dead on plain ground, were it not for a
    // cell of ours by which Ka gets behind the right one.
    {"a tile laid to get behind a box", {"..___.", "_.kbb_", "x___._", "...x.."}, 1},
    {"planks to get behind a box", {"..___=", "_.kbb_", "x___._", "...x.."}},
    {"a barrier opened beside a pair", {"..___.", "_.kbb_", "x___#_", "...x.."}},
    {"crumbling floor to get behind a box", {"..___3", "_.kbb_", "x___._", "...x.."}},
    {"ice to get behind a box", {"..___~", "_.kbb_", "x___._", "...x.."}},
    // What looks like a corral behind the box, were it not for a cell of ours.
    {"crumbling floor into the corral behind a box", {"xkb_", "__3_"}},
    {"planks into the corral behind a box", {"xkb_", "__=_"}},
    {"ice into the corral behind a box", {"xkb_", "__~_"}},
    // Goal rooms, filled box by box by the fast search.
    {"two boxes into a goal room with one door", {"xx____", ".._b__", "k_b___", "______"}},
    {"two boxes into a goal room with two doors", {"xx___", "_.___", "__b__", "_b_k_", "_____"}},
    // Doors from above and below that no box can ever be pushed through.
    {"two boxes into a goal room filled from its one real door", {"_____.___", "_b_b___xx", "k____.__."}},
    // A box pushed into the room's right door goes on round the corner.
    {"three boxes into a goal room with a corner", {"xx...", "_x___", "_b_b_", "__b__", "k____"}},
    // What looks like a goal room, were it not for a cell of ours at its
    // door or beside it: a box may come in another way, or Ka not get out.
    {"crumbling floor at a goal room's entrance", {"xx1___", ".._b__", "k_b___", "______"}},
    {"a tile for the void below a goal room", {"xx____", ".._b__", "k_b___", "______"}, 1},
    {"ice beside a goal room", {"xx____", ".~_b__", "k_b___", "______"}},
    // A box settled in a corner from the start: Ka cannot push from its
    // cell, so the other box goes round by the row below.
    {"a box led round a box settled in a corner", {".__...", "Bb__x.", "_____.", "k____."}},
    // A box settles in a corner on the way, and the second box must come
    // round it.
    {"a box settled in a corner on the way", {"x_x_", "_b__", "_b__", "_k__"}},
    // What looks like a box settled in a corner, were it not for a cell of
    // ours beside it from which Ka pushes it out of the way; the fewest
    // moves push the lower box up first, with the other still in place.
    {"planks beside a box on a target field", {"=B__x.", "__....", "_b....", "_k...."}},
    {"a tile for the void beside a box on a target field", {".B__x.", "__....", "_b....", "_k...."}, 1},
};

const Level kUnsolvable[] = {
    {"one tile for two gaps", {"kb._x", "__.__"}, 1},
    {"a box in a corner", {"b___", "_k_x"}},
    {"more target fields than boxes", {"kbxx"}},
    {"a box that would have to cross planks", {"kb=x"}},
    {"a box pushed into a corner of void", {"..k__", "..b._", "x__._"}},
    {"a box that can only be pushed into a corral", {"xkb_", "__._"}},
    // The two target fields are a goal room with three doors: the fast
    // search fills it box by box first, finds nothing, and goes again
    // without it before it calls the level unsolvable.
    {"two boxes that freeze each other on the way", {"x_kb_", "x_b._", "___._"}},
    {"a tunnel that leads away from the target field", {"x_kb__.", "__....."}},
    {"a push that leaves Ka no push at all", {"x__", ".b.", ".k."}},
    {"a box Ka cannot get behind", {"..___.", "_.kbb_", "x___._", "...x.."}},
    {"a box behind a one-way floor Ka cannot enter", {"..___v", "_.kbb_", "x___._", "...x.."}},
    {"a box that can only be pushed into a corral far from crumbling floor", {"..xkb_", "3___._"}},
    // Ka could push the box on to the target field only from the cells of
    // the two boxes settled in the corner, and it cannot come from below.
    {"a target field shut off by boxes settled in a corner", {"B_x", "Bb_", "___", "__.", "k_."}},
};

rules::Position positionOf(const Level& level) {
    rules::Position position;
    convertLevelToPlay(levelRows(level.rows), position.PlayGrid);
    position.carriedTiles = static_cast<std::int16_t>(level.tiles);
    rules::findKa(position);
    return position;
}

solver::Request requestFor(const Level& level, Aim aim, int cheeseEvery = 0) {
    solver::Request request;
    request.start = positionOf(level);
    request.aim = aim;
    request.cheeseEvery = cheeseEvery;
    return request;
}

solver::Result solved(const Level& level, Aim aim, int cheeseEvery = 0) {
    return solver::solve(requestFor(level, aim, cheeseEvery));
}

::testing::AssertionResult gameSolves(const Level& level, const std::vector<Direction>& keys, int cheeseEvery = 0) {
    std::vector<int> codes;
    for (Direction key : keys) codes.push_back(static_cast<int>(key));
    return playsToSolved({level.rows, level.tiles}, codes, cheeseEvery);
}

// The fewest key presses and the fewest pushes, by trying every key in
// every position the level can reach.
struct Fewest {
    int moves = -1;
    int pushes = -1;
};

Fewest exhaustively(const rules::Position& start, int cheeseEvery, bool pushesToo = true) {
    struct Node {
        rules::Position position;
        int countdown;
    };
    // Every play code fits in a byte.
    const auto keyOf = [](const Node& node) {
        std::string key(node.position.PlayGrid.begin(), node.position.PlayGrid.end());
        return key + static_cast<char>(node.position.carriedTiles) + static_cast<char>(node.countdown);
    };
    Fewest fewest;
    for (bool countPushes : {false, true}) {
        if (countPushes && !pushesToo) break;
        std::unordered_map<std::string, int> cost = {{keyOf({start, 0}), 0}};
        std::deque<Node> open = {{start, 0}};
        int best = -1;
        while (!open.empty()) {
            const Node node = open.front();
            open.pop_front();
            const int here = cost[keyOf(node)];
            for (Direction key : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
                Node next = node;
                const rules::KeyResult result = rules::pressKey(next.position, key);
                const int step = countPushes ? (result.pushed ? 1 : 0) : 1;
                if (rules::solvedByKey(next.position, result)) {
                    if (best < 0 || here + step < best) best = here + step;
                    continue;
                }
                if (cheeseEvery > 0 && ++next.countdown == cheeseEvery) {
                    rules::spreadCheese(next.position);
                    next.countdown = 0;
                }
                const auto [known, added] = cost.try_emplace(keyOf(next), here + step);
                if (!added && known->second <= here + step) continue;
                known->second = here + step;
                // Zero-cost steps go first, so every position leaves the queue at its least cost.
                if (step == 0) open.push_front(next); else open.push_back(next);
            }
        }
        (countPushes ? fewest.pushes : fewest.moves) = best;
    }
    return fewest;
}

TEST(Solver, SolutionsEndSolvedInTheGameWithTheFewestMovesOrPushes) {
    for (const Level& level : kLevels) {
        SCOPED_TRACE(level.name);
        const Fewest fewest = exhaustively(positionOf(level), 0);
        ASSERT_GT(fewest.moves, 0);
        std::set<std::vector<Direction>> played;
        for (Aim aim : {Aim::Fast, Aim::FewestMoves, Aim::FewestPushes}) {
            const solver::Result result = solved(level, aim);
            ASSERT_EQ(result.verdict, Verdict::Solved) << static_cast<int>(aim);
            EXPECT_EQ(result.moves, static_cast<int>(result.keys.size()));
            if (played.insert(result.keys).second) EXPECT_TRUE(gameSolves(level, result.keys)) << static_cast<int>(aim);
            if (aim == Aim::FewestMoves) EXPECT_EQ(result.moves, fewest.moves);
            if (aim == Aim::FewestPushes) EXPECT_EQ(result.pushes, fewest.pushes);
            EXPECT_GE(result.moves, fewest.moves);
            EXPECT_GE(result.pushes, fewest.pushes);
        }
    }
}

// On plain levels with a box for every target field the fast search goes
// on as two searches on two cores, one from both ends, once its first
// states are spent: here after one, or at once. The other levels keep the
// one search.
TEST(Solver, TheFastSearchFromBothEndsSolvesWhatCanBeSolvedAndNothingElse) {
    for (std::uint64_t firstStates : {1u, 0u}) {
        SCOPED_TRACE(firstStates);
        const auto fromBothEnds = [&](const Level& level) {
            solver::Request request = requestFor(level, Aim::Fast);
            request.firstStates = firstStates;
            return solver::solve(request);
        };
        for (const Level& level : kLevels) {
            SCOPED_TRACE(level.name);
            const solver::Result result = fromBothEnds(level);
            ASSERT_EQ(result.verdict, Verdict::Solved);
            EXPECT_TRUE(gameSolves(level, result.keys));
        }
        for (const Level& level : kUnsolvable) {
            SCOPED_TRACE(level.name);
            EXPECT_EQ(fromBothEnds(level).verdict, Verdict::Unsolvable);
        }
    }
}

TEST(Solver, RacesTheCheeseThatSpreadsEveryFewKeys) {
    // The box must pass the cell beside the cheese before the cheese takes it.
    const Level race{"race", {"kb__x", "...c."}};
    EXPECT_EQ(solved(race, Aim::FewestMoves, 1).verdict, Verdict::Unsolvable);
    for (Aim aim : {Aim::Fast, Aim::FewestMoves, Aim::FewestPushes}) {
        const solver::Result result = solved(race, aim, 2);
        ASSERT_EQ(result.verdict, Verdict::Solved);
        EXPECT_EQ(result.moves, 3);
        EXPECT_TRUE(gameSolves(race, result.keys, 2));
    }
}

TEST(Solver, FindsTheFewestMovesWhileTheCheeseSpreads) {
    // Cheese that has taken the planks can be covered by the one tile, and
    // then the box may cross: the spread must come late enough for Ka to get
    // round first. Without spreading there is no way at all. Barriers keep
    // Ka and the tile on the board's corner.
    const Level planks{"planks", {"____#", "_b=x#", "k_c_#", "#####"}, 1};
    EXPECT_EQ(exhaustively(positionOf(planks), 0, false).moves, -1);
    EXPECT_EQ(exhaustively(positionOf(planks), 4, false).moves, -1);
    EXPECT_EQ(solved(planks, Aim::FewestMoves, 4).verdict, Verdict::Unsolvable);
    const solver::Result result = solved(planks, Aim::FewestMoves, 5);
    ASSERT_EQ(result.verdict, Verdict::Solved);
    EXPECT_EQ(result.moves, exhaustively(positionOf(planks), 5, false).moves);
    EXPECT_TRUE(gameSolves(planks, result.keys, 5));
}

TEST(Solver, SaysUnsolvableOnlyAfterSearchingEverything) {
    for (const Level& level : kUnsolvable) {
        SCOPED_TRACE(level.name);
        EXPECT_EQ(exhaustively(positionOf(level), 0).moves, -1);
        for (Aim aim : {Aim::Fast, Aim::FewestMoves, Aim::FewestPushes}) {
            const solver::Result result = solved(level, aim);
            EXPECT_EQ(result.verdict, Verdict::Unsolvable) << static_cast<int>(aim);
            // Every state it took was needed: one fewer, and the search has not seen everything.
            if (result.states < 2) continue;
            solver::Request shorter = requestFor(level, aim);
            shorter.maxStates = result.states - 1;
            EXPECT_EQ(solver::solve(shorter).verdict, Verdict::OutOfBudget) << static_cast<int>(aim);
        }
    }
}

// A position from which the boxes can never all reach target fields is
// not searched on. Against the board's top edge a box slides to and fro
// but never comes down off it; Ka could follow it there for long, if the
// search went on. Ka below a box can only push it up.
TEST(Solver, SearchesNothingBeyondBoxesThatCanNeverReachTheTargets) {
    const struct {
        Level level;
        std::uint64_t mostStates;
    } cases[] = {
        {{"a box against the edge from the start", {"__b__", "_k__x"}}, 0},
        {{"a box that would have to cross planks", {"kb=x"}}, 0},
        // The start and the one push Ka can make.
        {{"the only push is against the edge", {"_______", "x__b___", "...k..."}}, 2},
        {{"the only push leaves two boxes for the target field on the edge",
          {"x__b_____", "______b_x", "......k.."}},
         2},
        // Ka cannot get behind the right box while the other one is beside
        // it, nor after any push of that one: a dead pair from the start.
        {{"a box Ka cannot get behind", {"..___.", "_.kbb_", "x___._", "...x.."}}, 1},
        // Every push leaves a state with no bound, since the two boxes in
        // the corner are walls to the third: the start and one of them.
        {{"a target field shut off by boxes settled in a corner", {"B_x", "Bb_", "___", "__.", "k_."}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level.name);
        for (Aim aim : {Aim::Fast, Aim::FewestMoves, Aim::FewestPushes}) {
            const solver::Result result = solved(c.level, aim);
            EXPECT_EQ(result.verdict, Verdict::Unsolvable) << static_cast<int>(aim);
            EXPECT_LE(result.states, c.mostStates) << static_cast<int>(aim);
        }
    }
}

// A box pushed into a tunnel is pushed on to its end in one step of the
// search: pushed one cell at a time, each cell of the tunnel is a state of
// its own, 11 and more of them; the fewest moves and pushes stay as they are.
TEST(Solver, PushesABoxOnThroughATunnelInOneStep) {
    const Level tunnel{"a long tunnel", {"__......x", "kb_______", "__......_", "_________"}};
    const Fewest fewest = exhaustively(positionOf(tunnel), 0);
    for (Aim aim : {Aim::Fast, Aim::FewestMoves, Aim::FewestPushes}) {
        const solver::Result result = solved(tunnel, aim);
        ASSERT_EQ(result.verdict, Verdict::Solved) << static_cast<int>(aim);
        EXPECT_TRUE(gameSolves(tunnel, result.keys)) << static_cast<int>(aim);
        if (aim == Aim::FewestMoves) EXPECT_EQ(result.moves, fewest.moves);
        if (aim == Aim::FewestPushes) EXPECT_EQ(result.pushes, fewest.pushes);
        EXPECT_LE(result.states, 7u) << static_cast<int>(aim);
    }
}

// For the fewest moves on a plain level, Ka's walk to the nearest box he
// can push adds to the bound: here 51 states instead of 65, the same moves.
TEST(Solver, CountsKasWalkToTheNextPushInTheBoundOnFewestMoves) {
    const Level room{"two boxes for two corners", {"x___x", "_b_b_", "__k__"}};
    const solver::Result result = solved(room, Aim::FewestMoves);
    ASSERT_EQ(result.verdict, Verdict::Solved);
    EXPECT_EQ(result.moves, exhaustively(positionOf(room), 0, false).moves);
    EXPECT_LE(result.states, 51u);
}

// The fast search fills a goal room box by box: a box pushed into a door
// goes on at once to a target field that keeps the room fillable. Here 39
// states where without it the search takes 45.
TEST(Solver, FillsAGoalRoomBoxByBox) {
    const Level room{"a goal room with two doors", {"xx___", "xx_b_", ".._b_", "__bbk", "_____"}};
    const solver::Result result = solved(room, Aim::Fast);
    ASSERT_EQ(result.verdict, Verdict::Solved);
    EXPECT_TRUE(gameSolves(room, result.keys));
    EXPECT_LE(result.states, 39u);
}

// A box that must pass through a goal room to the target field beyond
// it: filled box by box, the room swallows every box, the search runs
// dry, and it goes again without the rule.
TEST(Solver, SearchesAgainWithoutGoalRoomsWhenTheyHideTheSolution) {
    const Level through{"through a goal room",
                        {"x__xx___", ".....___", "....._b_", "....._b_", ".....b_k", ".....___"}};
    const solver::Result result = solved(through, Aim::Fast);
    ASSERT_EQ(result.verdict, Verdict::Solved);
    EXPECT_TRUE(gameSolves(through, result.keys));
}

// The fast search prunes corrals far from cells of ours too: here the
// only push goes into a corral and loses, so the start is lost, where
// otherwise Ka would try the crumbling floor first.
TEST(Solver, PrunesACorralFarFromCellsOfOurs) {
    const Level level{"a corral far from crumbling floor", {"..xkb_", "3___._"}};
    const solver::Result fast = solved(level, Aim::Fast);
    EXPECT_EQ(fast.verdict, Verdict::Unsolvable);
    EXPECT_EQ(fast.states, 1u);
    EXPECT_GT(solved(level, Aim::FewestMoves).states, 1u);
}

TEST(Solver, StopsWhenTheStatesOrTheTimeRunOut) {
    solver::Request request;
    request.start = positionOf(kLevels[0]);
    request.maxStates = 2;
    const solver::Result few = solver::solve(request);
    EXPECT_EQ(few.verdict, Verdict::OutOfBudget);
    EXPECT_LE(few.states, 3u);
    // The first fast search and the two after it share the states: each
    // search may list one state beyond its share, the one that ends it.
    solver::Request shared = requestFor({"room", {"x_____", "_b__b_", "__k___", "_b__bx", "x____x"}}, Aim::Fast);
    shared.maxStates = 40;
    shared.firstStates = 30;
    const solver::Result three = solver::solve(shared);
    EXPECT_EQ(three.verdict, Verdict::OutOfBudget);
    EXPECT_LE(three.states, shared.maxStates + 3);
    request.maxStates = 0;
    request.maxSeconds = 0;
    request.aim = Aim::FewestMoves;
    EXPECT_EQ(solver::solve(request).verdict, Verdict::OutOfBudget);
}

TEST(Solver, ASolvedStartTakesOneStep) {
    const Level done{"no target field", {"k_"}};
    const solver::Result result = solved(done, Aim::FewestMoves);
    ASSERT_EQ(result.verdict, Verdict::Solved);
    EXPECT_EQ(result.keys, std::vector<Direction>{Direction::Right});
    EXPECT_TRUE(gameSolves(done, result.keys));
}

}  // namespace
}  // namespace talvenmoor::testing
