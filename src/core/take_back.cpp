// The steps are replayed from the start rather than undone one by one: a
// cheese spread after the key taken back may take other cells now, and
// only the replay knows which.
#include "core/take_back.h"

#include <algorithm>

#include "app/app.h"
#include "core/keys.h"
#include "core/recorder.h"
#include "core/replay.h"
#include "display/board_painting.h"

namespace talvenmoor {

void beforeStep(App& app) {
    PlayHistory& history = app.history;
    if (app.playState == kPlayback || history.start) return;
    history.start = static_cast<const rules::Position&>(app);
    history.bufferStart = recordedLength(app);
}

void keepStep(App& app, int byte) {
    if (byte == 0 || app.playState == kPlayback) return;
    app.history.steps.push_back(static_cast<std::uint8_t>(byte));
    if (app.playState == kRecording) recordByte(app, byte);
}

void forgetSteps(App& app) { app.history = {}; }

void takeBackKey(App& app) {
    PlayHistory& history = app.history;
    std::vector<std::uint8_t>& steps = history.steps;
    const auto lastKey = std::find_if(steps.rbegin(), steps.rend(), [](std::uint8_t b) { return key_code::isArrow(b); });
    if (app.playState == kPlayback || !history.start || lastKey == steps.rend()) return;
    steps.erase(std::next(lastKey).base());
    rules::Position position = *history.start;
    // The start was kept after the game's first key had found Ka.
    replaySteps(position, steps, false);
    static_cast<rules::Position&>(app) = position;
    if (history.bufferStart) cutRecording(app, *history.bufferStart, steps);
    app.keyHeld = true;
    PaintPlayGrid(app);
}

}  // namespace talvenmoor
