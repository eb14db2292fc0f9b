// Painting a level with the mouse. Everything painted goes straight into
// the LevelGrid; the editor menu's "speichern" stores it.
#include "editor/painting_tools.h"

#include "app/app.h"
#include "rules/board.h"
#include "display/board_painting.h"
#include "display/sprite_size.h"
#include "editor/editor_menu.h"

namespace talvenmoor {

namespace {
enum FrameButton { kDisk = 0, kFill = 1, kRedraw = 2 };
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;

// The picked code lives only in the hidden label's caption.
int pickedCode(const App& app) { return static_cast<int>(numberValue(app.Form1.Label1[1].caption)); }

void paint(App& app, int cell, int code) {
    app.LevelGrid[cell] = static_cast<std::int16_t>(code);
    paintCell(app, cell, code);
}

// Off the board nothing changes: cursorCell keeps the last cell on it.
bool track(App& app, const MouseEvent& event) {
    const int w = spriteHeight(app);
    const int side = kBoardSide * w;
    if (event.x < 0 || event.y < 0 || event.x >= side || event.y >= side) return false;
    app.cursorCell = static_cast<std::int16_t>(event.y / w * kBoardSide + event.x / w);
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

void boardMouse(App& app, const MouseEvent& event) {
    // In play the board belongs to the game.
    if (app.appMode != kModeStopped || !track(app, event)) return;
    if (event.button == kLeftButton) paint(app, app.cursorCell, pickedCode(app));
    if (event.button == kRightButton) paint(app, app.cursorCell, level_code::kVoid);
}

void frameButtonClick(App& app, int index) {
    BoardWindow& board = app.Form1;
    switch (index) {
        case kDisk: openEditorMenu(app); break;
        case kFill: {
            const int code = pickedCode(app);
            for (int i = 0; i < kCells; ++i) paint(app, i, code);
            break;
        }
        case kRedraw:
            // With automatic redraw the board keeps its drawing by itself.
            if (!board.Picture1.autoRedraw() && board.Command2[kFill].caption == "Fill") PaintLevel(app);
            break;
        default: break;
    }
}

}  // namespace talvenmoor
