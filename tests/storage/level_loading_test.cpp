// LoadLevelPreview on a small data file.
#include <gtest/gtest.h>

#include "app/picture_ids.h"
#include "shell/startup.h"
#include "storage/level_loading.h"
#include "support/game_fixture.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

class LevelLoading : public ::testing::Test {
protected:
    // Level 7 of the own bank as the editor saves it, a classic level 2, and
    // a protected own level 3.
    void SetUp() override {
        Bytes data = blankDataFile({1, 1, 0, 1, 1, 1, 0, 0, 0, 0});
        LevelRecord seven = recordOf("Kiste", {"____", "_kbx"});
        seven.tileCount = 12;
        seven.cheeseUnit = 15;
        seven.bestMinutes = 1;
        seven.bestSeconds = 5;
        putLevel(data, kOwnBank, 7, seven);
        // Its best time is left unset, and 255 tiles need all three digits of the tile label.
        LevelRecord classic = recordOf("Klassik", {"_kbxc"});
        classic.tileCount = 255;
        putLevel(data, kClassicBank, 10, classic);
        LevelRecord locked = recordOf("Geschützt", {"_kbx"});
        locked.protectFlag = 1;
        putLevel(data, kOwnBank, 3, locked);
        f.install(data);
        f.start();
    }
    // Goes through the controls as a player would: the bank first (0 classic, 1 own), then the
    // level number, so the last load is of the wanted slot in the wanted bank.
    void show(int bank, int level) {
        f.app->Form2.Option1[static_cast<std::size_t>(bank)].click();
        f.app->Form2.HScroll1.setValue(level);
    }
    GameFixture f;
};

TEST_F(LevelLoading, FillsLabelsGridAndCheeseClock) {
    show(1, 7);
    const App& app = *f.app;
    EXPECT_EQ(app.Form2.Label3.caption, " 07");
    // A leading blank, then the comment at its full 43 characters: 5 for the name and 38 of
    // padding.
    EXPECT_EQ(app.Form2.Label4.caption, " Kiste" + std::string(38, ' '));
    EXPECT_EQ(app.Form2.Label8.caption, " 12");
    EXPECT_EQ(app.Form2.Label7.caption, "00:01:05");
    EXPECT_EQ(app.Form2.Label2.caption, "");
    // The first countdown is twice the interval: 2 * 15 = 30.
    EXPECT_EQ(app.cheeseCountdown, 30);
    EXPECT_EQ(app.cheeseInterval, 15);
    EXPECT_EQ(app.carriedTiles, 12);
    EXPECT_EQ(app.Form3.vscroll1.value(), 12);
    EXPECT_EQ(app.Form3.VScroll2.value(), 15);
    // Ka is in row 1, column 1 of the 20-wide board, so at index 1 * 20 + 1 = 21, with the box
    // next to it at 22.
    EXPECT_EQ(app.LevelGrid[21], 5);
    EXPECT_EQ(app.LevelGrid[22], 3);
    EXPECT_EQ(app.Form2.Picture1.at(90, 90)->id, kMiniBase + 4);
    EXPECT_TRUE(app.Form2.Command1[0].enabled);
    EXPECT_TRUE(app.Form2.Command1[1].enabled);
    EXPECT_TRUE(app.Form3.Command1[0].enabled);
    EXPECT_TRUE(app.Form3.Command1[1].enabled);
}

TEST_F(LevelLoading, ClassicLevelsAreMarkedAndKeepTheEditorButtons) {
    // Shown first only to switch the editor's buttons off. Loading the classic level must not
    // touch them, so they are still off at the end.
    show(1, 3);
    show(0, 10);
    const App& app = *f.app;
    EXPECT_EQ(app.Form2.Label3.caption, " 10");
    EXPECT_EQ(app.Form2.Label8.caption, "255");
    EXPECT_EQ(app.Form2.Label7.caption, "00:00:00");
    EXPECT_EQ(app.Form2.Label2.caption, " X");
    EXPECT_FALSE(app.Form2.Command1[1].enabled);
    EXPECT_TRUE(app.Form2.Command1[0].enabled);
    EXPECT_FALSE(app.Form3.Command1[0].enabled) << "left as the protected own level set it";
}

// Protection closes the buttons that a classic level closes on Form2 and both on Form3, but the
// level can still be started.
TEST_F(LevelLoading, ProtectedOwnLevelIsShownAndPlayableFromItsBoard) {
    show(1, 3);
    const App& app = *f.app;
    EXPECT_EQ(app.Form2.Label2.caption, " X");
    EXPECT_FALSE(app.Form2.Command1[1].enabled);
    EXPECT_TRUE(app.Form2.Command1[0].enabled);
    EXPECT_FALSE(app.Form3.Command1[0].enabled);
    EXPECT_FALSE(app.Form3.Command1[1].enabled);
    EXPECT_EQ(app.LevelGrid[1], 5);
    EXPECT_EQ(app.Form2.Picture1.at(90, 0)->id, kMiniBase + 4);
}

TEST_F(LevelLoading, EmptySlotCannotBeStarted) {
    show(1, 9);
    EXPECT_FALSE(f.app->Form2.Command1[0].enabled);
    // Just the leading blank: an empty slot's comment reads as an empty string, without padding.
    EXPECT_EQ(f.app->Form2.Label4.caption, " ");
    EXPECT_EQ(f.app->Form2.Label8.caption, " 0");
}

TEST_F(LevelLoading, VideoMapModeOnlyDrawsTheGrid) {
    show(1, 7);
    App& app = *f.app;
    // Neither this grid nor the disabled button matches level 7, so a reload from the file would
    // show: the button would come on again and the top left picture would be that of plain floor.
    app.LevelGrid.fill(17);
    app.appMode = kModeVideoMap;
    app.Form2.Command1[0].enabled = false;
    LoadLevelPreview(app);
    EXPECT_EQ(app.Form2.Label3.caption, " 07");
    EXPECT_EQ(app.carriedTiles, 12);
    EXPECT_FALSE(app.Form2.Command1[0].enabled);
    EXPECT_EQ(app.Form2.Picture1.at(0, 0)->id, kMiniBase + 9);
}

TEST_F(LevelLoading, DamagedCellCodesReadAsVoid) {
    Bytes data = f.temp.readFile(kDataFileName);
    // The record_byte positions count from 1 while recordStart counts from 0, hence the - 1 to
    // reach the first cell.
    data[static_cast<std::size_t>(recordStart(5, 10, kOwnBank) + record_byte::kCells - 1)] = 200;
    f.temp.writeFile(kDataFileName, data);
    show(1, 5);
    EXPECT_EQ(f.app->LevelGrid[0], 0);
    EXPECT_EQ(f.app->Form2.Picture1.at(0, 0)->id, kMiniBase);
}

TEST(LevelLoadingAtStartUp, DoesNothing) {
    GameFixture f;
    f.install();
    Main(*f.app);
    // A value the load would overwrite; finding it unchanged proves that the call returned before
    // reading a level.
    f.app->LevelGrid.fill(7);
    LoadLevelPreview(*f.app);
    EXPECT_EQ(f.app->LevelGrid[0], 7);
    EXPECT_EQ(f.app->Form2.Label3.caption, " 00");
}

}  // namespace
}  // namespace talvenmoor::testing
