// A board is sound when every code is a terrain with nothing, a box or Ka
// on it, and Ka stands on exactly one cell.
#include "storage/play_board.h"

#include "rules/board.h"

namespace talvenmoor {

namespace {
bool knownPlayCode(int code) {
    const int ground = terrain(code);
    const bool knownTerrain = (ground >= level_code::kVoid && ground <= level_code::kTarget) ||
                              (ground >= level_code::kCrumbling1 && ground < level_code::kCount);
    return code >= 0 && knownTerrain && occupant(code) <= occupant_code::kKa;
}
}  // namespace

std::optional<std::string> playBoardProblem(const Grid& board) {
    int kas = 0;
    for (int i = 0; i < kCells; ++i) {
        if (!knownPlayCode(board[i])) return "cell " + std::to_string(i) + " holds the unknown code " +
                                             std::to_string(board[i]);
        if (occupant(board[i]) == occupant_code::kKa) ++kas;
    }
    if (kas != 1) return "the board holds " + std::to_string(kas) + " cells with Ka instead of one";
    return std::nullopt;
}

}  // namespace talvenmoor
