// The solvability check of the editor: started after a store, collected by
// the editor menu's timer, dropped when it no longer fits the board.
#include "editor/level_check.h"

#include <algorithm>

#include "app/app.h"
#include "rules/board.h"

namespace talvenmoor {

namespace {
int countOf(const Grid& cells, std::initializer_list<int> codes) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), [codes](std::int16_t code) {
        return std::find(codes.begin(), codes.end(), code) != codes.end();
    }));
}
}  // namespace

std::string verdictText(const SolveOutcome& outcome) {
    switch (outcome.verdict) {
        case SolveOutcome::Verdict::Solvable:
            return "lösbar in" + numberText(outcome.moves) + (outcome.moves == 1 ? " Zug" : " Zügen");
        case SolveOutcome::Verdict::Unsolvable: return "unlösbar";
        // Kept apart from "unlösbar": ending without a solution does not show that there is none.
        case SolveOutcome::Verdict::NotFound: break;
    }
    return "keine Lösung gefunden";
}

// A box on a target counts on both sides. With two free targets, one box on a target and four
// other boxes, 3 targets face 5 boxes and the warning appears; equal numbers give an empty text.
std::string targetWarning(const Grid& cells) {
    using namespace level_code;
    const int targets = countOf(cells, {kTarget, kBoxOnTarget, kKaOnTarget});
    const int boxes = countOf(cells, {kBox, kBoxOnTarget});
    if (targets >= boxes) return {};
    return "Achtung: weniger Zielfelder (" + std::to_string(targets) + ") als Kisten (" + std::to_string(boxes) +
           ")!";
}

void startLevelCheck(App& app) {
    // Must come first: it cancels a search still running and clears the labels filled below.
    dropLevelCheck(app);
    EditorMenuWindow& menu = app.Form3;
    // Set before the solver is looked for, so the warning shows even without one.
    menu.Label7.caption = targetWarning(app.LevelGrid);
    if (!app.solveLevel) return;
    // LoadEditorLevel compares this with the level it shows and drops the check when they differ.
    app.editor.checkedLevel = static_cast<int>(numberValue(menu.Label1.caption));
    // The cells come from the board, tiles and time unit from the menu's scroll bars, whose change
    // handlers drop the check.
    const LevelToSolve level{app.LevelGrid, menu.vscroll1.value(), menu.VScroll2.value()};
    menu.Label6.caption = "Lösbarkeit wird geprüft ...";
    // The thread gets its own copies: nothing of the application is shared.
    app.levelCheck.start([solve = app.solveLevel, level](std::stop_token stop) { return solve(level, stop); });
    menu.Timer1.enabled = true;
}

void pollLevelCheck(App& app) {
    auto outcome = app.levelCheck.poll();
    // No result yet: the timer keeps running and the next tick asks again.
    if (!outcome) return;
    EditorMenuWindow& menu = app.Form3;
    menu.Timer1.enabled = false;
    menu.Label6.caption = verdictText(*outcome);
    app.editor.solution = std::move(outcome->steps);
    // Asks the session's steps, since those of the outcome have just been moved away.
    menu.Command3.enabled = !app.editor.solution.empty();
}

// Also called when no check is running, as by beginEditing. Stopping the timer along with the
// search keeps pollLevelCheck from filling the cleared labels again.
void dropLevelCheck(App& app) {
    app.levelCheck.cancel();
    EditorMenuWindow& menu = app.Form3;
    menu.Timer1.enabled = false;
    menu.Label6.caption.clear();
    menu.Label7.caption.clear();
    app.editor.solution.clear();
    menu.Command3.enabled = false;
}

}  // namespace talvenmoor
