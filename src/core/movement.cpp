// MovePlayer and StepPlayer: the rules decide, and these hand what changed
// to the board picture, the sound and the recorder.
#include "core/movement.h"

#include "app/app.h"
#include "core/completion.h"
#include "core/take_back.h"
#include "display/sprite_size.h"
#include "sound/effects.h"

namespace talvenmoor {

void MovePlayer(App& app) {
    if (app.appMode == kModeStopped || app.keyHeld) return;
    // The first arrow key after a restart starts the clock, even if Ka cannot move, since this
    // runs before the rules are asked.
    if (app.startTime == kClockNotStarted) {
        rules::findKa(app);
        app.startTime = app.clock.now();
    }
    // Stays set until boardKeyUp, boardTick or replayStepByte clears it, so a key held down gives
    // at most one step between two clearings.
    app.keyHeld = true;
    const auto direction = directionOfKey(app.lastKey);
    if (!direction) return;
    beforeStep(app);
    StepPlayer(app, rules::pressKey(app, *direction));
}

void StepPlayer(App& app, const rules::KeyResult& result) {
    if (!result.changed) return;
    switch (result.sound()) {
        case rules::Sound::Push: playEffect(app, Effect::Push); break;
        case rules::Sound::Step: playEffect(app, Effect::Step); break;
        case rules::Sound::None: break;
    }
    for (const rules::Repaint& repaint : result.cellsToPaint()) paintCell(app, repaint.cell, repaint.sprite);
    keepStep(app, result.recordByte());
    app.Form1.Picture1.refresh();
    // A playback skips the test, so replaying a solution records no level time. In a game, the
    // solving key has already gone through keepStep here.
    if (app.playState != kPlayback && app.completionTest.solvedByKey(app, result)) RecordLevelTime(app);
}

}  // namespace talvenmoor
