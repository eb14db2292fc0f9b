// The headless replay: the video's board, then its bytes through the rules
// in the order the playback takes them. Nothing is painted or sounded.
#include "core/replay.h"

#include "storage/video_files.h"
#include "storage/video_reading.h"

namespace talvenmoor {

void replaySteps(rules::Position& position, std::span<const std::uint8_t> steps, bool findKaFirst,
                 const BoardWatcher& watcher) {
    bool firstKey = findKaFirst;
    for (std::uint8_t byte : steps) {
        if (byte == kCheeseStepByte) rules::spreadCheese(position);
        if (const auto direction = directionOfKey(byte)) {
            if (firstKey) rules::findKa(position);
            firstKey = false;
            rules::pressKey(position, *direction);
        }
        if (watcher) watcher(position.PlayGrid);
    }
}

std::variant<ReplayOutcome, std::string> replayVideo(const Bytes& file, const BoardWatcher& watcher) {
    const auto parsed = parseVideo(file);
    if (const auto* problem = std::get_if<std::string>(&parsed)) return *problem;
    const Video& video = std::get<Video>(parsed);

    rules::Position position;
    convertLevelToPlay(video.levelGrid, position.PlayGrid);
    position.carriedTiles = static_cast<std::int16_t>(video.tiles);
    if (watcher) watcher(position.PlayGrid);
    // As in the game, Ka's cell is looked for when the first arrow comes.
    replaySteps(position, video.steps, true, watcher);
    return ReplayOutcome{position.PlayGrid, position.carriedTiles, rules::levelSolved(position.PlayGrid)};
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
