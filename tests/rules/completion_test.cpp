// The completion test, after a key press and on a board.
#include <gtest/gtest.h>

#include "text_board.h"

namespace talvenmoor {
namespace {

using testing::positionOf;
using testing::Rows;

TEST(Completion, SolvedWhenNoTargetIsOpen) {
    EXPECT_TRUE(rules::levelSolved(positionOf({"k_B"}).PlayGrid));
    EXPECT_TRUE(rules::levelSolved(positionOf({"k__"}).PlayGrid));
    EXPECT_FALSE(rules::levelSolved(positionOf({"k_x"}).PlayGrid));
    EXPECT_FALSE(rules::levelSolved(positionOf({"K_B"}).PlayGrid));
    Grid lastCellOpen{};
    lastCellOpen[399] = 20;
    EXPECT_FALSE(rules::levelSolved(lastCellOpen));
}

struct KeyCase {
    const char* name;
    Rows before;
    bool solved;
};

// Tested after every step of Ka, so a slide can solve on its way.
const KeyCase kKeyCases[] = {
    {"the last box onto the last target", {"kbx", "B__"}, true},
    {"a box onto a target, another open", {"kbx", "x__"}, false},
    {"a step onto a target", {"kx", "B_"}, false},
    {"a step on a board without targets", {"k_"}, true},
    {"a refusal on a solved board", {"k#"}, false},
    {"a tile stack taken on a solved board", {"(k^)s"}, false},
    {"solved before a slide that ends pushing a box off", {"k~B_"}, true},
    {"a slide whose push solves", {"k~bx"}, true},
    {"a slide that ends on the last target", {"k~x"}, false},
};

TEST(Completion, AfterAKeyPress) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        rules::Position position = positionOf(c.before);
        const rules::KeyResult result = rules::pressKey(position, Direction::Right);
        EXPECT_EQ(rules::solvedByKey(position, result), c.solved);
    }
}

// The target field the test last saw open is filled by the next key.
TEST(Completion, RemembersNoOpenFieldThatWasFilled) {
    rules::Position position = positionOf({"k_bx"});
    rules::CompletionTest test;
    EXPECT_FALSE(test.solvedByKey(position, rules::pressKey(position, Direction::Right)));
    EXPECT_TRUE(test.solvedByKey(position, rules::pressKey(position, Direction::Right)));
}

}  // namespace
}  // namespace talvenmoor
