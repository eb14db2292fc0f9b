// Leaving a game through the save dialog: recorded videos named plain or
// open, names that are refused, and saved games in the slots.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app.h"
#include "core/keys.h"
#include "storage/saved_games.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

using namespace testing;
using namespace key_code;

// The 7 and the 150 come back as bytes in the files below: 7 closes a video's header, and both
// open the tail of an open video and of a saved game.
const LevelSpec kRoom{{"k___", "", "bx"}, 7, 150};

// 57 recorded steps, then ten seconds on the clock before the escape.
Bytes playFiftySevenSteps(GameFixture& f) {
    startLevel(f, kRoom);
    Bytes keys;
    // Right and left alternate, beginning and ending with right, which makes 29 and 28. The player
    // only goes back and forth between the first two cells, so no key runs into a wall or reaches
    // the row below.
    for (int k = 0; k < 57; ++k) keys.push_back(static_cast<std::uint8_t>(k % 2 == 0 ? kRight : kLeft));
    for (std::uint8_t key : keys) press(f, key);
    // The seconds must pass before the escape, which ends play and opens the dialog; the open
    // video's trailer expects 00:00:10.
    tick(f, 10);
    press(f, kEscape);
    return keys;
}

// One byte for each of the 400 cells, then the tile count, 401 bytes in all. The 7 is fixed here,
// so this header fits kRoom and no other level.
Bytes header(const App& app) {
    Bytes bytes;
    for (std::int16_t code : app.LevelGrid) bytes.push_back(static_cast<std::uint8_t>(code));
    bytes.push_back(7);
    return bytes;
}

// The box and the name must be set first, because the click on Command2 reads them and does the
// saving at once.
void nameVideo(GameFixture& f, const std::string& name, bool open) {
    f.app->Form7.Check1.setValue(open ? 1 : 0);
    f.app->Form7.Text2.text = name;
    f.app->Form7.Command2.click();
}

TEST(SaveDialog, PlainVideoOf458Bytes) {
    GameFixture f;
    const Bytes keys = playFiftySevenSteps(f);
    nameVideo(f, "RUN", false);
    Bytes expected = header(*f.app);
    expected.insert(expected.end(), keys.begin(), keys.end());
    EXPECT_EQ(f.temp.readFile("RUN.KAV"), expected);
    // 401 bytes of header and one byte for each of the 57 steps.
    EXPECT_EQ(expected.size(), 458u);
    EXPECT_FALSE(f.temp.has(kRecordingBuffer));
    EXPECT_TRUE(f.app->Form2.visible);
    EXPECT_FALSE(f.app->Form7.visible);
    EXPECT_EQ(f.app->Form2.File1.items(), std::vector<std::string>{"RUN.KAV"});
}

TEST(SaveDialog, OpenVideoOf866Bytes) {
    GameFixture f;
    const Bytes keys = playFiftySevenSteps(f);
    // The expected bytes are put together before the naming, while PlayGrid still holds the board
    // as the escape left it.
    Bytes expected = header(*f.app);
    expected.insert(expected.end(), keys.begin(), keys.end());
    for (std::int16_t code : f.app->PlayGrid) expected.push_back(static_cast<std::uint8_t>(code));
    // tiles, unit, countdown 299 = 1 × 255 + 44, 00:00:10, marker
    expected.insert(expected.end(), {7, 150, 1, 44, 0, 0, 10, 98});
    nameVideo(f, "OPEN", true);
    EXPECT_EQ(f.temp.readFile("OPEN.KAV"), expected);
    // The plain video's 458 bytes, the 400 cells of the final board and 8 bytes of trailer.
    EXPECT_EQ(expected.size(), 866u);
}

TEST(SaveDialog, RefusedNamesKeepTheEarlierVideoAndTheRecording) {
    GameFixture f;
    const Bytes earlier = {1, 2, 3};
    f.temp.writeFile("OLD.KAV", earlier);
    playFiftySevenSteps(f);
    std::filesystem::create_directory(f.temp.path() / "DIR.KAV");
    const std::pair<std::string, std::string> cases[] = {
        {"../OLD", "Ungültiger Filename!"},
        {"a/b", "Ungültiger Filename!"},
        {"a\\b", "Ungültiger Filename!"},
        {"  ", "Ungültiger Filename!"},
        {"a\x01", "Ungültiger Filename!"},
        {"DIR", "Das Video DIR.KAV konnte nicht gespeichert werden!\rGrund: ein Ordner dieses Namens ist im Weg."},
    };
    for (const auto& [name, told] : cases) {
        SCOPED_TRACE(name);
        // Emptied for each name, so that the comparison sees the message of this attempt alone.
        f.messages.shown.clear();
        nameVideo(f, name, true);
        EXPECT_EQ(f.messages.texts(), std::vector<std::string>{told});
        EXPECT_TRUE(f.app->Form7.visible);
        EXPECT_EQ(f.temp.readFile("OLD.KAV"), earlier);
        // The trailer of 408 bytes must be in the buffer once, however many names were refused.
        // Appended again by a second attempt, it would give 1274 bytes.
        EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), 866u);
    }
    // After all the refusals a good name still works in the same dialog, and now the three earlier
    // bytes are replaced.
    nameVideo(f, "OLD", true);
    EXPECT_EQ(f.temp.readFile("OLD.KAV").size(), 866u);
    EXPECT_FALSE(f.app->Form7.visible);
}

// A buffer cut while the dialog was open is no recording: it never replaces
// the earlier video of the typed name, and the dialog leads back to the
// menu, since no other name would help. With "Video offen" the trailer is
// refused first.
TEST(SaveDialog, BufferChangedInTheDialogNeverReplacesAVideo) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open ? "open" : "plain");
        GameFixture f;
        const Bytes earlier = {1, 2, 3};
        f.temp.writeFile("OLD.KAV", earlier);
        playFiftySevenSteps(f);
        // 401 bytes are a header's length without a single step, where the recording had 458.
        f.temp.writeFile(kRecordingBuffer, Bytes(401, 0));
        nameVideo(f, "OLD", open);
        // This must stop the test on failure, since the next lines read shown[0].
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].text,
                  open ? "Der Videorecorder kann nicht aufzeichnen!\rDieses Spiel wird nicht als Video gespeichert."
                       : "Die Videoaufzeichnung fehlt oder ist unvollständig!\rDas Video wird nicht gespeichert.");
        EXPECT_EQ(f.messages.shown[0].title, "Hinweis");
        EXPECT_EQ(f.temp.readFile("OLD.KAV"), earlier);
        EXPECT_EQ(f.temp.readFile(kRecordingBuffer), Bytes(401, 0));
        EXPECT_FALSE(f.app->Form7.visible);
        EXPECT_TRUE(f.app->Form2.visible);
    }
}

TEST(SaveDialog, LongNameIsCutToEight) {
    GameFixture f;
    playFiftySevenSteps(f);
    // Twelve letters go in; the first eight and the ending make the file name.
    nameVideo(f, "ABCDEFGHIJKL", false);
    EXPECT_TRUE(f.temp.has("ABCDEFGH.KAV"));
}

TEST(SaveDialog, NoNameLeavesTheBufferAndReturnsToTheLevelPage) {
    GameFixture f;
    playFiftySevenSteps(f);
    // The saved games' frame is opened by hand, so that finding it closed afterwards proves the
    // return to the level page.
    f.app->Form2.Frame1[1].visible = true;
    nameVideo(f, "", true);
    EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), 866u);
    EXPECT_TRUE(f.app->Form2.Command6[2].font.bold);
    EXPECT_FALSE(f.app->Form2.Frame1[1].visible);
    EXPECT_FALSE(f.app->Form1.visible);
    EXPECT_FALSE(f.app->Form1.Timer1.enabled);
    EXPECT_TRUE(f.app->Form1.caption.empty());
    EXPECT_EQ(f.app->playState, kRecording);
}

// The layout of a slot: 400 cells, the description, then seven bytes for tiles, unit, countdown in
// two bytes, hours, minutes and seconds. The text is converted first because an umlaut is one byte
// in the file; 43 characters thus make 43 bytes, and the whole has 450.
Bytes slotBytes(const Grid& board, const std::string& description, Bytes tail) {
    Bytes bytes;
    for (std::int16_t code : board) bytes.push_back(static_cast<std::uint8_t>(code));
    const Bytes text = toCp1252(description);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

TEST(SaveDialog, SavingTwiceIntoSlots) {
    GameFixture f;
    startLevel(f, kRoom, false);
    pressAll(f, {kRight, kRight});
    tick(f, 12 * 60 + 34);
    press(f, kEscape);
    App& app = *f.app;
    app.Form7.Text1.text = "Zweiter Raum, fast gelöst und noch viel länger als erlaubt";
    // Buttons count from 0 and slot files from 1, so index 2 writes slot 3. This save also uses up
    // the typed text: the next one, with nothing typed, gets the standard description.
    app.Form7.Command1[2].click();
    app.Form7.Command1[4].click();
    // countdown 299 = 1 × 255 + 44; clock 00:12:34
    const Bytes tail = {7, 150, 1, 44, 0, 12, 34};
    EXPECT_EQ(f.temp.readFile(savedGameFileName(3)),
              slotBytes(app.PlayGrid, "Zweiter Raum, fast gelöst und noch viel län", tail));
    EXPECT_EQ(f.temp.readFile(savedGameFileName(5)),
              slotBytes(app.PlayGrid, "- Spiel gespeichert -                      ", tail));
    for (std::size_t k : {2u, 4u}) {
        EXPECT_TRUE(app.Form7.Command1[k].font.bold);
        EXPECT_TRUE(app.Form2.Command2[k].enabled);
    }
}

TEST(SaveDialog, ContinuedSlotAddsItsTimeAndRunsItsClock) {
    GameFixture f;
    startLevel(f, kRoom, false);
    App& app = *f.app;
    // A changed copy of the board goes into the slot, so the values checked after loading can only
    // come from the file, not from the game just left.
    Grid board = app.PlayGrid;
    board[0] = 10;
    board[1] = 22;  // Ka on a target
    board[2] = 11;
    // 9 tiles, unit 15, countdown 0 × 255 + 30 = 30, and 50 minutes already played.
    f.temp.writeFile(savedGameFileName(1), slotBytes(board, std::string(43, ' '), {9, 15, 0, 30, 0, 50, 0}));
    app.Form1.hide();
    app.Form2.show();
    // The slot file was written after the start-up, so its button is enabled by hand.
    app.Form2.Command2[0].enabled = true;
    app.Form2.Command2[0].click();
    EXPECT_EQ(app.Form2.Label7.caption, "00:50:00");
    EXPECT_EQ(app.Form2.Label3.caption, " -");
    EXPECT_EQ(app.Form2.Command1[0].caption, "Spiel fortsetzen");
    // The slot's 22 arrives in LevelGrid as 6, with the player's place kept apart in playerCell,
    // and its 11 arrives as 3.
    EXPECT_EQ(app.LevelGrid[1], 6);
    EXPECT_EQ(app.LevelGrid[2], 3);
    EXPECT_EQ(app.playerCell, 1);
    EXPECT_EQ(app.cheeseCountdown, 30);

    app.Form2.Command1[0].click();
    EXPECT_EQ(app.cheeseCountdown, 31);
    EXPECT_EQ(app.playState, kNoRecording);
    tick(f, 2);
    // The clock of the continued game begins at zero, and the slot's earlier time stands beside it
    // in brackets. The two are added only when saving.
    EXPECT_EQ(app.Form1.caption, "00:00:02      (00:50:00)    F: 9    C: 00:30     Level: -");
    // With the two seconds before, this makes 15:30; added to 50:00 it gives 01:05:30, the last
    // three bytes of slot 8.
    tick(f, 15 * 60 + 28);
    press(f, kEscape);
    app.Form7.Command1[7].click();
    const Bytes saved = f.temp.readFile(savedGameFileName(8));
    EXPECT_EQ(Bytes(saved.end() - 3, saved.end()), (Bytes{1, 5, 30}));
}

TEST(SaveDialog, VanishedOrDamagedSlotIsReported) {
    GameFixture f;
    startLevel(f, kRoom, false);
    App& app = *f.app;
    app.Form1.hide();
    app.Form2.show();
    // Slot 2 gets 420 bytes, 30 short of a whole saved game, and slot 1 gets no file, so the loop
    // meets both messages in order.
    f.temp.writeFile(savedGameFileName(2), Bytes(420, 10));
    for (std::size_t k : {0u, 1u}) {
        app.Form2.Command2[k].enabled = true;
        app.Form2.Command2[k].click();
        EXPECT_FALSE(app.Form2.Command2[k].enabled);
    }
    EXPECT_EQ(f.messages.texts(), (std::vector<std::string>{"Spielstand nicht gefunden!", "Spielstand beschädigt!"}));
    // A failed load leaves the play button's caption alone, so the menu does not offer to continue
    // a game that was never read.
    EXPECT_EQ(app.Form2.Command1[0].caption, "Talvenmoor spielen");
}

}  // namespace
}  // namespace talvenmoor
