// Reading a video file whole into a scratch value and checking it before
// anything is played: header, steps and, for an open video, the trailer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "storage/game_progress.h"

namespace talvenmoor {

// The game's end state that an open video carries after its steps.
struct VideoTrailer : GameProgress {};

struct Video {
    Grid levelGrid{};  // the board the recording began with, level codes
    int tiles = 0;
    Bytes steps;  // arrow key codes and 99 for a cheese spread
    std::optional<VideoTrailer> trailer;
};

// Open only when the last byte is the marker 98 and the file is long enough
// for a header and a trailer; a 401-byte video whose tile byte is 98 is plain.
bool isOpenVideo(const Bytes& file);

// The video, or what is wrong with the file.
std::variant<Video, std::string> parseVideo(const Bytes& file);

}  // namespace talvenmoor
