// The recording buffer from its creation to its naming.
#include "core/recorder.h"

#include "app/app.h"
#include "rules/board.h"
#include "storage/video_files.h"

namespace talvenmoor {

namespace {
int twoDigitField(const std::string& text, std::size_t from) {
    return from < text.size() ? static_cast<int>(numberValue(text.substr(from, 2))) : 0;
}

// The buffer is open and still holds exactly what was recorded.
bool recording(const App& app) {
    return !app.readOnlyMedia && app.openVideo == kRecordingBuffer && app.bufferLength.has_value();
}

// A recording that cannot go on is dropped whole: what the buffer holds is
// no video any more, and it must never replace one.
void stopRecording(App& app) {
    app.openVideo.reset();
    app.bufferLength.reset();
    app.playState = kNoRecording;
    app.messages.show("Der Videorecorder kann nicht aufzeichnen!\rDieses Spiel wird nicht als Video gespeichert.",
                      Buttons::Ok, Icon::Exclamation, "Hinweis");
}

// Appends to the buffer when it still holds exactly what was recorded and
// leaves room for an open video's trailer after the bytes (`reserve`).
bool recordBytes(App& app, const Bytes& bytes, std::int64_t reserve) {
    if (!recording(app)) return false;
    const std::int64_t length = *app.bufferLength + static_cast<std::int64_t>(bytes.size());
    if (length + reserve > kLongestVideo || !app.folder.append(kRecordingBuffer, *app.bufferLength, bytes)) {
        stopRecording(app);
        return false;
    }
    app.bufferLength = length;
    return true;
}
}  // namespace

std::int16_t recorderState(const App& app) {
    return app.Form2.Check3.value() != 0 ? kRecording : kNoRecording;
}

void startBuffer(App& app, const Bytes& start) {
    app.openVideo.reset();
    app.bufferLength.reset();
    if (app.readOnlyMedia) return;
    if (!app.folder.replace(kRecordingBuffer, start)) {
        if (app.playState == kRecording) stopRecording(app);
        return;
    }
    app.openVideo = kRecordingBuffer;
    app.bufferLength = static_cast<std::int64_t>(start.size());
}

void StartRecording(App& app) {
    Bytes header = gridBytes(app.LevelGrid);
    header.push_back(static_cast<std::uint8_t>(app.carriedTiles));
    startBuffer(app, header);
}

void recordByte(App& app, int byte) {
    // Checked first, so that a game without a recording builds no bytes.
    if (recording(app)) recordBytes(app, {static_cast<std::uint8_t>(byte)}, kVideoTrailerLength);
}

void cutRecording(App& app, std::int64_t keep, const Bytes& steps) {
    if (!recording(app)) return;
    Bytes kept = app.folder.readAt(kRecordingBuffer, 1, keep);
    const bool whole = static_cast<std::int64_t>(kept.size()) == keep &&
                       app.folder.knownLength(kRecordingBuffer) == app.bufferLength;
    kept.insert(kept.end(), steps.begin(), steps.end());
    if (!whole || !app.folder.replace(kRecordingBuffer, kept)) {
        stopRecording(app);
        return;
    }
    app.bufferLength = static_cast<std::int64_t>(kept.size());
}

std::optional<std::int64_t> recordedLength(const App& app) {
    return recording(app) ? app.bufferLength : std::nullopt;
}

bool appendOpenVideoTrailer(App& app) {
    // One write, so that no half trailer can be left behind.
    Bytes trailer = gridBytes(app.PlayGrid);
    const Bytes tail = progressTail(progressToStore(app));
    trailer.insert(trailer.end(), tail.begin(), tail.end());
    trailer.push_back(kOpenVideoMarker);
    return recordBytes(app, trailer, 0);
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

Naming nameRecording(App& app, const std::string& typed) {
    const std::string name = videoFileName(typed);
    if (name.empty()) return Naming::BadName;
    app.openVideo.reset();
    if (!app.bufferLength || app.folder.knownLength(kRecordingBuffer) != app.bufferLength) {
        return Naming::NoRecording;
    }
    if (!app.folder.rename(kRecordingBuffer, name)) return Naming::NotRenamed;
    app.bufferLength.reset();
    FileListBox& list = app.Form2.File1;
    // The video chosen on the menu stays chosen, so that a continued one can
    // be continued again; one that the new video replaced is gone.
    const std::string chosen = list.selectedFile();
    list.setPattern("hg.klio");
    list.setPattern(kVideoPattern);
    if (chosen != name) list.reselect(chosen);
    return Naming::Named;
}

}  // namespace talvenmoor
