// The solver as the game runs it beside play, for the editor's check of a
// stored level and for a hint: ten seconds and an eighth of the memory the
// solver would take at most.
#pragma once

#include "app/position_search.h"

namespace talvenmoor {

inline constexpr double kSearchSeconds = 10;

// The keys after which the search lets the cheese spread; 0: never.
int keysBetweenCheeseSpreads(const rules::Position& start, int cheeseUnit);

// Searches for a solution from the position (Ka on its cell) within that
// budget, and gives up soon after a stop is requested.
SearchOutcome searchSolution(const rules::Position& start, int cheeseUnit, std::stop_token stop);

}  // namespace talvenmoor
