// One cheese spread on positions written as text.
#include <gtest/gtest.h>

#include "text_board.h"

namespace talvenmoor {
namespace {

using testing::positionOf;
using testing::Rows;
using testing::rowsOf;

struct SpreadCase {
    const char* name;
    Rows before;
    Rows after;
};

// A character is one cell, and parentheses join an occupant and its ground into one: "(k~)c(b1)"
// is three cells. In "c___" only the second cell turns to cheese, since a cell taken in this
// spread does not pass it on until the next.
const SpreadCase kSpreadCases[] = {
    {"one ring in four directions", {"___", "_c_", "___"}, {"_c_", "ccc", "_c_"}},
    {"cells taken now do not spread yet", {"c___"}, {"cc__"}},
    {"two cheeses share the cell between them", {"c_c"}, {"ccc"}},
    {"onto crumbling floor, planks, arrows and ice", {"_1_", "=c^", "_~_"}, {"_c_", "ccc", "_c_"}},
    {"never onto void, a target, a barrier or a tile stack", {"_x_", ".c#", "_s_"}, {"_x_", ".c#", "_s_"}},
    {"never onto a box or Ka", {"_b_", "_c_", "_k_"}, {"_b_", "ccc", "_k_"}},
    {"not onto Ka or a box on other ground", {"(k~)c(b1)"}, {"(k~)c(b1)"}},
    {"without cheese nothing changes", {"___"}, {"___"}},
};

TEST(CheeseSpread, WhereTheCheeseGrows) {
    for (const SpreadCase& c : kSpreadCases) {
        SCOPED_TRACE(c.name);
        // The spread changes the position in place, so each case builds its own.
        rules::Position position = positionOf(c.before);
        rules::spreadCheese(position);
        EXPECT_EQ(rowsOf(position.PlayGrid, c.after), c.after);
    }
}

TEST(CheeseSpread, RowsDoNotWrap) {
    rules::Position position;
    // Plain floor everywhere, which cheese can take. The two cheeses, code 170, are then the only
    // sources.
    position.PlayGrid.fill(10);
    position.PlayGrid[20] = 170;  // column 0: not next to cell 19
    position.PlayGrid[59] = 170;  // column 19: not next to cell 60
    const rules::CheeseSpread spread = rules::spreadCheese(position);
    // Cell 20 takes 0, 21 and 40, cell 59 takes 39, 58 and 79: three each, because each stands at
    // a side edge. The test also fixes the ascending order of the list.
    EXPECT_EQ(std::vector<std::int16_t>(spread.taken().begin(), spread.taken().end()),
              (std::vector<std::int16_t>{0, 21, 39, 40, 58, 79}));
    EXPECT_EQ(position.PlayGrid[19], 10);
    EXPECT_EQ(position.PlayGrid[60], 10);
}

}  // namespace
}  // namespace talvenmoor
