// Main and CheckWriteAccess: the steps before the info window's OK button
// opens the menu.
#include "shell/startup.h"

#include <algorithm>

#include "app/picture_ids.h"
#include "core/position_solving.h"
#include "display/sprite_size.h"
#include "editor/level_solving.h"
#include "shell/events.h"
#include "shell/saved_slots.h"
#include "sound/effects.h"
#include "storage/data_file.h"
#include "storage/video_files.h"

namespace talvenmoor {

namespace {
constexpr const char* kLockFileName = "TALVMOOR.LCK";
constexpr std::array<std::size_t, 3> kSizeBases = {kLargeBase, kMediumBase, kSmallBase};

void birthdayNote(App& app) {
    const Moment today = app.clock.now();
    if (formatMonthDay(today) != kBirthdayMonthDay) return;
    const long long age = numberValue(formatYear(today)) - kBirthYear;
    app.messages.show("Der Autor feiert heute seinen" + numberText(age) + ". Geburtstag!\r" +
                          "  Schreiben Sie ihm doch eine nette e-Mail...",
                      Buttons::Ok, Icon::Exclamation, "Wichtige Info");
}

// A size is offered when 20 of its sprites fit one above the other.
void fitSizesToScreen(App& app) {
    auto& sizes = app.Form2.Option2;
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        const int h = app.Form5.Image1[kSizeBases[k]].place.height;
        if (app.screen.height / h < kBoardSide) sizes[k].enabled = false;
    }
    for (std::size_t k = sizes.size(); k-- > 0;) {
        if (sizes[k].enabled) sizes[k].setValue(true);
    }
}

void centre(App& app, Form& form) {
    form.place.left = (app.screen.width - form.place.width) / 2;
    form.place.top = (app.screen.height - form.place.height) / 2;
}

void stop(App& app, const std::string& firstLine) {
    app.messages.show(firstLine + "\rProgramm bricht ab!", Buttons::Ok, Icon::Stop, "Fehlermeldung");
    app.end();
}

bool acceptedLength(std::int64_t length) { return length >= kSmallestDataFile && length <= kLongestDataFile; }

// A missing, empty, short or overlong data file stops the program before
// anything is written. An empty one is a leftover of the failed open and is deleted.
bool checkDataFile(App& app) {
    if (!app.folder.open(kDataFileName)) {
        stop(app, "Datei TALVMOOR.DAT nicht gefunden!");
        return false;
    }
    const auto length = app.folder.length(kDataFileName);
    if (length == 0) {
        if (!app.readOnlyMedia) app.folder.remove(kDataFileName);
        stop(app, "Datei TALVMOOR.DAT nicht gefunden!");
        return false;
    }
    if (!acceptedLength(length)) {
        stop(app, "Datei TALVMOOR.DAT ist beschädigt!");
        return false;
    }
    return true;
}

// A lock that cannot be opened may be another copy's: this one writes
// nothing, as on a CD, and says why.
void tellUnsureLock(App& app) {
    app.readOnlyMedia = true;
    app.folder.refuseWrites();
    app.messages.show(std::string(kLockFileName) + " kann nicht geöffnet werden: " + app.folder.lastFailure() +
                          ".\rVielleicht läuft Talvenmoor in diesem Ordner schon:\rweder Ihre Rekorde, noch die "
                          "Videos\roder die selbsterstellten Levels werden gespeichert!",
                      Buttons::Ok, Icon::Exclamation, "Hinweis");
}

void applySettings(App& app, const Bytes& header) {
    using namespace settings_byte;
    const auto byte = [&](int position) { return static_cast<int>(header[position - 1]); };
    MenuWindow& menu = app.Form2;
    menu.Check1.setValue(byte(kAutoRedraw) != 0 ? 1 : 0);
    menu.Check2.setValue(byte(kSound) != 0 ? 1 : 0);
    menu.Option1[0].setValue(byte(kClassicSelected) != 0);
    menu.Option1[1].setValue(byte(kOwnSelected) != 0);
    // A header with neither bank chosen shows the classic levels.
    if (!menu.Option1[0].value() && !menu.Option1[1].value()) menu.Option1[0].setValue(true);
    menu.HScroll1.setValue(byte(kLevel));
    const int sizeBytes[] = {kLarge, kMedium, kSmall};
    for (std::size_t k = 0; k < menu.Option2.size(); ++k) {
        if (menu.Option2[k].enabled) menu.Option2[k].setValue(byte(sizeBytes[k]) != 0);
    }
    // A high byte above 128 would overflow the 16-bit count; it is capped
    // like any count above 32760.
    const int count = std::min(joinBase255({header[kCountHigh - 1], header[kCountLow - 1]}), 32761);
    std::string marker = " ";
    app.playCount = static_cast<std::int16_t>(count);
    if (app.playCount > 32760) {
        app.playCount = 32760;
        marker = ">";
    }
    app.Form4.Label5[3].caption = marker + numberText(app.playCount);
}
}  // namespace

void CheckWriteAccess(App& app) {
    if (app.folder.canCreateFiles()) return;
    app.readOnlyMedia = true;
    app.messages.show(
        "Wenn Sie Talvenmoor von der CD spielen,\rwerden weder Ihre Rekorde, noch die Videos\r"
        "oder die selbsterstellten Levels gespeichert!",
        Buttons::Ok, Icon::Exclamation, "Hinweis");
}

void Main(App& app) {
    // A second copy in the same folder would share the recording buffer,
    // the slots and the data file with the first: it stops at once. The
    // lock is taken only for a data file that will be accepted, so that a
    // refused start leaves nothing behind.
    const bool dataAccepted = acceptedLength(app.folder.length(kDataFileName));
    const auto claim = dataAccepted ? app.folder.claim(kLockFileName) : WorkFolder::Claim::Ours;
    if (claim == WorkFolder::Claim::Theirs) {
        stop(app, "Talvenmoor läuft in diesem Ordner schon!");
        return;
    }
    birthdayNote(app);
    app.menuShown = false;
    app.readOnlyMedia = false;
    app.appMode = kModeStartUp;
    if (claim == WorkFolder::Claim::Unsure) {
        tellUnsureLock(app);
    } else {
        CheckWriteAccess(app);
    }
    fitSizesToScreen(app);
    for (Form* form : {static_cast<Form*>(&app.Form2), static_cast<Form*>(&app.Form3),
                       static_cast<Form*>(&app.Form4), static_cast<Form*>(&app.Form5),
                       static_cast<Form*>(&app.Form7)}) {
        centre(app, *form);
    }
    app.Form4.Command1.enabled = false;
    app.Form4.show();
    app.Form1.place.left = 200;
    app.Form1.place.top = 200;
    ApplySpriteSize(app);
    if (!checkDataFile(app)) return;

    const Bytes header = app.folder.readAt(kDataFileName, 1, kSettingsBytes);
    if (header.size() < kSettingsBytes) {
        stop(app, "Datei TALVMOOR.DAT ist nicht lesbar!");
        return;
    }
    applySettings(app, header);
    ++app.playCount;
    LoadSounds(app);
    auto& sizes = app.Form2.Option2;
    if (!sizes[0].value() && !sizes[1].value()) sizes[2].setValue(true);
    scanSavedSlots(app);
    app.Form2.File1.setPattern(kVideoPattern);
    app.playState = kRecording;
    app.headerLength = static_cast<std::int32_t>(app.folder.length(kDataFileName) - kBanksLength);
    app.Form4.Command1.enabled = true;
    if (app.readOnlyMedia) {
        app.Form2.Check3.setValue(0);
        app.Form2.Check3.enabled = false;
        for (auto& button : app.Form7.Command1) button.enabled = false;
        app.Form7.Text1.enabled = false;
    }
}

std::unique_ptr<App> createGame(const Services& services) {
    auto app = std::make_unique<App>(services);
    connectEvents(*app);
    app->solveLevel = solveStoredLevel;
    app->solvePosition = searchSolution;
    return app;
}

}  // namespace talvenmoor
