// Loading, storing and deleting the editor's level in the data file. Every
// write replaces one whole record that is already in the file: the file is
// never lengthened and never recreated when it has vanished.
#include "editor/level_store.h"

#include <algorithm>
#include <functional>

#include "app/app.h"
#include "rules/board.h"
#include "display/sprite_size.h"
#include "editor/board_undo.h"
#include "editor/edit_session.h"
#include "editor/editor_menu.h"
#include "editor/level_check.h"
#include "editor/unsaved_work.h"
#include "storage/level_loading.h"

namespace talvenmoor {

namespace {
constexpr std::size_t kStoreButton = 1;
constexpr std::size_t kDeleteButton = 2;

// The board and the editor menu stay as they are, so the drawing is not lost.
void reportMissingFile(App& app) {
    app.messages.show("Datei TALVMOOR.DAT nicht gefunden!", Buttons::Ok, Icon::Stop, "Fehlermeldung");
}

// While the record is written the menu is disabled and the pressed button
// shows "....". Afterwards the menu shows what the file now holds; after a
// failed write it keeps what the player typed, to be stored again. Returns
// whether the record was written.
bool rewriteRecord(App& app, std::size_t button, const std::function<void(LevelRecord&)>& change) {
    if (app.readOnlyMedia) return false;
    const auto start = editorRecordStart(app);
    auto record = readLevelRecord(app.folder, start);
    if (!record) {
        reportMissingFile(app);
        return false;
    }
    // Its buttons are disabled; nothing else may change it either.
    if (record->protectFlag == 1) return false;
    EditorMenuWindow& menu = app.Form3;
    CommandButton& pressed = menu.Command1[button];
    const std::string caption = pressed.caption;
    menu.enabled = false;
    pressed.caption = "....";
    change(*record);
    const bool written = app.folder.write(kDataFileName, start + 1, record->encode());
    pressed.caption = caption;
    menu.enabled = true;
    if (!written) {
        app.messages.show("Datei TALVMOOR.DAT kann nicht geschrieben werden!" + app.folder.failureLine(),
                          Buttons::Ok, Icon::Stop, "Fehlermeldung");
        return false;
    }
    LoadEditorLevel(app);
    return true;
}

int editorLevel(const App& app) { return static_cast<int>(numberValue(app.Form3.Label1.caption)); }

// A slot that was deleted or never used: no cell and no comment to lose.
bool isEmptySlot(const LevelRecord& record) {
    const bool noCells =
        std::all_of(record.cells.begin(), record.cells.end(), [](std::uint8_t code) { return code == 0; });
    return noCells && shownComment(record).empty();
}

// Storing the board into another level than the one it came from asks
// before that level's content is replaced.
bool mayOverwrite(App& app) {
    const int level = editorLevel(app);
    if (level == app.editor.boardLevel || !app.editor.active) return true;
    const auto record = readLevelRecord(app.folder, editorRecordStart(app));
    if (!record || isEmptySlot(*record)) return true;
    return app.messages.confirmLoss("Level" + levelNumberText(level) + " überschreiben?");
}

// A copy into another level takes the comment, tiles and time unit of the
// level the board came from, as they are stored.
void takeFieldsOf(App& app, int level) {
    const auto record = readLevelRecord(app.folder, recordStart(level, app.headerLength, app.bankOffset));
    if (!record) return;
    EditorMenuWindow& menu = app.Form3;
    menu.Text1.text = shownComment(*record);
    menu.vscroll1.setValue(record->tileCount);
    menu.VScroll2.setValue(record->cheeseUnit);
}

void takeBoard(const App& app, LevelRecord& record) {
    const EditorMenuWindow& menu = app.Form3;
    record.comment = toCp1252(padOrCut(menu.Text1.text, record_byte::kCommentLength));
    record.cheeseUnit = static_cast<std::uint8_t>(menu.VScroll2.value());
    record.tileCount = static_cast<std::uint8_t>(menu.vscroll1.value());
    record.bestHours = record.bestMinutes = record.bestSeconds = 0;
    std::transform(app.LevelGrid.begin(), app.LevelGrid.end(), record.cells.begin(),
                   [](std::int16_t code) { return static_cast<std::uint8_t>(code); });
    record.protectFlag = static_cast<std::uint8_t>(menu.Check1.value());
}
}  // namespace

std::int64_t editorRecordStart(const App& app) {
    return recordStart(editorLevel(app), app.headerLength, app.bankOffset);
}

void loadLevelOntoBoard(App& app) {
    const auto record = readLevelRecord(app.folder, editorRecordStart(app));
    if (!record) {
        reportMissingFile(app);
        return;
    }
    if (!mayDrop(app, Dropped::Board)) return;
    endStroke(app);
    rememberBoard(app);
    for (int i = 0; i < kCells; ++i) {
        const int code = sanitisedLevelCode(record->cells[static_cast<std::size_t>(i)]);
        app.LevelGrid[i] = static_cast<std::int16_t>(code);
        paintCell(app, i, code);
    }
    setBoardLevel(app, editorLevel(app));
}

bool exactlyOneBall(App& app, const std::string& what) {
    const Grid& grid = app.LevelGrid;
    const auto balls = std::count_if(grid.begin(), grid.end(), [](std::int16_t code) {
        return code == level_code::kKa || code == level_code::kKaOnTarget;
    });
    if (balls == 1) return true;
    app.messages.show("kann Level nicht " + what + "! Sie benötigen exakt einen Ball!\rSie haben" + numberText(balls) +
                      " Bälle!");
    return false;
}

void storeLevel(App& app) {
    if (!exactlyOneBall(app, "speichern")) return;
    const int source = app.editor.boardLevel;
    const int target = editorLevel(app);
    const bool copy = app.editor.active && target != source;
    // What the player set for the new level is stored as set.
    const bool carry = copy && !menuFieldsUnsaved(app);
    if (!mayOverwrite(app)) return;
    if (carry) takeFieldsOf(app, source);
    if (!rewriteRecord(app, kStoreButton, [&app](LevelRecord& record) { takeBoard(app, record); })) return;
    setBoardLevel(app, target);
    if (copy) {
        app.messages.show("Level" + levelNumberText(source) + " als Level" + levelNumberText(target) + " gespeichert" +
                              (carry ? ", mit Bemerkung, Bodenplatten und Zeiteinheit." : "."),
                          Buttons::Ok, Icon::Information);
    }
    startLevelCheck(app);
}

void deleteLevel(App& app) {
    if (app.messages.show("Sind Sie sicher?", Buttons::YesNo, Icon::Question) != Answer::Yes) return;
    if (rewriteRecord(app, kDeleteButton, [](LevelRecord& record) { record = LevelRecord{}; })) {
        if (editorLevel(app) == app.editor.checkedLevel) dropLevelCheck(app);
    }
}

}  // namespace talvenmoor
