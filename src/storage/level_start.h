// The position a level starts from, read from any file that holds one: a
// level source as under data/levels/, a video (the board and tiles it
// began with) or a file of standard box-pushing levels.
#pragma once

#include <filesystem>
#include <optional>

#include "storage/level_text.h"

namespace talvenmoor {

struct LevelStart {
    Grid cells{};  // level codes
    int tiles = 0;
};

// The start of the level in `path`. `number` picks a level of a standard
// levels file (the first when not given) and is refused for the others.
Checked<LevelStart> readLevelStart(const std::filesystem::path& path, std::optional<int> number);

// Cells that hold Ka, on floor or on a target field.
int kaCount(const Grid& levelCells);

}  // namespace talvenmoor
