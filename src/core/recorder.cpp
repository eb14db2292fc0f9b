// The recording buffer from its creation to its naming.
#include "core/recorder.h"

#include "app/app.h"
#include "storage/data_file.h"
#include "storage/video_files.h"

namespace talvenmoor {

namespace {
int twoDigitField(const std::string& text, std::size_t from) {
    return from < text.size() ? static_cast<int>(numberValue(text.substr(from, 2))) : 0;
}

bool bufferOpen(const App& app) { return app.openVideo == std::string(kRecordingBuffer); }
}  // namespace

void StartRecording(App& app) {
    app.openVideo.reset();
    if (app.readOnlyMedia) return;
    app.folder.remove(kRecordingBuffer);
    Bytes header;
    header.reserve(kVideoHeaderLength);
    for (std::int16_t code : app.LevelGrid) header.push_back(static_cast<std::uint8_t>(code));
    header.push_back(static_cast<std::uint8_t>(app.carriedTiles));
    if (app.folder.write(kRecordingBuffer, 1, header)) app.openVideo = kRecordingBuffer;
}

void recordByte(App& app, int byte) {
    if (app.readOnlyMedia || !bufferOpen(app)) return;
    app.folder.append(kRecordingBuffer, {static_cast<std::uint8_t>(byte)});
}

void AppendPlayGrid(App& app) {
    if (app.readOnlyMedia || !bufferOpen(app)) return;
    Bytes grid;
    for (std::int16_t code : app.PlayGrid) grid.push_back(static_cast<std::uint8_t>(code));
    app.folder.append(kRecordingBuffer, grid);
}

void appendOpenVideoTrailer(App& app) {
    AppendPlayGrid(app);
    const CountBytes countdown = splitBase255(app.cheeseCountdown);
    const ElapsedTime time = elapsedToStore(app);
    for (int byte : {static_cast<int>(app.carriedTiles), static_cast<int>(app.cheeseInterval),
                     static_cast<int>(countdown.high), static_cast<int>(countdown.low), time.hours, time.minutes,
                     time.seconds, kOpenVideoMarker}) {
        recordByte(app, byte);
    }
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

std::string hmsText(int hours, int minutes, int seconds) {
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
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
    list.setPattern("hg.klio");
    list.setPattern(kVideoPattern);
    return true;
}

}  // namespace talvenmoor
