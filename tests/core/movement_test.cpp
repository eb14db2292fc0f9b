// The movement rules on a board of play codes: what Ka meets in the target
// cell, what the cell beyond a pushed box decides, the board's edges, and
// the crumbling floor, ice and one-way floors.
#include <gtest/gtest.h>

#include "app/app.h"
#include "rules/board.h"
#include "core/keys.h"
#include "core/movement.h"
#include "support/game_fixture.h"

namespace talvenmoor {
namespace {

using namespace key_code;
using testing::GameFixture;

// Board cells are numbered row * 20 + column, so 5 * 20 + 5 gives 105, and kStrip - 20 and kStrip
// + 20 are the cells directly above and below.
constexpr int kStrip = 105;        // row 5, column 5: far from every edge
// Cell 399 is the last of the board. It holds code 20, a target with no box on it; tests that fill
// the board have to leave it alone.
constexpr int kSpareTarget = 399;  // keeps every test board unsolved
// Numbers as they turn up in f.sound.played: a move that shifts a box plays 0, a plain step plays
// 1, a refused move adds nothing.
constexpr int kPush = 0, kStep = 1;

// Tests here write play codes straight into PlayGrid and call MovePlayer themselves, so no level
// file and no window key event comes between a case and the rule it checks.
class MovementTest : public ::testing::Test {
protected:
    // clearBoard has to come last: it writes through f.app and replaces whatever board the start
    // left there.
    void SetUp() override {
        f.install();
        f.start();
        clearBoard();
    }
    // Sets startTime to the fixture's clock, so moves happen in a game whose clock already runs.
    // carriedTiles and playerCell are not reset; a test that runs several cases in one fixture
    // sets them itself.
    void clearBoard() {
        f.sound.played.clear();
        app().startTime = f.clock.now();
        app().PlayGrid.fill(0);
        app().PlayGrid[kSpareTarget] = 20;
    }
    App& app() { return *f.app; }
    // Play codes laid out to the right of a cell; Ka is the cell holding 2.
    void lay(int first, const std::vector<int>& codes) {
        for (std::size_t k = 0; k < codes.size(); ++k) {
            const int cell = first + static_cast<int>(k);
            app().PlayGrid[cell] = static_cast<std::int16_t>(codes[k]);
            // The units digit tells what stands on a cell and the rest tells the ground: 120 is a
            // bare up arrow, 121 has a box on it, 122 has Ka. A plain 2 is Ka over void and counts
            // too. Without such a code playerCell keeps its old value, so a strip needs exactly
            // one.
            if (codes[k] % 10 == 2) app().playerCell = static_cast<std::int16_t>(cell);
        }
    }
    // Widens the 16-bit cells to int so that the result compares directly with the tables.
    std::vector<int> read(int first, std::size_t count) {
        std::vector<int> codes;
        for (std::size_t k = 0; k < count; ++k) codes.push_back(app().PlayGrid[first + static_cast<int>(k)]);
        return codes;
    }
    // MovePlayer takes its key from lastKey and does nothing while keyHeld is set. A move leaves
    // keyHeld set, even a refused one, so it is cleared here or the second call in a test would be
    // ignored.
    void move(int key) {
        app().keyHeld = false;
        app().lastKey = static_cast<std::int16_t>(key);
        MovePlayer(app());
    }
    GameFixture f;
};

// One row of the table: codes and tiles before a single Right, and what must be there afterwards.
// An empty sounds list says that the move is refused silently.
struct StripCase {
    const char* name;
    std::vector<int> before;  // from Ka's cell rightwards
    // Tiles carried before the move. Stepping onto void uses one up, 3 becoming 2; a stack adds 4
    // but the count stops at 255, so 253 ends at 255 and not at 257.
    int tiles;
    // Its length also decides how many cells are read back, so a cell left out here goes
    // unchecked.
    std::vector<int> after;
    int tilesAfter;
    std::vector<int> sounds;
};

// Each kind of cell as Ka's target and as the cell beyond a pushed box.
const StripCase kStripCases[] = {
    {"void without tiles", {12, 0}, 0, {12, 0}, 0, {}},
    {"void with 3 tiles", {12, 0}, 3, {10, 12}, 2, {kStep}},
    {"floor", {12, 10}, 0, {10, 12}, 0, {kStep}},
    {"target", {12, 20, 20}, 0, {10, 22, 20}, 0, {kStep}},
    {"crumbling stage 1", {12, 70}, 0, {10, 82}, 0, {kStep}},
    {"crumbling stage 4", {12, 100}, 0, {10, 2}, 0, {kStep}},
    {"plank bridge", {12, 110}, 0, {10, 112}, 0, {kStep}},
    {"arrow right", {12, 130}, 0, {10, 132}, 0, {kStep}},
    {"arrow up refuses", {12, 120}, 0, {12, 120}, 0, {}},
    {"arrow up left by right refuses", {122, 10}, 0, {122, 10}, 0, {}},
    {"ice slides to the first floor", {12, 160, 160, 10, 10}, 0, {10, 160, 160, 12, 10}, 0, {kStep}},
    {"ice slide stopped by a barrier", {12, 160, 160, 190}, 0, {10, 160, 162, 190}, 0, {kStep}},
    {"cheese without tiles", {12, 170}, 0, {12, 170}, 0, {}},
    {"cheese with a tile", {12, 170}, 1, {10, 12}, 0, {kStep}},
    {"tile stack", {12, 180}, 0, {10, 12}, 4, {kStep}},
    {"tile stack at 253", {12, 180}, 253, {10, 12}, 255, {kStep}},
    {"tile stack at 255", {12, 180}, 255, {10, 12}, 255, {kStep}},
    {"barrier", {12, 190}, 0, {12, 190}, 0, {}},
    {"box onto floor", {12, 11, 10}, 0, {10, 12, 11}, 0, {kPush}},
    {"box onto target", {12, 11, 20, 20}, 0, {10, 12, 21, 20}, 0, {kPush}},
    {"box onto crumbling floor, which does not age", {12, 11, 70}, 0, {10, 12, 71}, 0, {kPush}},
    {"box onto an arrow of another direction", {12, 11, 120}, 0, {10, 12, 121}, 0, {kPush}},
    {"box onto ice does not slide", {12, 11, 160, 10}, 0, {10, 12, 161, 10}, 0, {kPush}},
    {"box onto a barrier makes floor", {12, 11, 190}, 0, {10, 12, 11}, 0, {kPush}},
    {"box before void", {12, 11, 0}, 5, {12, 11, 0}, 5, {}},
    {"box before planks", {12, 11, 110}, 0, {12, 11, 110}, 0, {}},
    {"box before cheese", {12, 11, 170}, 0, {12, 11, 170}, 0, {}},
    {"box before a tile stack", {12, 11, 180}, 0, {12, 11, 180}, 0, {}},
    {"box before a box", {12, 11, 11, 10}, 0, {12, 11, 11, 10}, 0, {}},
    {"box on an up arrow stays", {12, 121, 10}, 0, {12, 121, 10}, 0, {}},
    {"box on crumbling stage 4 drops and is pushed", {12, 101, 10}, 0, {10, 2, 11}, 0, {kPush}},
    {"box on crumbling floor ages though blocked", {12, 71, 11}, 0, {12, 81, 11}, 0, {}},
};

TEST_F(MovementTest, RightwardsStripTable) {
    for (const StripCase& c : kStripCases) {
        SCOPED_TRACE(c.name);
        // All rows share one fixture. Without this a short strip would find the tail of a longer
        // one behind it, and the sounds of earlier rows would be counted again.
        clearBoard();
        lay(kStrip, c.before);
        app().carriedTiles = static_cast<std::int16_t>(c.tiles);
        move(kRight);
        EXPECT_EQ(read(kStrip, c.after.size()), c.after);
        EXPECT_EQ(app().carriedTiles, c.tilesAfter);
        EXPECT_EQ(f.sound.played, c.sounds);
        // Holds for refused moves as well: the key counts as held whether or not Ka moved.
        EXPECT_TRUE(app().keyHeld);
    }
}

// The four neighbours are all plain floor, so only the arrow under Ka can be the reason for a
// refusal. Once Ka has left, the cell shows the bare arrow again, 122 becoming 120.
TEST_F(MovementTest, KaOnAnUpArrowLeavesOnlyUpwards) {
    app().PlayGrid[kStrip - 20] = 10;
    lay(kStrip - 1, {10, 122, 10});
    app().PlayGrid[kStrip + 20] = 10;
    for (int key : {kLeft, kRight, kDown}) move(key);
    EXPECT_EQ(app().playerCell, kStrip);
    move(kUp);
    EXPECT_EQ(app().playerCell, kStrip - 20);
    EXPECT_EQ(app().PlayGrid[kStrip], 120);
}

// The stack is taken before the arrow refuses the step: 180 turns to floor and the tiles are
// counted, yet Ka is still on 122. A refused move can therefore change the position.
TEST_F(MovementTest, StackBesideAWrongArrowIsPickedUpWithoutMoving) {
    lay(kStrip, {122, 180});
    move(kRight);
    EXPECT_EQ(read(kStrip, 2), (std::vector<int>{122, 10}));
    EXPECT_EQ(app().carriedTiles, 4);
}

// Entering adds 10 to the ground, leaving adds nothing: 70 is 82 with Ka on it and 80 once left,
// then 92 and 102. The entry into 100 drops the ground altogether, so Ka stands on 2 and leaves 0
// behind.
TEST_F(MovementTest, CrumblingFloorGivesWayOnTheFourthEntry) {
    lay(kStrip, {12, 70});
    const std::vector<int> underKa = {82, 92, 102, 2};
    for (int visit : underKa) {
        move(kRight);
        EXPECT_EQ(app().PlayGrid[kStrip + 1], visit);
        move(kLeft);
    }
    EXPECT_EQ(app().PlayGrid[kStrip + 1], 0);
}

// Left from cell 0 has no target cell, but the ground under Ka still gains 10. Unlike an entry at
// stage 4 this does not give void: 102 becomes 112, the code the strip table has for Ka on a plank
// bridge.
TEST_F(MovementTest, EdgeRefusalAgesCrumblingFloorUnderKa) {
    lay(0, {102});
    move(kLeft);
    EXPECT_EQ(app().PlayGrid[0], 112);
    EXPECT_EQ(app().playerCell, 0);
}

// Cells are plain board indices: 45 is row 2, column 5, and 25 the cell above it. A rule that only
// checked the index range would accept Right from 18 with a box on 19, because cell 20 exists; it
// is column 0 of the next row.
struct EdgeCase {
    const char* name;
    int ka;
    int box;
    int key;
    int boxAfter;  // -1: nothing moves
};

// Pushes need a cell for the box; the rows do not wrap into each other.
const EdgeCase kEdgeCases[] = {
    {"up from row 2 into row 0", 45, 25, kUp, 5},
    {"up from row 1", 25, 5, kUp, -1},
    {"down from row 17 into row 19", 345, 365, kDown, 385},
    {"down from row 18", 365, 385, kDown, -1},
    {"left from column 2 into cell 0", 2, 1, kLeft, 0},
    {"left from column 1", 21, 20, kLeft, -1},
    {"left from column 0 with a box at the end of the row above", 20, 19, kLeft, -1},
    {"right from column 17 into column 19", 17, 18, kRight, 19},
    {"right from column 18", 18, 19, kRight, -1},
    {"right from column 19 with a box at the start of the row below", 19, 20, kRight, -1},
};

TEST_F(MovementTest, BoardEdges) {
    for (const EdgeCase& c : kEdgeCases) {
        SCOPED_TRACE(c.name);
        clearBoard();
        // Stops one short of the end so that the open target in cell 399 survives and the board
        // stays unsolved.
        for (int cell = 0; cell < kCells - 1; ++cell) app().PlayGrid[cell] = 10;
        app().PlayGrid[c.ka] = 12;
        app().playerCell = static_cast<std::int16_t>(c.ka);
        app().PlayGrid[c.box] = 11;
        move(c.key);
        // A refusal must leave box and Ka in place and make no sound; a push must put Ka on the
        // cell the box came from.
        if (c.boxAfter < 0) {
            EXPECT_EQ(app().PlayGrid[c.box], 11);
            EXPECT_EQ(app().playerCell, c.ka);
            EXPECT_TRUE(f.sound.played.empty());
        } else {
            EXPECT_EQ(app().PlayGrid[c.boxAfter], 11);
            EXPECT_EQ(app().PlayGrid[c.box], 12);
            EXPECT_EQ(f.sound.played, std::vector<int>{kPush});
        }
    }
}

// The push turns 12, 11, 20, 20 into 10, 12, 21, 20. The fourth cell keeps its code, so three
// drawings are expected. The picture is cleared first, or earlier painting would be counted too.
TEST_F(MovementTest, StepPaintsTheChangedCells) {
    lay(kStrip, {12, 11, 20, 20});
    app().Form1.Picture1.clear();
    move(kRight);
    const int h = app().Form1.Image1[0].place.height;
    const auto sprite = [&](int k) { return app().Form1.Image1[static_cast<std::size_t>(k)].picture(); };
    // Cells are square on the picture, so the sprite height serves as the step in both directions.
    const auto shownAt = [&](int cell) { return app().Form1.Picture1.at(columnOf(cell) * h, rowOf(cell) * h); };
    EXPECT_EQ(shownAt(kStrip), sprite(1));
    EXPECT_EQ(shownAt(kStrip + 1), sprite(5));
    EXPECT_EQ(shownAt(kStrip + 2), sprite(4));
    EXPECT_EQ(app().Form1.Picture1.drawing().size(), 3u);
}

// Calls MovePlayer directly because move() would clear keyHeld. The second call has the key
// released again, which leaves the stopped mode as the only thing to hold Ka back.
TEST_F(MovementTest, HeldKeyAndStoppedGameChangeNothing) {
    lay(kStrip, {12, 10});
    app().keyHeld = true;
    app().lastKey = kRight;
    MovePlayer(app());
    app().keyHeld = false;
    app().appMode = kModeStopped;
    MovePlayer(app());
    EXPECT_EQ(read(kStrip, 2), (std::vector<int>{12, 10}));
}

}  // namespace
}  // namespace talvenmoor
