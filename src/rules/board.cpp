// Conversions between level codes, play codes and sprites.
#include "rules/board.h"

#include "rules/play_codes.h"

namespace talvenmoor {

namespace {
// Scans the whole grid without stopping early, so with several matches the highest cell index
// wins; -1 means none matched.
template <class Test>
int lastCellWhere(const Grid& play, Test test) {
    int found = -1;
    for (int i = 0; i < kCells; ++i) {
        if (test(play[i])) found = i;
    }
    return found;
}
}  // namespace

// Accepts the occupant on any ground, whereas kaCell takes only the floor and target codes.
int cellOfKa(const Grid& play) {
    return lastCellWhere(play, [](int code) { return occupant(code) == occupant_code::kKa; });
}

int kaCell(const Grid& play) {
    return lastCellWhere(play, [](int code) { return code == play_code::kKaOnFloor || code == play_code::kKaOnTarget; });
}

// A play code holds the ground in its tens and the occupant in its ones: a box is 11 on floor and
// 21 on target. Codes without an occupant become ten times themselves.
int levelToPlay(int levelCode) {
    switch (levelCode) {
        case level_code::kBox: return 11;
        case level_code::kBoxOnTarget: return 21;
        case level_code::kKa: return 12;
        case level_code::kKaOnTarget: return 22;
        default: return 10 * levelCode;
    }
}

int playToSprite(int playCode) {
    switch (playCode) {
        case 11: return level_code::kBox;
        case 21: return level_code::kBoxOnTarget;
        case 12: return level_code::kKa;
        case 22: return level_code::kKaOnTarget;
        default: break;
    }
    const int ground = terrain(playCode);
    // On ground 3 or higher the occupant's plain picture is shown in place of the ground. The four
    // cases above have already dealt with floor and target.
    if (ground >= 3 && occupant(playCode) == occupant_code::kBox) return level_code::kBox;
    if (ground >= 3 && occupant(playCode) == occupant_code::kKa) return level_code::kKa;
    return ground;
}

// Keeps 0 to kCount - 1; a stored code outside that range becomes void.
int sanitisedLevelCode(int storedCode) {
    return storedCode >= 0 && storedCode < level_code::kCount ? storedCode : level_code::kVoid;
}

void convertLevelToPlay(const Grid& level, Grid& play) {
    for (int i = 0; i < kCells; ++i) play[i] = static_cast<std::int16_t>(levelToPlay(level[i]));
}

// The Direction values are the arrows' key codes themselves, so a range check and a cast are
// enough. This relies on Left being the lowest value, Down the highest, and no gaps between them.
std::optional<Direction> directionOfKey(int keyCode) {
    const bool arrow = keyCode >= static_cast<int>(Direction::Left) && keyCode <= static_cast<int>(Direction::Down);
    return arrow ? std::optional(static_cast<Direction>(keyCode)) : std::nullopt;
}

// Cells are numbered row by row, so a vertical step is kBoardSide and a horizontal one is 1. Left
// and Right test the column, as cell - 1 from column 0 would land at the end of the row above.
std::optional<int> neighbour(int cell, Direction direction) {
    switch (direction) {
        case Direction::Up: return cell >= kBoardSide ? std::optional(cell - kBoardSide) : std::nullopt;
        case Direction::Down:
            return cell < kCells - kBoardSide ? std::optional(cell + kBoardSide) : std::nullopt;
        case Direction::Left: return columnOf(cell) > 0 ? std::optional(cell - 1) : std::nullopt;
        case Direction::Right:
            return columnOf(cell) < kBoardSide - 1 ? std::optional(cell + 1) : std::nullopt;
    }
    return std::nullopt;
}

}  // namespace talvenmoor
