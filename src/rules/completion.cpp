// The completion test: no target field without a box, Ka on none.
#include "rules/play_codes.h"
#include "rules/rules.h"

namespace talvenmoor::rules {

namespace {
// Counted without stopping early, which the compiler turns into a few
// wide comparisons instead of 400 branches.
int openTargets(const Grid& board) {
    int count = 0;
    for (std::int16_t code : board) count += (code == play_code::kTarget) | (code == play_code::kKaOnTarget);
    return count;
}
}  // namespace

bool levelSolved(const Grid& board) { return openTargets(board) == 0; }

bool solvedByKey(const Position& after, const KeyResult& key) {
    if (key.steps == 0) return false;
    const int open = openTargets(after.PlayGrid);
    // Only a push changes the count, and a push is a key's last step: every
    // earlier step of a slide saw the count the key began with.
    return open == 0 || (key.steps > 1 && open - key.openedTargets == 0);
}

}  // namespace talvenmoor::rules
