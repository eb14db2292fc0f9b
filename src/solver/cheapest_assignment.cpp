// Row by row, a shortest augmenting path over reduced costs; u and v are
// the potentials of rows and columns, column 0 the row being placed.
#include "solver/cheapest_assignment.h"

#include <limits>

namespace talvenmoor::solver {

// Places the rows one at a time, each search growing a tree of columns until it meets a free one,
// then shifting owners back along the path. Potentials carry over from row to row, so earlier
// placements stay cheapest while a new row displaces them. With more rows than columns a search
// would find no free column to end on.
int CheapestAssignment::cost(const std::vector<int>& cost, int rows, int columns) {
    constexpr int kInfinite = std::numeric_limits<int>::max() / 4;
    const auto width = static_cast<std::size_t>(columns + 1);
    u_.assign(static_cast<std::size_t>(rows + 1), 0);
    v_.assign(width, 0);
    owner_.assign(width, 0);
    way_.assign(width, 0);
    const auto at = [&](int row, int column) {
        return cost[static_cast<std::size_t>((row - 1) * columns + column - 1)];
    };
    for (int row = 1; row <= rows; ++row) {
        owner_[0] = row;
        int column0 = 0;
        least_.assign(width, kInfinite);
        used_.assign(width, 0);
        do {
            used_[static_cast<std::size_t>(column0)] = 1;
            const int row0 = owner_[static_cast<std::size_t>(column0)];
            const int rowPotential = u_[static_cast<std::size_t>(row0)];
            int delta = kInfinite, column1 = 0;
            for (int column = 1; column <= columns; ++column) {
                const auto c = static_cast<std::size_t>(column);
                if (used_[c]) continue;
                const int reduced = at(row0, column) - rowPotential - v_[c];
                if (reduced < least_[c]) {
                    least_[c] = reduced;
                    way_[c] = column0;
                }
                if (least_[c] < delta) {
                    delta = least_[c];
                    column1 = column;
                }
            }
            // Owners rise and their columns fall by the same delta, so matched pairs keep reduced
            // cost zero; the open columns' distances shrink to match, which saves rescanning them.
            for (std::size_t c = 0; c < width; ++c) {
                if (used_[c]) {
                    u_[static_cast<std::size_t>(owner_[c])] += delta;
                    v_[c] -= delta;
                } else {
                    least_[c] -= delta;
                }
            }
            column0 = column1;
        } while (owner_[static_cast<std::size_t>(column0)] != 0);
        // Each column takes its predecessor's row, ending with column 0 handing over the new one.
        do {
            const int column1 = way_[static_cast<std::size_t>(column0)];
            owner_[static_cast<std::size_t>(column0)] = owner_[static_cast<std::size_t>(column1)];
            column0 = column1;
        } while (column0 != 0);
    }
    // Column 0 is used in every round, so it has lost every delta: rows {1,2} and {1,4} take off
    // 1, 1 and 1, giving 3 = 2 + 1.
    return -v_[0];
}

}  // namespace talvenmoor::solver
