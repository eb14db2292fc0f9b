// Showing the solution found for the stored level. The steps are replayed
// through the same rules as a video's, on the play grid only: the LevelGrid
// the editor draws on is never touched.
#include "editor/solution_show.h"

#include <algorithm>

#include "app/app.h"
#include "core/playback.h"
#include "display/board_painting.h"
#include "editor/edit_session.h"
#include "storage/video_files.h"

namespace talvenmoor {

namespace {
std::string shownTitle(const App& app) {
    const EditorSession& session = app.editor;
    const auto left = std::count_if(session.solution.begin() + static_cast<std::ptrdiff_t>(session.nextShownStep),
                                    session.solution.end(), [](std::uint8_t step) { return step != kCheeseStepByte; });
    if (left == 0) return "Lösung gezeigt - eine Taste führt zurück zum Editor";
    return "Lösung - noch" + numberText(left) + (left == 1 ? " Zug" : " Züge") + " - eine Taste beendet";
}

// A key, with the cheese's spreads that follow it at once.
void showNextKey(App& app) {
    EditorSession& session = app.editor;
    const auto& steps = session.solution;
    if (session.nextShownStep < steps.size()) replayStepByte(app, steps[session.nextShownStep++]);
    while (session.nextShownStep < steps.size() && steps[session.nextShownStep] == kCheeseStepByte) {
        replayStepByte(app, steps[session.nextShownStep++]);
    }
}
}  // namespace

void showSolution(App& app) {
    EditorSession& session = app.editor;
    if (!session.active || app.appMode != kModeStopped || session.solution.empty()) return;
    const EditorMenuWindow& menu = app.Form3;
    lendBoard(app);
    session.showingSolution = true;
    session.nextShownStep = 0;
    session.ticksToNextStep = kTicksPerShownKey;
    // As a video plays: the rules move Ka, but nothing is kept or recorded
    // and no completion is announced.
    app.playState = kPlayback;
    app.carriedTiles = static_cast<std::int16_t>(menu.vscroll1.value());
    app.cheeseInterval = static_cast<std::int16_t>(menu.VScroll2.value());
    app.startTime = kLevelToConvert;
    PaintLevel(app);
    app.Form1.Picture1.refresh();
    app.Form1.caption = shownTitle(app);
    app.Form1.Timer1.enabled = true;
}

bool solutionTick(App& app) {
    EditorSession& session = app.editor;
    if (!session.showingSolution) return false;
    if (--session.ticksToNextStep <= 0) {
        showNextKey(app);
        session.ticksToNextStep = kTicksPerShownKey;
    }
    app.Form1.caption = shownTitle(app);
    return true;
}

bool solutionKey(App& app, int) {
    EditorSession& session = app.editor;
    if (!session.showingSolution) return false;
    session.showingSolution = false;
    takeBoardBack(app);
    return true;
}

}  // namespace talvenmoor
