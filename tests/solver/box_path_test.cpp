// Pushing one box to a cell by mouse takes the fewest pushes: on boards
// with one box and one target field the path search agrees with the
// solver's fewest pushes, and where the solver finds no solution the path
// search finds no way either. The keys it gives push that box there.
#include <gtest/gtest.h>

#include <algorithm>

#include "rules/box_path.h"
#include "solver/solver.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

// Each board holds one 'b' and one 'x' in lower case, because the test finds both cells by
// searching the rows for these letters.
struct OneBox {
    const char* name;
    std::vector<std::string> rows;  // the box goes to the target field
};

// Boards with a way and boards without one are mixed on purpose, since the test compares both
// answers. A new board needs one Ka, one box and one target field, so that the solver's fewest
// pushes are the pushes of this box alone.
const OneBox kBoards[] = {
    {"straight on", {"kb__x"}},
    {"round a corner", {"k____", "_b___", "_____", "____x"}},
    {"back and forth along a wall", {"______", "_kb__#", "x_____"}},
    {"Ka slides over ice to the box's far side", {"_~~~~_", "k_b__x", "______"}},
    {"a box crosses ice without sliding", {"k_____", "_b~~~x", "______"}},
    {"a one-way floor the box may enter but Ka leaves one way", {"_____", "kb>_x", "_____"}},
    {"one-way floors that send Ka round", {"__v__", "k_b<x", "__^__"}},
    {"an arrow under the box lets it leave one way only", {"_____", "__^__", "k_v_x", "_____"}},
    {"crumbling floor the box crosses", {"______", "kb12_x", "______"}},
    {"crumbling floor that gives way behind the box", {"k____", "_b4_x", "_____"}},
    {"a barrier the box opens", {"k____", "_b#_x", "_____"}},
    {"planks the box may not cross", {"k____", "_b=_x", "_____"}},
    {"a box in a corner stays", {"b__", "k__", "__x"}},
    {"a box against a wall cannot leave it", {"_b__", "k___", "__x_"}},
    {"void all round the box's way", {"k_.", "_b.", "._x"}},
};

// Cells are numbered by the full board's side, not by the length of a row: the lower box in
// LeavesOtherBoxesWhereTheyAre, on row 1, column 2, is cell kBoardSide + 2. The first match from
// the top left wins, so with two boxes this finds the upper one.
int cellOf(const std::vector<std::string>& rows, char c) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto at = rows[r].find(c);
        if (at != std::string::npos) return static_cast<int>(r) * kBoardSide + static_cast<int>(at);
    }
    return -1;
}

TEST(BoxPath, FewestPushesAsTheSolverCountsThem) {
    int reachable = 0;
    for (const OneBox& board : kBoards) {
        SCOPED_TRACE(board.name);
        const rules::Position start = rules::levelStartPosition(levelRows(board.rows), 0);
        const int box = cellOf(board.rows, 'b');
        const int target = cellOf(board.rows, 'x');
        solver::Request request;
        request.start = start;
        request.aim = solver::Aim::FewestPushes;
        const solver::Result solved = solver::solve(request);
        // The comparison below takes every verdict but Solved to mean that there is no way, so a
        // search that merely ran out has to stop the test first.
        ASSERT_NE(solved.verdict, solver::Verdict::OutOfBudget);

        const auto path = rules::boxPath(start, box, target);
        ASSERT_EQ(path.has_value(), solved.verdict == solver::Verdict::Solved);
        if (!path) continue;
        ++reachable;
        rules::Position position = start;
        int pushes = 0;
        for (const rules::BoxPathKey& step : *path) {
            const rules::KeyResult result = rules::pressKey(position, step.key);
            // A key that changes nothing, such as a step against a wall, would be a wasted key in
            // the path.
            ASSERT_TRUE(result.changed);
            pushes += result.pushed ? 1 : 0;
            // The step's box cell is where the box stands after its key, so it is checked once the
            // key is pressed, on walking keys as well as pushes.
            ASSERT_EQ(occupant(position.PlayGrid[static_cast<std::size_t>(step.box)]), occupant_code::kBox);
        }
        EXPECT_EQ(path->back().box, target);
        EXPECT_EQ(pushes, solved.pushes);
    }
    // At least nine boards must have a way. Otherwise a solver and a path search that both found
    // nothing would agree on every board and pass.
    EXPECT_GT(reachable, 8);
}

TEST(BoxPath, LeavesOtherBoxesWhereTheyAre) {
    // The shortest way pushes the lower box through the upper one's row.
    const std::vector<std::string> rows = {"k_b__", "__b__", "_____", "____x"};
    const rules::Position start = rules::levelStartPosition(levelRows(rows), 0);
    // Cell 22 is the lower box, on row 1, column 2. It is written out because cellOf would give
    // the upper box, cell 2, which the last checks expect to find still in place.
    const auto path = rules::boxPath(start, 22, cellOf(rows, 'x'));
    ASSERT_TRUE(path);
    rules::Position position = start;
    for (const rules::BoxPathKey& step : *path) rules::pressKey(position, step.key);
    EXPECT_EQ(occupant(position.PlayGrid[2]), occupant_code::kBox);
    EXPECT_EQ(occupant(position.PlayGrid[static_cast<std::size_t>(cellOf(rows, 'x'))]), occupant_code::kBox);
}

TEST(BoxPath, NothingToDo) {
    // On a single row the cell numbers are the columns: Ka on 0, the box on 1, the target field on
    // 4. Each refusal is an empty optional, not a path without keys.
    const rules::Position start = rules::levelStartPosition(levelRows({"kb__x"}), 0);
    EXPECT_FALSE(rules::boxPath(start, 1, 1)) << "the box is there";
    EXPECT_FALSE(rules::boxPath(start, 2, 4)) << "no box on the cell";
    EXPECT_FALSE(rules::boxPath(start, 1, kCells)) << "off the board";
}

}  // namespace
}  // namespace talvenmoor::testing
