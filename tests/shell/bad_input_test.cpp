// Bad input of every kind the working folder can hold or the player can
// type, in one table: each row ends in a clear message or a defined
// fallback, and no file the player keeps is lost or changed behind his back.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>

#include "app/app.h"
#include "rules/board.h"
#include "core/keys.h"
#include "storage/data_file.h"
#include "storage/saved_game_file.h"
#include "storage/saved_games.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

using namespace key_code;
namespace fs = std::filesystem;

// Two steps to the right and the third pushes the box onto its target.
const LevelSpec kRoom{{"k__bx"}, 3};

// The expected texts are compared whole, with \r where a message breaks into a new line.
const std::string kMissing = "Datei TALVMOOR.DAT nicht gefunden!\rProgramm bricht ab!";
const std::string kDamaged = "Datei TALVMOOR.DAT ist beschädigt!\rProgramm bricht ab!";
const std::string kNotWritten =
    "Die Datei TALVMOOR.DAT kann nicht geschrieben werden:\rweder Ihre Rekorde, noch die Einstellungen\r"
    "werden gespeichert!\rGrund: der Zugriff ist nicht erlaubt.";
const std::string kRecorderFailed =
    "Der Videorecorder kann nicht aufzeichnen!\rDieses Spiel wird nicht als Video gespeichert.";
const std::string kReadOnlyFolder =
    "Wenn Sie Talvenmoor von der CD spielen,\rwerden weder Ihre Rekorde, noch die Videos\r"
    "oder die selbsterstellten Levels gespeichert!";
const std::string kBadName = "Ungültiger Filename!";
const std::string kNoSounds = "Fehler beim Laden der Sounds";

// The fields are used from top to bottom: the folder is prepared, the game starts, act runs, the
// messages are compared, and fallback looks at what is left. An empty act is skipped, but fallback
// is called for every row and must be filled.
struct Row {
    std::string name;
    std::function<void(GameFixture&)> prepare;   // the folder before the start-up
    std::function<void(GameFixture&)> act;       // what happens after it
    std::vector<std::string> messages;           // everything the player is told, in order
    std::function<void(GameFixture&)> fallback;  // how the game goes on
    // Files named here are exempt from the comparison of the folder before and after; with none
    // given, every file but the game's own must stay the same.
    std::set<std::string> changes = {};          // files the row itself changes, adds or removes
};

// The lock and the recording buffer are the game's own, not the player's.
const std::set<std::string> kGamesOwn = {"TALVMOOR.LCK", kRecordingBuffer};

void installRoom(GameFixture& f) { f.install(dataFileWith(kRoom)); }

// Check3 is set before the game begins, and the rows that start this way go on to expect a
// recording.
void play(GameFixture& f) {
    f.app->Form2.Check3.setValue(1);
    f.app->Form2.Command1[0].click();
}

// The tick between the steps gives the game a time to keep: its 5 comes back as the best time 0,
// 0, 5 in the row with the longer header.
void solve(GameFixture& f) {
    play(f);
    press(f, kRight);
    tick(f, 5);
    press(f, kRight);
    press(f, kRight);
}

// The 400 level codes and one byte for the tiles make 401 bytes, the length of a video without a
// step.
Bytes headerOf(const std::vector<std::string>& rows, int tiles) {
    const Grid level = levelRows(rows);
    Bytes bytes(level.begin(), level.end());
    bytes.push_back(static_cast<std::uint8_t>(tiles));
    return bytes;
}

// A plain video of the room with `steps` steps to the right.
Bytes plainVideo(int steps) {
    // The board and the 3 repeat those of kRoom, so the video fits the installed level.
    Bytes video = headerOf(kRoom.rows, 3);
    video.insert(video.end(), static_cast<std::size_t>(steps), static_cast<std::uint8_t>(kRight));
    return video;
}

// An open video of the room, left before its first step: 809 bytes.
Bytes openVideo() {
    // The 401 bytes of the header, 400 of the board as it stands and 8 more make the 809.
    Bytes video = plainVideo(0);
    Grid board{};
    // The header holds level codes, but the board after it holds play codes, hence the conversion.
    convertLevelToPlay(levelRows(kRoom.rows), board);
    video.insert(video.end(), board.begin(), board.end());
    // The marker has to be the last byte. It is not enough by itself: the video of 808 bytes ends
    // with it too and counts as damaged.
    video.insert(video.end(), {3, 0, 0, 0, 0, 1, 5, kOpenVideoMarker});
    return video;
}

Bytes savedGame() {
    SavedGame game;
    // A saved game keeps the board in play codes, unlike the header of a video.
    convertLevelToPlay(levelRows(kRoom.rows), game.board);
    game.description = std::string(43, ' ');
    game.tiles = 3;
    return game.encode();
}

void select(GameFixture& f, const std::string& name) {
    FileListBox& list = f.app->Form2.File1;
    const auto& items = list.items();
    const auto found = std::find(items.begin(), items.end(), name);
    // The assertion leaves this function before items.end() could be turned into an index; the
    // caller carries on after it.
    ASSERT_NE(found, items.end()) << name;
    list.select(static_cast<int>(found - items.begin()));
}

// A video file of the given bytes, selected in the list and double-clicked.
Row videoRow(const std::string& name, const Bytes& video, const std::vector<int>& keys,
             const std::vector<std::string>& messages, const std::string& listed) {
    // The lambdas run long after this function has returned, so they hold copies of its arguments;
    // references would dangle.
    return {name,
            [video](GameFixture& f) {
                installRoom(f);
                f.temp.writeFile("V.KAV", video);
            },
            [keys, listed](GameFixture& f) {
                select(f, "V.KAV");
                // Selecting the file is enough to show its state, so the caption is checked before
                // the double click tries to play it.
                EXPECT_EQ(f.app->Form2.Label4.caption, listed);
                f.app->Form2.File1.doubleClick(f.app->Form2.File1.selectedIndex());
                for (int key : keys) press(f, key);
            },
            messages,
            [](GameFixture& f) {
                // Whether the video was refused or ran to its end, the player is back at the menu.
                EXPECT_TRUE(f.app->Form2.visible);
                EXPECT_FALSE(f.app->Form1.visible);
            }};
}

// The same for a file too long for any video, made sparse so that it costs
// no disk; the game must refuse it without reading it.
Row hugeVideoRow() {
    return {"video of 100 MB",
            [](GameFixture& f) {
                installRoom(f);
                // The file begins as a good video of three steps, so its length is the reason left
                // for refusing it.
                f.temp.writeFile("V.KAV", plainVideo(3));
                // 100u << 20 is 104857600 bytes; the added part reads as zeros.
                fs::resize_file(f.temp.path() / "V.KAV", 100u << 20);
            },
            [](GameFixture& f) {
                select(f, "V.KAV");
                f.app->Form2.File1.doubleClick(f.app->Form2.File1.selectedIndex());
            },
            {"Das Video V.KAV ist beschädigt!"},
            [](GameFixture& f) { EXPECT_EQ(f.app->Form2.Label4.caption, " REC: - beschädigt"); }};
}

// A recorded game left by ESC and named as typed.
Row nameRow(const std::string& name, const std::string& typed, const std::vector<std::string>& messages,
            const std::set<std::string>& changes = {}) {
    // A row with messages is one where the name is refused, and the final checks turn on that. An
    // accepted name is cut to eight characters, so "ABCDEFGHIJ" is stored as ABCDEFGH.KAV, and the
    // new file has to be listed in changes.
    return {name,
            [](GameFixture& f) {
                installRoom(f);
                // A video the player already has, there to be found untouched after the new one is
                // named or refused.
                f.temp.writeFile("FILM.KAV", plainVideo(1));
                // The folder is made for every name but stands in the way only of "DIR", which
                // becomes DIR.KAV.
                fs::create_directory(f.temp.path() / "DIR.KAV");
            },
            [typed](GameFixture& f) {
                play(f);
                // One step gives the recording something to hold before ESC brings up the dialog.
                press(f, kRight);
                press(f, kEscape);
                f.app->Form7.Text2.text = typed;
                f.app->Form7.Command2.click();
            },
            messages,
            [refused = !messages.empty()](GameFixture& f) {
                // A refused name keeps the dialog and the recording for a better one.
                EXPECT_EQ(f.app->Form7.visible, refused);
                EXPECT_EQ(f.temp.has(kRecordingBuffer), refused);
            },
            changes};
}

Row slotRow(const std::string& name, const std::function<void(const fs::path&)>& change,
            const std::string& message) {
    // Two whole slots are prepared and only the first is spoiled, to show that one bad slot does
    // not take the other with it.
    return {name,
            [](GameFixture& f) {
                installRoom(f);
                f.temp.writeFile(savedGameFileName(1), savedGame());
                f.temp.writeFile(savedGameFileName(2), savedGame());
            },
            [change](GameFixture& f) {
                // The change comes after start-up, when the button for the slot is already
                // enabled, so the click is what discovers it.
                change(f.temp.path() / savedGameFileName(1));
                f.app->Form2.Command2[0].click();
            },
            {message},
            [](GameFixture& f) {
                // The failed slot is switched off, its neighbour stays usable, and the first
                // button still offers a new game.
                EXPECT_FALSE(f.app->Form2.Command2[0].enabled);
                EXPECT_TRUE(f.app->Form2.Command2[1].enabled);
                EXPECT_EQ(f.app->Form2.Command1[0].caption, "Talvenmoor spielen");
            },
            {savedGameFileName(1)}};
}

std::vector<Row> rows() {
    Bytes longerHeader = dataFileWith(kRoom);
    // The 90 extra bytes go in right behind the 10 settings bytes, which makes a header of 100.
    // The odd value 0xAB makes them easy to recognise when the file is read back.
    longerHeader.insert(longerHeader.begin() + kSettingsBytes, 90, 0xAB);
    LevelSpec damagedCodes = kRoom;
    // The second row of floor lets Ka walk down to cell 20 and then right towards the damaged
    // cells.
    damagedCodes.rows = {"k__bx", "_____"};
    Bytes damagedLevel = dataFileWith(damagedCodes);
    // Cells 21 and 22 are columns 1 and 2 of the second row. The values 20 and 255 lie outside the
    // level codes, which end at 19.
    damagedLevel[recordStartOf(damagedCodes) + record_byte::kCells - 1 + 21] = 20;
    damagedLevel[recordStartOf(damagedCodes) + record_byte::kCells - 1 + 22] = 255;
    // 401 bytes of header, 406 steps and the marker make 808, one byte short of an open video.
    Bytes eightOhEight = plainVideo(406);
    eightOhEight.push_back(kOpenVideoMarker);

    return {
        {"empty data file", [](GameFixture& f) { f.install(Bytes{}); }, {}, {kMissing},
         [](GameFixture& f) {
             // An empty file is answered like a missing one and is not left in the folder, so the
             // row lists it in changes.
             EXPECT_TRUE(f.app->ended());
             EXPECT_FALSE(f.temp.has(kDataFileName));
         },
         {kDataFileName}},
        {"short data file", [](GameFixture& f) { f.install(Bytes(kSmallestDataFile - 1, 7)); }, {}, {kDamaged},
         [](GameFixture& f) { EXPECT_TRUE(f.app->ended()); }},
        {"data file with a longer header",
         [longerHeader](GameFixture& f) { f.install(longerHeader); }, solve, {"Gratulation!"},
         [longerHeader](GameFixture& f) {
             // The dialog and the menu are closed first, so that the file read next is the one the
             // game leaves at its end.
             f.app->Form7.Command2.click();
             f.app->Form2.requestClose();
             const Bytes after = f.temp.readFile(kDataFileName);
             // The size is asserted first because the checks after it read as far as byte 148.
             ASSERT_EQ(after.size(), longerHeader.size());
             // Bytes 10 to 99 are the added part of the header and must survive the writing of the
             // new best time.
             EXPECT_EQ(Bytes(after.begin() + 10, after.begin() + 100), Bytes(90, 0xAB));
             // The best time lies in the level's record after the longer header.
             EXPECT_EQ(Bytes(after.begin() + 146, after.begin() + 149), (Bytes{0, 0, 5}));
         },
         {kDataFileName}},
        {"data file too long for its header's length",
         [](GameFixture& f) {
             installRoom(f);
             // One byte over the longest accepted length, on a file that is otherwise whole.
             fs::resize_file(f.temp.path() / kDataFileName, static_cast<std::uintmax_t>(kLongestDataFile) + 1);
         },
         {}, {kDamaged}, [](GameFixture& f) { EXPECT_TRUE(f.app->ended()); }},
        {"level codes 20 and 255", [damagedLevel](GameFixture& f) { f.install(damagedLevel); },
         [](GameFixture& f) {
             play(f);
             // Down leads to cell 20 and right to cell 21, the first damaged cell.
             press(f, kDown);
             press(f, kRight);
         },
         {},
         [](GameFixture& f) {
             EXPECT_EQ(f.app->LevelGrid[21], level_code::kVoid);
             EXPECT_EQ(f.app->LevelGrid[22], level_code::kVoid);
             // The damaged cell counts as void, and Ka gets onto it by laying one of the three
             // tiles.
             EXPECT_EQ(f.app->playerCell, 21);
         }},
        {"settings bytes out of range",
         [](GameFixture& f) { f.install(blankDataFile({7, 9, 0, 0, 200, 5, 5, 5, 255, 255})); }, {}, {},
         [](GameFixture& f) {
             // No message is expected: settings out of range are quietly replaced by values the
             // menu can show.
             const MenuWindow& menu = f.app->Form2;
             EXPECT_EQ(menu.Check1.value(), 1);
             EXPECT_EQ(menu.Check2.value(), 1);
             EXPECT_TRUE(menu.Option1[0].value());
             EXPECT_EQ(f.app->bankOffset, kClassicBank);
             EXPECT_EQ(menu.HScroll1.value(), 50);
             EXPECT_TRUE(menu.Option2[2].value());
             EXPECT_EQ(f.app->Form4.Label5[3].caption, "> 32760");
         }},
        videoRow("video of 0 bytes", {}, {}, {"Das Video V.KAV ist beschädigt!"}, " REC: - beschädigt"),
        videoRow("video of 1 byte", {39}, {}, {"Das Video V.KAV ist beschädigt!"}, " REC: - beschädigt"),
        videoRow("video of 401 bytes", plainVideo(0), {kRight}, {"Ende des Videoaufzeichnung!"},
                 " REC: - Schritte: 0"),
        videoRow("video of 402 bytes", plainVideo(1), {kRight, kRight}, {"Ende des Videoaufzeichnung!"},
                 " REC: - Schritte: 1"),
        videoRow("video of 808 bytes", eightOhEight, {}, {"Das Video V.KAV ist beschädigt!"},
                 " REC: - beschädigt"),
        {"video of 809 bytes", [](GameFixture& f) {
             installRoom(f);
             f.temp.writeFile("V.KAV", openVideo());
         },
         [](GameFixture& f) {
             select(f, "V.KAV");
             f.app->Form2.File1.doubleClick(f.app->Form2.File1.selectedIndex());
             // A step by the player rather than by the video: an open video goes on as a game, so
             // this key must be recorded.
             press(f, kRight);
         },
         {},
         [](GameFixture& f) {
             EXPECT_TRUE(f.app->Form1.visible);
             EXPECT_EQ(f.app->playState, kRecording);
             // 401 bytes of header and the one new step. The stored board and the bytes after it
             // are not carried over into the recording.
             EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), 402u);
         }},
        hugeVideoRow(),
        slotRow("slot deleted after start-up", [](const fs::path& slot) { fs::remove(slot); },
                "Spielstand nicht gefunden!"),
        slotRow("slot cut short after start-up", [](const fs::path& slot) { fs::resize_file(slot, 420); },
                "Spielstand beschädigt!"),
        slotRow("slot longer than a saved game", [](const fs::path& slot) { fs::resize_file(slot, 451); },
                "Spielstand beschädigt!"),
        {"data file made read-only after start-up", installRoom,
         [](GameFixture& f) {
             // Protected only now, so start-up finds nothing wrong and the failure shows when the
             // results are written at the end.
             f.temp.protect(kDataFileName);
             solve(f);
             f.app->Form7.Command2.click();
             f.app->Form2.requestClose();
         },
         {"Gratulation!", kNotWritten}, [](GameFixture& f) { EXPECT_TRUE(f.app->ended()); }},
        {"recording buffer deleted during play",
         [](GameFixture& f) {
             installRoom(f);
             f.temp.writeFile("FILM.KAV", plainVideo(1));
         },
         [](GameFixture& f) {
             play(f);
             press(f, kRight);
             // Removed between two steps, so the recorder loses its file in the middle of a game
             // that has to stay playable.
             fs::remove(f.temp.path() / kRecordingBuffer);
             press(f, kRight);
             press(f, kEscape);
             // With the recording lost there is nothing to name, so the dialog comes without its
             // text field.
             EXPECT_FALSE(f.app->Form7.Text2.visible);
             f.app->Form7.Command2.click();
         },
         {kRecorderFailed},
         [](GameFixture& f) {
             // The buffer must not be created again halfway, as it would lack the steps before the
             // loss.
             EXPECT_FALSE(f.temp.has(kRecordingBuffer));
             EXPECT_TRUE(f.app->Form2.visible);
         }},
        nameRow("video name with /", "A/B", {kBadName}),
        nameRow("video name with \\", "A\\B", {kBadName}),
        // Two dots and ".KAV" make a name like any other, in the folder.
        nameRow("video name of two dots", "..", {}, {"...KAV"}),
        nameRow("video name with a control character", "A\x07", {kBadName}),
        nameRow("video name of ten characters", "ABCDEFGHIJ", {}, {"ABCDEFGH.KAV"}),
        nameRow("video name the file system refuses", "DIR",
                {"Das Video DIR.KAV konnte nicht gespeichert werden!\rGrund: ein Ordner dieses Namens ist im Weg."}),
        {"read-only folder",
         [](GameFixture& f) {
             installRoom(f);
             // A slot of 100 bytes is too short to be a saved game, yet the only message expected
             // is the one about the folder, and the file has to stay.
             f.temp.writeFile(savedGameFileName(1), Bytes(100, 1));
             f.temp.writeFile("FILM.KAV", plainVideo(1));
             // Comes last, since the files above could not be written into a protected folder.
             f.temp.protect();
         },
         [](GameFixture& f) { f.app->Form2.requestClose(); }, {kReadOnlyFolder},
         [](GameFixture& f) {
             EXPECT_TRUE(f.app->readOnlyMedia);
             EXPECT_TRUE(f.app->ended());
         }},
        {"missing WAV file",
         [](GameFixture& f) {
             installRoom(f);
             // Removed before the folder is first listed, so the missing file does not count as
             // lost by the game.
             fs::remove(f.temp.path() / "ka-2.WAV");
         },
         {}, {kNoSounds}, [](GameFixture& f) { EXPECT_EQ(f.app->Form2.Check2.value(), 0); }},
        {"broken WAV file",
         [](GameFixture& f) {
             installRoom(f);
             // The file exists and begins like a WAV file, so its content has to be examined; its
             // presence alone proves nothing.
             f.temp.writeFile("ka-3.WAV", toCp1252("RIFF, but no sound"));
         },
         {}, {kNoSounds}, [](GameFixture& f) { EXPECT_FALSE(f.app->Form2.Check2.enabled); }},
    };
}

// Compares the folder in both directions. The first pass finds files that vanished or changed, the
// second finds files that appeared; files in changes and the game's own are exempt from both.
void expectNothingLost(const std::map<std::string, FileContent>& before,
                       const std::map<std::string, FileContent>& after, const std::set<std::string>& changes) {
    for (const auto& [name, content] : before) {
        if (changes.count(name) != 0 || kGamesOwn.count(name) != 0) continue;
        const auto kept = after.find(name);
        // EXPECT lets the loop go on, so one run names every file that was harmed.
        EXPECT_TRUE(kept != after.end() && kept->second == content) << name << " was lost or changed";
    }
    for (const auto& [name, content] : after) {
        if (changes.count(name) == 0 && kGamesOwn.count(name) == 0) {
            EXPECT_TRUE(before.count(name) != 0) << name << " was left behind";
        }
    }
}

TEST(BadInput, ClearMessageOrDefinedFallbackAndNothingLost) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        // A new fixture for each row keeps a spoiled folder or an ended game from reaching the
        // next one.
        GameFixture f;
        row.prepare(f);
        // Taken after prepare and before start-up, so whatever the start itself writes or removes
        // is compared as well.
        const auto before = f.temp.files();
        f.start();
        if (row.act) row.act(f);
        // Compared before fallback runs, so messages raised by closing the game there do not
        // count.
        EXPECT_EQ(f.messages.texts(), row.messages);
        row.fallback(f);
        expectNothingLost(before, f.temp.files(), row.changes);
    }
}

}  // namespace
}  // namespace talvenmoor::testing
