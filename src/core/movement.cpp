// MovePlayer and StepPlayer: the movement rules, in the order in which
// they examine and change the target cell. The order matters: a tile stack
// is picked up and a crumbling floor ages even when a later rule refuses
// the move.
#include "core/movement.h"

#include <algorithm>

#include "app/app.h"
#include "core/board.h"
#include "core/completion.h"
#include "core/keys.h"
#include "core/play_codes.h"
#include "core/recorder.h"
#include "display/sprite_size.h"
#include "sound/effects.h"

namespace talvenmoor {

namespace {
using namespace play_code;

struct Move {
    int step = 0;           // cell offset; 0 when the board edge refuses
    bool pushFlag = false;  // the neighbour in the key's direction holds a box
};

// The key's direction; a box next to Ka turns the move into a push only
// when there is a cell beyond it for the box.
Move moveFor(const Grid& grid, int key, int p) {
    const int column = columnOf(p);
    const auto boxAt = [&](int cell) { return occupant(grid[cell]) == occupant_code::kBox; };
    Move move;
    switch (key) {
        case key_code::kUp:
            move.step = p < kBoardSide ? 0 : -kBoardSide;
            if (p >= 2 * kBoardSide && boxAt(p - kBoardSide)) move = {-kBoardSide, true};
            break;
        case key_code::kDown:
            move.step = p >= kCells - kBoardSide ? 0 : kBoardSide;
            if (p < kCells - 2 * kBoardSide && boxAt(p + kBoardSide)) move = {kBoardSide, true};
            break;
        case key_code::kLeft:
            move.step = column == 0 ? 0 : -1;
            if (column != 0 && boxAt(p - 1)) move = {column == 1 ? 0 : -1, true};
            break;
        case key_code::kRight:
            move.step = column == kBoardSide - 1 ? 0 : 1;
            if (column != kBoardSide - 1 && boxAt(p + 1)) move = {column == kBoardSide - 2 ? 0 : 1, true};
            break;
        default: break;
    }
    return move;
}

// A one-way floor is entered and left only in its arrow's direction.
bool oneWayRefuses(int key, int leftTerrain, int enteredTerrain) {
    const auto either = [&](int arrow) { return leftTerrain == arrow || enteredTerrain == arrow; };
    return (either(kArrowUp) && key != key_code::kUp) || (either(kArrowDown) && key != key_code::kDown) ||
           (either(kArrowLeft) && key != key_code::kLeft) || (either(kArrowRight) && key != key_code::kRight);
}

bool boxMayEnter(int code) {
    return code != kVoid && code != kPlanks && code != kCheese && code != kTileStack;
}

// One pass: the target cell is examined and changed step by step; a refusal
// ends the pass with whatever has changed so far.
void runPass(App& app) {
    Grid& grid = app.PlayGrid;
    const int key = app.lastKey;
    const int p = app.playerCell;
    const Move move = moveFor(grid, key, p);
    app.moveStep = static_cast<std::int16_t>(move.step);
    const int t = p + move.step;
    std::int16_t& target = grid[t];

    if (target == kVoid && app.carriedTiles == 0) return;
    if (target == kTileStack) {
        app.carriedTiles = static_cast<std::int16_t>(std::min(app.carriedTiles + kTilesPerStack, kMostTiles));
        target = kFloor;
    }
    if (target > kTileStack) return;
    if (target == kCheese && app.carriedTiles == 0) return;
    if ((target == kVoid || target == kCheese) && app.carriedTiles > 0) {
        target = kFloor;
        --app.carriedTiles;
    }
    if (oneWayRefuses(key, terrain(grid[p]), terrain(target))) return;
    if (target >= kCrumblingFirst && target <= kCrumblingLast) {
        target = static_cast<std::int16_t>(target + 10);
        // Past stage 4 the floor is gone: what stood on it is in the void.
        if (target == kPlanks) target = kVoid;
        if (target == kPlanks + occupant_code::kBox) target = occupant_code::kBox;
    }
    if (target == kIce) app.slideAgain = true;

    if (move.pushFlag && occupant(target) == occupant_code::kBox) {
        const int b = p + 2 * move.step;
        if (occupant(grid[b]) == occupant_code::kNothing) {
            if (!boxMayEnter(grid[b])) return;
            grid[p] = static_cast<std::int16_t>(grid[p] - occupant_code::kKa);
            target = static_cast<std::int16_t>(target + 1);
            if (grid[b] == kBarrier) grid[b] = kFloor;
            grid[b] = static_cast<std::int16_t>(grid[b] + occupant_code::kBox);
            app.pushedBox = static_cast<std::int16_t>(b);
            StepPlayer(app);
            return;
        }
    }
    if (occupant(target) != occupant_code::kNothing) return;
    grid[p] = static_cast<std::int16_t>(grid[p] - occupant_code::kKa);
    target = static_cast<std::int16_t>(target + occupant_code::kKa);
    app.pushedBox = -1;
    StepPlayer(app);
}
}  // namespace

int kaCell(const Grid& grid) {
    int found = -1;
    for (int i = 0; i < kCells; ++i) {
        if (grid[i] == kKaOnFloor || grid[i] == kKaOnTarget) found = i;
    }
    return found;
}

void MovePlayer(App& app) {
    if (app.appMode == kModeStopped || app.keyHeld) return;
    if (app.startTime == kClockNotStarted) {
        const int ka = kaCell(app.PlayGrid);
        if (ka >= 0) app.playerCell = static_cast<std::int16_t>(ka);
        app.startTime = app.clock.now();
    }
    do {
        app.slideAgain = false;
        runPass(app);
        app.keyHeld = true;
    } while (app.slideAgain);
}

void StepPlayer(App& app) {
    const Grid& grid = app.PlayGrid;
    const int p = app.playerCell;
    const int t = p + app.moveStep;
    if (!app.keyHeld) playEffect(app, app.pushedBox >= 0 ? Effect::Push : Effect::Step);
    paintCell(app, p, terrain(grid[p]));
    const bool kaOnTarget = terrain(grid[t]) == level_code::kTarget;
    paintCell(app, t, kaOnTarget ? level_code::kKaOnTarget : level_code::kKa);
    if (app.pushedBox >= 0) {
        const bool boxOnTarget = terrain(grid[app.pushedBox]) == level_code::kTarget;
        paintCell(app, app.pushedBox, boxOnTarget ? level_code::kBoxOnTarget : level_code::kBox);
    }
    app.playerCell = static_cast<std::int16_t>(t);
    if (app.playState == kRecording && !app.keyHeld) recordByte(app, app.lastKey);
    app.Form1.Picture1.refresh();
    if (app.playState == kPlayback) return;
    // A slide that goes on after the solving step must not end the game twice.
    if (app.appMode != kModeStopped && levelSolved(grid)) RecordLevelTime(app);
}

}  // namespace talvenmoor
