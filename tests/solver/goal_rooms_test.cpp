// Goal rooms on small boards: which rooms are found and in what order they
// are filled, none beside a cell of ours, and where a push into a door
// takes its box.
#include <gtest/gtest.h>

#include "solver/goal_rooms.h"
#include "support/solver_tables.h"

namespace talvenmoor::testing {
namespace {

// The room is the top row's three target fields, walled by the board's
// edge and void; Ka can come in from the right (and in one board from below).
TEST(GoalRooms, FoundOnlyWhereTheRoomAndItsDoorsCanNeverChange) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
        int tiles;
        std::vector<int> order;  // the target fields in the order of filling; none: no room
    } boards[] = {
        {"one door", {"xxx___", "...___", "_b_b__", "k__b__"}, 0, {0, 1, 2}},
        {"a second door from below", {"xxx___", "._.___", "_b_b__", "k__b__"}, 0, {0, 1, 2}},
        {"a tile may fill the void below", {"xxx___", "...___", "_b_b__", "k__b__"}, 1, {}},
        {"crumbling floor at the entrance", {"xxx3__", "...___", "_b_b__", "k__b__"}, 0, {}},
        {"ice at the entrance", {"xxx~__", "...___", "_b_b__", "k__b__"}, 0, {}},
        {"a one-way floor at the entrance", {"xxx<__", "...___", "_b_b__", "k__b__"}, 0, {}},
        {"planks below the room", {"xxx___", "=..___", "_b_b__", "k__b__"}, 0, {}},
        {"a barrier below the room", {"xxx___", ".#.___", "_b_b__", "k__b__"}, 0, {}},
        {"a box in the room from the start", {"Bxx___", "...___", "_b____", "k__b__"}, 0, {}},
        {"a box to spare", {"xxx___", "...___", "_b_b__", "k_bb__"}, 0, {}},
    };
    for (const auto& board : boards) {
        SCOPED_TRACE(board.name);
        const SolverTables tables(board.rows, board.tiles);
        solver::GoalRooms rooms(tables.start, tables.layout, tables.distances.spareBoxes(), solver::GoalRooms::Order::One);
        ASSERT_EQ(rooms.count(), board.order.empty() ? 0u : 1u);
        if (!board.order.empty()) EXPECT_EQ(rooms.order(0), board.order);
        for (int cell = 0; cell < 3; ++cell) EXPECT_EQ(rooms.holds(cell), !board.order.empty()) << cell;
    }
}

// Two groups of target fields round one floor cell that touches two of
// each: the first takes it into its room, the second would share it and
// is no room; nor could its target fields be the first one's entrances.
TEST(GoalRooms, RoomsNeverShareACell) {
    const SolverTables tables({"xx.___", "x_x___", "_xx___", "______", "_bbb__", "_bbb_k"}, 0);
    solver::GoalRooms rooms(tables.start, tables.layout, tables.distances.spareBoxes(), solver::GoalRooms::Order::One);
    ASSERT_EQ(rooms.count(), 1u);
    const auto cell = [](int row, int column) { return row * kBoardSide + column; };
    EXPECT_TRUE(rooms.holds(cell(1, 1)));
    EXPECT_TRUE(rooms.holds(cell(0, 0)));
    EXPECT_FALSE(rooms.holds(cell(2, 2)));
}

// The right target field's only other neighbour lies against the board's
// edge: no box ever comes in that way, so the room is filled from the
// left door alone, the far end first.
TEST(GoalRooms, ADoorCountsOnlyWhereABoxCanBePushedIn) {
    const SolverTables tables({"_____.___", "_b_b___xx", "k____.__."}, 0);
    solver::GoalRooms rooms(tables.start, tables.layout, tables.distances.spareBoxes(), solver::GoalRooms::Order::One);
    ASSERT_EQ(rooms.count(), 1u);
    EXPECT_EQ(rooms.order(kBoardSide + 7), (std::vector<int>{kBoardSide + 8, kBoardSide + 7}));
}

// Ka pushes the box on the entrance left into the door: with the room
// empty it goes on to the far end, with the far end full one cell less.
// In a room with a second door at its far end, filled in one order the
// middle comes first, then the far end, which a box from the near door
// cannot reach past the middle; let go to any target field, it stays on
// the door, and the far end is left to the far door. In a room with a
// corner, Ka walks round over two entrances to push the box on.
TEST(GoalRooms, APushIntoTheDoorTakesTheBoxOnToATargetFieldThatKeepsTheRoomFillable) {
    using Order = solver::GoalRooms::Order;
    const std::vector<std::string> oneDoor = {"xxx___", "...___", "_b_b__", "___bk_"};
    const std::vector<std::string> twoDoors = {"xxx___", "_..___", "_b_b__", "___bk_"};
    const std::vector<std::string> corner = {"xx...", "_x___", "_b_b_", "__b__", "k____"};
    const struct {
        const char* name;
        const std::vector<std::string>& start;
        Order order;
        std::vector<std::string> rows;  // Ka pushes left from here
        int outcome;                    // kDropped or kNoRoom, or 0 for a fill
        std::vector<solver::Push> pushes;
        int moves;
    } cases[] = {
        {"into the empty room", oneDoor, Order::One, {"xxxbk_", "...___", "_b_b__"}, 0, {{3, Direction::Left}, {2, Direction::Left}}, 2},
        {"with the far end full", oneDoor, Order::One, {"Bxxbk_", "...___", "_b____"}, 0, {{3, Direction::Left}}, 1},
        {"a box pushed about inside the room", oneDoor, Order::One, {"xbk___", "...___", "_b_b__"}, solver::GoalRooms::kDropped, {}, 0},
        {"a box outside", oneDoor, Order::One, {"xxx_bk", "...___", "_b_b__"}, solver::GoalRooms::kNoRoom, {}, 0},
        {"the middle first", twoDoors, Order::One, {"xxxbk_", "_..___", "_b_b__"}, 0, {{3, Direction::Left}}, 1},
        {"the far end next, out of reach", twoDoors, Order::One, {"xBxbk_", "_..___", "_b____"}, solver::GoalRooms::kDropped, {}, 0},
        {"any target field: the door", twoDoors, Order::Any, {"xBxbk_", "_..___", "_b____"}, 0, {}, 0},
        {"round the corner", corner, Order::One, {"xx...", "_xbk_", "_____", "__b__", "_b___"}, 0,
         {{22, Direction::Left}, {40, Direction::Up}}, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SolverTables tables(c.start, 0);
        solver::GoalRooms rooms(tables.start, tables.layout, tables.distances.spareBoxes(), c.order);
        ASSERT_EQ(rooms.count(), 1u);
        rules::Position position = rules::levelStartPosition(levelRows(c.rows), 0);
        ASSERT_TRUE(rules::pressKey(position, Direction::Left).pushed);
        const solver::GoalRooms::Packing packing = rooms.packingAfter(position.PlayGrid, position.playerCell, Direction::Left);
        if (c.outcome < 0) {
            EXPECT_EQ(packing.code, c.outcome);
            EXPECT_EQ(packing.fill, nullptr);
            continue;
        }
        ASSERT_NE(packing.fill, nullptr);
        EXPECT_GE(packing.code, 0);
        const auto& made = packing.fill->pushes;
        ASSERT_EQ(made.size(), c.pushes.size());
        for (std::size_t at = 0; at < made.size(); ++at) {
            EXPECT_EQ(made[at].kaCell, c.pushes[at].kaCell);
            EXPECT_EQ(made[at].direction, c.pushes[at].direction);
        }
        EXPECT_EQ(packing.fill->moves, c.moves);
    }
}

}  // namespace
}  // namespace talvenmoor::testing
