// The recording buffer from its creation to its naming.
#include "core/recorder.h"

#include "app/app.h"
#include "core/board.h"
#include "storage/video_files.h"

namespace talvenmoor {

namespace {
int twoDigitField(const std::string& text, std::size_t from) {
    return from < text.size() ? static_cast<int>(numberValue(text.substr(from, 2))) : 0;
}

bool bufferOpen(const App& app) { return app.openVideo == std::string(kRecordingBuffer); }

void recordBytes(App& app, const Bytes& bytes) {
    if (app.readOnlyMedia || !bufferOpen(app)) return;
    app.folder.append(kRecordingBuffer, bytes);
}
}  // namespace

std::int16_t recorderState(const App& app) {
    return app.Form2.Check3.value() != 0 ? kRecording : kNoRecording;
}

void StartRecording(App& app) {
    app.openVideo.reset();
    if (app.readOnlyMedia) return;
    app.folder.remove(kRecordingBuffer);
    Bytes header = gridBytes(app.LevelGrid);
    header.push_back(static_cast<std::uint8_t>(app.carriedTiles));
    if (app.folder.write(kRecordingBuffer, 1, header)) app.openVideo = kRecordingBuffer;
}

void recordByte(App& app, int byte) { recordBytes(app, {static_cast<std::uint8_t>(byte)}); }

void AppendPlayGrid(App& app) { recordBytes(app, gridBytes(app.PlayGrid)); }

void appendOpenVideoTrailer(App& app) {
    AppendPlayGrid(app);
    Bytes tail = progressTail(progressToStore(app));
    tail.push_back(kOpenVideoMarker);
    recordBytes(app, tail);
}

GameProgress progressToStore(const App& app) {
    GameProgress progress;
    progress.board = app.PlayGrid;
    progress.tiles = app.carriedTiles;
    progress.cheeseUnit = app.cheeseInterval;
    progress.countdown = app.cheeseCountdown;
    const ElapsedTime time = elapsedToStore(app);
    progress.hours = time.hours;
    progress.minutes = time.minutes;
    progress.seconds = time.seconds;
    return progress;
}

void takeOverProgress(App& app, const GameProgress& progress) {
    app.PlayGrid = progress.board;
    // Ka may have been left on any ground, an arrow or ice as well.
    app.playerCell = static_cast<std::int16_t>(cellOfKa(progress.board));
    app.carriedTiles = static_cast<std::int16_t>(progress.tiles);
    app.cheeseInterval = static_cast<std::int16_t>(progress.cheeseUnit);
    app.cheeseCountdown = static_cast<std::int16_t>(progress.countdown);
    app.carriedTime = carriedTimeText(progress.hours, progress.minutes, progress.seconds);
}

ElapsedTime elapsedToStore(const App& app) {
    ElapsedTime time;
    const std::string& clock = app.Form1.Label1[0].caption;
    if (clock.size() > 2 && clock[2] == ':') {
        time = {twoDigitField(clock, 0), twoDigitField(clock, 3), twoDigitField(clock, 6)};
    }
    const std::string& carried = app.carriedTime;
    if (carried.empty()) return time;
    time.hours += twoDigitField(carried, 0);
    time.minutes += twoDigitField(carried, 3);
    time.seconds += twoDigitField(carried, 6);
    if (time.seconds > 59) {
        time.seconds -= 60;
        ++time.minutes;
    }
    if (time.minutes > 59) {
        time.minutes -= 60;
        ++time.hours;
    }
    if (time.hours > 99) time = {};
    return time;
}

std::string carriedTimeText(int hours, int minutes, int seconds) {
    return "      (" + hmsText(hours, minutes, seconds) + ")";
}

std::string videoFileName(const std::string& typed) {
    if (typed.find_first_not_of(' ') == std::string::npos) return "";
    const std::string name = typed + ".KAV";
    return WorkFolder::isPlainName(name) ? name : "";
}

bool nameRecording(App& app, const std::string& typed) {
    const std::string name = videoFileName(typed);
    if (name.empty()) return false;
    app.openVideo.reset();
    if (!app.folder.rename(kRecordingBuffer, name)) return false;
    FileListBox& list = app.Form2.File1;
    // The video chosen on the menu stays chosen, so that a continued one can
    // be continued again; one that the new video replaced is gone.
    const std::string chosen = list.selectedFile();
    list.setPattern("hg.klio");
    list.setPattern(kVideoPattern);
    if (chosen != name) list.reselect(chosen);
    return true;
}

}  // namespace talvenmoor
