// The headless replay: a whole application with no window shown, no sound
// and no clock that matters, driven like the playback.
#include "core/replay.h"

#include <filesystem>

#include "app/app.h"
#include "core/completion.h"
#include "core/playback.h"
#include "display/board_painting.h"
#include "storage/video_reading.h"

namespace talvenmoor {

namespace {
class Silence : public MessageBoxes, public SoundDevice {
public:
    Answer ask(const Message&) override { return Answer::Ok; }
    bool load(int, const std::vector<std::uint8_t>&) override { return true; }
    void play(int) override {}
};

class StillClock : public Clock {
public:
    Moment now() override { return 1; }
};
}  // namespace

std::variant<ReplayOutcome, std::string> replayVideo(const Bytes& file) {
    const auto parsed = parseVideo(file);
    if (const auto* problem = std::get_if<std::string>(&parsed)) return *problem;
    const Video& video = std::get<Video>(parsed);

    // Nothing is written: playback never records, and the folder refuses.
    WorkFolder folder(std::filesystem::temp_directory_path(), WorkFolder::Access::ReadOnly);
    StillClock clock;
    Silence silence;
    App app({folder, clock, silence, silence, {}});
    app.appMode = kModeMenu;
    app.playState = kPlayback;
    app.readOnlyMedia = true;
    app.LevelGrid = video.levelGrid;
    app.carriedTiles = static_cast<std::int16_t>(video.tiles);
    app.startTime = kLevelToConvert;
    PaintLevel(app);
    for (std::uint8_t byte : video.steps) replayStepByte(app, byte);
    return ReplayOutcome{app.PlayGrid, app.carriedTiles, levelSolved(app.PlayGrid)};
}

std::string replayReport(const ReplayOutcome& outcome) {
    std::string report;
    for (int row = 0; row < kBoardSide; ++row) {
        for (int column = 0; column < kBoardSide; ++column) {
            if (column > 0) report += ' ';
            report += std::to_string(outcome.board[row * kBoardSide + column]);
        }
        report += '\n';
    }
    report += "tiles: " + std::to_string(outcome.tiles) + "\n";
    report += outcome.solved ? "solved\n" : "not solved\n";
    return report;
}

}  // namespace talvenmoor
