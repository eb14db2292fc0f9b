// The walk is not planned once: each step asks the rules afresh for the
// fewest keys from where Ka stands. The cheese may spread between two
// ticks, and a step onto it would lay a tile; a walk whose target can no
// longer be reached by walking simply ends.
#include "core/click_walk.h"

#include "app/app.h"
#include "core/box_push.h"
#include "core/movement.h"
#include "display/sprite_size.h"
#include "rules/walk.h"

namespace talvenmoor {

bool inPlay(const App& app) {
    return app.appMode == kModeMenu && app.playState != kPlayback && app.startTime >= kClockNotStarted &&
           app.Form1.enabled;
}

rules::Position positionInPlay(const App& app) {
    rules::Position here = app;
    if (app.startTime == kClockNotStarted) rules::findKa(here);
    return here;
}

namespace {
constexpr int kLeftButton = 1;

// The first key of a fewest-key walk to the cell, none when Ka stands
// there or cannot walk there.
std::optional<Direction> firstKeyTo(const App& app, int cell) {
    const rules::Position here = positionInPlay(app);
    rules::Walk walk;
    walk.from(here);
    if (cell == here.playerCell || !walk.reached(cell)) return std::nullopt;
    return walk.pathTo(cell).front();
}
}  // namespace

void boardClick(App& app, const MouseEvent& event) {
    if (event.button != kLeftButton || !inPlay(app)) return;
    const auto cell = cellAt(app, event.x, event.y);
    if (!cell || boxClick(app, *cell) || !firstKeyTo(app, *cell)) return;
    app.walkTarget = static_cast<std::int16_t>(*cell);
    walkOn(app);
}

void walkOn(App& app) {
    if (app.walkTarget == kNoWalk || app.keyHeld) return;
    const auto key = inPlay(app) ? firstKeyTo(app, app.walkTarget) : std::nullopt;
    if (!key) {
        stopWalk(app);
        return;
    }
    app.lastKey = static_cast<std::int16_t>(*key);
    MovePlayer(app);
    // No key is held down: a key pressed during the walk acts at once.
    app.keyHeld = false;
    if (app.playerCell == app.walkTarget || !inPlay(app)) stopWalk(app);
}

void stopWalk(App& app) { app.walkTarget = kNoWalk; }

}  // namespace talvenmoor
