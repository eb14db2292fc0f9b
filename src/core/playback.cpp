// Video playback and the continuing of an open video.
#include "core/playback.h"

#include "app/app.h"
#include "core/cheese.h"
#include "core/hint.h"
#include "core/keys.h"
#include "core/movement.h"
#include "core/recorder.h"
#include "core/take_back.h"
#include "display/board_painting.h"
#include "display/sprite_size.h"
#include "storage/level_loading.h"
#include "storage/video_files.h"
#include "storage/video_reading.h"

namespace talvenmoor {

namespace {
void endPlayback(App& app) {
    app.playState = kNoRecording;
    app.openVideo.reset();
    app.Form2.show();
    app.Form1.hide();
    app.Form1.Timer1.enabled = false;
    LoadLevelPreview(app);
}

// The continued game's recording goes on from the old one: the buffer
// starts with the video's header and steps.
void continueOpenVideo(App& app, const Video& video, const Bytes& file) {
    const VideoTrailer& trailer = *video.trailer;
    app.playState = recorderState(app);
    startBuffer(app, Bytes(file.begin(), file.end() - kVideoTrailerLength));
    takeOverProgress(app, trailer);
    ++app.cheeseCountdown;
}
}  // namespace

void StartFromVideo(App& app) {
    const std::string name = app.Form2.File1.selectedFile();
    const auto file = name.empty() ? std::nullopt : app.folder.read(name, kLongestVideo);
    const auto parsed = file ? parseVideo(*file) : std::variant<Video, std::string>("the file cannot be read");
    if (std::holds_alternative<std::string>(parsed)) {
        app.messages.show("Das Video " + name + " ist beschädigt!", Buttons::Ok, Icon::Exclamation);
        return;
    }
    const Video& video = std::get<Video>(parsed);
    const auto length = static_cast<std::int32_t>(file->size());
    // A game that was stopped leaves appMode 1, which would freeze the board.
    app.appMode = kModeMenu;
    app.carriedTime.clear();
    forgetSteps(app);
    forgetHint(app);
    app.playState = kPlayback;
    app.openVideo = name;
    app.videoLength = length;
    const std::int32_t gridOffset = video.trailer ? length - kVideoTrailerLength : 0;
    app.videoPos = gridOffset + kVideoHeaderLength + 1;
    // A plain video starts from its header's level; an open video's board is
    // taken over from its trailer.
    app.startTime = video.trailer ? kClockNotStarted : kLevelToConvert;
    app.LevelGrid = video.levelGrid;
    PaintLevel(app);
    ApplySpriteSize(app);
    if (video.trailer) {
        continueOpenVideo(app, video, *file);
    } else {
        app.carriedTiles = static_cast<std::int16_t>(video.tiles);
    }
    app.Form2.hide();
    app.Form1.show();
    app.Form1.Timer1.enabled = true;
    app.Form1.enabled = true;
    if (app.playState != kPlayback) app.startTime = app.clock.now();
    PaintPlayGrid(app);
}

void replayStepByte(App& app, int byte) {
    app.lastKey = static_cast<std::int16_t>(byte);
    app.keyHeld = false;
    if (byte == kCheeseStepByte) SpreadCheese(app);
    if (key_code::isArrow(byte)) MovePlayer(app);
}

void playbackKey(App& app, int key) {
    if (key == key_code::kEscape) {
        endPlayback(app);
        return;
    }
    // The rest of the video is read once, so that fast motion does not open
    // the file for every byte.
    const std::int32_t first = app.videoPos;
    const Bytes rest = app.folder.readAt(app.openVideo.value_or(""), first, app.videoLength - first + 1);
    const auto replayAt = [&](std::int32_t position) {
        const auto k = static_cast<std::size_t>(position - first);
        if (k < rest.size()) replayStepByte(app, rest[k]);
    };
    if (key == key_code::kSpace) {
        for (; app.videoPos < app.videoLength; ++app.videoPos) replayAt(app.videoPos);
    }
    replayAt(app.videoPos);
    if (app.videoPos <= app.videoLength) {
        ++app.videoPos;
        return;
    }
    app.messages.show("Ende des Videoaufzeichnung!");
    endPlayback(app);
}

std::string playbackTitle(const App& app) {
    return "Videoaufzeichnung - Schritte: " + numberText(app.videoLength - app.videoPos + 1) + "    F:" +
           numberText(app.carriedTiles);
}

}  // namespace talvenmoor
