// The elapsed-time rule shared by saved games and open videos, and a
// recording that cannot go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/app.h"
#include "core/keys.h"
#include "core/recorder.h"
#include "storage/video_files.h"
#include "support/play_helpers.h"

namespace talvenmoor {
namespace {

struct ElapsedCase {
    std::string clock;    // the title line the save dialog took over
    std::string carried;  // the bare "hh:mm:ss" of a continued game
    std::string stored;
};

TEST(Recorder, ElapsedTimeToStore) {
    const ElapsedCase cases[] = {
        {"00:12:34    F: 0", "", "00:12:34"},
        {"00:59:50", "01:00:15", "02:00:05"},
        {"00:00:40", "00:59:30", "01:00:10"},
        {"00:15:30", "00:50:00", "01:05:30"},
        {"01:00:00", "99:00:00", "99:99:99"},
        {"00:15:30", "99:99:99", "99:99:99"},
        {"Talvenmoor", "", "99:99:99"},
    };
    testing::GameFixture f;
    for (const ElapsedCase& c : cases) {
        f.app->Form1.Label1[0].caption = c.clock;
        f.app->carriedTime = c.carried;
        const ElapsedTime time = elapsedToStore(*f.app);
        EXPECT_EQ(hmsText(time.hours, time.minutes, time.seconds), c.stored) << c.clock << " + " << c.carried;
    }
}

TEST(Recorder, VideoNamesThatStayInTheFolder) {
    EXPECT_EQ(videoFileName("ABC"), "ABC.KAV");
    EXPECT_EQ(videoFileName("mein.1"), "mein.1.KAV");
    // Dots before ".KAV" make no way out of the folder.
    EXPECT_EQ(videoFileName(".."), "...KAV");
    EXPECT_EQ(videoFileName("a."), "a..KAV");
    for (const std::string refused : {"", "   ", "x/y", "x\\y", "C:x", "a\tb"}) {
        EXPECT_EQ(videoFileName(refused), "") << refused;
    }
}

const testing::LevelSpec kRoom{{"k___", "", "bx"}, 3};
const std::string kRecorderFailed =
    "Der Videorecorder kann nicht aufzeichnen!\rDieses Spiel wird nicht als Video gespeichert.";

// A new recording starts from an empty buffer: nothing of an older or
// foreign buffer is left behind its header.
TEST(Recorder, NewRecordingStartsFromAnEmptyBuffer) {
    testing::GameFixture f;
    f.temp.writeFile(kRecordingBuffer, Bytes(3000, 39));
    testing::startLevel(f, kRoom);
    EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), 401u);
    testing::press(f, key_code::kRight);
    EXPECT_EQ(f.temp.readFile(kRecordingBuffer).size(), 402u);
}

// A buffer cut, lengthened or gone behind the game's back, or one that would
// grow past the longest video, ends the recording: the player is told once,
// nothing more is appended, and the game goes on unrecorded.
TEST(Recorder, ABufferThatCannotGoOnEndsTheRecording) {
    const std::vector<std::pair<std::string, std::function<void(testing::GameFixture&)>>> cases = {
        {"deleted", [](testing::GameFixture& f) { std::filesystem::remove(f.temp.path() / kRecordingBuffer); }},
        {"cut", [](testing::GameFixture& f) { f.temp.writeFile(kRecordingBuffer, Bytes(401, 0)); }},
        {"lengthened",
         [](testing::GameFixture& f) { f.temp.writeFile(kRecordingBuffer, Bytes(500, 0)); }},
        {"full",
         [](testing::GameFixture& f) {
             const auto full = kLongestVideo - kVideoTrailerLength;
             f.temp.writeFile(kRecordingBuffer, Bytes(static_cast<std::size_t>(full), 39));
             f.app->bufferLength = full;
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        testing::GameFixture f;
        testing::startLevel(f, kRoom);
        testing::press(f, key_code::kRight);
        change(f);
        const Bytes left = f.temp.has(kRecordingBuffer) ? f.temp.readFile(kRecordingBuffer) : Bytes{};
        testing::press(f, key_code::kLeft);
        testing::press(f, key_code::kRight);
        EXPECT_EQ(f.messages.texts(), std::vector<std::string>{kRecorderFailed});
        EXPECT_EQ(f.app->playState, kNoRecording);
        EXPECT_EQ(f.temp.has(kRecordingBuffer) ? f.temp.readFile(kRecordingBuffer) : Bytes{}, left);
        testing::press(f, key_code::kEscape);
        EXPECT_FALSE(f.app->Form7.Text2.visible);
    }
}

// A key is recorded whenever the position changed, also when Ka stayed; a
// key that changed nothing is not. The tile stack taken shows as floor.
TEST(Recorder, KeysThatChangedThePosition) {
    testing::GameFixture f;
    testing::startLevel(f, {{"^s", "k_", "_x"}});
    using namespace key_code;
    testing::pressAll(f, {kLeft, kUp, kRight, kRight, kDown});
    const Bytes buffer = f.temp.readFile(kRecordingBuffer);
    EXPECT_EQ(Bytes(buffer.begin() + kVideoHeaderLength, buffer.end()), (Bytes{kUp, kRight}));
    const App& app = *f.app;
    EXPECT_EQ(app.carriedTiles, 4);
    const int h = app.Form1.Image1[0].place.height;
    EXPECT_EQ(app.Form1.Picture1.at(h, 0), app.Form1.Image1[level_code::kFloor].picture());
}

}  // namespace
}  // namespace talvenmoor
