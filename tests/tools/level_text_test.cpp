// The text form of one level and of the header: exact writing, reading back,
// and the messages for sources that are refused.
#include <gtest/gtest.h>

#include "storage/level_sources.h"

namespace talvenmoor {
namespace {

// Adds 19 rows of '.' to the given one. The first row's length is not checked, so a wrong one
// would reach the parser.
std::string boardText(const std::string& firstRow) {
    std::string rows = firstRow + "\n";
    for (int row = 1; row < kBoardSide; ++row) rows += std::string(kBoardSide, '.') + "\n";
    return rows;
}

// Every legend character in the first row, and a comment with an umlaut, a
// quote, a backslash and bytes that only an escape can show.
const std::string kFixture = "comment: \"Öl \\\"x\\\" \\\\ \\x00\\x81\"\n"
                             "tiles: 4\n"
                             "cheese: 15\n"
                             "protected: 1\n"
                             "best: 1 2 3\n"
                             "spare: 7\n"
                             "board:\n" +
                             boardText("._xbBkK1234=^>v<~cs#");

TEST(LevelText, ReadsEveryFieldIntoItsRecordByte) {
    const auto parsed = parseLevelText(kFixture + "solution: UD LR\n");
    // The text behind << is evaluated only if the assertion fails. On success the variant holds no
    // Problem, and std::get would throw.
    ASSERT_TRUE(std::holds_alternative<LevelSource>(parsed)) << std::get<Problem>(parsed).text();
    const LevelSource& source = std::get<LevelSource>(parsed);
    // The umlaut becomes the single Windows-1252 byte 0xD6, and each escape becomes one byte.
    // These 11 bytes are followed by 32 blanks to fill the 43 of the field.
    Bytes comment = {0xD6, 'l', ' ', '"', 'x', '"', ' ', '\\', ' ', 0x00, 0x81};
    comment.resize(record_byte::kCommentLength, ' ');
    EXPECT_EQ(source.record.comment, comment);
    EXPECT_EQ(source.record.tileCount, 4);
    EXPECT_EQ(source.record.cheeseUnit, 15);
    EXPECT_EQ(source.record.protectFlag, 1);
    EXPECT_EQ((Bytes{source.record.bestHours, source.record.bestMinutes, source.record.bestSeconds}), (Bytes{1, 2, 3}));
    EXPECT_EQ(source.record.spareByte, 7);
    // The first row lists the legend in order, so the cell at each position holds that position as
    // its code. Cell 20 opens the second row and is '.', code 0.
    for (int code = 0; code < 20; ++code) EXPECT_EQ(source.record.cells[static_cast<std::size_t>(code)], code);
    EXPECT_EQ(source.record.cells[20], 0);
    // Blanks between the keys are dropped on reading.
    EXPECT_EQ(source.solution, "UDLR");
}

TEST(LevelText, WritesTheTextItReads) {
    // Uses the fixture without a solution line, because levelText gets just the record and the
    // record has no solution to write.
    const auto parsed = parseLevelText(kFixture);
    ASSERT_TRUE(std::holds_alternative<LevelSource>(parsed));
    const auto written = levelText(std::get<LevelSource>(parsed).record);
    ASSERT_TRUE(std::holds_alternative<std::string>(written));
    EXPECT_EQ(std::get<std::string>(written), kFixture);
}

TEST(LevelText, KeepsAnEmptySlotsZeroComment) {
    LevelRecord record;
    record.cells[0] = 5;
    const auto written = levelText(record);
    ASSERT_TRUE(std::holds_alternative<std::string>(written));
    const auto parsed = parseLevelText(std::get<std::string>(written));
    ASSERT_TRUE(std::holds_alternative<LevelSource>(parsed));
    // Comparing the encoded bytes makes the comment's padding count. Reading fills a short comment
    // with blanks, so zero bytes come back only if the text spells them out.
    EXPECT_EQ(std::get<LevelSource>(parsed).record.encode(), record.encode());
}

TEST(LevelText, RefusesACellThatHoldsNoLevelCode) {
    LevelRecord record;
    // Index 64 counts from 0, the message from 1: 64 = 3 × 20 + 4 is row 4, column 5.
    record.cells[3 * kBoardSide + 4] = 20;
    const auto written = levelText(record);
    ASSERT_TRUE(std::holds_alternative<Problem>(written));
    EXPECT_EQ(std::get<Problem>(written).message, "row 4, column 5 holds 20, which is no level code");
}

// Changes the first occurrence only. If `from` is missing, replace throws, so an edit of the
// fixture cannot quietly turn a bad source into a good one.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

struct BadSource {
    const char* what;
    std::string text;
    int line;
    std::string message;
};

TEST(LevelText, NamesTheLineOfWhatItRefuses) {
    const std::string shortBoard = "comment: \"\"\ntiles: 0\ncheese: 0\nprotected: 0\nbest: 0 0 0\nspare: 0\nboard:\n" +
                                   std::string(kBoardSide, '.') + "\nsolution: U\n";
    // Line numbers follow from the fixture's 27 lines: 7 up to "board:", then 20 rows. Cutting 21
    // characters takes the last row with its line end, leaving 26 lines, so the missing row is
    // told at 27, and an added solution stands at 28. The comment's length is counted after the
    // escapes are resolved: 40 letters and the 9 characters left of the old text make 49.
    const std::vector<BadSource> cases = {
        {"short row", replaced(kFixture, "cs#\n", "cs\n"), 8, "the row has 19 characters; it needs 20"},
        {"long row", replaced(kFixture, "cs#\n", "cs#.\n"), 8, "the row has 21 characters; it needs 20"},
        {"unknown character", replaced(kFixture, "._x", ".Qx"), 8, "unknown character 'Q' in column 2"},
        {"missing rows", shortBoard, 9, "the board ends after 1 of its 20 rows"},
        {"board cut off", kFixture.substr(0, kFixture.size() - 21), 27, "the board ends after 19 of its 20 rows"},
        {"missing field", replaced(kFixture, "spare: 7\n", ""), 0, "'spare:' is missing"},
        {"field twice", replaced(kFixture, "spare: 7\n", "spare: 7\ntiles: 1\n"), 7, "'tiles:' appears twice"},
        {"unknown field", "colour: red\n", 1, "unknown field 'colour:'"},
        {"no field", "hello\n", 1, "expected a field such as 'tiles: 0'"},
        {"number too big", replaced(kFixture, "tiles: 4", "tiles: 256"), 2, "'tiles:' takes 1 number from 0 to 255"},
        {"too few numbers", replaced(kFixture, "best: 1 2 3", "best: 1 2"), 5, "'best:' takes 3 numbers from 0 to 255"},
        {"comment too long", replaced(kFixture, "Öl", std::string(40, 'a')), 1,
         "the comment has 49 characters; 43 fit"},
        {"comment not in the code page", replaced(kFixture, "Öl", "→"), 1,
         "the comment holds a character that Windows-1252 lacks"},
        {"comment without quotes", replaced(kFixture, "\"Öl", "Öl"), 1, "the comment stands in double quotes"},
        {"unknown escape", replaced(kFixture, "\\x00", "\\q"), 1,
         "unknown escape in the comment (\\\", \\\\ and \\xNN are known)"},
        {"bad key", kFixture + "solution: UX\n", 28, "the solution holds 'X'; its keys are U, D, L and R"},
    };
    for (const auto& bad : cases) {
        const auto parsed = parseLevelText(bad.text);
        ASSERT_TRUE(std::holds_alternative<Problem>(parsed)) << bad.what;
        EXPECT_EQ(std::get<Problem>(parsed).line, bad.line) << bad.what;
        EXPECT_EQ(std::get<Problem>(parsed).message, bad.message) << bad.what;
    }
}

TEST(HeaderText, WritesTheSettingsAndTheExtraBytes) {
    Bytes header = {1, 0, 0, 1, 50, 0, 1, 0, 128, 121};
    // One byte more than an "extra:" line takes. The 17th opens a second such line, and reading
    // has to join both in order.
    for (std::uint8_t extra = 0; extra < 17; ++extra) header.push_back(extra);
    const std::string text = "auto-redraw: 1\nsound: 0\nclassic-bank: 0\nown-bank: 1\nlevel: 50\n"
                             "large: 0\nmedium: 1\nsmall: 0\nplay-count: 128 121\n"
                             "extra: 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\nextra: 16\n";
    EXPECT_EQ(headerText(header), text);
    const auto parsed = parseHeaderText(text);
    ASSERT_TRUE(std::holds_alternative<Bytes>(parsed));
    EXPECT_EQ(std::get<Bytes>(parsed), header);
}

}  // namespace
}  // namespace talvenmoor
