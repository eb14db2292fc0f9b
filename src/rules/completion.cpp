// The completion test: no target field without a box, Ka on none.
#include "rules/play_codes.h"
#include "rules/rules.h"

namespace talvenmoor::rules {

namespace {
bool isOpen(int code) { return code == play_code::kTarget || code == play_code::kKaOnTarget; }

// Counted without stopping early, which the compiler turns into a few wide
// comparisons instead of 400 branches.
int openTargets(const Grid& board) {
    int count = 0;
    for (std::int16_t code : board) count += isOpen(code) ? 1 : 0;
    return count;
}
}  // namespace

bool levelSolved(const Grid& board) { return openTargets(board) == 0; }

bool solvedByKey(const Position& after, const KeyResult& key) { return CompletionTest().solvedByKey(after, key); }

bool CompletionTest::solvedByKey(const Position& after, const KeyResult& key) {
    if (key.steps == 0) return false;
    // Only a push changes the number of open target fields, and a push is a
    // key's last step: every earlier step of a slide saw the number the key
    // began with, which is one fewer when its push opened a field.
    const bool earlierStepsCount = key.steps > 1 && key.openedTargets > 0;
    if (isOpen(after.PlayGrid[static_cast<std::size_t>(openCell_)]) && !earlierStepsCount) return false;
    int open = 0;
    for (int cell = 0; cell < kCells; ++cell) {
        if (!isOpen(after.PlayGrid[static_cast<std::size_t>(cell)])) continue;
        ++open;
        openCell_ = cell;
    }
    return open == 0 || (earlierStepsCount && open == key.openedTargets);
}

}  // namespace talvenmoor::rules
