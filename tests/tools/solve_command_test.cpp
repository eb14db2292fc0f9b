// talvenmoor-tool solve on every kind of level file: what it prints, its
// exit status, and every solution it prints played through the game's key
// handler to the end of the level.
#include <gtest/gtest.h>

#include <regex>

#include "storage/game_progress.h"
#include "storage/level_text.h"
#include "storage/standard_levels.h"
#include "support/solving.h"
#include "tool_run.h"

namespace talvenmoor::testing {
namespace {

// Each test writes its levels as files into its own temporary folder, runs the built tool on them
// as a separate process, and checks the exit status and what was printed. Levels start as a
// LevelSpec of legend rows; levelSource turns one into source text, while bytesOf and gridBytes
// supply the bytes of the other formats. solutionIn reads the counts and keys back from standard
// output. playsToSolved then plays the keys on the spec the file was made from, so a solution is
// judged by the board and not by the tool's own claim.
Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The level as its 20 legend rows.
std::vector<std::string> rowsOf(const Grid& cells) {
    // Cells run row by row, so appending them in ascending order puts each letter in its column:
    // with a side of 20, cell 41 becomes the second letter of row 2, counted from 0.
    std::vector<std::string> rows(kBoardSide);
    for (int cell = 0; cell < kCells; ++cell) rows[static_cast<std::size_t>(cell / kBoardSide)] += kLevelLegend[cells[cell]];
    return rows;
}

struct Printed {
    int moves = -1;
    int pushes = -1;
    std::vector<int> keys;
};

// The counts and keys of a solution the tool printed; none when the output
// is not the two lines of a solution.
std::optional<Printed> solutionIn(const std::string& output) {
    // The match may begin after the start of the output, because a cheese line can stand before
    // the counts. At least one key letter is required, so a solution without keys counts as none.
    static const std::regex kLines(
        R"(moves: (\d+) pushes: (\d+) states: \d+ seconds: \d+\.\d\d\nsolution: ([UDLR]+)\n$)");
    std::smatch match;
    if (!std::regex_search(output, match, kLines)) return std::nullopt;
    Printed printed{std::stoi(match[1]), std::stoi(match[2]), {}};
    for (char letter : match[3].str()) printed.keys.push_back(keyOfLetter(letter));
    // There must be as many letters as moves claimed: "moves: 3" with "RR" is no solution here.
    // The push count is passed on as printed, without such a check.
    if (printed.keys.size() != static_cast<std::size_t>(printed.moves)) return std::nullopt;
    return printed;
}

class SolveCommand : public ::testing::Test {
protected:
    std::string file(const std::string& name, const Bytes& bytes) {
        temp.writeFile(name, bytes);
        return (temp.path() / name).string();
    }
    // A level source as data/levels/ holds them.
    std::string levelSource(const std::string& name, const LevelSpec& level) {
        // recordOf gets only the rows, so the tile count has to be set on the record before it is
        // turned into text.
        LevelRecord record = recordOf("Probe", level.rows);
        record.tileCount = static_cast<std::uint8_t>(level.tiles);
        return file(name, bytesOf(std::get<std::string>(levelText(record))));
    }
    TempFolder temp;
};

TEST_F(SolveCommand, SolvesEveryKindOfLevelFileInTheGame) {
    const LevelSpec tiles{{"kb._x", "s_.__"}};
    const LevelSpec video{{"k~~b_x", "______"}, 3};
    // The video is put together by hand: the cells of the board, one byte for the tiles, then two
    // steps.
    Bytes videoBytes = gridBytes(levelRows(video.rows));
    videoBytes.push_back(static_cast<std::uint8_t>(video.tiles));
    videoBytes.insert(videoBytes.end(), {40, 39});  // the steps after the start do not count
    const std::string standard = "Title: eins\n####\n#@$.#\n#####\n\nTitle: zwei\n"
                                 "######\n#    #\n# $$ #\n#.@ .#\n######\n";
    // The expected boards come from the game's own parser. Level numbers count from 1, so --level
    // 2 is played on levels[1], and the run without --level on levels[0].
    const auto levels = std::get<std::vector<StandardLevel>>(parseStandardLevels(standard));
    struct Case {
        std::vector<std::string> arguments;
        LevelSpec level;
        int fewestMoves;  // -1: not asked for
    };
    // All the files are written while this list is built, before the first run; own-07.txt and
    // set.xsb are written twice with the same bytes. The 12 moves of the level "zwei" can be
    // played as LUURDRURDLDL, four of them pushes.
    const std::vector<Case> cases = {
        {{levelSource("own-07.txt", tiles)}, tiles, -1},
        {{levelSource("own-07.txt", tiles), "--optimal", "moves"}, tiles, 11},
        {{file("FILM.KAV", videoBytes), "--optimal", "pushes"}, video, -1},
        {{file("set.xsb", bytesOf(standard))}, {rowsOf(levels[0].cells)}, -1},
        {{file("set.xsb", bytesOf(standard)), "--level", "2", "--optimal", "moves", "--max-seconds", "5"},
         {rowsOf(levels[1].cells)},
         12},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"solve"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ToolRun run = runTool(arguments);
        SCOPED_TRACE(run.output + run.errors);
        EXPECT_EQ(run.status, 0);
        const auto printed = solutionIn(run.output);
        ASSERT_TRUE(printed.has_value());
        // A minimum is given only for the runs with --optimal moves. A quick solution, or one with
        // the fewest pushes, may take more moves, so the others are just played.
        if (c.fewestMoves >= 0) EXPECT_EQ(printed->moves, c.fewestMoves);
        EXPECT_TRUE(playsToSolved(c.level, printed->keys));
    }
}

// One level is run three times with only the spread changed. The box is three pushes from the x,
// so the answer depends on how far the cheese gets meanwhile: without spreading, or with a spread
// every 2 moves, the race can be won; with a spread every move it cannot.
TEST_F(SolveCommand, LetsTheCheeseSpreadOnlyWhenAsked) {
    const LevelSpec race{{"kb__x", "...c."}};
    const std::string path = levelSource("race.txt", race);
    struct Case {
        std::vector<std::string> options;
        std::string firstLine;
        int cheeseEvery;  // as the solution is played; -1: the cheese wins
    };
    const Case cases[] = {
        {{}, "cheese: does not spread (--cheese-every K lets it spread every K moves)", 0},
        {{"--cheese-every", "2"}, "cheese: spreads every 2 moves", 2},
        {{"--cheese-every", "1"}, "cheese: spreads every 1 moves", -1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"solve", path};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const ToolRun run = runTool(arguments);
        SCOPED_TRACE(run.output + run.errors);
        EXPECT_TRUE(run.output.starts_with(c.firstLine + "\n"));
        // Here the tool has no keys to offer, so the case ends before solutionIn. The pattern
        // opens with a line break because the cheese line stands before the states.
        if (c.cheeseEvery < 0) {
            EXPECT_EQ(run.status, 1);
            EXPECT_TRUE(std::regex_search(run.output, std::regex(R"(\nstates: \d+ seconds: \d+\.\d\d\nunsolvable\n$)")));
            continue;
        }
        EXPECT_EQ(run.status, 0);
        const auto printed = solutionIn(run.output);
        ASSERT_TRUE(printed.has_value());
        // The solution is played with the same spread as the solver was given; otherwise the
        // cheese would meet the keys at other moments.
        EXPECT_TRUE(playsToSolved(race, printed->keys, c.cheeseEvery));
    }
}

// Both failing verdicts give status 1 and differ in the last line. In dead.txt the box stands in a
// corner of its rows, and the level must be unsolvable under either aim. The search in wide.txt is
// cut off by a budget of one state, which proves nothing about the level.
TEST_F(SolveCommand, SaysWhenThereIsNoSolution) {
    const std::string dead = levelSource("dead.txt", {{"b___", "_k_x"}});
    const std::string wide = levelSource("wide.txt", {{"k______b____x", "_____________", "_____________"}});
    struct Case {
        std::vector<std::string> arguments;
        std::string lastLine;
    };
    const std::vector<Case> cases = {
        {{"solve", dead}, "unsolvable"},
        {{"solve", dead, "--optimal", "pushes"}, "unsolvable"},
        {{"solve", wide, "--max-states", "1"}, "no solution found"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.status, 1) << c.lastLine;
        // These levels hold no cheese, so the states line is expected first. lastLine goes into
        // the pattern as it is and must stay free of characters with a meaning in a regex.
        EXPECT_TRUE(std::regex_search(run.output, std::regex("^states: \\d+ seconds: \\d+\\.\\d\\d\n" + c.lastLine + "\n$")))
            << run.output;
    }
}

// The first four cases have well-formed options and fail over the level file; the other four end
// in usageError. Both ways must give status 2 and leave standard output empty.
TEST_F(SolveCommand, RefusesWhatItCannotSolve) {
    const std::string twoKa = levelSource("two.txt", {{"kbxk"}});
    const std::string noKa = levelSource("none.txt", {{"_bx"}});
    const std::string source = levelSource("one.txt", {{"kbx"}});
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{twoKa}, "two.txt: the board holds 2 Ka; the solver needs exactly one"},
        {{noKa}, "none.txt: the board holds 0 Ka; the solver needs exactly one"},
        {{(temp.path() / "fehlt.xsb").string()}, "fehlt.xsb: no such file"},
        {{source, "--level", "2"}, "--level picks a level of a file of standard levels"},
        {{source, "--optimal", "time"}, "--optimal takes 'moves' or 'pushes', not 'time'"},
        {{source, "--cheese-every", "0"}, "--cheese-every takes a whole number from 1 to 255, not '0'"},
        {{source, "--max-seconds"}, "the option '--max-seconds' needs a value"},
        {{source, source}, "expected 1 arguments besides the options, got 2"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"solve"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.output, "") << c.message;
        // The message is looked for as a part of the errors, since the tool's name and the folder
        // can stand before it and the help text after it.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
    }
}

}  // namespace
}  // namespace talvenmoor::testing
