// The start of a level read from each kind of file that holds one.
#include <gtest/gtest.h>

#include "storage/level_start.h"
#include "support/fakes.h"

namespace talvenmoor::testing {
namespace {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::string levelSourceText() {
    std::string text = "comment: \"Quelle\"\ntiles: 7\ncheese: 3\nprotected: 0\nbest: 0 0 0\nspare: 0\nboard:\n";
    // Five cells and 15 voids make a full row of 20; the loop adds the other 19 rows, starting at
    // 1 because this is row 0.
    text += "kbx_s" + std::string(15, '.') + "\n";
    for (int row = 1; row < kBoardSide; ++row) text += std::string(kBoardSide, '.') + "\n";
    return text;
}

class LevelStartFiles : public ::testing::Test {
protected:
    // Without a number the reader gets an empty optional, which differs from asking for level 1:
    // only a file of standard levels accepts a number.
    Checked<LevelStart> read(const std::string& name, std::optional<int> number = std::nullopt) {
        return readLevelStart(temp.path() / name, number);
    }
    TempFolder temp;
};

TEST_F(LevelStartFiles, ReadsALevelSourceWithItsTiles) {
    temp.writeFile("own-01.txt", bytesOf(levelSourceText()));
    const auto start = read("own-01.txt");
    // The text after << is evaluated only when the assertion fails, so taking the Problem out of
    // the variant there cannot throw on success.
    ASSERT_TRUE(std::holds_alternative<LevelStart>(start)) << std::get<Problem>(start).text();
    EXPECT_EQ(std::get<LevelStart>(start).tiles, 7);
    const Grid& cells = std::get<LevelStart>(start).cells;
    EXPECT_EQ((std::vector<int>{cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]}),
              (std::vector<int>{5, 3, 2, 1, 18, 0}));
}

TEST_F(LevelStartFiles, ReadsTheBoardAndTilesAVideoBeganWith) {
    // A video begins with 400 cell bytes in board order and one byte of tiles, 401 in all; the
    // steps come after that. The lower-case ending here and the upper-case one further down are
    // both read as a video.
    Bytes video(kCells, 1);
    video[42] = 6;
    video.push_back(9);                         // tiles
    video.insert(video.end(), {39, 99, 40});  // steps do not matter
    temp.writeFile("FILM.kav", video);
    const auto start = read("FILM.kav");
    ASSERT_TRUE(std::holds_alternative<LevelStart>(start)) << std::get<Problem>(start).text();
    EXPECT_EQ(std::get<LevelStart>(start).tiles, 9);
    EXPECT_EQ(std::get<LevelStart>(start).cells[42], 6);
    EXPECT_EQ(std::get<LevelStart>(start).cells[43], 1);
}

TEST_F(LevelStartFiles, PicksAStandardLevelByNumber) {
    temp.writeFile("set.xsb", bytesOf("#####\n#@$.#\n#####\n\n#######\n#@$  .#\n#######\n"));
    // No number means the first level of the file.
    const auto first = read("set.xsb");
    const auto second = read("set.xsb", 2);
    ASSERT_TRUE(std::holds_alternative<LevelStart>(first));
    ASSERT_TRUE(std::holds_alternative<LevelStart>(second));
    EXPECT_EQ(std::get<LevelStart>(first).tiles, 0);
    // Ka in row 9; the first level's left wall is in column 7, the second's in column 6.
    EXPECT_EQ(std::get<LevelStart>(first).cells[9 * kBoardSide + 8], 5);
    // The 7-wide level starts at column (20 - 7) / 2 = 6, rounded down, so Ka behind its left wall
    // is in column 7. The 5-wide one starts at (20 - 5) / 2 = 7, which puts Ka in column 8.
    EXPECT_EQ(std::get<LevelStart>(second).cells[9 * kBoardSide + 7], 5);
    EXPECT_EQ(kaCount(std::get<LevelStart>(second).cells), 1);
}

TEST_F(LevelStartFiles, SaysWhatIsWrongAndWhere) {
    temp.writeFile("own-01.txt", bytesOf(levelSourceText()));
    // Too short for the header, and used twice: with a number the complaint is about --level, so
    // that check comes before the length check.
    temp.writeFile("FILM.KAV", Bytes(100, 1));
    temp.writeFile("big.xsb", bytesOf("Title: zu breit\n" + std::string(21, '#') + "\n#@$." + std::string(16, ' ') +
                                      "#\n" + std::string(21, '#') + "\n"));
    temp.writeFile("set.xsb", bytesOf("#####\n#@$.#\n#####\n"));
    struct Case {
        std::string file;
        std::optional<int> number;
        std::string message;
        int line;
    };
    const std::vector<Case> cases = {
        {"own-01.txt", 2, "--level picks a level of a file of standard levels", 0},
        {"FILM.KAV", 1, "--level picks a level of a file of standard levels", 0},
        {"FILM.KAV", std::nullopt, "the file is 100 bytes long, shorter than a video's 401-byte header", 0},
        {"big.xsb", std::nullopt, "the level is 21 × 3 cells; the board holds 20 × 20", 2},
        {"set.xsb", 2, "there is no level 2; the file holds 1", 0},
        {"none.xsb", std::nullopt, "no such file", 0},
    };
    for (const Case& c : cases) {
        const auto start = read(c.file, c.number);
        ASSERT_TRUE(std::holds_alternative<Problem>(start)) << c.file;
        const Problem& problem = std::get<Problem>(start);
        EXPECT_EQ(problem.message, c.message) << c.file;
        // The problem carries the full path that was passed in, also when the file does not exist.
        EXPECT_EQ(problem.file, (temp.path() / c.file).string());
        EXPECT_EQ(problem.line, c.line) << c.file;
    }
}

}  // namespace
}  // namespace talvenmoor::testing
