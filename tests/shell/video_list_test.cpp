// The menu's video list: what a selected video shows, files that are no
// sound video, and deleting a video.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "rules/board.h"
#include "core/keys.h"
#include "core/recorder.h"
#include "display/previews.h"
#include "shell/menu.h"
#include "storage/saved_game_file.h"
#include "storage/saved_games.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

// The boards at the start, at the end and in the saved game all differ, so a test that compares
// grids notices when the wrong one is shown or continued.
const std::vector<std::string> kVideoStart = {"k___", "", "bx"};
const std::vector<std::string> kVideoEnd = {"__k_", "", "_B"};
const std::vector<std::string> kSlotBoard = {"_____k", "bx"};

// A grid is written as its 400 cells in order, one byte each, which is the form both boards have
// in a video file.
Bytes bytesOf(const Grid& grid) { return Bytes(grid.begin(), grid.end()); }

// The board in play uses a different coding from a level, so rows written as a level must be
// converted before they can be compared with PlayGrid or stored as an end board.
Grid playGridOf(const std::vector<std::string>& rows) {
    Grid play{};
    convertLevelToPlay(levelRows(rows), play);
    return play;
}

// Header and steps: right and left in turn.
Bytes plainVideo(int tiles, int steps) {
    // The file is the starting board, one byte for the tiles and one byte for each step, so 57
    // steps give 400 + 1 + 57 = 458 bytes.
    Bytes video = bytesOf(levelRows(kVideoStart));
    video.push_back(static_cast<std::uint8_t>(tiles));
    for (int k = 0; k < steps; ++k) {
        video.push_back(static_cast<std::uint8_t>(k % 2 == 0 ? key_code::kRight : key_code::kLeft));
    }
    return video;
}

// Left after 3 minutes 7 seconds with 7 tiles and a countdown of 299.
Bytes openVideo(int tiles, int steps, const Grid& end) {
    // An open video is a plain one followed by the board at the end and eight more bytes, the
    // marker last: 458 + 400 + 8 = 866. The countdown is held in base 255, so 1 and 44 mean 255 +
    // 44 = 299.
    Bytes video = plainVideo(tiles, steps);
    const Bytes board = bytesOf(end);
    video.insert(video.end(), board.begin(), board.end());
    video.insert(video.end(), {7, 150, 1, 44, 0, 3, 7, kOpenVideoMarker});
    return video;
}

// Own bank, level 1: the level page shows no protection and enables editing.
void startWithVideos(GameFixture& f) {
    // Byte 3 selects the own bank and byte 4 its level 1, which has to be the level stored below
    // for the checks on " Eins" to hold.
    Bytes data = blankDataFile({1, 1, 0, 1, 1, 1, 0, 0, 0, 0});
    putLevel(data, kOwnBank, 1, recordOf("Eins", {"_kbx"}));
    f.install(data);
    f.temp.writeFile("OPEN.KAV", openVideo(5, 57, playGridOf(kVideoEnd)));  // 866 bytes
    f.temp.writeFile("PLAIN.KAV", plainVideo(123, 57));                     // 458 bytes
    // The tiles byte equals the marker and, with no steps, is also the last byte of the file. At
    // 401 bytes there is no room for an end board, and the file must still count as a plain video.
    f.temp.writeFile("TILE98.KAV", plainVideo(kOpenVideoMarker, 0));
    // One byte less than the smallest plain video, which is 400 cells and the tiles byte.
    f.temp.writeFile("X_SHORT.KAV", Bytes(400, 1));
    // Only the last step is wrong, so the file is found damaged only if the steps are checked to
    // the end.
    Bytes badStep = plainVideo(12, 3);
    badStep.push_back(41);
    f.temp.writeFile("X_STEP.KAV", badStep);
    // Length and marker are right, but the end board is nothing but zeros, and that alone must
    // make the video count as damaged.
    f.temp.writeFile("X_END.KAV", openVideo(12, 0, Grid{}));
    f.temp.writeFile("X_GONE.KAV", plainVideo(12, 1));
    // The saved game carries 50 minutes and a board of its own, which tell it apart from the open
    // video with its 3 minutes and 7 seconds.
    SavedGame slot;
    slot.board = playGridOf(kSlotBoard);
    slot.description = std::string(43, ' ');
    slot.tiles = 2;
    slot.hours = 0;
    slot.minutes = 50;
    slot.seconds = 0;
    f.temp.writeFile(savedGameFileName(1), slot.encode());
    // The list is read during start-up, so all the files have to be in the folder by now.
    f.start();
}

// What a preview draws on a blank map.
std::vector<DrawnPicture> previewDrawing(App& app, void (*preview)(App&)) {
    // The picture is cleared and drawn again, so what the menu had shown there is lost. Callers
    // must fetch that drawing first.
    app.Form2.Picture1.clear();
    preview(app);
    return app.Form2.Picture1.drawing();
}

// Every test gets a new game with all the videos and one saved game, started and standing on the
// menu.
class VideoList : public ::testing::Test {
protected:
    void SetUp() override { startWithVideos(f); }
    MenuWindow& menu() { return f.app->Form2; }
    // The file is looked up by name, so tests do not depend on its place in the list. A failed
    // ASSERT leaves only this function: the calling test goes on after it.
    void select(const std::string& name) {
        const auto& items = menu().File1.items();
        const auto found = std::find(items.begin(), items.end(), name);
        ASSERT_NE(found, items.end()) << name;
        menu().File1.select(static_cast<int>(found - items.begin()));
    }
    GameFixture f;
};

// The damaged files are listed too, as a video is judged only once it is selected. Opening the
// page with the saved games selects the first entry, which is the open video, hence " weiter".
TEST_F(VideoList, ListsTheVideosFromStartUpAndShowsTheFirst) {
    EXPECT_EQ(menu().File1.items(), (std::vector<std::string>{"OPEN.KAV", "PLAIN.KAV", "TILE98.KAV", "X_END.KAV",
                                                               "X_GONE.KAV", "X_SHORT.KAV", "X_STEP.KAV"}));
    menu().Command6[kPageSavedGames].click();
    EXPECT_EQ(menu().File1.selectedIndex(), 0);
    EXPECT_EQ(menu().Label9.caption, " weiter");
}

// The board the preview must show: the starting board, the end board, or nothing for a damaged
// file.
enum class Map { Header, EndBoard, None };

// Step count, time, level, protection, tiles, video marker, play button.
std::vector<std::string> shownData(const MenuWindow& menu) {
    return {menu.Label4.caption, menu.Label7.caption, menu.Label3.caption, menu.Label2.caption,
            menu.Label8.caption, menu.Label9.caption, menu.Command1[0].caption};
}

// One row of the table below: the file, the captions in the order of shownData, whether play is
// enabled, and the expected board.
struct Shown {
    std::string file;
    std::vector<std::string> data;
    bool playEnabled;
    Map map;
};

// Only the open video can be played on. Plain videos show their data with play disabled, and the
// four damaged ones all give the same captions, whatever is wrong with them.
TEST_F(VideoList, SelectedVideoShowsItsData) {
    // Listed at start-up, gone before it is clicked.
    std::filesystem::remove(f.temp.path() / "X_GONE.KAV");
    const std::string steps = " REC: - Schritte: 57";
    const std::vector<std::string> damaged = {" REC: - beschädigt", "xx:xx:xx", " -", " -", " -", " Video",
                                              "Talvenmoor spielen"};
    // The open video shows 5, the tiles of its header, not the 7 stored at its end, while its time
    // does come from the end. Small numbers keep a leading blank, but 123 has none.
    const Shown table[] = {
        {"PLAIN.KAV", {steps, "xx:xx:xx", " -", " -", "123", " Video", "Talvenmoor spielen"}, false, Map::Header},
        {"OPEN.KAV", {steps, "00:03:07", " 01", "", " 5", " weiter", "Spiel fortsetzen"}, true, Map::EndBoard},
        {"TILE98.KAV", {" REC: - Schritte: 0", "xx:xx:xx", " -", " -", " 98", " Video", "Talvenmoor spielen"}, false,
         Map::Header},
        {"X_SHORT.KAV", damaged, false, Map::None},
        {"X_STEP.KAV", damaged, false, Map::None},
        {"X_END.KAV", damaged, false, Map::None},
        {"X_GONE.KAV", damaged, false, Map::None},
    };
    App& app = *f.app;
    for (const Shown& row : table) {
        SCOPED_TRACE(row.file);
        // Going back to the levels page puts the level's data on show again, so no row can pass
        // with what the row before it left behind.
        menu().Command6[kPageLevels].click();
        // The second button has to be enabled here, or finding it disabled after the selection
        // would prove nothing.
        ASSERT_TRUE(menu().Command1[1].enabled);
        // A copy, to show later that a damaged file left the level grid untouched.
        const Grid levelGrid = app.LevelGrid;
        select(row.file);
        EXPECT_EQ(shownData(menu()), row.data);
        EXPECT_EQ(menu().Command1[0].enabled, row.playEnabled);
        EXPECT_FALSE(menu().Command1[1].enabled);
        EXPECT_EQ(app.appMode, kModeMenu);
        // This must be a copy taken now, because previewDrawing clears the same picture to draw
        // the expected one.
        const auto map = menu().Picture1.drawing();
        switch (row.map) {
            case Map::Header:
                EXPECT_EQ(app.LevelGrid, levelRows(kVideoStart));
                EXPECT_EQ(map, previewDrawing(app, PreviewLevelGrid));
                break;
            case Map::EndBoard:
                EXPECT_EQ(app.PlayGrid, playGridOf(kVideoEnd));
                EXPECT_EQ(map, previewDrawing(app, PreviewPlayGrid));
                break;
            case Map::None:
                EXPECT_EQ(app.LevelGrid, levelGrid);
                EXPECT_TRUE(map.empty());
                break;
        }
    }
}

// With no video to select, opening the page must leave the level's data, its preview and the play
// button alone. Only the fields become narrower to make room.
TEST(VideoListEmpty, SavedGamesPageChangesOnlyTheWidths) {
    GameFixture f;
    Bytes data = blankDataFile();
    putLevel(data, kClassicBank, 1, recordOf("Eins", {"_kbx"}));
    f.install(data);
    f.start();
    MenuWindow& menu = f.app->Form2;
    const auto before = shownData(menu);
    const auto map = menu.Picture1.drawing();
    menu.Command6[kPageSavedGames].click();
    EXPECT_EQ(shownData(menu), before);
    EXPECT_EQ(menu.Picture1.drawing(), map);
    EXPECT_TRUE(menu.Command1[0].enabled);
    EXPECT_EQ(menu.Label4.place.width, kNarrowWidth);
    EXPECT_EQ(menu.HScroll1.place.width, kNarrowWidth);
}

// The video is selected first and the saved game after it, and the later choice must win. The
// board, the 50 minutes carried over and the play state all have to come from the saved game, with
// nothing left of the video.
TEST_F(VideoList, SlotAfterAnOpenVideoIsWhatThePlayButtonContinues) {
    select("OPEN.KAV");
    menu().Command2[0].click();
    EXPECT_EQ(menu().Label9.caption, " Video");
    EXPECT_EQ(menu().Command1[0].caption, "Spiel fortsetzen");
    menu().Command1[0].click();
    EXPECT_TRUE(f.app->Form1.visible);
    EXPECT_EQ(f.app->PlayGrid, playGridOf(kSlotBoard));
    EXPECT_EQ(f.app->carriedTime, carriedTimeText(0, 50, 0));
    EXPECT_EQ(f.app->playState, kNoRecording);
}

struct ContinueAgainCase {
    const char* name;  // the video name typed in the save dialog
    bool continuesAgain;
};

// Back on the menu from a continued open video, the play button continues
// that video once more, also after the new recording was named; a name that
// replaced the video leaves the play button to the level.
TEST_F(VideoList, ContinuedVideoIsContinuedAgainAfterTheMenu) {
    // No name and a new name both leave OPEN.KAV as it was. The name OPEN puts the new recording
    // in its place, so there is no open video left to continue.
    const ContinueAgainCase cases[] = {{"", true}, {"NEU", true}, {"OPEN", false}};
    for (const ContinueAgainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again in each pass, so that every case starts from the open video, whatever the
        // pass before it saved.
        f.temp.writeFile("OPEN.KAV", openVideo(5, 57, playGridOf(kVideoEnd)));
        select("OPEN.KAV");
        menu().Command1[0].click();
        ASSERT_TRUE(f.app->Form1.visible);
        // One step gives the new recording some content, and Escape then leads to the save dialog.
        // The name must be in the field before the button is pressed.
        press(f, key_code::kRight);
        press(f, key_code::kEscape);
        f.app->Form7.Text2.text = c.name;
        f.app->Form7.Command2.click();
        ASSERT_TRUE(menu().visible);
        // Messages from saving are dropped, so the check after the next click sees only what
        // continuing the game brings up.
        f.messages.shown.clear();
        EXPECT_EQ(menu().Command1[0].caption, c.continuesAgain ? "Spiel fortsetzen" : "Talvenmoor spielen");
        EXPECT_EQ(menu().Label9.caption, c.continuesAgain ? " weiter" : " Video");
        menu().Command1[0].click();
        // GoogleTest evaluates the text behind << only if the check fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(f.messages.shown.empty()) << f.messages.shown.front().text;
        EXPECT_TRUE(f.app->Form1.visible);
        // The comparison is tested against the flag, so in the case of OPEN the board must really
        // differ from the video's end board.
        EXPECT_EQ(f.app->PlayGrid == playGridOf(kVideoEnd), c.continuesAgain);
        EXPECT_EQ(f.app->carriedTime, c.continuesAgain ? carriedTimeText(0, 3, 7) : "");
        // Leaves the game through the dialog again, so the next pass starts on the menu.
        press(f, key_code::kEscape);
        f.app->Form7.Command2.click();
    }
}

// No video is selected until the saved games page is opened or an entry is clicked, so the delete
// button has nothing to ask about.
TEST_F(VideoList, DeleteWithoutSelectionAsksNothing) {
    f.messages.shown.clear();
    menu().Command4.click();
    EXPECT_TRUE(f.messages.shown.empty());
    EXPECT_TRUE(f.temp.has("OPEN.KAV"));
}

// The folder turned unwritable after the start-up found it writable.
TEST(VideoDelete, RefusedDeletionIsTold) {
    GameFixture f({1600 * 15, 1200 * 15}, WorkFolder::Access::ReadOnly);
    startWithVideos(f);
    // Start-up has set this flag from the folder, so it is reset only afterwards. The game now
    // takes the folder for writable, tries to delete, and is refused.
    f.app->readOnlyMedia = false;
    MenuWindow& menu = f.app->Form2;
    menu.Command6[kPageSavedGames].click();
    f.messages.shown.clear();
    menu.Command4.click();
    // Both texts in this order: the question, answered by the fixture's own reply, then the report
    // that deleting failed.
    EXPECT_EQ(f.messages.texts(),
              (std::vector<std::string>{"Sind Sie sicher?", "Das Video OPEN.KAV konnte nicht gelöscht werden!"}));
    EXPECT_TRUE(f.temp.has("OPEN.KAV"));
}

// levelShown says whether the list is read again and the level comes back. It is separate from
// deleted because a read-only folder keeps the file but still returns to the level.
struct DeleteCase {
    const char* name;
    WorkFolder::Access access;
    Answer answer;
    bool deleted;
    bool levelShown;
};

TEST(VideoDelete, AsksThenDeletesRereadsAndShowsTheLevel) {
    const DeleteCase cases[] = {
        {"OK", WorkFolder::Access::ReadWrite, Answer::Ok, true, true},
        {"Cancel", WorkFolder::Access::ReadWrite, Answer::Cancel, false, false},
        {"read-only", WorkFolder::Access::ReadOnly, Answer::Ok, false, true},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture f({1600 * 15, 1200 * 15}, c.access);
        startWithVideos(f);
        ASSERT_EQ(f.app->readOnlyMedia, c.access == WorkFolder::Access::ReadOnly);
        MenuWindow& menu = f.app->Form2;
        menu.Command6[kPageSavedGames].click();
        ASSERT_EQ(menu.File1.selectedFile(), "OPEN.KAV");
        // A copy of the old list, since the menu may read it again below.
        const auto listed = menu.File1.items();
        // Added after the list was read, so it appears only if the menu reads the folder again.
        // After Cancel it must still be absent.
        f.temp.writeFile("NEW.KAV", plainVideo(1, 1));
        f.messages.shown.clear();
        // Queued only after start-up, so the notice of a read-only folder cannot use up the answer
        // meant for the question.
        f.messages.answers.push_back(c.answer);
        menu.Command4.click();

        // One message in all three cases: where the game knows the folder is read-only, the file
        // stays without a report of failure.
        ASSERT_EQ(f.messages.shown.size(), 1u);
        const Message& asked = f.messages.shown[0];
        EXPECT_EQ(std::tie(asked.text, asked.buttons, asked.icon, asked.title),
                  std::make_tuple(std::string("Sind Sie sicher?"), Buttons::OkCancel, Icon::Stop,
                                  std::string(kApplicationTitle)));
        EXPECT_EQ(f.temp.has("OPEN.KAV"), !c.deleted);
        if (c.levelShown) {
            EXPECT_EQ(menu.File1.items(), f.folder.list(kVideoPattern));
            EXPECT_EQ(menu.File1.selectedIndex(), -1);
            EXPECT_EQ(menu.Label9.caption, " Video");
            EXPECT_EQ(menu.Command1[0].caption, "Talvenmoor spielen");
            // One leading blank, the 4 letters and 39 blanks make 44 characters, which is a
            // description filled up to 43 behind the blank.
            EXPECT_EQ(menu.Label4.caption, " Eins" + std::string(39, ' '));
            EXPECT_EQ(menu.Label3.caption, " 01");
            EXPECT_TRUE(menu.Command1[0].enabled);
            EXPECT_TRUE(menu.Command1[1].enabled);
        } else {
            // After Cancel the old list, the selection and the data of the open video are all
            // still there.
            EXPECT_EQ(menu.File1.items(), listed);
            EXPECT_EQ(menu.File1.selectedFile(), "OPEN.KAV");
            EXPECT_EQ(menu.Label9.caption, " weiter");
        }
    }
}

}  // namespace
}  // namespace talvenmoor::testing
