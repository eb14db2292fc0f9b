// Unsaved work is whatever differs from the data file: the file is the
// record of what was last loaded or stored, since only the editor writes
// an own level's content. A data file that cannot be read holds nothing of
// the work, so then everything counts as unsaved.
#include "editor/unsaved_work.h"

#include "app/app.h"
#include "rules/board.h"
#include "editor/editor_menu.h"
#include "editor/level_store.h"

namespace talvenmoor {

namespace {
bool boardDiffersFrom(const App& app, int level) {
    const auto record = readLevelRecord(app.folder, recordStart(level, app.headerLength, app.bankOffset));
    if (!record) return true;
    for (int i = 0; i < kCells; ++i) {
        if (app.LevelGrid[i] != sanitisedLevelCode(record->cells[static_cast<std::size_t>(i)])) return true;
    }
    return false;
}
}  // namespace

bool boardUnsaved(const App& app) { return app.editor.active && boardDiffersFrom(app, app.editor.boardLevel); }

bool menuFieldsUnsaved(const App& app) {
    if (!app.editor.active || !app.editor.menuFilled) return false;
    const auto record = readLevelRecord(app.folder, editorRecordStart(app));
    if (!record) return true;
    const EditorMenuWindow& menu = app.Form3;
    return commentAsStored(menu.Text1.text) != shownComment(*record) || menu.vscroll1.value() != record->tileCount ||
           menu.VScroll2.value() != record->cheeseUnit;
}

int storeTarget(const App& app) {
    return app.editor.menuFilled ? static_cast<int>(numberValue(app.Form3.Label1.caption)) : app.editor.boardLevel;
}

bool storeWouldChange(const App& app) {
    return app.editor.active && (boardDiffersFrom(app, storeTarget(app)) || menuFieldsUnsaved(app));
}

bool mayDrop(App& app, Dropped dropped) {
    const bool board = dropped != Dropped::MenuFields && boardUnsaved(app);
    const bool fields = dropped != Dropped::Board && menuFieldsUnsaved(app);
    return (!board && !fields) || app.messages.confirmLoss("Änderungen verwerfen?");
}

}  // namespace talvenmoor
