// The play control: starts, keys, pause, restart, the clock tick and the
// title line.
#include "core/play_control.h"

#include "app/app.h"
#include "core/box_push.h"
#include "core/cheese.h"
#include "core/click_walk.h"
#include "core/hint.h"
#include "core/keys.h"
#include "core/movement.h"
#include "core/playback.h"
#include "core/recorder.h"
#include "core/take_back.h"
#include "display/board_painting.h"
#include "display/sprite_size.h"
#include "storage/level_loading.h"

namespace talvenmoor {

namespace {
constexpr const char* kGameTitle = "Talvenmoor";

bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

void startPlay(App& app) {
    MenuWindow& menu = app.Form2;
    BoardWindow& board = app.Form1;
    for (std::size_t k = 0; k < menu.Command2.size(); ++k) {
        app.Form7.Command1[k].font.bold = menu.Command2[k].enabled;
    }
    board.caption = kIdleTitle;
    // The key that ended the last game went up in the save dialog: the
    // board never saw it, and the first key here must not wait for it.
    app.keyHeld = false;
    forgetSteps(app);
    forgetHint(app);
    app.playState = recorderState(app);
    if (app.playState == kRecording) StartRecording(app);
    ApplySpriteSize(app);
    menu.hide();
    if (!startsWith(menu.Command1[0].caption, kGameTitle)) {
        // A loaded saved game goes on with its clock running and unrecorded.
        app.playState = kNoRecording;
        app.startTime = app.clock.now();
        ++app.cheeseCountdown;
        menu.Command1[0].caption = "Talvenmoor spielen";
        menu.Frame1[1].visible = false;
    } else {
        app.startTime = kLevelToConvert;
        app.carriedTime.clear();
    }
    board.show();
    board.Picture1.refresh();
    board.Timer1.enabled = true;
}

void startEditor(App& app) {
    BoardWindow& board = app.Form1;
    board.caption = "Talvenmoor - Editor";
    board.Command2[1].caption = "Fill";
    board.Label1[1].caption = " 0";
    // Until the mouse is on the board no cell is shown, nor a time left
    // over there from an earlier game.
    board.Label1[0].caption.clear();
    app.playState = kNoRecording;
    ApplySpriteSize(app);
    board.Picture2.picture = board.Image1[0].picture();
    app.Form2.hide();
    app.Form3.Command1[1].enabled = app.Form3.Command1[2].enabled = !app.readOnlyMedia;
    board.show();
    board.Picture1.refresh();
    app.startTime = kClockNotStarted;
}

// The pause lasts exactly as long as its box is open; the clock skips it.
void pause(App& app) {
    BoardWindow& board = app.Form1;
    app.pauseStart = app.clock.now();
    board.hide();
    board.Timer1.enabled = false;
    app.messages.show("Ka legt eine Pause ein.\r\rWann geht es weiter?...", Buttons::Ok, Icon::Information,
                      " Talvenmoor");
    board.show();
    board.Timer1.enabled = true;
    app.lastTick = app.clock.now();
    PaintPlayGrid(app);
}

void endPause(App& app) {
    app.startTime += app.clock.now() - app.pauseStart;
    app.pauseStart = 0;
}

void leaveForSaveDialog(App& app) {
    SaveDialogWindow& dialog = app.Form7;
    const bool recording = app.playState == kRecording;
    dialog.Text2.visible = dialog.Label1.visible = dialog.Check1.visible = recording;
    dialog.Check1.setValue(recording ? 1 : 0);
    if (app.startTime <= kClockNotStarted) {
        dialog.Check1.setValue(0);
        dialog.Check1.visible = false;
    }
    if (!app.readOnlyMedia) {
        for (auto& slot : dialog.Command1) slot.enabled = true;
    }
    dialog.Text1.visible = true;
    if (recording) app.playState = kRecordingSuspended;
    OpenSaveDialog(app);
    // From here on the carried time is the bare "hh:mm:ss" the savers add.
    if (app.carriedTime.size() > 8) app.carriedTime = app.carriedTime.substr(7, 8);
}

void restartLevel(App& app) {
    app.Form1.caption = kIdleTitle;
    forgetSteps(app);
    app.playState = recorderState(app);
    LoadLevelPreview(app);
    if (app.playState == kRecording) StartRecording(app);
    app.carriedTime.clear();
    app.startTime = kLevelToConvert;
    PaintLevel(app);
    dropHintArrow(app);
    app.startTime = kClockNotStarted;
}
}  // namespace

void playButtonClick(App& app, int index) {
    if (index == 0 && !startsWith(app.Form2.Label9.caption, " V")) {
        StartFromVideo(app);
        return;
    }
    app.appMode = static_cast<std::int16_t>(index);
    if (index == 0) {
        startPlay(app);
    } else {
        startEditor(app);
    }
    PaintLevel(app);
}

void boardKeyDown(App& app, int key) {
    stopWalk(app);
    stopPush(app);
    // The editor keeps the board's keys to itself; none of them may touch
    // its LevelGrid or the play state.
    if (app.keyHeld || app.appMode == kModeStopped) return;
    app.lastKey = static_cast<std::int16_t>(key);
    if (key == key_code::kR) {
        PaintPlayGrid(app);
        return;
    }
    if (app.playState == kPlayback) {
        playbackKey(app, key);
        return;
    }
    if (key == key_code::kSpace && app.pauseStart == 0 && app.startTime > kClockNotStarted) pause(app);
    if (key == key_code::kSpace && app.pauseStart != 0) endPause(app);
    if (key_code::isArrow(key)) MovePlayer(app);
    if (key == key_code::kBackspace) takeBackKey(app);
    if (key == key_code::kH) hintKey(app);
    if (key == key_code::kEscape) leaveForSaveDialog(app);
    if (key == key_code::kU) restartLevel(app);
}

void boardKeyUp(App& app) { app.keyHeld = false; }

void boardTick(App& app) {
    if (app.appMode == kModeStopped) return;
    const Moment now = app.clock.now();
    if (app.startTime == kClockNotStarted) app.lastTick = now;
    if (app.pauseStart != 0) return;
    if (now != app.lastTick && app.playState != kPlayback && app.cheeseInterval > 0 &&
        app.startTime > kClockNotStarted) {
        CountCheeseDown(app);
        app.lastTick = app.clock.now();
    }
    app.keyHeld = false;
    if (app.playState != kPlayback && app.startTime > kClockNotStarted) {
        app.Form1.caption = titleLine(app) + hintSearchNote(app);
    }
    if (app.playState == kPlayback) app.Form1.caption = playbackTitle(app);
    // Last, as a key would come after the tick: a step that solves the level
    // leaves the board's title to the save dialog.
    hintTick(app);
    walkOn(app);
    pushOn(app);
}

std::string titleLine(App& app) {
    const int countdown = app.cheeseCountdown;
    const int minutes = countdown >= 60 ? countdown / 60 : 0;
    const int seconds = countdown - 60 * minutes;
    return formatHms(app.clock.now() - app.startTime) + app.carriedTime + "    F:" + numberText(app.carriedTiles) +
           "    C: " + twoDigits(minutes) + ":" + twoDigits(seconds) + "     Level:" + app.Form2.Label3.caption;
}

void OpenSaveDialog(App& app) {
    BoardWindow& board = app.Form1;
    SaveDialogWindow& dialog = app.Form7;
    board.enabled = false;
    app.appMode = kModeStopped;
    if (startsWith(board.caption, kGameTitle)) {
        board.caption = "00:00:00";
        dialog.Text2.visible = dialog.Label1.visible = false;
    }
    board.Label1[0].caption = board.caption;
    dialog.Text2.text.clear();
    dialog.show();
}

}  // namespace talvenmoor
