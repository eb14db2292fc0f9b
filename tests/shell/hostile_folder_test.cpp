// Hostile things in the working folder, as a careless neighbour or the
// player's own files leave them: links to files elsewhere, hard links,
// pipes and folders where the game's files belong, a lock the player may
// not open, a file named like the start-up's write test. Each row runs the
// real start-up, a game with the recorder on, a save into slot 1, the naming
// of a video and the shut-down, in a child process that must end in time
// (nothing may wait on a pipe); no file outside the folder may change.
// Every row runs with the scratch files written nameless and named.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "app/app.h"
#include "core/keys.h"
#include "platform/scratch_file.h"
#include "storage/saved_games.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {
namespace {

namespace fs = std::filesystem;
using namespace key_code;

const LevelSpec kRoom{{"k___bx"}, 3};
const std::string kSlot = savedGameFileName(1);
const std::string kVideo = "FILM.KAV";
const std::string kVictim = "victim";  // a file of someone else's, outside the folder
const Bytes kVictimBytes = toCp1252("not the game's");

std::string lockMessage(const std::string& reason) {
    return "TALVMOOR.LCK kann nicht geöffnet werden: " + reason +
           ".\rVielleicht läuft Talvenmoor in diesem Ordner schon:\rweder Ihre Rekorde, noch die Videos\r"
           "oder die selbsterstellten Levels werden gespeichert!";
}

enum class Outcome {
    Saved,       // the slot and the video are written as plain files
    SlotRefused, // the slot cannot be written, the video is
    NothingWritten,
    Stopped,     // the start-up ends the program
};

struct Row {
    std::string name;
    // The folder, and the folder outside it, before the start-up.
    std::function<void(const fs::path&, const fs::path&)> prepare;
    std::vector<std::string> messages;
    Outcome outcome = Outcome::Saved;
    // What is put into the folder while the game runs, before the save.
    std::function<void(const fs::path&, const fs::path&)> whilePlaying = {};
    // Root too is held to the files' modes, as a player is.
    bool asPlayer = false;
};

void symlinkTo(const fs::path& target, const fs::path& link) { fs::create_symlink(target, link); }

std::vector<Row> rows() {
    const auto linkOut = [](const std::string& name) {
        return [name](const fs::path& folder, const fs::path& outside) {
            symlinkTo(outside / kVictim, folder / name);
        };
    };
    const auto hardLinkOut = [](const std::string& name) {
        return [name](const fs::path& folder, const fs::path& outside) {
            fs::create_hard_link(outside / kVictim, folder / name);
        };
    };
    const auto danglingOut = [](const std::string& name) {
        return [name](const fs::path& folder, const fs::path& outside) {
            symlinkTo(outside / "made-by-the-game", folder / name);
        };
    };
    const auto pipe = [](const std::string& name) {
        return [name](const fs::path& folder, const fs::path&) { ASSERT_EQ(mkfifo((folder / name).c_str(), 0644), 0); };
    };
    const auto directory = [](const std::string& name) {
        return [name](const fs::path& folder, const fs::path&) { fs::create_directory(folder / name); };
    };
    const auto nothing = [](const fs::path&, const fs::path&) {};
    const std::string buffersScratch = scratchNameOf(kRecordingBuffer);
    const std::string slotsScratch = scratchNameOf(kSlot);
    return {
        {"recording buffer's scratch file a link out", linkOut(buffersScratch), {}},
        {"recording buffer's scratch file a hard link out", hardLinkOut(buffersScratch), {}},
        {"recording buffer a pipe", pipe(kRecordingBuffer), {}},
        {"slot's scratch file a link out, made during play", nothing, {}, Outcome::Saved, linkOut(slotsScratch)},
        {"slot's scratch file a hard link out, made during play", nothing, {}, Outcome::Saved,
         hardLinkOut(slotsScratch)},
        {"slot's scratch file a dangling link out, made during play", nothing, {}, Outcome::Saved,
         danglingOut(slotsScratch)},
        {"slot's scratch file a folder, made during play", nothing,
         {"Spielstand konnte nicht gespeichert werden!\rGrund: ein Ordner dieses Namens ist im Weg."},
         Outcome::SlotRefused, directory(slotsScratch)},
        {"slot a link out", linkOut(kSlot), {}},
        {"slot a folder", directory(kSlot),
         {"Spielstand konnte nicht gespeichert werden!\rGrund: ein Ordner dieses Namens ist im Weg."},
         Outcome::SlotRefused},
        {"video's name a link out", linkOut(kVideo), {}},
        {"lock a link out", linkOut("TALVMOOR.LCK"), {lockMessage("eine Verknüpfung dieses Namens ist im Weg")},
         Outcome::NothingWritten},
        {"lock a dangling link out", danglingOut("TALVMOOR.LCK"),
         {lockMessage("eine Verknüpfung dieses Namens ist im Weg")}, Outcome::NothingWritten},
        {"lock a pipe", pipe("TALVMOOR.LCK"), {lockMessage("dort liegt keine gewöhnliche Datei")},
         Outcome::NothingWritten},
        {"lock a pipe in a read-only folder",
         [](const fs::path& folder, const fs::path&) {
             ASSERT_EQ(mkfifo((folder / "TALVMOOR.LCK").c_str(), 0644), 0);
             fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
         },
         {lockMessage("dort liegt keine gewöhnliche Datei")}, Outcome::NothingWritten, {}, true},
        {"lock a folder", directory("TALVMOOR.LCK"), {lockMessage("ein Ordner dieses Namens ist im Weg")},
         Outcome::NothingWritten},
        {"lock the player may not open",
         [](const fs::path& folder, const fs::path&) {
             std::ofstream(folder / "TALVMOOR.LCK").put('x');
             fs::permissions(folder / "TALVMOOR.LCK", fs::perms::none);
         },
         {lockMessage("der Zugriff ist nicht erlaubt")}, Outcome::NothingWritten, {}, true},
        {"player's T.T a file",
         [](const fs::path& folder, const fs::path&) { std::ofstream(folder / "T.T") << "meine Notizen"; }, {}},
        {"player's T.T a pipe", pipe("T.T"), {}},
        {"player's T.T a folder", directory("T.T"), {}},
        {"data file a dangling link out",
         [danglingOut](const fs::path& folder, const fs::path& outside) {
             fs::remove(folder / kDataFileName);
             danglingOut(kDataFileName)(folder, outside);
         },
         {"Datei TALVMOOR.DAT nicht gefunden!\rProgramm bricht ab!"}, Outcome::Stopped},
    };
}

struct Entry {
    fs::file_type type;
    Bytes bytes;
    bool operator==(const Entry&) const = default;
};

// Every entry of a folder, links not followed, with what a file holds.
std::map<std::string, Entry> snapshot(const fs::path& folder) {
    std::map<std::string, Entry> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_type type = entry.symlink_status().type();
        Bytes bytes;
        if (type == fs::file_type::regular && fs::file_size(entry.path()) < (1 << 20)) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        entries[entry.path().filename().string()] = {type, bytes};
    }
    return entries;
}

bool plainFile(const fs::path& path) { return fs::symlink_status(path).type() == fs::file_type::regular; }

void step(GameOn& game, int key) {
    game.app->Form1.keyDown(key);
    game.app->Form1.keyUp(key);
    game.clock.advance(1);
    game.app->Form1.Timer1.tick();
}

// The row's game, in the child: start, play, save, name, end.
void playRow(const Row& row, const fs::path& folder, const fs::path& outside) {
    GameOn game(folder);
    game.start();
    App& app = *game.app;
    if (row.outcome == Outcome::Stopped) {
        EXPECT_TRUE(app.ended());
        EXPECT_EQ(game.messages.texts(), row.messages);
        return;
    }
    app.Form2.Check3.setValue(1);
    app.Form2.Command1[0].click();
    step(game, kRight);
    if (row.whilePlaying) row.whilePlaying(folder, outside);
    step(game, kEscape);
    SaveDialogWindow& dialog = app.Form7;
    dialog.Command1[0].click();
    if (dialog.Text2.visible) dialog.Text2.text = "FILM";
    dialog.Command2.click();
    app.Form2.requestClose();
    EXPECT_TRUE(app.ended());
    EXPECT_EQ(game.messages.texts(), row.messages);
    const bool saved = row.outcome == Outcome::Saved;
    const bool named = saved || row.outcome == Outcome::SlotRefused;
    EXPECT_EQ(plainFile(folder / kSlot) && fs::file_size(folder / kSlot) == kSavedGameLength, saved);
    EXPECT_EQ(plainFile(folder / kVideo) && fs::file_size(folder / kVideo) > 400, named);
}

// The checks that failed so far in this test, the child's inherited ones too.
int failedChecks() {
    const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
    int failed = 0;
    for (int k = 0; k < result->total_part_count(); ++k) failed += result->GetTestPartResult(k).failed() ? 1 : 0;
    return failed;
}

// Runs the row in a child process; false when it did not end in time.
bool runInChild(const Row& row, const fs::path& folder, const fs::path& outside, bool nameless, int& status) {
    const pid_t child = fork();
    if (child == 0) {
        ScratchFile::useNamelessFiles(nameless);
        if (row.asPlayer) overridePermissions(false);
        const int before = failedChecks();
        playRow(row, folder, outside);
        std::_Exit(failedChecks() > before ? 1 : 0);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(child, &status, WNOHANG) == child) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

TEST(HostileFolder, NothingOutsideChangesAndNothingWaits) {
    for (const bool nameless : {true, false}) {
        for (const Row& row : rows()) {
            SCOPED_TRACE(row.name + (nameless ? ", nameless scratch files" : ", named scratch files"));
            TempFolder temp;
            const fs::path folder = temp.path() / "game";
            const fs::path outside = temp.path() / "elsewhere";
            fs::create_directory(folder);
            fs::create_directory(outside);
            temp.writeFile("game/" + std::string(kDataFileName), dataFileWith(kRoom));
            for (const char* sound : {"ka-1.WAV", "ka-2.WAV", "ka-3.WAV"}) {
                temp.writeFile("game/" + std::string(sound), tinyWav());
            }
            temp.writeFile("elsewhere/" + kVictim, kVictimBytes);
            row.prepare(folder, outside);
            const auto outsideBefore = snapshot(outside);
            const auto folderBefore = snapshot(folder);
            int status = 0;
            EXPECT_TRUE(runInChild(row, folder, outside, nameless, status)) << "the game waited and was killed";
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's checks failed";
            EXPECT_EQ(snapshot(outside), outsideBefore);
            if (row.outcome == Outcome::NothingWritten || row.outcome == Outcome::Stopped) {
                EXPECT_EQ(snapshot(folder), folderBefore);
            }
            if (fs::exists(folder / "T.T") || fs::is_symlink(folder / "T.T")) {
                EXPECT_EQ(snapshot(folder).at("T.T"), folderBefore.at("T.T"));
            }
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
        }
    }
}

}  // namespace
}  // namespace talvenmoor::testing
