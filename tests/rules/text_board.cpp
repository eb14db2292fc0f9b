// Reading and writing the text boards of the rules tests.
#include "text_board.h"

#include <stdexcept>

namespace talvenmoor::testing {

namespace {
// A character's place in the legend is its level code: '.' is 0, '_' is 1. An unknown character
// throws, so a mistyped board cannot pass for another one.
int levelCodeOf(char c) {
    const auto code = kLevelLegend.find(c);
    if (code == std::string_view::npos) throw std::invalid_argument(std::string("no cell is written ") + c);
    return static_cast<int>(code);
}

// The play codes of one row, and the number of cells it holds.
std::vector<int> codesOf(const std::string& row) {
    std::vector<int> codes;
    for (std::size_t k = 0; k < row.size(); ++k) {
        if (row[k] != '(') {
            codes.push_back(levelToPlay(levelCodeOf(row[k])));
            continue;
        }
        // The length comes first, because row[k + 3] would lie past the end of a bracket cut
        // short.
        if (k + 3 >= row.size() || row[k + 3] != ')' || (row[k + 1] != 'k' && row[k + 1] != 'b')) {
            throw std::invalid_argument("a bracket holds k or b and a ground: " + row);
        }
        const int occupant = row[k + 1] == 'k' ? occupant_code::kKa : occupant_code::kBox;
        // A play code is ten times the ground plus the occupant, so "(k~)" with ice at 16 gives
        // 160 plus Ka's code.
        codes.push_back(10 * levelCodeOf(row[k + 2]) + occupant);
        // Together with the loop's own step this passes the four characters of the bracket.
        k += 3;
    }
    return codes;
}

// The single character is tried first, so Ka on floor comes back as "k", not "(k_)"; expected rows
// must use the short form.
std::string textOf(int code) {
    for (int level = 0; level < level_code::kCount; ++level) {
        if (levelToPlay(level) == code) return std::string(1, kLevelLegend[static_cast<std::size_t>(level)]);
    }
    const int ground = terrain(code);
    const int on = occupant(code);
    // The range check keeps a stray code from indexing outside the legend; such a code is written
    // in braces instead.
    if (ground >= 0 && ground < level_code::kCount && (on == occupant_code::kKa || on == occupant_code::kBox)) {
        return std::string("(") + (on == occupant_code::kKa ? 'k' : 'b') + kLevelLegend[static_cast<std::size_t>(ground)] +
               ")";
    }
    return "{" + std::to_string(code) + "}";
}
}  // namespace

rules::Position positionOf(const Rows& rows, int tiles) {
    rules::Position position;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const std::vector<int> codes = codesOf(rows[r]);
        for (std::size_t c = 0; c < codes.size(); ++c) {
            // Row 1, column 0 is cell 20. A row may hold at most kBoardSide cells, or it would run
            // on into the next.
            position.PlayGrid[r * kBoardSide + c] = static_cast<std::int16_t>(codes[c]);
        }
    }
    position.playerCell = static_cast<std::int16_t>(cellOfKa(position.PlayGrid));
    position.carriedTiles = static_cast<std::int16_t>(tiles);
    return position;
}

Rows rowsOf(const Grid& board, const Rows& like) {
    Rows rows;
    for (std::size_t r = 0; r < like.size(); ++r) {
        std::string row;
        // Cells are counted, not characters: "_(k~)#" has six characters but three cells.
        for (std::size_t c = 0; c < codesOf(like[r]).size(); ++c) row += textOf(board[r * kBoardSide + c]);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace talvenmoor::testing
