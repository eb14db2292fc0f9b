// The reader of standard box-pushing levels: walls and outside to void,
// centring, titles, several levels to a file, and what it refuses.
#include <gtest/gtest.h>

#include "storage/standard_levels.h"

namespace talvenmoor {
namespace {

// A parse problem is recorded as a failure and gives an empty list, so the size check that follows
// in each test stops it before levels[0] is touched.
std::vector<StandardLevel> levelsOf(std::string_view text) {
    auto parsed = parseStandardLevels(text);
    if (const auto* problem = std::get_if<Problem>(&parsed)) {
        ADD_FAILURE() << problem->text();
        return {};
    }
    return std::get<std::vector<StandardLevel>>(std::move(parsed));
}

// The legend characters of `height` rows of `width` cells from the top left cell.
std::vector<std::string> area(const Grid& cells, int top, int left, int height, int width) {
    std::vector<std::string> rows;
    for (int row = top; row < top + height; ++row) {
        std::string line;
        // Each cell code is an index into the legend. The area must lie on the board: a column
        // past 19 would silently read from the next row.
        for (int column = left; column < left + width; ++column) line += kLevelLegend[cells[row * kBoardSide + column]];
        rows.push_back(line);
    }
    return rows;
}

// The level is 6 × 5, so its corner is at row (20 - 5) / 2 = 7 and column (20 - 6) / 2 = 7, both
// rounded down. The area compared is one cell larger on every side, to show the void around it.
TEST(StandardLevels, WallsAndTheOutsideBecomeVoidAndTheLevelIsCentred) {
    const auto levels = levelsOf("Title: Probe\n"
                                 "  ####\n"
                                 "###  #\n"
                                 "# $@.#\n"
                                 "#  * #\n"
                                 "######\n");
    ASSERT_EQ(levels.size(), 1u);
    const StandardLevel& level = levels[0];
    EXPECT_EQ(level.title, "Probe");
    EXPECT_EQ(level.firstLine, 2);
    // The * is a box on a target and counts as both, so one $, one . and one * give two boxes and
    // two targets.
    EXPECT_EQ((std::vector{level.width, level.height, level.players, level.boxes, level.targets}),
              (std::vector{6, 5, 1, 2, 2}));
    // Rows 7 to 11 and columns 7 to 12 hold it; everything around is void.
    EXPECT_EQ(area(level.cells, 6, 6, 7, 8), (std::vector<std::string>{
                                                 "........",
                                                 "........",
                                                 "....__..",
                                                 ".._bkx..",
                                                 "..__B_..",
                                                 "........",
                                                 "........",
                                             }));
    // The area covers only part of the board. Counting all cells that are not void proves nothing
    // was put elsewhere: 2 + 4 + 4 = 10 in the three rows with floor.
    int pieces = 0;
    for (std::int16_t code : level.cells) pieces += code != 0;
    EXPECT_EQ(pieces, 10);
}

TEST(StandardLevels, FloorBehindWallsAndBlankMarginsLieOutside) {
    // A closed room the player cannot reach, a margin of blanks on the left,
    // and the floor characters - and _ besides the blank.
    const auto levels = levelsOf("    #######\n"
                                 "    #@-_# #\n"
                                 "    #####$#\n");
    ASSERT_EQ(levels.size(), 1u);
    // With the margin of 4 counted in, the width would be 11 and the level would start at column 4
    // instead of 6.
    EXPECT_EQ(levels[0].width, 7);
    // Centred by its drawing, not by the margin: columns 6 to 12.
    EXPECT_EQ(area(levels[0].cells, 9, 6, 1, 7), std::vector<std::string>{".k__..."});
    // The blank above this box became void because Ka cannot reach it, yet the box itself is kept:
    // only floor is dropped, so the box count still matches the drawing.
    EXPECT_EQ(area(levels[0].cells, 10, 6, 1, 7), std::vector<std::string>{".....b."});
}

// A title directly below a board, with no blank line between, belongs to that board: Zwei names
// the second level and the third stays without a title. Line endings of both kinds are mixed on
// purpose, and blanks around a title are cut off.
TEST(StandardLevels, ReadsEveryLevelOfAFileWithItsTitle) {
    const auto levels = levelsOf("; a collection\r\n"
                                 "Title: Eins\r\n"
                                 "#####\r\n"
                                 "#@$.#\r\n"
                                 "#####\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "#####\n"
                                 "#+*$#\n"
                                 "#####\n"
                                 "Title:   Zwei \n"
                                 "Author: someone\n"
                                 "\n"
                                 "####\n"
                                 "#@ #\n"
                                 "####\n");
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[0].title, "Eins");
    EXPECT_EQ(levels[1].title, "Zwei");
    EXPECT_EQ(levels[2].title, "");
    // Lines count from 1 and include notes, titles and blank lines; each number is that of the
    // level's top wall row.
    EXPECT_EQ((std::vector{levels[0].firstLine, levels[1].firstLine, levels[2].firstLine}), (std::vector{3, 8, 14}));
    // In #+*$# the + is a player on a target and the * a box on one: two targets, two boxes, one
    // player.
    EXPECT_EQ((std::vector{levels[1].boxes, levels[1].targets, levels[1].players}), (std::vector{2, 2, 1}));
    EXPECT_EQ(area(levels[1].cells, 9, 7, 1, 5), std::vector<std::string>{".KBb."});
}

// An unknown character counts only in a board row, where its column is given from 1; the x in the
// title of the first case passes. A file without any board row has no line to point at, so the
// line is 0.
TEST(StandardLevels, RefusesUnknownCharactersAndFilesWithoutLevels) {
    struct Case {
        std::string text;
        std::string message;
        int line;
    };
    const std::vector<Case> cases = {
        {"Title: x\n#####\n#@$x#\n#####\n", "unknown character 'x' in column 4 of a board row", 3},
        {"Title: nichts\n\n; only notes\n", "the file holds no level (rows of # @ + $ * . and blanks)", 0},
        {"", "the file holds no level (rows of # @ + $ * . and blanks)", 0},
    };
    for (const Case& c : cases) {
        const auto parsed = parseStandardLevels(c.text);
        ASSERT_TRUE(std::holds_alternative<Problem>(parsed)) << c.text;
        EXPECT_EQ(std::get<Problem>(parsed).message, c.message);
        EXPECT_EQ(std::get<Problem>(parsed).line, c.line);
    }
}

// Such levels still parse, and the two checks judge them afterwards. sizeProblem looks at the
// measurements alone; importProblem also wants one player and as many boxes as targets. Each
// faulty case breaks a single rule, so the order of the checks is not fixed here.
TEST(StandardLevels, SaysWhyALevelCannotBecomeAGameLevel) {
    struct Case {
        std::string text;
        std::optional<std::string> sizeProblem;
        std::optional<std::string> importProblem;
    };
    const std::string wide = std::string(21, '#') + "\n#@$." + std::string(16, ' ') + "#\n" + std::string(21, '#') + "\n";
    std::string tall = "###\n";
    // 19 rows between two walls make 21, one too many. Player, box and target sit in the first
    // three, so the counts are right and only the height is wrong.
    for (int row = 0; row < 19; ++row) tall += row == 0 ? "#@#\n" : row == 1 ? "#$#\n" : row == 2 ? "#.#\n" : "# #\n";
    tall += "###\n";
    // 4 + 15 + 1 = 20 cells, the widest row that still fits.
    const std::string largest = std::string(20, '#') + "\n#@$." + std::string(15, ' ') + "#\n" + std::string(20, '#') + "\n";
    const std::vector<Case> cases = {
        {"#####\n#@$.#\n#####\n", std::nullopt, std::nullopt},
        {largest, std::nullopt, std::nullopt},
        {wide, "the level is 21 × 3 cells; the board holds 20 × 20", "the level is 21 × 3 cells; the board holds 20 × 20"},
        {tall, "the level is 3 × 21 cells; the board holds 20 × 20", "the level is 3 × 21 cells; the board holds 20 × 20"},
        {"######\n#@$.@#\n######\n", std::nullopt, "the level has 2 players; it needs exactly one"},
        {"#####\n# $.#\n#####\n", std::nullopt, "the level has 0 players; it needs exactly one"},
        {"######\n#@$$.#\n######\n", std::nullopt, "the level has 2 boxes but only 1 targets"},
        {"######\n#@$..#\n######\n", std::nullopt, "the level has 2 targets but only 1 boxes, so it can never be solved"},
    };
    for (const Case& c : cases) {
        const auto levels = levelsOf(c.text);
        ASSERT_EQ(levels.size(), 1u) << c.text;
        EXPECT_EQ(sizeProblem(levels[0]), c.sizeProblem) << c.text;
        EXPECT_EQ(importProblem(levels[0]), c.importProblem) << c.text;
    }
}

TEST(StandardLevels, PicksALevelByItsNumber) {
    // After a blank line a title belongs to the board that follows, so B is level 2. Neither level
    // has a box: picking does not check whether a level can be played.
    auto levels = levelsOf("####\n#@.#\n####\n\nTitle: B\n####\n#+ #\n####\n");
    const auto second = pickStandardLevel(levels, 2);
    ASSERT_TRUE(std::holds_alternative<StandardLevel>(second));
    EXPECT_EQ(std::get<StandardLevel>(second).title, "B");
    // Numbers count from 1, so 0 and 3 are the nearest misses on either side of a file of two.
    for (int number : {0, 3}) {
        const auto missing = pickStandardLevel(levels, number);
        ASSERT_TRUE(std::holds_alternative<Problem>(missing));
        EXPECT_EQ(std::get<Problem>(missing).message,
                  "there is no level " + std::to_string(number) + "; the file holds 2");
    }
}

}  // namespace
}  // namespace talvenmoor
