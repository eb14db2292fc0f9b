// The solution found is kept with the position it starts from: after the
// push of a hint the rest of it still holds, so the next H shows the next
// push at once. Any other position (a key of the player's own, a cheese
// spread) asks the solver again. A search whose position the player has
// left meanwhile is not shown.
#include "core/hint.h"

#include "app/app.h"
#include "core/box_push.h"
#include "core/click_walk.h"
#include "core/play_control.h"
#include "display/box_marks.h"

namespace talvenmoor {

namespace {
// The keys of a solution up to and including its next push, and the box
// that push moves.
struct NextPush {
    std::size_t keys = 0;
    int box = kNoBox;
    Direction direction = Direction::Left;
    rules::Position after;  // the position those keys lead to
};

NextPush nextPush(const rules::Position& from, const std::vector<Direction>& keys) {
    NextPush next;
    next.after = from;
    while (next.keys < keys.size()) {
        const rules::Position before = next.after;
        const Direction key = keys[next.keys++];
        if (!rules::pressKey(next.after, key).pushed) continue;
        for (int cell = 0; cell < kCells; ++cell) {
            const auto c = static_cast<std::size_t>(cell);
            if (occupant(before.PlayGrid[c]) == occupant_code::kBox && occupant(next.after.PlayGrid[c]) != occupant_code::kBox) {
                next.box = cell;
            }
        }
        next.direction = key;
        break;
    }
    return next;
}

void showNextPush(App& app) {
    Hint& hint = app.hint;
    const NextPush next = nextPush(hint.from, hint.keys);
    hint.given = true;
    if (next.box == kNoBox) return;
    hint.arrowBox = static_cast<std::int16_t>(next.box);
    markNextPush(app, next.box, next.direction);
}

// Ka makes the push shown, by the solution's keys, as a push by mouse.
void makePush(App& app) {
    Hint& hint = app.hint;
    const NextPush next = nextPush(hint.from, hint.keys);
    const auto box = static_cast<std::int16_t>(next.box);
    const auto target = static_cast<std::int16_t>(next.box == kNoBox ? kNoBox : *neighbour(next.box, next.direction));
    std::vector<rules::BoxPathKey> keys;
    for (std::size_t k = 0; k < next.keys; ++k) keys.push_back({hint.keys[k], k + 1 == next.keys ? target : box});
    hint.arrowBox = kNoBox;
    hint.from = next.after;
    hint.keys.erase(hint.keys.begin(), hint.keys.begin() + static_cast<std::ptrdiff_t>(next.keys));
    startPush(app, box, target, std::move(keys));
}

void tell(App& app, const SearchOutcome& outcome) {
    Hint& hint = app.hint;
    switch (outcome.verdict) {
        case SearchOutcome::Verdict::Solved:
            hint.from = hint.searchedFrom;
            hint.keys = outcome.keys;
            hint.known = true;
            showNextPush(app);
            return;
        case SearchOutcome::Verdict::Unsolvable:
            hint.given = true;
            app.messages.show("Diese Stellung ist nicht mehr lösbar.");
            return;
        case SearchOutcome::Verdict::NotFound: break;
    }
    app.messages.show("In 10 Sekunden keine Lösung gefunden.");
}
}  // namespace

void hintKey(App& app) {
    if (!inPlay(app) || !app.solvePosition) return;
    Hint& hint = app.hint;
    const rules::Position here = positionInPlay(app);
    if (hint.known && hint.from == here) {
        if (hint.arrowBox == kNoBox) {
            showNextPush(app);
        } else {
            makePush(app);
        }
        return;
    }
    if (app.hintSearch.running() && hint.searchedFrom == here) return;
    hint.searchedFrom = here;
    app.hintSearch.start([solve = app.solvePosition, here, unit = app.cheeseInterval](std::stop_token stop) {
        return solve(here, unit, std::move(stop));
    });
    // Before the first key the timer leaves the title alone.
    if (app.startTime == kClockNotStarted) app.Form1.caption = kIdleTitle + hintSearchNote(app);
}

void hintTick(App& app) {
    Hint& hint = app.hint;
    if (hint.arrowBox != kNoBox && positionInPlay(app) != hint.from) dropHintArrow(app);
    const auto outcome = app.hintSearch.poll();
    if (!outcome) return;
    if (app.startTime == kClockNotStarted) app.Form1.caption = kIdleTitle;
    if (inPlay(app) && positionInPlay(app) == hint.searchedFrom) tell(app, *outcome);
}

std::string hintSearchNote(const App& app) { return app.hintSearch.running() ? "     Hinweis wird gesucht ..." : ""; }

void dropHintArrow(App& app) {
    Hint& hint = app.hint;
    if (hint.arrowBox == kNoBox) return;
    unmarkBox(app, hint.arrowBox);
    hint.arrowBox = kNoBox;
}

void forgetHint(App& app) {
    app.hintSearch.cancel();
    app.hint = {};
}

}  // namespace talvenmoor
