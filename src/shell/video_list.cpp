// Selecting and deleting videos in the menu's list.
#include "shell/video_list.h"

#include "app/app.h"
#include "core/recorder.h"
#include "display/previews.h"
#include "shell/menu.h"
#include "storage/level_loading.h"
#include "storage/video_files.h"
#include "storage/video_reading.h"

namespace talvenmoor {

namespace {
// A plain video, or a file that is none, cannot be continued: the play
// button stays off until a level or a saved game is chosen again.
void showUncontinuable(App& app) {
    MenuWindow& menu = app.Form2;
    resetPlayButton(app);
    menu.Command1[0].enabled = false;
    menu.Label7.caption = "xx:xx:xx";
    menu.Label3.caption = menu.Label2.caption = " -";
}

// A file in the list may be cut short, changed by hand or gone since the
// folder was read; showing what it holds would show garbage.
void showDamaged(App& app) {
    MenuWindow& menu = app.Form2;
    showUncontinuable(app);
    menu.Label8.caption = " -";
    menu.Label4.caption = " REC: - beschädigt";
    menu.Picture1.clear();
}
}  // namespace

void videoListClick(App& app) {
    MenuWindow& menu = app.Form2;
    menu.Command1[1].enabled = false;
    const auto file = app.folder.read(menu.File1.selectedFile(), kLongestVideo);
    const auto parsed = file ? parseVideo(*file) : std::variant<Video, std::string>("the file cannot be read");
    if (!std::holds_alternative<Video>(parsed)) {
        showDamaged(app);
        return;
    }
    const Video& video = std::get<Video>(parsed);
    app.LevelGrid = video.levelGrid;
    menu.Label8.caption = rightChars(numberText(video.tiles), 3);
    if (video.trailer) {
        // Level number and protection keep the level page's: the continued
        // game's title line takes its level number from there.
        const VideoTrailer& trailer = *video.trailer;
        menu.Command1[0].enabled = true;
        menu.Command1[0].caption = "Spiel fortsetzen";
        menu.Label9.caption = " weiter";
        menu.Label7.caption = hmsText(trailer.hours, trailer.minutes, trailer.seconds);
        app.PlayGrid = trailer.board;
        PreviewPlayGrid(app);
    } else {
        showUncontinuable(app);
        app.appMode = kModeVideoMap;
        LoadLevelPreview(app);
    }
    app.appMode = kModeMenu;
    menu.Label4.caption = " REC: - Schritte:" + numberText(static_cast<long long>(video.steps.size()));
}

void deleteVideoClick(App& app) {
    MenuWindow& menu = app.Form2;
    const std::string name = menu.File1.selectedFile();
    if (name.empty()) return;
    if (app.messages.show("Sind Sie sicher?", Buttons::OkCancel, Icon::Stop) != Answer::Ok) return;
    if (!app.readOnlyMedia && !app.folder.remove(name) && app.folder.exists(name)) {
        app.messages.show("Das Video " + name + " konnte nicht gelöscht werden!", Buttons::Ok, Icon::Exclamation,
                          "Hinweis");
    }
    // A pattern that matches nothing and then the real one: the list reads
    // the folder again and loses its selection.
    menu.File1.setPattern("ho.dfe");
    menu.File1.setPattern(kVideoPattern);
    resetPlayButton(app);
    LoadLevelPreview(app);
}

}  // namespace talvenmoor
