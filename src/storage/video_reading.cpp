// The video reader.
#include "storage/video_reading.h"

#include "rules/board.h"
#include "storage/play_board.h"
#include "storage/video_files.h"

namespace talvenmoor {

namespace {
constexpr int kKeyLeft = 37, kKeyDown = 40;

// The arrow key codes run from 37 to 40 without a gap, so one range covers all four; the cheese
// spread, 99, lies outside it and is tested by itself.
bool knownStep(int byte) { return (byte >= kKeyLeft && byte <= kKeyDown) || byte == kCheeseStepByte; }

// Gives the first problem found, or nothing when each code is below kCount and Ka stands
// somewhere, on plain floor or on a target. The cell in the message counts from 0.
std::optional<std::string> headerProblem(const Grid& level) {
    bool ka = false;
    for (int i = 0; i < kCells; ++i) {
        if (level[i] >= level_code::kCount) {
            return "cell " + std::to_string(i) + " of the header holds the unknown level code " +
                   std::to_string(level[i]);
        }
        ka = ka || level[i] == level_code::kKa || level[i] == level_code::kKaOnTarget;
    }
    if (!ka) return std::string("the header's board holds no Ka");
    return std::nullopt;
}

// The file must be at least 408 bytes long, or the subtraction wraps round; parseVideo calls this
// only after isOpenVideo. The board fills the first 400 bytes, which leaves 8 for the progress,
// the marker last among them.
VideoTrailer readTrailer(const Bytes& file) {
    const std::size_t gridStart = file.size() - kVideoTrailerLength;
    VideoTrailer trailer;
    trailer.board = gridFrom(file, gridStart);
    readProgressTail(file, gridStart + kCells, trailer);
    return trailer;
}
}  // namespace

bool isOpenVideo(const Bytes& file) {
    // The size is tested first, so back() is never asked of an empty file. The shortest open video
    // has 401 + 408 = 809 bytes and no steps.
    return file.size() >= static_cast<std::size_t>(kVideoHeaderLength + kVideoTrailerLength) &&
           file.back() == kOpenVideoMarker;
}

std::variant<Video, std::string> parseVideo(const Bytes& file) {
    if (file.size() < static_cast<std::size_t>(kVideoHeaderLength)) {
        return "the file is " + std::to_string(file.size()) + " bytes long, shorter than a video's " +
               std::to_string(kVideoHeaderLength) + "-byte header";
    }
    if (file.size() > static_cast<std::size_t>(kLongestVideo)) {
        return "the file is " + std::to_string(file.size()) + " bytes long, longer than any video";
    }
    Video video;
    video.levelGrid = gridFrom(file, 0);
    if (auto problem = headerProblem(video.levelGrid)) return *problem;
    video.tiles = file[kCells];
    const bool open = isOpenVideo(file);
    // An open video of 815 bytes has its steps end at 815 - 408 = 407, which leaves six, at
    // offsets 401 to 406.
    const std::size_t stepsEnd = file.size() - (open ? kVideoTrailerLength : 0);
    video.steps.assign(file.begin() + kVideoHeaderLength, file.begin() + static_cast<std::ptrdiff_t>(stepsEnd));
    for (std::size_t k = 0; k < video.steps.size(); ++k) {
        if (!knownStep(video.steps[k])) {
            // Counted from 1, so the first step, k = 0, is reported as byte 402.
            return "byte " + std::to_string(kVideoHeaderLength + 1 + k) + " is " + std::to_string(video.steps[k]) +
                   ", which is no step";
        }
    }
    if (open) {
        video.trailer = readTrailer(file);
        // The end state holds play codes, not the header's level codes, so it has a check of its
        // own.
        if (auto problem = playBoardProblem(video.trailer->board)) return "the open video's end state: " + *problem;
    }
    return video;
}

}  // namespace talvenmoor
