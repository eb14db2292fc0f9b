// One arrow key on positions written as text: what Ka meets, what lies
// beyond a pushed box, slides on ice to their every end, and what a key
// reports for painting, sound and recording. The board's edges are tested
// through the game in tests/core/movement_test.cpp.
#include <gtest/gtest.h>

#include "text_board.h"

namespace talvenmoor {
namespace {

using rules::Sound;
using testing::positionOf;
using testing::Rows;
using testing::rowsOf;

constexpr Direction L = Direction::Left, U = Direction::Up, R = Direction::Right, D = Direction::Down;

// One row of the table: the position before the key, the key itself, and what is expected after
// it. The rows of after also decide which cells are read back, so they have to cover the same
// cells as before.
struct KeyCase {
    const char* name;
    Rows before;
    // Tiles Ka carries before the key. A tile laid costs one and a tile stack adds 4, but the
    // count stops at 255: from 253 a stack leads to 255, not 257.
    int tiles;
    Direction key;
    Rows after;
    int tilesAfter;
    // Cells Ka moved, not keys pressed: a slide counts each cell on its way, 19 for a whole row of
    // 20.
    int steps;
    Sound sound;
    // Can be true with steps at 0, since a key may take a stack, lay a tile or age a floor while
    // Ka stays put.
    bool changed;
};

// Stage 4 is the last stage of crumbling floor, so entering it leaves Ka in the void, written
// "(k.)". A box on stage 4 drops before it is pushed: "k(b4)_" becomes "_(k.)b", because the floor
// under the box ages to void first and the box then moves on to the floor beyond. A box with
// nowhere to go still ages its floor, which is why "k(b1)b" ends as "k(b2)b" with no step and no
// sound.
const KeyCase kKeyCases[] = {
    {"floor", {"k_"}, 0, R, {"_k"}, 0, 1, Sound::Step, true},
    {"onto a target", {"kx"}, 0, R, {"_K"}, 0, 1, Sound::Step, true},
    {"void without tiles", {"k."}, 0, R, {"k."}, 0, 0, Sound::None, false},
    {"void with tiles", {"k."}, 3, R, {"_k"}, 2, 1, Sound::Step, true},
    {"cheese without tiles", {"kc"}, 0, R, {"kc"}, 0, 0, Sound::None, false},
    {"cheese with a tile", {"kc"}, 1, R, {"_k"}, 0, 1, Sound::Step, true},
    {"tile stack", {"ks"}, 0, R, {"_k"}, 4, 1, Sound::Step, true},
    {"tile stack at 253", {"ks"}, 253, R, {"_k"}, 255, 1, Sound::Step, true},
    {"barrier", {"k#"}, 0, R, {"k#"}, 0, 0, Sound::None, false},
    {"plank bridge", {"k="}, 0, R, {"_(k=)"}, 0, 1, Sound::Step, true},
    {"crumbling floor ages as Ka enters", {"k1"}, 0, R, {"_(k2)"}, 0, 1, Sound::Step, true},
    {"crumbling floor of stage 4 gives way", {"k4"}, 0, R, {"_(k.)"}, 0, 1, Sound::Step, true},
    {"one-way floor along its arrow", {"k>"}, 0, R, {"_(k>)"}, 0, 1, Sound::Step, true},
    {"one-way floor against its arrow", {"k<"}, 0, R, {"k<"}, 0, 0, Sound::None, false},
    {"leaving an up arrow sideways", {"(k^)_"}, 0, R, {"(k^)_"}, 0, 0, Sound::None, false},
    {"leaving an up arrow upwards", {"_", "(k^)"}, 0, U, {"k", "^"}, 0, 1, Sound::Step, true},
    {"push onto floor", {"kb_"}, 0, R, {"_kb"}, 0, 1, Sound::Push, true},
    {"push onto a target", {"kbx"}, 0, R, {"_kB"}, 0, 1, Sound::Push, true},
    {"push off a target", {"kB_"}, 0, R, {"_Kb"}, 0, 1, Sound::Push, true},
    {"push onto a barrier makes floor", {"kb#"}, 0, R, {"_kb"}, 0, 1, Sound::Push, true},
    {"push onto ice, where the box stays", {"kb~_"}, 0, R, {"_k(b~)_"}, 0, 1, Sound::Push, true},
    {"push onto crumbling floor, which does not age", {"kb1"}, 0, R, {"_k(b1)"}, 0, 1, Sound::Push, true},
    {"box before void", {"kb."}, 5, R, {"kb."}, 5, 0, Sound::None, false},
    {"box before planks", {"kb="}, 0, R, {"kb="}, 0, 0, Sound::None, false},
    {"box before cheese", {"kbc"}, 0, R, {"kbc"}, 0, 0, Sound::None, false},
    {"box before a tile stack", {"kbs"}, 0, R, {"kbs"}, 0, 0, Sound::None, false},
    {"box before a box", {"kbb_"}, 0, R, {"kbb_"}, 0, 0, Sound::None, false},
    {"box on an arrow pushed against it", {"k(b^)_"}, 0, R, {"k(b^)_"}, 0, 0, Sound::None, false},
    {"box on crumbling stage 4 drops, then is pushed", {"k(b4)_"}, 0, R, {"_(k.)b"}, 0, 1, Sound::Push, true},

    // A key that changes the position without moving Ka.
    {"tile stack taken beside a wrong arrow", {"(k^)s"}, 0, R, {"(k^)_"}, 4, 0, Sound::None, true},
    {"tile laid beside a wrong arrow", {"(k^)."}, 2, R, {"(k^)_"}, 1, 0, Sound::None, true},
    {"crumbling floor under a blocked box ages", {"k(b1)b"}, 0, R, {"k(b2)b"}, 0, 0, Sound::None, true},
    {"a blocked box on stage 4 drops into the void", {"k(b4)b"}, 0, R, {"k(b.)b"}, 0, 0, Sound::None, true},
    {"the board's edge ages the floor under Ka", {"(k4)"}, 0, L, {"(k=)"}, 0, 0, Sound::None, true},

    // Slides: one key, one sound, whatever ends them.
    {"slide to the first floor", {"k~~__"}, 0, R, {"_~~k_"}, 0, 3, Sound::Step, true},
    {"slide stopped by a barrier", {"k~~#"}, 0, R, {"_~(k~)#"}, 0, 2, Sound::Step, true},
    {"slide ends in a push", {"k~~b_"}, 0, R, {"_~~kb"}, 0, 3, Sound::Step, true},
    {"slide stopped by a box that cannot move", {"k~bb"}, 0, R, {"_(k~)bb"}, 0, 1, Sound::Step, true},
    {"slide stopped by void", {"k~~."}, 0, R, {"_~(k~)."}, 0, 2, Sound::Step, true},
    {"slide onto void, laying a tile", {"k~~._"}, 1, R, {"_~~k_"}, 0, 3, Sound::Step, true},
    {"slide stopped by cheese", {"k~~c"}, 0, R, {"_~(k~)c"}, 0, 2, Sound::Step, true},
    {"slide over cheese, laying a tile", {"k~~c_"}, 1, R, {"_~~k_"}, 0, 3, Sound::Step, true},
    {"slide onto a tile stack", {"k~~s_"}, 0, R, {"_~~k_"}, 4, 3, Sound::Step, true},
    {"slide onto crumbling floor", {"k~~3_"}, 0, R, {"_~~(k4)_"}, 0, 3, Sound::Step, true},
    {"slide stopped by a wrong arrow", {"k~~<_"}, 0, R, {"_~(k~)<_"}, 0, 2, Sound::Step, true},
    {"slide along a right arrow", {"k~~>_"}, 0, R, {"_~~(k>)_"}, 0, 3, Sound::Step, true},
    {"slide to the board's edge", {"k~~~~~~~~~~~~~~~~~~~"}, 0, R, {"_~~~~~~~~~~~~~~~~~~(k~)"}, 0, 19, Sound::Step, true},
    {"slide downwards", {"k", "~", "~", "_"}, 0, D, {"_", "~", "~", "k"}, 0, 3, Sound::Step, true},
};

TEST(KeyPress, WhatKaMeets) {
    for (const KeyCase& c : kKeyCases) {
        SCOPED_TRACE(c.name);
        // pressKey changes the position it is given, so each row gets a fresh one.
        rules::Position position = positionOf(c.before, c.tiles);
        const rules::KeyResult result = rules::pressKey(position, c.key);
        // Both sides are text, so a failure prints the boards as rows. Cells outside the rows of
        // after are not looked at.
        EXPECT_EQ(rowsOf(position.PlayGrid, c.after), c.after);
        EXPECT_EQ(position.carriedTiles, c.tilesAfter);
        // Ka's place is kept twice, in the grid and in playerCell, and a key must leave the two in
        // agreement.
        EXPECT_EQ(position.playerCell, cellOfKa(position.PlayGrid));
        EXPECT_EQ(result.steps, c.steps);
        EXPECT_EQ(result.sound(), c.sound);
        EXPECT_EQ(result.changed, c.changed);
        // The byte follows changed and not steps: a key that only ages a floor still reports its
        // direction, while a refused key reports 0.
        EXPECT_EQ(result.recordByte(), c.changed ? static_cast<int>(c.key) : 0);
    }
}

// Column 1 starts at stage 1 and ages once for each entry: 2, 3, 4, then void with Ka in it. The
// floor in column 0 gives Ka a place to come back to.
TEST(KeyPress, CrumblingFloorGivesWayOnTheFourthEntry) {
    rules::Position position = positionOf({"k1"});
    for (const char* underKa : {"_(k2)", "_(k3)", "_(k4)", "_(k.)"}) {
        rules::pressKey(position, R);
        // The text "__" only asks for one row of two cells to be read back; its content is not
        // compared.
        EXPECT_EQ(rowsOf(position.PlayGrid, {"__"}), Rows{underKa});
        // Leaving does not age the floor, so the next entry starts from the stage just checked.
        // After the fourth entry this key brings Ka out of the void, though no tile is carried.
        rules::pressKey(position, L);
    }
    EXPECT_EQ(rowsOf(position.PlayGrid, {"__"}), Rows{"k."});
}

// The grid holds Ka at cell 1 while playerCell points elsewhere: before the board, at a floor
// without Ka, and one past the last cell of a board of 20 by 20.
TEST(KeyPress, NobodyMovesWithoutKaOnItsCell) {
    for (int cell : {-1, 0, 400}) {
        SCOPED_TRACE(cell);
        rules::Position position = positionOf({"_k_"});
        position.playerCell = static_cast<std::int16_t>(cell);
        const rules::Position before = position;
        EXPECT_FALSE(rules::pressKey(position, R).changed);
        // Comparing whole positions shows that a refused key leaves the grid, the tiles and the
        // odd playerCell as they were.
        EXPECT_EQ(position, before);
    }
}

using Painted = std::vector<std::pair<int, int>>;

// Plain pairs can be compared as a vector, which checks the order of the repaints as well as their
// content.
Painted paintedBy(const rules::KeyResult& result) {
    Painted painted;
    for (const rules::Repaint& repaint : result.cellsToPaint()) painted.emplace_back(repaint.cell, repaint.sprite);
    return painted;
}

TEST(KeyPress, RepaintsInTheOrderOfTheSteps) {
    struct Case {
        const char* name;
        Rows before;
        Painted painted;  // (cell, sprite)
    };
    // In the slide "k~x" cell 0 turns to floor (1), cell 1 shows Ka (5) and then ice again (16),
    // and cell 2 shows Ka on a target (6). Cell 1 is painted twice, so the list must not be
    // reduced to one entry a cell.
    const Case cases[] = {
        {"a step off a target", {"K_"}, {{0, 2}, {1, 5}}},
        {"a push onto a target", {"kbx"}, {{0, 1}, {1, 5}, {2, 4}}},
        {"Ka into the void shows as Ka", {"k4"}, {{0, 1}, {1, 5}}},
        {"a slide, cell by cell", {"k~x"}, {{0, 1}, {1, 5}, {1, 16}, {2, 6}}},
        {"a tile stack taken shows floor", {"(k^)s"}, {{1, 1}}},
        {"a box dropped into the void is not drawn", {"k(b4)b"}, {{1, 0}}},
        {"a refusal paints nothing", {"k#"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules::Position position = positionOf(c.before);
        EXPECT_EQ(paintedBy(rules::pressKey(position, R)), c.painted);
    }
}

TEST(KeyPress, FirstKeyFindsKaOnFloorOrTarget) {
    // With two Ka on the board the later one counts: cell 2 is expected although playerCell starts
    // at 0, where a Ka stands too.
    rules::Position position = positionOf({"k_K_"});
    position.playerCell = 0;
    rules::findKa(position);
    EXPECT_EQ(position.playerCell, 2);
    rules::Position noKa = positionOf({"(k~)_"});
    // Ka on ice is not looked for, and 7, a cell without Ka, shows that playerCell then keeps its
    // value.
    noKa.playerCell = 7;
    rules::findKa(noKa);
    EXPECT_EQ(noKa.playerCell, 7);
}

}  // namespace
}  // namespace talvenmoor
