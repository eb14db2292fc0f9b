// The editor menu Form3: what it shows of a stored level, and where its
// buttons and scroll bars lead.
#include "editor/editor_menu.h"

#include "app/app.h"
#include "display/board_painting.h"
#include "display/previews.h"
#include "editor/edit_session.h"
#include "editor/level_check.h"
#include "editor/level_store.h"
#include "editor/menu_placement.h"
#include "editor/unsaved_work.h"
#include "storage/level_loading.h"

namespace talvenmoor {

namespace {
enum EditorButton { kLoad = 0, kStore = 1, kDelete = 2, kClose = 4, kMenu = 5 };

// Back to the board; the drawing is kept.
void closeEditorMenu(App& app) {
    app.Form3.hide();
    app.Form1.enabled = true;
    PaintLevel(app);
}

// Back to the level page, which reloads its level: unsaved work is gone,
// once the player agreed.
void leaveEditor(App& app) {
    if (!mayDrop(app, Dropped::Everything)) return;
    endEditing(app);
    BoardWindow& board = app.Form1;
    app.Form3.hide();
    board.hide();
    board.Timer1.enabled = false;
    board.enabled = true;
    app.Form2.show();
    LoadLevelPreview(app);
}

// The player kept the work: the number goes back to the level shown,
// without showing it again.
void restoreLevelNumber(App& app) {
    EditorSession& session = app.editor;
    session.restoringLevelNumber = true;
    app.Form3.HScroll1.setValue(static_cast<int>(numberValue(app.Form3.Label1.caption)));
    session.restoringLevelNumber = false;
}
}  // namespace

std::string shownComment(const LevelRecord& record) { return withoutTrailingBlanks(record.commentText()); }

std::string commentAsStored(const std::string& typed) {
    return withoutTrailingBlanks(padOrCut(typed, record_byte::kCommentLength));
}

std::string cheeseTimeText(int units) {
    const int seconds = 2 * units;
    const int minutes = seconds / 60;
    return twoDigits(minutes) + ":" + twoDigits(seconds - 60 * minutes);
}

void LoadEditorLevel(App& app) {
    EditorMenuWindow& menu = app.Form3;
    menu.Label1.caption = levelNumberText(menu.HScroll1.value());
    // What is said about a stored level belongs to that level only.
    if (menu.HScroll1.value() != app.editor.checkedLevel) dropLevelCheck(app);
    menu.Label3.caption = cheeseTimeText(menu.VScroll2.value());
    // A vanished data file shows as an empty slot; nothing is created.
    const LevelRecord record = readLevelRecord(app.folder, editorRecordStart(app)).value_or(LevelRecord{});
    // The blanks that fill the stored comment are not shown: what is typed
    // after the last character goes at the end of the text.
    menu.Text1.text = shownComment(record);
    app.editor.menuFilled = app.editor.active;
    menu.vscroll1.setValue(record.tileCount);
    app.carriedTiles = record.tileCount;
    app.cheeseInterval = record.cheeseUnit;
    app.cheeseCountdown = static_cast<std::int16_t>(record.cheeseUnit + 5);
    menu.VScroll2.setValue(record.cheeseUnit);
    menu.Picture1.clear();
    for (int i = 0; i < kCells; ++i) drawMiniCell(app, menu.Picture1, i, record.cells[static_cast<std::size_t>(i)]);
    // A protected level can be neither overwritten nor emptied.
    for (const int button : {kStore, kDelete}) {
        if (record.protectFlag == 1) {
            menu.Command1[button].enabled = false;
        } else if (!app.readOnlyMedia) {
            menu.Command1[button].enabled = true;
        }
    }
    // Kept as read, whatever its value, so that storing gives it back unchanged.
    menu.Check1.setValue(record.protectFlag);
    showEditorTitle(app);
}

void openEditorMenu(App& app) {
    // Shown again, the menu comes to the front where it is.
    if (!app.Form3.visible) placeEditorMenu(app);
    app.Form3.show();
    // Unsaved comment, tiles or time unit stay as they are.
    if (!menuFieldsUnsaved(app)) LoadEditorLevel(app);
}

void editorMapClick(App& app) {
    if (mayDrop(app, Dropped::MenuFields)) LoadEditorLevel(app);
}

void editorMenuClick(App& app, int index) {
    switch (index) {
        case kLoad: loadLevelOntoBoard(app); break;
        case kStore: storeLevel(app); break;
        case kDelete: deleteLevel(app); break;
        case kClose: closeEditorMenu(app); break;
        case kMenu: leaveEditor(app); break;
        default: break;
    }
}

void editorLevelScrollChange(App& app) {
    // While the editor menu is hidden, the main menu is the one setting it.
    if (!app.Form3.visible || app.editor.restoringLevelNumber) return;
    if (!mayDrop(app, Dropped::MenuFields)) {
        restoreLevelNumber(app);
        return;
    }
    app.Form2.HScroll1.setValue(app.Form3.HScroll1.value());
    LoadEditorLevel(app);
}

// The tiles and the time unit decide whether the level can be solved: a
// verdict, or a search still running, was for other values.
void cheeseScrollChange(App& app) {
    dropLevelCheck(app);
    app.Form3.Label3.caption = cheeseTimeText(app.Form3.VScroll2.value());
    showEditorTitle(app);
}

void tilesScrollChange(App& app) {
    dropLevelCheck(app);
    app.Form3.Label2.caption = numberText(app.Form3.vscroll1.value());
    showEditorTitle(app);
}

void commentChange(App& app) { showEditorTitle(app); }

}  // namespace talvenmoor
