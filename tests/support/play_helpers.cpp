// Level and key helpers for tests of play.
#include "support/play_helpers.h"

#include "core/keys.h"
#include "display/sprite_size.h"
#include "rules/board.h"
#include "storage/data_file.h"
#include "storage/level_sources.h"

namespace talvenmoor::testing {

// Turns a level written as legend rows into a data file, starts a game on it and plays it through
// the window handlers. A character's position in the legend is its cell code, and rows must fit
// the board since nothing is clipped here. `startLevel` has to come before the key, mouse and tick
// helpers, which act on the board window of the same fixture.
Grid levelRows(const std::vector<std::string>& rows) {
    Grid grid{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid[r * kBoardSide + c] = static_cast<std::int16_t>(kLevelLegend.find(rows[r][c]));
        }
    }
    return grid;
}

std::int64_t recordStartOf(const LevelSpec& level) {
    return recordStart(level.level, kSettingsBytes, level.ownBank ? kOwnBank : kClassicBank);
}

LevelRecord recordOf(const std::string& comment, const std::vector<std::string>& rows) {
    LevelRecord record;
    record.comment = toCp1252(padOrCut(comment, record_byte::kCommentLength));
    const Grid cells = levelRows(rows);
    for (int i = 0; i < kCells; ++i) record.cells[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(cells[i]);
    return record;
}

void putLevel(Bytes& dataFile, std::int32_t bankOffset, int level, const LevelRecord& record) {
    const Bytes bytes = record.encode();
    std::copy(bytes.begin(), bytes.end(), dataFile.begin() + recordStart(level, kSettingsBytes, bankOffset));
}

Bytes dataFileWith(const LevelSpec& level) {
    const auto own = static_cast<std::uint8_t>(level.ownBank ? 1 : 0);
    // The third and fourth bytes are opposites that choose the bank, and the fifth is the level:
    // level 7 of the own bank gives 1, 1, 0, 1, 7, 1 and four zeros.
    Bytes file = blankDataFile({1, 1, static_cast<std::uint8_t>(1 - own), own,
                                static_cast<std::uint8_t>(level.level), 1, 0, 0, 0, 0});
    LevelRecord record = recordOf("", level.rows);
    // Zero bytes replace the padded empty text; the length stays `kCommentLength`, as `recordOf`
    // made it.
    record.comment.assign(record_byte::kCommentLength, 0);
    record.tileCount = static_cast<std::uint8_t>(level.tiles);
    record.cheeseUnit = static_cast<std::uint8_t>(level.cheeseUnit);
    record.bestHours = level.best[0];
    record.bestMinutes = level.best[1];
    record.bestSeconds = level.best[2];
    putLevel(file, level.ownBank ? kOwnBank : kClassicBank, level.level, record);
    return file;
}

void startLevel(GameFixture& f, const LevelSpec& level, bool recorder) {
    f.install(dataFileWith(level));
    f.start();
    // The recorder box is set before the click, because the click starts the play.
    f.app->Form2.Check3.setValue(recorder ? 1 : 0);
    f.app->Form2.Command1[0].click();
}

void press(GameFixture& f, int key) {
    f.app->Form1.keyDown(key);
    f.app->Form1.keyUp(key);
}

void pressAll(GameFixture& f, const std::vector<int>& keys) {
    for (int key : keys) press(f, key);
}

void clickCell(GameFixture& f, int cell, int button) {
    const int h = spriteHeight(*f.app);
    // Half a sprite is added to reach the middle of the cell: with a height of 32, column 2 and
    // row 1 give 80 and 48.
    f.app->Form1.Picture1.mouseDown({button, columnOf(cell) * h + h / 2, rowOf(cell) * h + h / 2});
}

void leaveWithVideo(GameFixture& f, const std::string& name, bool open) {
    SaveDialogWindow& dialog = f.app->Form7;
    // ESC is sent only when the dialog is not open yet; a solved game has already opened it.
    if (!dialog.visible) press(f, key_code::kEscape);
    dialog.Check1.setValue(open ? 1 : 0);
    dialog.Text2.text = name;
    dialog.Command2.click();
}

void tick(GameFixture& f, int seconds) {
    // The clock moves first so that the tick sees the new time. Five seconds still make one tick,
    // not five.
    f.clock.advance(seconds);
    f.app->Form1.Timer1.tick();
}

int keyOfLetter(char letter) {
    switch (letter) {
        case 'U': return key_code::kUp;
        case 'D': return key_code::kDown;
        case 'L': return key_code::kLeft;
        // Letters other than U, D and L count as right, so a mistyped solution is not reported
        // here.
        default: return key_code::kRight;
    }
}

}  // namespace talvenmoor::testing
