// talvenmoor-tool import: a standard level into an own level of a data
// file, shown and played by the game; refusals that leave the file alone.
#include <gtest/gtest.h>

#include "core/keys.h"
#include "rules/rules.h"
#include "storage/level_sources.h"
#include "support/play_helpers.h"
#include "tool_run.h"

namespace talvenmoor::testing {
namespace {

// Copies the bytes as they are, so UTF-8 letters keep their several bytes and no closing zero is
// added.
Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

// The first letter takes two bytes in UTF-8, so byte counts run one ahead of character counts. It
// has to stay above kLevels, which is built from it: such constants are initialised in the order
// of their definition.
const std::string kLongTitle = "Über Stock und Stein, ein sehr langer Titel, der nicht passt";

// Two levels; the second is a long corridor with its title after the board.
const std::string kLevels = "Title: Eins\n#####\n#@$.#\n#####\n\n"
                            "########\n#@ $  .#\n########\nTitle: " + kLongTitle + "\n";

class ImportCommand : public ::testing::Test {
protected:
    void SetUp() override {
        temp.writeFile("set.xsb", bytesOf(kLevels));
        // These settings choose the own bank and level 7, so a game started on this file opens the
        // very level that the import writes.
        original = blankDataFile({1, 1, 0, 1, 7, 1, 0, 0, 0, 0});
        LevelRecord old = recordOf("Alt", {"_kbx"});
        // The old record has values of its own, so the test can tell the fields an import resets
        // to 0 from the spare byte, which stays 9.
        old.spareByte = 9;
        old.tileCount = 4;
        old.cheeseUnit = 2;
        old.bestMinutes = 3;
        putLevel(original, kOwnBank, 7, old);
        // A filled record directly behind level 7 shows a write that runs past its end.
        putLevel(original, kOwnBank, 8, recordOf("Nachbar", {"kbx"}));
        LevelRecord locked = recordOf("Geschützt", {"kbx"});
        locked.protectFlag = 1;
        putLevel(original, kOwnBank, 9, locked);
        temp.writeFile(kDataFileName, original);
    }
    // DATA and SET stand for paths that exist only once the temporary folder does, which lets the
    // tests list their arguments as plain tables. Other arguments are passed on unchanged.
    ToolRun import(const std::vector<std::string>& arguments) {
        std::vector<std::string> all = {"import"};
        for (const std::string& argument : arguments) {
            all.push_back(argument == "DATA" ? (temp.path() / kDataFileName).string()
                          : argument == "SET" ? (temp.path() / "set.xsb").string()
                                              : argument);
        }
        return runTool(all);
    }
    TempFolder temp;
    Bytes original;
};

TEST_F(ImportCommand, WritesOnlyTheOwnLevelsRecordAndTheLevelPageShowsIt) {
    const ToolRun run = import({"SET", "--level", "2", "DATA", "7"});
    ASSERT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(run.output, "");
    const Bytes written = temp.readFile(kDataFileName);
    // Fatal on a mismatch, because the loop below uses positions in `written` to index `original`.
    ASSERT_EQ(written.size(), original.size());
    // Counted from 0: 10 settings bytes, 50 classic records and 6 own records of 450 bytes give 10
    // + 22500 + 2700 = 25210.
    const auto start = static_cast<std::size_t>(recordStart(7, kSettingsBytes, kOwnBank));
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (i < start || i >= start + kRecordLength) ASSERT_EQ(written[i], original[i]) << "byte " << i + 1;
    }
    const auto record = LevelRecord::decode(Bytes(written.begin() + start, written.begin() + start + kRecordLength));
    // The 44 bytes are 43 characters, exactly what the comment field holds. The cut falls behind
    // "Titel", so no padding blanks enter the comparison.
    EXPECT_EQ(record->comment, toCp1252(kLongTitle.substr(0, 44)));  // "Ü" takes two bytes in UTF-8
    EXPECT_EQ((std::vector<int>{record->tileCount, record->cheeseUnit, record->bestHours, record->bestMinutes,
                                record->bestSeconds, record->protectFlag, record->spareByte}),
              (std::vector<int>{0, 0, 0, 0, 0, 0, 9}));

    GameFixture f;
    f.install(written);
    f.start();
    App& app = *f.app;
    EXPECT_EQ(app.Form2.Label3.caption, " 07");
    EXPECT_EQ(app.Form2.Label4.caption, " " + kLongTitle.substr(0, 44));
    EXPECT_EQ(app.Form2.Label7.caption, "00:00:00");  // no best time yet
    Grid expected{};
    // 8 × 3 centred: rows 8 to 10, columns 6 to 13.
    const std::string corridor = "_k_b__x_";
    for (int column = 0; column < 8; ++column) {
        // A character's position in the legend is its cell code. Row 9 begins at cell 180, so the
        // corridor takes cells 186 to 193.
        expected[9 * kBoardSide + 6 + column] = static_cast<std::int16_t>(kLevelLegend.find(corridor[static_cast<std::size_t>(column)]));
    }
    // The walls at both ends come in as code 0; the '_' at the ends of `corridor` only hold their
    // columns.
    expected[9 * kBoardSide + 6] = 0;
    expected[9 * kBoardSide + 13] = 0;
    EXPECT_EQ(app.LevelGrid, expected);
    ASSERT_TRUE(app.Form2.Command1[0].enabled);
    app.Form2.Command1[0].click();
    // The first step reaches the cell before the box. The other three push it from column 9 to the
    // target in column 12.
    pressAll(f, {key_code::kRight, key_code::kRight, key_code::kRight, key_code::kRight});
    EXPECT_TRUE(rules::levelSolved(app.PlayGrid));
}

TEST_F(ImportCommand, RefusesWithAClearMessageAndLeavesTheFileAlone) {
    temp.writeFile("bad.xsb", bytesOf("Title: zwei Spieler\n######\n#@$.@#\n######\n\n"
                                      "#######\n#@$$. #\n#######\n\n"
                                      + std::string(21, '#') + "\n#@$." + std::string(16, ' ') + "#\n" +
                                      std::string(21, '#') + "\n"));
    temp.writeFile("short.DAT", Bytes(100, 0));
    const std::string bad = (temp.path() / "bad.xsb").string();
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    // Status 2 is for arguments wrong in themselves, status 1 for those that fail against the
    // files: level 0 can never exist, while level 3 is refused after set.xsb turned out to hold
    // two.
    const std::vector<Case> cases = {
        {{bad, "DATA", "7"}, 1, "bad.xsb:2: the level has 2 players; it needs exactly one"},
        {{bad, "--level", "2", "DATA", "7"}, 1, "bad.xsb:6: the level has 2 boxes but only 1 targets"},
        {{bad, "--level", "3", "DATA", "7"}, 1, "bad.xsb:10: the level is 21 × 3 cells; the board holds 20 × 20"},
        {{"SET", "--level", "3", "DATA", "7"}, 1, "set.xsb: there is no level 3; the file holds 2"},
        {{"SET", "DATA", "9"}, 1, "TALVMOOR.DAT: own level 9 is write-protected; nothing was changed"},
        {{"SET", "DATA", "51"}, 1, "TALVMOOR.DAT: there is no own level 51; they are numbered 1 to 50"},
        {{"SET", (temp.path() / "short.DAT").string(), "1"}, 1, "the file has 100 bytes; a data file has at least 45010"},
        {{"SET", "DATA", "eins"}, 2, "OWN is the number of an own level, 1 to 50, not 'eins'"},
        {{"SET", "--level", "0", "DATA", "1"}, 2, "--level takes a whole number from 1 to"},
        {{"SET", "--tiles", "3", "DATA", "1"}, 2, "unknown option '--tiles'"},
        {{"SET", "DATA"}, 2, "expected 3 arguments besides the options, got 2"},
    };
    for (const Case& c : cases) {
        const ToolRun run = import(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        // Looks for a part of the output, since the full text also has the temporary folder's
        // path.
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        EXPECT_EQ(temp.readFile(kDataFileName), original) << c.message;
    }
}

}  // namespace
}  // namespace talvenmoor::testing
