// LoadLevelPreview: the level page shows, and the game takes over, the
// selected level.
#include "storage/level_loading.h"

#include "app/app.h"
#include "rules/board.h"
#include "display/previews.h"
#include "storage/data_file.h"

namespace talvenmoor {

namespace {
// Shows the selected level on the menu page and loads it into the app's state. LoadLevelPreview
// turns the chosen number into a file position, reads the record and fills the labels and the
// cheese clock; drawMap then sanitises, draws and stores each cell. drawMap also reports whether a
// cell holds anything, so it must run before the buttons are set.
void drawMap(App& app, bool fromRecord, const LevelRecord& record, bool& hasContent) {
    for (int i = 0; i < kCells; ++i) {
        int code = app.LevelGrid[i];
        if (fromRecord) {
            code = sanitisedLevelCode(record.cells[static_cast<std::size_t>(i)]);
            if (code > 0) hasContent = true;
        }
        drawMiniCell(app, app.Form2.Picture1, i, code);
        app.LevelGrid[i] = static_cast<std::int16_t>(code);
    }
}
}  // namespace

std::string levelNumberText(int level) {
    std::string text = " ";
    text += twoDigits(level);
    return text;
}

void LoadLevelPreview(App& app) {
    if (app.appMode == kModeStartUp) return;
    MenuWindow& menu = app.Form2;
    bool hasContent = false;
    if (app.appMode == kModeVideoMap) {
        // Draws the grid as it stands; the empty record is not looked at.
        drawMap(app, false, {}, hasContent);
        return;
    }
    menu.Label3.caption = levelNumberText(menu.HScroll1.value());
    const int level = static_cast<int>(numberValue(menu.Label3.caption));
    const auto start = recordStart(level, app.headerLength, app.bankOffset);
    // A data file that vanished or was cut short shows an empty slot.
    const LevelRecord record = readLevelRecord(app.folder, start).value_or(LevelRecord{});

    menu.Label4.caption = std::string(" ").append(record.commentText());
    menu.Label8.caption = rightChars(numberText(record.tileCount), 3);
    app.Form3.vscroll1.setValue(record.tileCount);
    app.carriedTiles = record.tileCount;
    app.cheeseInterval = record.cheeseUnit;
    // Twice the unit: 30 gives 60, and the largest, 255, gives 510.
    app.cheeseCountdown = static_cast<std::int16_t>(2 * record.cheeseUnit);
    app.Form3.VScroll2.setValue(record.cheeseUnit);
    menu.Label7.caption = hmsText(record.bestHours, record.bestMinutes, record.bestSeconds);
    drawMap(app, true, record, hasContent);

    const bool ownBank = !menu.Option1[0].value();
    const bool flagged = record.protectFlag == 1;
    // With the classic bank chosen, these two buttons keep their state.
    if (ownBank) {
        app.Form3.Command1[0].enabled = !flagged;
        app.Form3.Command1[1].enabled = !flagged;
    }
    // The caption doubles as the lock: the next line enables the button only when it is empty.
    menu.Label2.caption = app.bankOffset == kClassicBank || flagged ? " X" : "";
    menu.Command1[1].enabled = menu.Label2.caption.empty();
    menu.Command1[0].enabled = hasContent;
}

}  // namespace talvenmoor
