// Every shipped level is played by its solution from the packed data file
// through the menu and the board window's key handler, and ends solved;
// the levels played are as many as the packed data file holds. The
// cheese spreads as it does for a player who presses two keys a second:
// every 2 x 2 x time unit keys, the pace the level bank is proven at.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/app.h"
#include "core/cheese.h"
#include "storage/data_file.h"
#include "storage/level_sources.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;

// Two keys a second, and a time unit of the cheese is two seconds.
constexpr int kKeysPerCheeseUnit = 4;

TEST(ShippedLevels, RecordedSolutionsSolveTheirLevels) {
    const auto sources = readSourceFolder(SOURCE_DIR "/data/levels");
    ASSERT_TRUE(std::holds_alternative<SourceFiles>(sources));
    const auto data = readFileBytes(CONTENT_DIR "/TALVMOOR.DAT");
    ASSERT_TRUE(std::holds_alternative<Bytes>(data));
    int played = 0;
    for (const auto& [name, text] : std::get<SourceFiles>(sources)) {
        if (name == kHeaderFileName) continue;
        const auto level = parseLevelText(text);
        ASSERT_TRUE(std::holds_alternative<LevelSource>(level)) << name;
        SCOPED_TRACE(name);
        const std::string& solution = std::get<LevelSource>(level).solution;
        const int cheeseEvery = kKeysPerCheeseUnit * std::get<LevelSource>(level).record.cheeseUnit;
        EXPECT_FALSE(solution.empty()) << "a shipped level without a solution";
        GameFixture f;
        f.install(std::get<Bytes>(data));
        f.start();
        App& app = *f.app;
        app.Form2.Option1[name.starts_with("own") ? 1 : 0].click();
        app.Form2.HScroll1.setValue(static_cast<int>(numberValue(name.substr(name.find('-') + 1))));
        app.Form2.Command1[0].click();
        for (std::size_t k = 0; k < solution.size(); ++k) {
            ASSERT_FALSE(app.Form7.visible) << "solved before the end of the solution";
            press(f, keyOfLetter(solution[k]));
            if (cheeseEvery > 0 && (k + 1) % static_cast<std::size_t>(cheeseEvery) == 0 && !app.Form7.visible) {
                SpreadCheese(app);
            }
        }
        EXPECT_TRUE(app.Form7.visible);
        EXPECT_FALSE(app.Form7.Text1.visible);
        EXPECT_EQ(f.messages.shown.size(), 1u);
        ++played;
    }
    const auto packed = unpackSources(std::get<Bytes>(data));
    ASSERT_TRUE(std::holds_alternative<SourceFiles>(packed));
    EXPECT_EQ(played, static_cast<int>(std::get<SourceFiles>(packed).size()) - 1) << "besides the header";
}

// The editor stores a level only with exactly one Ka, so every shipped level
// holds one and can be stored again unchanged. The first own level shows
// the pieces for screenshots: every code but Ka on floor, which a level
// holding Ka on a target field cannot have as well.
TEST(ShippedLevels, EachHoldsOneKaAndTheFirstOwnLevelEveryOtherPiece) {
    const auto sources = readSourceFolder(SOURCE_DIR "/data/levels");
    ASSERT_TRUE(std::holds_alternative<SourceFiles>(sources));
    for (const auto& [name, text] : std::get<SourceFiles>(sources)) {
        if (name == kHeaderFileName) continue;
        SCOPED_TRACE(name);
        const auto level = parseLevelText(text);
        ASSERT_TRUE(std::holds_alternative<LevelSource>(level));
        const auto& cells = std::get<LevelSource>(level).record.cells;
        EXPECT_EQ(std::count(cells.begin(), cells.end(), 5) + std::count(cells.begin(), cells.end(), 6), 1);
        if (name != "own-01.txt") continue;
        std::set<int> codes(cells.begin(), cells.end());
        std::set<int> expected;
        for (int code = 0; code < 20; ++code) {
            if (code != 5) expected.insert(code);
        }
        EXPECT_EQ(codes, expected);
    }
}

}  // namespace
}  // namespace talvenmoor
