// The keys are planned once, when the target is clicked, and each key is
// pressed only in the position it was planned for: a cheese spread
// between two ticks makes the rest be planned afresh from the box's cell,
// and a push that can no longer be made simply ends.
#include "core/box_push.h"

#include "app/app.h"
#include "core/click_walk.h"
#include "core/movement.h"
#include "display/box_marks.h"

namespace talvenmoor {

namespace {
bool holdsBox(const App& app, int cell) {
    return occupant(app.PlayGrid[static_cast<std::size_t>(cell)]) == occupant_code::kBox;
}

bool plan(App& app) {
    BoxPush& push = app.boxPush;
    const rules::Position here = positionInPlay(app);
    auto keys = rules::boxPath(here, push.box, push.target);
    if (!keys) return false;
    push.keys = std::move(*keys);
    push.next = 0;
    push.expected = here;
    return true;
}

void choose(App& app, int cell) {
    app.boxPush.box = static_cast<std::int16_t>(cell);
    markChosenBox(app, cell);
}
}  // namespace

bool boxClick(App& app, int cell) {
    const BoxPush& push = app.boxPush;
    if (holdsBox(app, cell)) {
        const bool letGo = push.box == cell && push.keys.empty();
        stopPush(app);
        if (!letGo) choose(app, cell);
        return true;
    }
    if (push.box == kNoBox) return false;
    app.boxPush.target = static_cast<std::int16_t>(cell);
    if (plan(app)) {
        pushOn(app);
    } else {
        stopPush(app);
    }
    return true;
}

void startPush(App& app, int box, int target, std::vector<rules::BoxPathKey> keys) {
    stopPush(app);
    BoxPush& push = app.boxPush;
    push.box = static_cast<std::int16_t>(box);
    push.target = static_cast<std::int16_t>(target);
    push.keys = std::move(keys);
    push.expected = positionInPlay(app);
    pushOn(app);
}

void pushOn(App& app) {
    BoxPush& push = app.boxPush;
    if (push.keys.empty() || app.keyHeld) return;
    if (!inPlay(app) || (positionInPlay(app) != push.expected && !plan(app))) {
        stopPush(app);
        return;
    }
    const rules::BoxPathKey step = push.keys[push.next++];
    app.lastKey = static_cast<std::int16_t>(step.key);
    MovePlayer(app);
    // No key is held down: a key pressed during the push acts at once.
    app.keyHeld = false;
    push.box = step.box;
    push.expected = app;
    if (push.next == push.keys.size() || !inPlay(app)) {
        stopPush(app);
    } else {
        markChosenBox(app, push.box);
    }
}

void stopPush(App& app) {
    BoxPush& push = app.boxPush;
    if (push.box != kNoBox && inPlay(app)) unmarkBox(app, push.box);
    push = {};
}

}  // namespace talvenmoor
