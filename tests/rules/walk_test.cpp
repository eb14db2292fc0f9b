// Walking: where Ka gets without changing the board, in how many keys, and
// agreement with pressKey on random boards of every kind of cell.
#include <gtest/gtest.h>

#include <random>

#include "rules/walk.h"
#include "text_board.h"

namespace talvenmoor {
namespace {

using testing::positionOf;
using testing::Rows;

constexpr Direction L = Direction::Left, U = Direction::Up, R = Direction::Right, D = Direction::Down;

// The distance of every cell of the rows, written as a digit, "-" where
// Ka does not get by walking.
Rows distancesOf(const rules::Walk& walk, const Rows& like) {
    Rows rows;
    for (std::size_t r = 0; r < like.size(); ++r) {
        std::string row;
        // Characters stand for cells here, so a board with brackets would shift the columns.
        for (std::size_t c = 0; c < like[r].size(); ++c) {
            const int cell = static_cast<int>(r) * kBoardSide + static_cast<int>(c);
            // One digit holds distances up to 9; a longer walk would show as some other character
            // and needs a different writing.
            row += walk.reached(cell) ? static_cast<char>('0' + walk.distance(cell)) : '-';
        }
        rows.push_back(row);
    }
    return rows;
}

struct WalkCase {
    const char* name;
    Rows board;  // one character a cell, so that the distances line up
    int tiles;
    Rows distances;
};

// In "k~~#" over "____" the first key right slides over both ice cells to the barrier, so column 2
// has distance 1. Column 1 is only passed on that slide; Ka stops there by going down, right and
// up against the board's edge, which makes 3. On the one-way board the "<" is 4 keys away although
// it lies beside the start's neighbours, because it is entered only from the right, after right,
// right and down.
const WalkCase kWalkCases[] = {
    {"floor and target fields, up to a barrier", {"k_x#_"}, 0, {"012--"}},
    {"around a corner", {"k_", "._", "__"}, 0, {"01", "-2", "43"}},
    {"void is crossed only by laying a tile", {"k._"}, 3, {"0--"}},
    {"cheese, a tile stack and crumbling floor change the board", {"kc_", "s__", "1__"}, 0, {"0--", "---", "---"}},
    {"planks carry Ka", {"k=_"}, 0, {"012"}},
    {"a one-way floor only along its arrow", {"k>_", "_<_"}, 0, {"012", "143"}},
    {"an up arrow is entered from below", {"_^_", "k__"}, 0, {"123", "012"}},
    {"ice slides to the first floor", {"k~~_"}, 0, {"0--1"}},
    {"ice slides up to a wall or the edge and stays on the ice", {"k~~#", "____"}, 0, {"031-", "1223"}},
    {"boxes are not walked through", {"kb_", "_b_"}, 0, {"0--", "1--"}},
};

TEST(Walk, WhereKaGetsAndInHowManyKeys) {
    for (const WalkCase& c : kWalkCases) {
        SCOPED_TRACE(c.name);
        // The walk is worked out by from(), and the distances are read from it afterwards.
        rules::Walk walk;
        walk.from(positionOf(c.board, c.tiles));
        EXPECT_EQ(distancesOf(walk, c.board), c.distances);
    }
}

TEST(Walk, PathsAreTheKeysThatGetThere) {
    const rules::Position position = positionOf({"k~~_", "_#__", "____"});
    rules::Walk walk;
    walk.from(position);
    EXPECT_EQ(walk.pathTo(3), (std::vector<Direction>{R}));
    // Cell 43 is row 2, column 3. The slide to cell 3 and two keys down make three keys, against
    // five by way of the left and bottom sides.
    EXPECT_EQ(walk.pathTo(43), (std::vector<Direction>{R, D, D}));
    // The start is reached with no key at all, so its path is empty and not an error.
    EXPECT_EQ(walk.pathTo(0), std::vector<Direction>{});
    // Cell 20 lies directly below cell 0, and stepping there moves nothing but Ka.
    EXPECT_TRUE(walk.changes(0, D) == false && walk.next(0, D) == 20);
}

TEST(Walk, JudgesKeysThatChangeTheBoard) {
    struct Judged {
        const char* name;
        Rows board;
        int tiles;
        Direction key;
        rules::KeyEffect effect;
    };
    // Changes covers keys that alter anything besides Ka's place, even when Ka does not move, as
    // with the stack beside the arrow or the floor that ages at the board's edge. A slide that
    // ends in a push counts as Changes too, though its first cells alone would be a walk.
    const Judged cases[] = {
        {"a push", {"kb_"}, 0, R, rules::KeyEffect::Changes},
        {"a box that cannot move", {"kbb"}, 0, R, rules::KeyEffect::Refused},
        {"a tile laid", {"k."}, 1, R, rules::KeyEffect::Changes},
        {"no tile to lay", {"k."}, 0, R, rules::KeyEffect::Refused},
        {"a tile stack beside a one-way floor is still taken", {"(k^)s"}, 0, R, rules::KeyEffect::Changes},
        {"the board's edge under crumbling floor ages it", {"(k1)"}, 0, L, rules::KeyEffect::Changes},
        {"the board's edge", {"k"}, 0, U, rules::KeyEffect::Refused},
        {"a push from the second column keeps Ka on its ground", {"b(k2)"}, 0, L, rules::KeyEffect::Changes},
        {"a slide into a push", {"k~b_"}, 0, R, rules::KeyEffect::Changes},
        {"Ka in the void steps out", {"(k.)_"}, 0, R, rules::KeyEffect::Walks},
    };
    for (const Judged& c : cases) {
        SCOPED_TRACE(c.name);
        const rules::Position position = positionOf(c.board, c.tiles);
        // The cell is passed beside the position because judgeKey can also be asked about a cell
        // where Ka does not stand; the random boards below make use of that.
        EXPECT_EQ(rules::judgeKey(position, position.playerCell, c.key).effect, c.effect);
    }
}

// Random boards of every ground, boxes and Ka, placed anywhere on the board
// so that its edges and rows are met too.
class RandomBoards {
public:
    // Fills a square of kSide by kSide cells and then puts Ka on one of the free cells. All draws
    // come from one generator, so adding, dropping or reordering a pick changes every board that
    // follows.
    rules::Position next() {
        rules::Position position;
        // The highest start is 20 - 6 = 14, which keeps the square on the board while still
        // letting it touch all four edges.
        const int top = pick(0, kBoardSide - kSide), left = pick(0, kBoardSide - kSide);
        for (int r = 0; r < kSide; ++r) {
            for (int c = 0; c < kSide; ++c) {
                const int ground = kGrounds[static_cast<std::size_t>(pick(0, static_cast<int>(kGrounds.size()) - 1))];
                int code = 10 * ground;
                // A box stands on one in five of the grounds that can carry it and on one in ten
                // void cells, where a box may have dropped.
                if ((boxMayStandOn(ground) && pick(0, 4) == 0) || (ground == 0 && pick(0, 9) == 0)) {
                    code += occupant_code::kBox;
                }
                position.PlayGrid[static_cast<std::size_t>((top + r) * kBoardSide + left + c)] = static_cast<std::int16_t>(code);
            }
        }
        std::vector<int> free = freeCells(position);
        // A board without a free cell is drawn again; pick(0, -1) below would break the
        // distribution's rule that low is not above high.
        if (free.empty()) return next();
        position.playerCell = static_cast<std::int16_t>(free[static_cast<std::size_t>(pick(0, static_cast<int>(free.size()) - 1))]);
        // Adding the occupant keeps the ground in the same number, so it is still there when Ka
        // leaves.
        position.PlayGrid[static_cast<std::size_t>(position.playerCell)] += occupant_code::kKa;
        // Half of the boards carry no tile, so that void and cheese are met both as obstacles and
        // as a way on.
        position.carriedTiles = static_cast<std::int16_t>(std::array{0, 0, 1, 3}[static_cast<std::size_t>(pick(0, 3))]);
        return position;
    }

    // Cells Ka may stand on: empty ground of a kind Ka can be on.
    static std::vector<int> freeCells(const rules::Position& position) {
        std::vector<int> cells;
        for (int cell = 0; cell < kCells; ++cell) {
            const int code = position.PlayGrid[static_cast<std::size_t>(cell)];
            const int ground = terrain(code);
            const bool kaGround = ground == level_code::kFloor || ground == level_code::kTarget ||
                                  (ground >= level_code::kCrumbling1 && ground <= level_code::kIce);
            // Ka's own cell is let in separately, because it is occupied and would fail the test
            // for an empty cell.
            if (cell == position.playerCell || (occupant(code) == occupant_code::kNothing && kaGround)) {
                cells.push_back(cell);
            }
        }
        return cells;
    }

private:
    static constexpr int kSide = 6;
    // Repeated entries are weights: floor comes up three times in 19, ice twice. Codes 3 to 6 are
    // left out because they are boxes and Ka, which are added as occupants.
    static constexpr std::array<int, 19> kGrounds = {0, 1, 1, 1, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 16, 17, 18, 19};

    static bool boxMayStandOn(int ground) {
        // Planks (11), cheese (17), tile stacks (18) and barriers (19) are missing because a
        // pushed box does not come to rest on them as they are. Void is left out too, as next()
        // gives it odds of its own.
        return ground == 1 || ground == 2 || (ground >= 7 && ground <= 10) || (ground >= 12 && ground <= 16);
    }
    // Both bounds can be drawn, so callers that pick an index pass the size minus one.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // The fixed seed makes a failing board come up again on the next run.
    std::mt19937 random_{20260314};
};

// Works on its own copy and moves only Ka. Ka must stand on playerCell and the new cell must be
// unoccupied, since the codes are changed by plain subtraction and addition; for Ka's own cell the
// two cancel out.
rules::Position withKaOn(rules::Position position, int cell) {
    position.PlayGrid[static_cast<std::size_t>(position.playerCell)] -= occupant_code::kKa;
    position.PlayGrid[static_cast<std::size_t>(cell)] += occupant_code::kKa;
    position.playerCell = static_cast<std::int16_t>(cell);
    return position;
}

TEST(Walk, AgreesWithTheKeyPressOnRandomBoards) {
    RandomBoards boards;
    int judged = 0, walks = 0, changes = 0;
    for (int round = 0; round < 400; ++round) {
        const rules::Position position = boards.next();
        for (int cell : RandomBoards::freeCells(position)) {
            const rules::Position there = withKaOn(position, cell);
            for (Direction key : rules::kDirections) {
                rules::Position pressed = there;
                rules::pressKey(pressed, key);
                // The judgement gets the original position, in which Ka may stand on another cell,
                // while the key press gets Ka on the cell itself. Both must come to the same
                // result.
                const rules::KeyJudgement judgement = rules::judgeKey(position, cell, key);
                ++judged;
                switch (judgement.effect) {
                    case rules::KeyEffect::Refused: ASSERT_EQ(pressed, there); break;
                    case rules::KeyEffect::Walks:
                        ++walks;
                        ASSERT_NE(judgement.end, cell);
                        // Equality with Ka merely moved to the end cell proves that tiles, boxes
                        // and grounds stayed the same.
                        ASSERT_EQ(pressed, withKaOn(there, judgement.end));
                        break;
                    case rules::KeyEffect::Changes:
                        ++changes;
                        // Even after Ka's move is allowed for, something else must differ.
                        ASSERT_NE(pressed, withKaOn(there, pressed.playerCell));
                        break;
                }
            }
        }
    }
    // The boards meet every kind of key often.
    EXPECT_GT(walks, judged / 10);
    EXPECT_GT(changes, judged / 10);
}

TEST(Walk, FindsWhatPressingEveryKeyFindsInTheFewestKeys) {
    RandomBoards boards;
    for (int round = 0; round < 300; ++round) {
        const rules::Position position = boards.next();
        rules::Walk walk;
        walk.from(position);
        // Breadth-first over real key presses that only move Ka.
        std::array<int, kCells> distance;
        // -1 marks a cell not reached, and the comparison with the walk below uses the same value.
        distance.fill(-1);
        distance[static_cast<std::size_t>(position.playerCell)] = 0;
        std::vector<int> open = {position.playerCell};
        // The vector serves as the queue and grows while it is read, so the loop goes by index and
        // asks for the size again in each round.
        for (std::size_t at = 0; at < open.size(); ++at) {
            const rules::Position there = withKaOn(position, open[at]);
            for (Direction key : rules::kDirections) {
                rules::Position pressed = there;
                rules::pressKey(pressed, key);
                const int end = pressed.playerCell;
                // Passes over keys that leave Ka in place, keys that change more than Ka's cell,
                // and cells that already have a distance. The first distance found is the
                // smallest, because cells are taken in the order they were reached.
                if (end == open[at] || pressed != withKaOn(there, end) || distance[static_cast<std::size_t>(end)] >= 0) continue;
                distance[static_cast<std::size_t>(end)] = distance[static_cast<std::size_t>(open[at])] + 1;
                open.push_back(end);
            }
        }
        for (int cell = 0; cell < kCells; ++cell) {
            ASSERT_EQ(walk.reached(cell) ? walk.distance(cell) : -1, distance[static_cast<std::size_t>(cell)]) << cell;
            if (!walk.reached(cell)) continue;
            rules::Position walked = position;
            for (Direction key : walk.pathTo(cell)) rules::pressKey(walked, key);
            // Pressing the path for real must bring Ka to the cell and leave the rest of the board
            // untouched on the way.
            ASSERT_EQ(walked, withKaOn(position, cell));
        }
    }
}

}  // namespace
}  // namespace talvenmoor
