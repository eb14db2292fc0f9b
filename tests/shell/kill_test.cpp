// The game killed without warning (SIGKILL) in the middle of play, of
// saving into the slots and of naming a video: the data file, every slot
// and every earlier video come through whole, and the next start finds the
// folder free again. Each game runs in a child process that is killed at a
// different moment of its work each round.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <variant>

#include "app/app.h"
#include "core/keys.h"
#include "storage/data_file.h"
#include "storage/saved_game_file.h"
#include "storage/saved_games.h"
#include "storage/video_files.h"
#include "storage/video_reading.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

using namespace key_code;

// Never solved by the keys below: they only walk left and right.
const LevelSpec kRoom{{"k___bx"}, 3, 1};
constexpr int kRounds = 8;

void play(GameOn& game) {
    game.app->Form2.Check3.setValue(1);
    game.app->Form2.Command1[0].click();
}

void step(GameOn& game, int key) {
    game.app->Form1.keyDown(key);
    game.app->Form1.keyUp(key);
    game.clock.advance(1);
    game.app->Form1.Timer1.tick();
}

// Play on and on, recording.
[[noreturn]] void playForever(GameOn& game) {
    play(game);
    for (;;) {
        step(game, kRight);
        step(game, kLeft);
    }
}

// Save the game into every slot, over and over.
[[noreturn]] void saveForever(GameOn& game) {
    play(game);
    step(game, kRight);
    step(game, kEscape);
    for (int round = 0;; ++round) {
        SaveDialogWindow& dialog = game.app->Form7;
        dialog.Text1.text = "Runde " + std::to_string(round);
        dialog.Command1[static_cast<std::size_t>(round % kSlotCount)].click();
    }
}

// Record a game and name it over the earlier video, plain and open in turn.
[[noreturn]] void nameForever(GameOn& game) {
    for (int round = 0;; ++round) {
        play(game);
        step(game, kRight);
        step(game, kEscape);
        game.app->Form7.Check1.setValue(round % 2);
        game.app->Form7.Text2.text = "FILM";
        game.app->Form7.Command2.click();
    }
}

// Runs the work in a child process on the folder, lets it start, watches
// the folder while it works for a moment, and kills it.
void killDuring(const std::filesystem::path& place, const std::function<void(GameOn&)>& work,
                std::chrono::microseconds pause, const std::function<void()>& watch) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        GameOn game(place);
        game.start();
        const char started = game.app->ended() ? 'n' : 'y';
        if (write(ready[1], &started, 1) != 1 || started != 'y') _exit(1);
        work(game);
        _exit(0);
    }
    close(ready[1]);
    char started = 0;
    EXPECT_EQ(read(ready[0], &started, 1), 1);
    close(ready[0]);
    EXPECT_EQ(started, 'y');
    const auto end = std::chrono::steady_clock::now() + pause;
    do {
        watch();
    } while (std::chrono::steady_clock::now() < end);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended before it was killed";
}

bool wholeSlot(const Bytes& file) {
    return file.size() == static_cast<std::size_t>(kSavedGameLength) &&
           std::holds_alternative<SavedGame>(decodeSavedGame(file));
}

bool wholeVideo(const Bytes& file) { return std::holds_alternative<Video>(parseVideo(file)); }

struct Scenario {
    std::string name;
    std::function<void(GameOn&)> work;
};

TEST(Killed, NothingIsLostAndTheFolderIsFreeAgain) {
    const Scenario scenarios[] = {{"play", playForever}, {"slot writes", saveForever}, {"naming", nameForever}};
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        GameFixture f;
        f.install(dataFileWith(kRoom));
        const Bytes data = f.temp.readFile(kDataFileName);
        Bytes earlierSlot = Bytes(kSavedGameLength, 0);
        {
            GameFixture saver;
            startLevel(saver, kRoom);
            press(saver, kEscape);
            saver.app->Form7.Command1[0].click();
            earlierSlot = saver.temp.readFile(savedGameFileName(1));
            saver.app->Form7.Check1.setValue(0);
            saver.app->Form7.Text2.text = "ALT";
            saver.app->Form7.Command2.click();
            f.temp.writeFile("ALT.KAV", saver.temp.readFile("ALT.KAV"));
            f.temp.writeFile("FILM.KAV", saver.temp.readFile("ALT.KAV"));
        }
        for (int slot = 1; slot <= kSlotCount; ++slot) f.temp.writeFile(savedGameFileName(slot), earlierSlot);
        const Bytes earlierVideo = f.temp.readFile("ALT.KAV");
        ASSERT_TRUE(wholeSlot(earlierSlot));
        ASSERT_TRUE(wholeVideo(earlierVideo));

        // Whatever moment the game is killed at, the files it keeps for the
        // player must be whole: they are checked while it works and after.
        const auto whole = [&] {
            // Only the settings are written at the end of a run, and no run
            // here ends: the data file stays as it was.
            EXPECT_EQ(f.temp.readFile(kDataFileName), data);
            for (int slot = 1; slot <= kSlotCount; ++slot) {
                EXPECT_TRUE(wholeSlot(f.temp.readFile(savedGameFileName(slot)))) << "slot " << slot;
            }
            EXPECT_EQ(f.temp.readFile("ALT.KAV"), earlierVideo);
            EXPECT_TRUE(wholeVideo(f.temp.readFile("FILM.KAV")));
        };
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE(round);
            killDuring(f.temp.path(), scenario.work, std::chrono::milliseconds(2 * round), whole);
            whole();

            GameOn next(f.temp.path());
            next.start();
            EXPECT_FALSE(next.app->ended());
            for (const auto& button : next.app->Form2.Command2) EXPECT_TRUE(button.enabled);
        }
    }
}

}  // namespace
}  // namespace talvenmoor::testing
