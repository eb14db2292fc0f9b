// A small board's start and the tables the solver's pruning rules are made
// from, for the tests of those rules.
#pragma once

#include <string>
#include <vector>

#include "solver/push_distances.h"
#include "solver/state_layout.h"
#include "support/play_helpers.h"

namespace talvenmoor::testing {

struct SolverTables {
    SolverTables(const std::vector<std::string>& rows, int tiles)
        : start(rules::levelStartPosition(levelRows(rows), tiles)), layout(start, false), distances(layout, start.PlayGrid) {}

    rules::Position start;
    solver::StateLayout layout;
    solver::PushDistances distances;
};

}  // namespace talvenmoor::testing
