// Start-up and shut-down against real temporary folders.
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/startup.h"
#include "storage/data_file.h"
#include "storage/saved_games.h"
#include "storage/video_files.h"
#include "support/game_fixture.h"

namespace talvenmoor::testing {
namespace {

// The same text is expected for a missing file and for a file of zero length, so the three tests
// below that use it share one wording.
constexpr const char* kMissing = "Datei TALVMOOR.DAT nicht gefunden!\rProgramm bricht ab!";

// The slice stops at kSettingsBytes without asking for the size, so the file passed in must hold
// at least that many bytes.
Bytes settingsOf(const Bytes& file) { return Bytes(file.begin(), file.begin() + kSettingsBytes); }

// The last two header bytes hold the play count, here 0 and 17, which is 0 x 255 + 17 = 17. With
// false, start() leaves the info window open, so the test can look at it and then press OK itself.
TEST(StartUp, ShowsTheInfoWindowWithTheCountAndLeadsIntoTheMenu) {
    GameFixture f;
    f.install(blankDataFile({1, 1, 1, 0, 1, 1, 0, 0, 0, 17}));
    f.start(false);
    const InfoWindow& info = f.app->Form4;
    EXPECT_TRUE(info.visible);
    EXPECT_EQ(info.caption, "Talvenmoor - Info");
    // The labels are joined in reading order, not index order: 2 gives the words before the
    // number, 3 the number with its leading blanks, 1 the words after it.
    EXPECT_EQ(info.Label5[2].caption + info.Label5[3].caption + info.Label5[1].caption, " bisher  17 mal.");
    EXPECT_TRUE(info.Command1.enabled);
    EXPECT_EQ(f.app->appMode, kModeStartUp);
    // The header is what the file holds in front of its 45000 bytes of levels: 45010 bytes give 10
    // here, and the 45100 bytes used in the shut-down test give 100.
    EXPECT_EQ(f.app->headerLength, 10);
    EXPECT_EQ(f.app->playState, kRecording);
    EXPECT_TRUE(f.messages.shown.empty());

    // info refers to this same window, so the next check sees what the click did.
    f.app->Form4.Command1.click();
    EXPECT_FALSE(info.visible);
    EXPECT_TRUE(f.app->Form2.visible);
    EXPECT_EQ(f.app->appMode, kModeMenu);
    EXPECT_EQ(f.app->Form2.Label3.caption, " 01");
}

// A read-only folder makes start-up show a message, and that is the moment the test needs: the
// hook runs while the message is open, with start-up not yet finished, and notes whether OK could
// be pressed.
TEST(StartUp, OkCannotBePressedWhileStartUpRuns) {
    GameFixture f(Screen{1600 * 15, 1200 * 15}, WorkFolder::Access::ReadOnly);
    f.install();
    // Set to true first, so the test also fails if the hook never runs.
    bool okEnabledDuringStartUp = true;
    f.messages.whileOpen = [&](const Message&) { okEnabledDuringStartUp = f.app->Form4.Command1.enabled; };
    f.start(false);
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_FALSE(okEnabledDuringStartUp);
}

// One row of the count test: the two bytes found in the file, the caption they lead to, and the
// two bytes expected after closing.
struct CountCase {
    CountBytes stored;
    const char* shown;
    CountBytes written;
};

class PlayCount : public ::testing::TestWithParam<CountCase> {};

// The number is high x 255 + low, so a low byte runs from 0 to 254 before it carries into the high
// one. The caption shows the count as stored; the raised count reaches the file only when the
// program is closed.
TEST_P(PlayCount, IsShownCappedAndStoredPlusOneInBase255) {
    const CountCase& c = GetParam();
    GameFixture f;
    f.install(blankDataFile({1, 1, 1, 0, 1, 1, 0, 0, c.stored.high, c.stored.low}));
    f.start();
    EXPECT_EQ(f.app->Form4.Label5[3].caption, c.shown);
    // Closing the menu runs the shut-down, which writes the settings. The file has to be read
    // after this, as it still holds the old count before.
    f.app->Form2.requestClose();
    const Bytes file = f.temp.readFile(kDataFileName);
    EXPECT_EQ(file[8], c.written.high);
    EXPECT_EQ(file[9], c.written.low);
}

// {1, 44} is 255 + 44 = 299 and goes back as {1, 45}. {0, 254} carries, so 255 is stored as {1,
// 0}. {128, 120} is 32640 + 120 = 32760, the last count shown as a plain number. The next one,
// {128, 121}, shows as "> 32760" and is written back unchanged, and the larger {200, 250} is
// brought down to the same two bytes.
INSTANTIATE_TEST_SUITE_P(Cases, PlayCount,
                         ::testing::Values(CountCase{{0, 0}, "  0", {0, 1}}, CountCase{{1, 44}, "  299", {1, 45}},
                                           CountCase{{0, 254}, "  254", {1, 0}},
                                           CountCase{{128, 120}, "  32760", {128, 121}},
                                           CountCase{{128, 121}, "> 32760", {128, 121}},
                                           CountCase{{200, 250}, "> 32760", {128, 121}}),
                         [](const auto& info) {
                             // The two stored bytes differ from row to row, which keeps the test
                             // names unique, and the names hold only letters, digits and
                             // underscores, as GoogleTest demands.
                             return "stored_" + std::to_string(info.param.stored.high) + "_" +
                                    std::to_string(info.param.stored.low);
                         });

// Each pass starts a new game in a folder of its own and closes a different window. Whichever it
// is, the program must end, the count must go from 5 to 6, and the other settings must come back
// as they were read.
TEST(ShutDown, ClosingAnyWindowWritesTheSettingsAndDeletesTheBuffer) {
    for (int window = 0; window < 5; ++window) {
        GameFixture f;
        Bytes data = blankDataFile({0, 1, 0, 1, 7, 0, 1, 0, 0, 5});
        data.resize(45100, 0);  // ninety extra header bytes nobody touches
        // A value other than zero makes it visible if shut-down cleared or rewrote the header
        // bytes behind the settings.
        std::fill(data.begin() + kSettingsBytes, data.begin() + 100, 0xAB);
        f.install(data);
        // The buffer lies in the folder before the start, so there is a file to be deleted even
        // though no game is played.
        f.temp.writeFile(kRecordingBuffer, Bytes(500, 37));
        // Index 3 is the info window itself, so only that pass leaves it open to be closed
        // directly.
        f.start(window != 3);
        EXPECT_EQ(f.app->headerLength, 100);
        Form* forms[] = {&f.app->Form1, &f.app->Form2, &f.app->Form3, &f.app->Form4, &f.app->Form7};
        forms[window]->requestClose();
        EXPECT_TRUE(f.app->ended());
        const Bytes written = f.temp.readFile(kDataFileName);
        EXPECT_EQ(settingsOf(written), (Bytes{0, 1, 0, 1, 7, 0, 1, 0, 0, 6})) << "window " << window;
        // Everything behind the settings, both the extra header bytes and the levels, must be byte
        // for byte what was installed.
        EXPECT_TRUE(std::equal(data.begin() + kSettingsBytes, data.end(), written.begin() + kSettingsBytes));
        EXPECT_FALSE(f.temp.has(kRecordingBuffer));
    }
}

// Bytes 0 and 1 switch Check1 and Check2 off, byte 3 picks the second bank button, byte 4 is the
// level 7, and byte 6 picks the second size button. Check1 also decides autoRedraw of the board's
// picture.
TEST(StartUp, AppliesStoredSettingsToTheMenu) {
    GameFixture f;
    f.install(blankDataFile({0, 0, 0, 1, 7, 0, 1, 0, 0, 0}));
    f.start();
    const MenuWindow& menu = f.app->Form2;
    EXPECT_EQ(menu.Check1.value(), 0);
    EXPECT_FALSE(f.app->Form1.Picture1.autoRedraw());
    EXPECT_EQ(menu.Check2.value(), 0);
    EXPECT_TRUE(menu.Option1[1].value());
    EXPECT_FALSE(menu.Option1[0].value());
    EXPECT_EQ(f.app->bankOffset, kOwnBank);
    EXPECT_EQ(menu.HScroll1.value(), 7);
    EXPECT_TRUE(menu.Option2[1].value());
    // None of the ten bytes stands for Check3: it is on after a start in a writable folder,
    // whatever the file holds.
    EXPECT_EQ(menu.Check3.value(), 1);
}

// Levels are held to 1 to 50: 0 is raised to 1, while 51 and 255 are lowered to 50. The switches
// in bytes 0 and 1 hold 5 and 7 here and count as on, with value 1.
TEST(StartUp, SettingsBytesOutOfRangeAreReadAsTheNearestValidValue) {
    const struct { std::uint8_t level; int expected; } cases[] = {{0, 1}, {51, 50}, {255, 50}};
    for (const auto& c : cases) {
        GameFixture f;
        f.install(blankDataFile({5, 7, 1, 0, c.level, 1, 0, 0, 0, 0}));
        f.start();
        EXPECT_EQ(f.app->Form2.HScroll1.value(), c.expected);
        EXPECT_EQ(f.app->Form2.Check1.value(), 1);
        EXPECT_EQ(f.app->Form2.Check2.value(), 1);
    }
}

// One screen height with the state expected of the three size buttons, in the order of Option2:
// large, medium, small.
struct ScreenCase {
    int heightPixels;
    bool large, medium, small;  // enabled
    int selected;               // index of Option2, -1 none
};

class ScreenRule : public ::testing::TestWithParam<ScreenCase> {};

// The large sprite is 39 pixels high, so twenty need 20 x 39 = 780: a height of 780 offers the
// large size and 779 does not. The small size ends in the same way at 380, which is 20 x 19. At
// 379 no size is enabled, yet the small one is still selected.
TEST_P(ScreenRule, OffersTheSizesWhoseTwentySpritesFit) {
    const ScreenCase& c = GetParam();
    // The screen is measured in units of 15 to the pixel, so each pixel count is multiplied by 15.
    GameFixture f(Screen{1024 * 15, c.heightPixels * 15});
    f.install(blankDataFile({1, 1, 1, 0, 1, 0, 0, 0, 0, 0}));
    // Main alone settles the size buttons, so they can be checked without pressing anything first.
    Main(*f.app);
    const auto& sizes = f.app->Form2.Option2;
    EXPECT_EQ(sizes[0].enabled, c.large);
    EXPECT_EQ(sizes[1].enabled, c.medium);
    EXPECT_EQ(sizes[2].enabled, c.small);
    // Comparing every button with the expected index also proves that no second one is selected.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(sizes[static_cast<std::size_t>(k)].value(), k == c.selected) << k;
}

// With all three size bytes 0 the largest enabled size chosen by the screen
// is cleared again, so the fallback takes "klein".
INSTANTIATE_TEST_SUITE_P(Heights, ScreenRule,
                         ::testing::Values(ScreenCase{780, true, true, true, 2}, ScreenCase{779, false, true, true, 2},
                                           ScreenCase{380, false, false, true, 2},
                                           ScreenCase{379, false, false, false, 2}),
                         [](const auto& info) { return "height_" + std::to_string(info.param.heightPixels); });

// Byte 6 asks for the medium size. A height of 768 is below the 780 the large size needs, so large
// is disabled and the stored medium choice stands.
TEST(StartUp, ScreenRuleSelectsTheLargestEnabledSize) {
    GameFixture f(Screen{1024 * 15, 768 * 15});
    f.install(blankDataFile({1, 1, 1, 0, 1, 0, 1, 0, 0, 0}));
    Main(*f.app);
    EXPECT_FALSE(f.app->Form2.Option2[0].enabled);
    EXPECT_TRUE(f.app->Form2.Option2[1].value());
}

// Byte 5 asks for the large size, which 768 pixels cannot hold. The fallback goes straight to
// small, although the test above shows that the same screen accepts medium when it is stored.
TEST(StartUp, StoredLargeSizeOnASmallScreenFallsBackToSmall) {
    GameFixture f(Screen{1024 * 15, 768 * 15});
    f.install(blankDataFile({1, 1, 1, 0, 1, 1, 0, 0, 0, 0}));
    Main(*f.app);
    EXPECT_FALSE(f.app->Form2.Option2[1].value());
    EXPECT_TRUE(f.app->Form2.Option2[2].value());
}

// At 300 pixels even the small size is disabled. The sprite height 585 is 39 x 15, the large set,
// although the button left selected is the small one. The button and the sprites therefore
// disagree in this state, and the test holds on to that.
TEST(StartUp, WithNoSizeFittingTheBoardUsesTheLargeSet) {
    GameFixture f(Screen{640 * 15, 300 * 15});
    f.install();
    Main(*f.app);
    EXPECT_EQ(f.app->Form1.Image1[0].place.height, 585);
    EXPECT_TRUE(f.app->Form2.Option2[2].value());
    EXPECT_FALSE(f.app->Form2.Option2[2].enabled);
}

// An empty file is treated like a missing one and is deleted as well. In the first pass the last
// check proves that no new file was created, in the second that the empty one is gone.
TEST(StartUp, MissingOrEmptyDataFileStopsWithoutWriting) {
    for (bool empty : {false, true}) {
        GameFixture f;
        if (empty) f.temp.writeFile(kDataFileName, {});
        f.start();
        EXPECT_TRUE(f.app->ended());
        ASSERT_EQ(f.messages.shown.size(), 1u);
        EXPECT_EQ(f.messages.shown[0].text, kMissing);
        EXPECT_EQ(f.messages.shown[0].title, "Fehlermeldung");
        EXPECT_EQ(f.messages.shown[0].icon, Icon::Stop);
        EXPECT_FALSE(f.temp.has(kDataFileName));
    }
}

// ReadOnly binds the game's folder access, not the fixture, which can still put files there. The
// empty file cannot be removed in this case, but the program stops all the same.
TEST(StartUp, EmptyDataFileInAReadOnlyFolderIsLeft) {
    GameFixture f(Screen{1600 * 15, 1200 * 15}, WorkFolder::Access::ReadOnly);
    f.temp.writeFile(kDataFileName, {});
    f.start();
    EXPECT_TRUE(f.app->ended());
    // Only the last message is compared, so the test does not depend on whether the read-only
    // notice came before it.
    EXPECT_EQ(f.messages.texts().back(), kMissing);
    EXPECT_TRUE(f.temp.has(kDataFileName));
}

TEST(StartUp, MissingDataFileInAReadOnlyFolderStops) {
    GameFixture f(Screen{1600 * 15, 1200 * 15}, WorkFolder::Access::ReadOnly);
    f.start();
    EXPECT_TRUE(f.app->ended());
    EXPECT_EQ(f.messages.texts().back(), kMissing);
    EXPECT_FALSE(f.temp.has(kDataFileName));
}

// One byte below the smallest accepted size. The file is not empty, so it gets the message about
// damage and, unlike an empty one, must stay unchanged.
TEST(StartUp, ShortDataFileIsRefusedAsDamagedAndLeftAlone) {
    GameFixture f;
    const Bytes shortFile(kSmallestDataFile - 1, 3);
    f.install(shortFile);
    f.start();
    EXPECT_TRUE(f.app->ended());
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text, "Datei TALVMOOR.DAT ist beschädigt!\rProgramm bricht ab!");
    EXPECT_EQ(f.messages.shown[0].icon, Icon::Stop);
    EXPECT_EQ(f.temp.readFile(kDataFileName), shortFile);
}

// Saved game n belongs to button n - 1. A length of 400 is just enough, 399 is deleted and 450 is
// kept, so only the lower limit counts. The directory standing in for game 3 disables its button
// but survives the scan.
TEST(StartUp, SlotScanKeepsSlotsOf400BytesAndDeletesShorterOnes) {
    GameFixture f;
    f.install();
    f.temp.writeFile(savedGameFileName(1), Bytes(400, 10));
    f.temp.writeFile(savedGameFileName(2), Bytes(399, 10));
    f.temp.writeFile(savedGameFileName(8), Bytes(450, 10));
    // A slot that cannot be measured is no short slot: it is left alone.
    std::filesystem::create_directory(f.temp.path() / savedGameFileName(3));
    f.start();
    const auto& slots = f.app->Form2.Command2;
    EXPECT_TRUE(slots[0].enabled);
    EXPECT_FALSE(slots[1].enabled);
    EXPECT_FALSE(slots[2].enabled);
    EXPECT_TRUE(slots[7].enabled);
    EXPECT_TRUE(f.temp.has(savedGameFileName(1)));
    EXPECT_TRUE(std::filesystem::is_directory(f.temp.path() / savedGameFileName(3)));
    for (int slot : {2, 4, 5, 6, 7}) EXPECT_FALSE(f.temp.has(savedGameFileName(slot))) << slot;
}

// A second copy started in the folder of a running game stops before it
// touches a file.
TEST(StartUp, SecondCopyInTheSameFolderStopsWithoutTouchingAnything) {
    // The first game stays alive to the end of the test and so keeps hold of the folder. The
    // second one is opened on the same path, with nothing installed for it.
    GameFixture first;
    first.install();
    first.start();
    const auto files = first.temp.files();
    GameOn second(first.temp.path());
    second.start();
    EXPECT_TRUE(second.app->ended());
    ASSERT_EQ(second.messages.shown.size(), 1u);
    EXPECT_EQ(second.messages.shown[0].text, "Talvenmoor läuft in diesem Ordner schon!\rProgramm bricht ab!");
    EXPECT_EQ(second.messages.shown[0].title, "Fehlermeldung");
    EXPECT_EQ(first.temp.files(), files);
    // No sound was loaded, so the second copy gave up before that step of the start-up.
    EXPECT_TRUE(second.sound.loaded.empty());
}

// The short saved game and the buffer would both be deleted in a writable folder. Here they must
// remain, and the count of 9 must not become 10. Whatever needs writing is switched off: the slot
// buttons, the name field and recording.
TEST(StartUp, ReadOnlyFolderIsToldOnceAndNothingIsWrittenOrDeleted) {
    GameFixture f(Screen{1600 * 15, 1200 * 15}, WorkFolder::Access::ReadOnly);
    const Bytes data = blankDataFile({1, 1, 1, 0, 3, 1, 0, 0, 0, 9});
    f.install(data);
    f.temp.writeFile(savedGameFileName(3), Bytes(100, 1));
    f.temp.writeFile(kRecordingBuffer, Bytes(401, 1));
    f.start();
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].title, "Hinweis");
    EXPECT_EQ(f.messages.shown[0].text,
              "Wenn Sie Talvenmoor von der CD spielen,\rwerden weder Ihre Rekorde, noch die Videos\r"
              "oder die selbsterstellten Levels gespeichert!");
    EXPECT_EQ(f.messages.shown[0].icon, Icon::Exclamation);
    EXPECT_TRUE(f.app->readOnlyMedia);
    for (const auto& slot : f.app->Form2.Command2) EXPECT_FALSE(slot.enabled);
    for (const auto& slot : f.app->Form7.Command1) EXPECT_FALSE(slot.enabled);
    EXPECT_FALSE(f.app->Form7.Text1.enabled);
    EXPECT_EQ(f.app->Form2.Check3.value(), 0);
    EXPECT_FALSE(f.app->Form2.Check3.enabled);
    EXPECT_EQ(f.app->playState, kNoRecording);

    f.app->Form2.requestClose();
    EXPECT_TRUE(f.app->ended());
    EXPECT_EQ(f.temp.readFile(kDataFileName), data);
    EXPECT_TRUE(f.temp.has(savedGameFileName(3)));
    EXPECT_TRUE(f.temp.has(kRecordingBuffer));
}

// The switch is turned off and disabled, so the player cannot turn it on again. Closing then
// stores 0 in byte 1, and the next start finds sound off even if the file is back.
TEST(StartUp, MissingSoundSwitchesSoundOffForGood) {
    GameFixture f;
    f.install();
    std::filesystem::remove(f.temp.path() / "ka-2.WAV");
    f.start();
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text, "Fehler beim Laden der Sounds");
    EXPECT_EQ(f.messages.shown[0].title, "Fehlermeldung");
    EXPECT_EQ(f.app->Form2.Check2.value(), 0);
    EXPECT_FALSE(f.app->Form2.Check2.enabled);
    f.app->Form2.requestClose();
    EXPECT_EQ(f.temp.readFile(kDataFileName)[1], 0);
}

// This file exists, so it is the content that fails, not the search for it. The message is the
// same as for a missing sound and appears once.
TEST(StartUp, UnreadableSoundIsRefusedBeforeTheDevice) {
    GameFixture f;
    f.install();
    f.temp.writeFile("ka-3.WAV", toCp1252("not a sound"));
    f.start();
    EXPECT_EQ(f.messages.texts(), std::vector<std::string>{"Fehler beim Laden der Sounds"});
}

TEST(StartUp, BirthdayNoteOnTheFixedDay) {
    GameFixture f;
    f.install();
    // The clock must be set before start(), because the note is decided during start-up.
    f.clock.time = momentOf(2026, 11, 2, 9, 30, 0);
    f.start();
    ASSERT_EQ(f.messages.shown.size(), 1u);
    EXPECT_EQ(f.messages.shown[0].text,
              "Der Autor feiert heute seinen 40. Geburtstag!\r  Schreiben Sie ihm doch eine nette e-Mail...");
    EXPECT_EQ(f.messages.shown[0].title, "Wichtige Info");
}

// The scripted No answers the first question only. The second click gets the fixture's own answer,
// which ends the program. The count byte is 1 in the end, so the refused attempt added nothing.
TEST(EndButton, AsksFirstAndNoChangesNothing) {
    GameFixture f;
    f.install();
    f.start();
    f.messages.answers = {Answer::No};
    f.app->Form2.Command6[5].click();
    EXPECT_FALSE(f.app->ended());
    EXPECT_EQ(f.messages.shown.back().text, "Programm wirklich beenden?");
    EXPECT_EQ(f.messages.shown.back().buttons, Buttons::YesNo);
    EXPECT_TRUE(f.app->Form2.Command6[2].font.bold);
    f.app->Form2.Command6[5].click();
    EXPECT_TRUE(f.app->ended());
    EXPECT_EQ(f.temp.readFile(kDataFileName)[9], 1);
}

}  // namespace
}  // namespace talvenmoor::testing
