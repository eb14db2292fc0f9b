// Storing, deleting and loading own levels through the editor menu, checked
// byte for byte in the data file.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "app/app.h"
#include "display/previews.h"
#include "editor/editor_fixture.h"
#include "editor/editor_menu.h"

namespace talvenmoor {
namespace {

using namespace testing;

// Drives the editor menu through its buttons and fields, then compares the data file, the messages
// shown and the window's state with what is expected. Each test builds a file in memory, starts an
// editor on it and keeps the original bytes, so that a refused action can be checked as an
// unchanged file and a successful one as a change to a single record. Answers to questions are
// queued before the click that asks them. The later tests follow the menu's labels and what
// opening, closing and leaving it do to the board.
enum Button { kLoad = 0, kStore = 1, kDelete = 2 };

const std::vector<std::string> kCheeseRoom = {"k_x", "_b_", "__c"};

// The time unit, tile count, best time and spare byte are all set, so that a test can tell which
// of them an action keeps, replaces or clears.
LevelRecord storedLevel() {
    LevelRecord record = recordOf("alt", kCheeseRoom);
    record.spareByte = 0x5A;
    record.cheeseUnit = 9;
    record.tileCount = 4;
    record.bestHours = 1;
    record.bestMinutes = 2;
    record.bestSeconds = 3;
    return record;
}

// A flag of 1 protects the level; a flag of 2 does not, as the storing test shows by overwriting
// such a record.
LevelRecord protectedLevel() {
    LevelRecord record = recordOf("geschützt", {"#kb_x"});
    record.protectFlag = 1;
    return record;
}

// The file is taken by value, so the caller's bytes stay as they were and can serve for further
// comparisons.
Bytes withRecord(Bytes file, int level, const LevelRecord& record) {
    putLevel(file, kOwnBank, level, record);
    return file;
}

TEST(LevelStore, RefusesABoardWithoutExactlyOneBall) {
    const struct {
        std::vector<std::string> rows;
        // The count keeps its leading blank, as it goes straight between the words of the message.
        // K counts as a ball too, which makes two in the first board.
        const char* count;
    } cases[] = {
        {{"k_K", "__c"}, " 2"},
        {{"__x", "b__"}, " 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const Bytes data = ownLevels({recordOf("", c.rows)});
        EditorFixture e(data);
        e.openMenu();
        e.app().Form3.VScroll2.setValue(40);
        e.clickMenu(kStore);
        // This has to stop the test on failure, since back() on an empty list is undefined.
        ASSERT_EQ(e.game.messages.shown.size(), 1u);
        const Message& refusal = e.game.messages.shown.back();
        EXPECT_EQ(refusal.text, std::string("kann Level nicht speichern! Sie benötigen exakt einen Ball!\rSie haben") +
                                    c.count + " Bälle!");
        EXPECT_EQ(refusal.buttons, Buttons::Ok);
        EXPECT_EQ(refusal.icon, Icon::None);
        EXPECT_EQ(refusal.title, "TALVENMOOR");
        EXPECT_EQ(e.file(), data);
        // The time unit the player set stays, cheese or none.
        EXPECT_EQ(e.app().Form3.VScroll2.value(), 40);
    }
}

TEST(LevelStore, StoresTheBoardByteForByte) {
    // Six characters and 44 dashes make 50, more than the 43 that are stored: the expected comment
    // keeps 6 + 37. The short text "Neu" is instead filled up with 40 blanks.
    const std::string fifty = "Größe " + std::string(44, '-');
    const struct {
        std::string text;
        std::string storedComment;
        std::vector<std::string> rows;
        std::uint8_t flag;
    } cases[] = {
        {"Neu", "Neu" + std::string(40, ' '), kCheeseRoom, 0},
        // Without cheese too the time unit is kept as set, to be there when
        // the cheese is drawn.
        {fifty, "Größe " + std::string(37, '-'), {"k_x", "_b_"}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LevelRecord old = storedLevel();
        old.protectFlag = c.flag;
        // The edited level is the third, so a store that hit the wrong slot would show in the
        // first two.
        const Bytes data = ownLevels({recordOf("", {"k"}), recordOf("", {"k"}), old}, 3);
        EditorFixture e(data);
        App& app = e.app();
        app.LevelGrid = levelRows(c.rows);
        e.openMenu();
        app.Form3.Text1.text = c.text;
        app.Form3.vscroll1.setValue(12);
        app.Form3.VScroll2.setValue(30);
        e.clickMenu(kStore);

        // The expected record is built afresh, not copied from the old one: the spare byte and
        // protection flag carry over, but the old best time of 01:02:03 must be gone.
        LevelRecord expected = recordOf(c.storedComment, c.rows);
        expected.spareByte = old.spareByte;
        expected.cheeseUnit = 30;
        expected.tileCount = 12;
        expected.protectFlag = c.flag;
        // The whole file is compared, so a stray byte outside record 3 fails as well.
        EXPECT_EQ(e.file(), withRecord(data, 3, expected));
        EXPECT_TRUE(e.game.messages.shown.empty());
        // The blanks that pad the comment in the file must not come back into the text field.
        EXPECT_EQ(app.Form3.Text1.text, withoutTrailingBlanks(expected.commentText()));
        EXPECT_EQ(app.Form3.Label2.caption, " 12");
        // One time unit is two seconds, so 30 units read as one minute.
        EXPECT_EQ(app.Form3.Label3.caption, "01:00");
        EXPECT_EQ(app.Form3.Command1[kStore].caption, "speichern");
        EXPECT_TRUE(app.Form3.enabled);
    }
}

TEST(LevelStore, DeleteAsksFirstAndEmptiesTheSlot) {
    const Bytes data = ownLevels({storedLevel()});
    EditorFixture e(data);
    App& app = e.app();
    e.openMenu();
    // The first click gets No and must leave the file alone; the second gets Yes and empties the
    // slot.
    e.game.messages.answers = {Answer::No, Answer::Yes};
    e.clickMenu(kDelete);
    EXPECT_EQ(e.file(), data);
    const Message& question = e.game.messages.shown.back();
    EXPECT_EQ(question.text, "Sind Sie sicher?");
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    EXPECT_EQ(question.icon, Icon::Question);

    e.clickMenu(kDelete);
    EXPECT_EQ(e.file(), withRecord(data, 1, LevelRecord{}));
    EXPECT_EQ(app.Form3.Text1.text, "");
    EXPECT_EQ(app.Form3.Label2.caption, " 0");
    EXPECT_EQ(app.Form3.Label3.caption, "00:00");
    EXPECT_EQ(app.Form3.Command1[kDelete].caption, "löschen");
    // The emptied level consists of code 0, so every cell of the map must show the first mini
    // picture.
    const Picture voidMini = app.Form3.Image1[0].picture();
    const auto map = app.Form3.Picture1.drawing();
    // Without the size check, an empty map would pass the loop below unnoticed.
    ASSERT_EQ(map.size(), static_cast<std::size_t>(kCells));
    for (const DrawnPicture& cell : map) EXPECT_EQ(cell.picture, voidMini);
}

// A write-protected level can be loaded, but neither overwritten nor
// emptied; both buttons come back for the next unprotected level.
TEST(LevelStore, ProtectedLevelIsLoadedButNeitherStoredNorDeleted) {
    const Bytes data = ownLevels({storedLevel(), protectedLevel(), recordOf("frei", {"k"})});
    EditorFixture e(data);
    App& app = e.app();
    e.openMenu();
    app.Form3.HScroll1.setValue(2);
    EXPECT_EQ(app.Form3.Label1.caption, " 02");
    EXPECT_EQ(app.Form2.HScroll1.value(), 2);
    EXPECT_EQ(app.Form3.Text1.text, "geschützt");
    EXPECT_FALSE(app.Form3.Command1[kStore].enabled);
    EXPECT_FALSE(app.Form3.Command1[kDelete].enabled);

    e.clickMenu(kLoad);
    EXPECT_EQ(app.LevelGrid, levelRows({"#kb_x"}));
    // The ball is in cell 1 of the first row, one sprite width from the left edge, and has level
    // code 5.
    const int h = app.Form1.Image1[0].place.height;
    EXPECT_EQ(app.Form1.Picture1.at(h, 0), app.Form1.Image1[5].picture());

    // Yes is ready for any question, so an unchanged file cannot be the result of a No.
    e.game.messages.answers = {Answer::Yes, Answer::Yes};
    e.clickMenu(kDelete);
    e.clickMenu(kStore);
    // A button that reached the player all the same changes nothing either.
    app.Form3.Command1[kDelete].enabled = app.Form3.Command1[kStore].enabled = true;
    e.clickMenu(kDelete);
    e.clickMenu(kStore);
    EXPECT_EQ(e.file(), data);
    EXPECT_EQ(app.Form3.Text1.text, "geschützt");

    app.Form3.HScroll1.setValue(3);
    EXPECT_TRUE(app.Form3.Command1[kStore].enabled);
    EXPECT_TRUE(app.Form3.Command1[kDelete].enabled);
}

// "Nein" to storing over another level leaves the menu as it was: nothing
// counts as changed that the file does not hold.
TEST(LevelStore, KeepingTheOtherLevelKeepsItsTimeUnit) {
    LevelRecord other = recordOf("anders", {"_k_bx"});
    other.cheeseUnit = 25;
    const Bytes data = ownLevels({recordOf("ohne Käse", {"k_bx"}), other});
    EditorFixture e(data);
    App& app = e.app();
    e.openMenu();
    // The board still holds level 1 while the menu now points to level 2, which is why storing
    // asks before overwriting.
    app.Form3.HScroll1.setValue(2);
    e.game.messages.answers = {Answer::No};
    e.clickMenu(kStore);
    EXPECT_EQ(e.game.messages.texts(), std::vector<std::string>{"Level 02 überschreiben?"});
    EXPECT_EQ(e.file(), data);
    // The unit must still be the 25 of level 2, shown as 50 seconds, although the board being
    // stored has no cheese.
    EXPECT_EQ(app.Form3.VScroll2.value(), 25);
    EXPECT_EQ(app.Form3.Label3.caption, "00:50");
    app.Form3.HScroll1.setValue(1);  // nothing unsaved: no question
    EXPECT_EQ(e.game.messages.shown.size(), 1u);
    EXPECT_EQ(app.Form3.Text1.text, "ohne Käse");
}

// The game takes the folder for read-only media while it could write: only
// the game's own care keeps the file as it was.
TEST(LevelStore, ReadOnlyMediaWritesNothing) {
    const Bytes data = ownLevels({storedLevel(), protectedLevel(), recordOf("", {"k"})});
    EditorFixture e(data);
    App& app = e.app();
    // The flag is set on a running game, so the editor is left and entered again to open with it
    // in force.
    app.readOnlyMedia = true;
    app.Form1.hide();
    app.Form2.show();
    app.Form2.Command1[1].click();
    e.openMenu();
    for (int level : {1, 2, 3}) {
        app.Form3.HScroll1.setValue(level);
        EXPECT_FALSE(app.Form3.Command1[kStore].enabled);
        EXPECT_FALSE(app.Form3.Command1[kDelete].enabled);
    }
    // Even buttons that the player could reach change nothing.
    for (int level : {1, 2, 3}) {
        app.Form3.HScroll1.setValue(level);
        // Selecting a level disables both buttons, as the loop above checks, so they are enabled
        // again for each level.
        app.Form3.Command1[kStore].enabled = app.Form3.Command1[kDelete].enabled = true;
        e.clickMenu(kStore);
        e.clickMenu(kDelete);
    }
    // Loading only reads and must still work; level 3 was selected last, so its lone ball appears.
    e.clickMenu(kLoad);
    EXPECT_EQ(app.LevelGrid, levelRows({"k"}));
    EXPECT_EQ(e.file(), data);
}

TEST(LevelStore, VanishedDataFileIsNotRecreated) {
    for (int button : {kLoad, kStore, kDelete}) {
        SCOPED_TRACE(button);
        EditorFixture e(ownLevels({storedLevel()}));
        App& app = e.app();
        e.openMenu();
        // This board differs from the stored one, so a failed load that touched it would show. It
        // has exactly one ball, so storing is not refused for that reason first.
        app.LevelGrid = levelRows({"k_x"});
        std::filesystem::remove(e.game.temp.path() / kDataFileName);
        e.clickMenu(button);
        // Just the last message is compared, as a question such as the one before deleting may
        // come first.
        EXPECT_EQ(e.game.messages.texts().back(), "Datei TALVMOOR.DAT nicht gefunden!");
        EXPECT_FALSE(e.game.temp.has(kDataFileName));
        EXPECT_EQ(app.LevelGrid, levelRows({"k_x"}));
        EXPECT_TRUE(app.Form3.enabled);
    }
}

// While it lives, no file can grow beyond its first bytes, which refuses a
// write to a level record, for the superuser too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. With the signal ignored, a write past the limit
        // fails with an error that the game can report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit goes back before the signal handler does, so that no write in between can end
        // the process.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another object
    // still needs them changed.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

// The data file cannot be written although the folder could: the player is
// told, and the editor menu keeps what was typed for another try.
TEST(LevelStore, FailedWriteIsReported) {
    for (int button : {kStore, kDelete}) {
        SCOPED_TRACE(button);
        const Bytes data = ownLevels({storedLevel()});
        EditorFixture e(data);
        App& app = e.app();
        e.openMenu();
        EditorMenuWindow& menu = app.Form3;
        menu.Text1.text = "neu";
        menu.vscroll1.setValue(7);
        menu.VScroll2.setValue(12);
        {
            // The limit covers only the click. It must be lifted before the later store, which has
            // to succeed.
            const FileSizeLimit limit(1000);
            e.clickMenu(button);
        }
        EXPECT_EQ(e.game.messages.texts().back(),
                  "Datei TALVMOOR.DAT kann nicht geschrieben werden!\rGrund: die Datei ist zu groß.");
        EXPECT_EQ(e.file(), data);
        EXPECT_TRUE(menu.enabled);
        EXPECT_EQ(menu.Command1[kStore].caption, "speichern");
        EXPECT_EQ(menu.Command1[kDelete].caption, "löschen");
        // A failed delete must not empty the fields either, so the same values are expected for
        // both buttons.
        EXPECT_EQ(menu.Text1.text, "neu");
        EXPECT_EQ(menu.vscroll1.value(), 7);
        EXPECT_EQ(menu.VScroll2.value(), 12);
        // The second try, now without the limit, stores what was typed: the record then holds 7
        // tiles in place of 4.
        e.clickMenu(kStore);
        EXPECT_EQ(readLevelRecord(e.game.folder, recordStartOf({{}, 0, 0, {0, 0, 0}, 1, true}))->tileCount, 7);
    }
}

TEST(EditorMenu, TimeUnitAndTileLabels) {
    EditorFixture e(ownLevels({}));
    EditorMenuWindow& menu = e.app().Form3;
    // Each value differs from the one before, so each raises the change event.
    const struct { int value; const char* time; const char* tiles; } cases[] = {
        {29, "00:58", " 29"}, {30, "01:00", " 30"}, {31, "01:02", " 31"}, {255, "08:30", " 255"}, {0, "00:00", " 0"}};
    // The time is twice the value in seconds: 255 gives 510 seconds, or 08:30. The tile label is
    // the bare number after a blank.
    for (const auto& c : cases) {
        menu.VScroll2.setValue(c.value);
        menu.vscroll1.setValue(c.value);
        EXPECT_EQ(menu.Label3.caption, c.time) << c.value;
        EXPECT_EQ(menu.Label2.caption, c.tiles) << c.value;
        EXPECT_EQ(cheeseTimeText(c.value), c.time);
    }
}

TEST(EditorMenu, OpensOnTheRestoredLevel) {
    std::vector<LevelRecord> levels(7, recordOf("", {"k"}));
    // Only the seventh level differs from the rest, so the comment and labels prove that the menu
    // opened on the selected one.
    levels[6] = storedLevel();
    EditorFixture e(ownLevels(levels, 7));
    App& app = e.app();
    e.openMenu();
    EXPECT_TRUE(app.Form3.visible);
    EXPECT_EQ(app.Form3.Label1.caption, " 07");
    EXPECT_EQ(app.Form3.Text1.text, "alt");
    EXPECT_EQ(app.Form3.Label2.caption, " 4");
    EXPECT_EQ(app.Form3.Label3.caption, "00:18");
    EXPECT_EQ(app.cheeseCountdown, 14);
    // Cell 0 holds the ball, code 5, which the map shows with mini sprite 4.
    EXPECT_EQ(app.Form3.Picture1.at(0, 0), app.Form3.Image1[static_cast<std::size_t>(*miniSpriteFor(5))].picture());
}

TEST(EditorMenu, MenuButtonReturnsToTheLevelPage) {
    EditorFixture e(ownLevels({storedLevel(), recordOf("", {"k_b_x"})}));
    App& app = e.app();
    // A board of plain floor differs from the stored level, so leaving counts as dropping changes
    // and raises the question.
    app.LevelGrid.fill(1);
    e.openMenu();
    app.Form3.HScroll1.setValue(2);
    e.game.messages.answers = {Answer::Yes};
    e.clickMenu(5);
    EXPECT_EQ(e.game.messages.texts(), std::vector<std::string>{"Änderungen verwerfen?"});
    EXPECT_FALSE(app.Form3.visible);
    EXPECT_FALSE(app.Form1.visible);
    EXPECT_FALSE(app.Form1.Timer1.enabled);
    EXPECT_TRUE(app.Form1.enabled);
    EXPECT_TRUE(app.Form2.visible);
    EXPECT_EQ(app.Form2.Label3.caption, " 02");
    // The level page has loaded the level chosen in the menu, and the dropped drawing is gone.
    EXPECT_EQ(app.LevelGrid, levelRows({"k_b_x"}));
}

TEST(EditorMenu, StoredLevelShowsNoBestTimeOnTheLevelPage) {
    EditorFixture e(ownLevels({storedLevel()}));
    App& app = e.app();
    // The old best time must be visible at first, or the zeros at the end would not show that
    // storing cleared it.
    ASSERT_EQ(app.Form2.Label7.caption, "01:02:03");
    e.openMenu();
    e.clickMenu(kStore);
    e.clickMenu(5);
    EXPECT_EQ(app.Form2.Label7.caption, "00:00:00");
}

TEST(EditorMenu, CloseKeepsTheDrawing) {
    EditorFixture e(ownLevels({storedLevel()}));
    App& app = e.app();
    e.openMenu();
    app.LevelGrid.fill(16);
    // Emptying the picture but not the grid means that the 400 sprites found after closing must
    // have been painted anew from LevelGrid.
    app.Form1.Picture1.clear();
    e.clickMenu(4);
    EXPECT_FALSE(app.Form3.visible);
    EXPECT_TRUE(app.Form1.visible);
    EXPECT_EQ(app.LevelGrid[399], 16);
    const auto board = app.Form1.Picture1.drawing();
    ASSERT_EQ(board.size(), static_cast<std::size_t>(kCells));
    for (const DrawnPicture& cell : board) EXPECT_EQ(cell.picture, app.Form1.Image1[16].picture());
}

TEST(EditorMenu, MapClickShowsTheLevelAgain) {
    EditorFixture e(ownLevels({storedLevel()}));
    App& app = e.app();
    e.openMenu();
    app.Form3.Text1.type("geändert");
    e.game.messages.answers = {Answer::Yes};
    // The click reads the stored level again, which replaces the typed comment with the one in the
    // file.
    app.Form3.Picture1.onClick();
    EXPECT_EQ(app.Form3.Text1.text, "alt");
}

}  // namespace
}  // namespace talvenmoor
