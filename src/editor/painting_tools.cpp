// Painting a level with the mouse. Everything painted goes straight into
// the LevelGrid; the editor menu's "speichern" stores it.
#include "editor/painting_tools.h"

#include "app/app.h"
#include "rules/board.h"
#include "display/board_painting.h"
#include "display/sprite_size.h"
#include "editor/board_undo.h"
#include "editor/edit_session.h"
#include "editor/editor_menu.h"
#include "editor/unsaved_work.h"

namespace talvenmoor {

namespace {
enum FrameButton { kDisk = 0, kFill = 1, kRedraw = 2 };
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// The picked code lives only in the hidden label's caption.
int pickedCode(const App& app) { return static_cast<int>(numberValue(app.Form1.Label1[1].caption)); }

void paint(App& app, int cell, int code) {
    if (app.LevelGrid[cell] != code) rememberBeforeStroke(app);
    app.LevelGrid[cell] = static_cast<std::int16_t>(code);
    paintCell(app, cell, code);
}

void paintWith(App& app, int buttons) {
    const int code = buttons == kLeftButton ? pickedCode(app) : level_code::kVoid;
    if (buttons != kLeftButton && buttons != kRightButton) return;
    const bool changes = app.LevelGrid[app.cursorCell] != code;
    paint(app, app.cursorCell, code);
    if (changes) showEditorTitle(app);
}

void fill(App& app) {
    if (!mayDrop(app, Dropped::Board)) return;
    const int code = pickedCode(app);
    // One step to take back, however many cells change.
    endStroke(app);
    for (int i = 0; i < kCells; ++i) paint(app, i, code);
    endStroke(app);
    showEditorTitle(app);
}

// Off the board nothing changes: cursorCell keeps the last cell on it.
bool track(App& app, const MouseEvent& event) {
    const auto cell = cellAt(app, event.x, event.y);
    if (!cell) return false;
    app.cursorCell = static_cast<std::int16_t>(*cell);
    app.Form1.Label1[0].caption = numberText(app.cursorCell);
    return true;
}
}  // namespace

void pickSprite(App& app, int index) {
    BoardWindow& board = app.Form1;
    board.Picture2.picture = board.Image1[static_cast<std::size_t>(index)].picture();
    // Nothing else is ever drawn in the box; clearing it marks it changed,
    // so the window shows the new pick at once.
    board.Picture2.clear();
    board.Label1[1].caption = numberText(index);
}

void boardMouseDown(App& app, const MouseEvent& event) {
    // In play the board belongs to the game.
    if (app.appMode != kModeStopped || !track(app, event)) return;
    endStroke(app);
    paintWith(app, event.button);
}

void boardMouseMove(App& app, const MouseEvent& event) {
    if (app.appMode != kModeStopped) return;
    // Moving with no button held: the stroke is over, on the board or off it.
    if (event.button == 0) endStroke(app);
    if (track(app, event)) paintWith(app, event.button);
}

void frameButtonClick(App& app, int index) {
    BoardWindow& board = app.Form1;
    switch (index) {
        case kDisk: openEditorMenu(app); break;
        case kFill: fill(app); break;
        case kRedraw:
            // With automatic redraw the board keeps its drawing by itself.
            if (!board.Picture1.autoRedraw() && board.Command2[kFill].caption == "Fill") PaintLevel(app);
            break;
        default: break;
    }
}

}  // namespace talvenmoor
