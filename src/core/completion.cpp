// RecordLevelTime: the four messages, the three best-time bytes, and the
// save dialog in its solved form.
#include "core/completion.h"

#include "app/app.h"
#include "core/play_control.h"
#include "storage/data_file.h"
#include "storage/data_file_writing.h"
#include "storage/level_loading.h"

namespace talvenmoor {

namespace {
// A text that ends before `from` gives 0, since substr would throw for a start past the end.
int field(const std::string& text, std::size_t from) {
    return from < text.size() ? static_cast<int>(numberValue(text.substr(from, 2))) : 0;
}

// A best of 0 means no time is kept yet. It has to be tested first, or every solved time above 0
// would count as slower.
std::string verdict(long best, long solved) {
    if (best == 0) return "Gratulation!";
    if (solved < best) return "Großartig! Das war besser als letztes Mal!";
    if (solved > best) return "Gut gemacht. Aber Sie waren schonmal schneller!";
    return "Sehr gut. Exakt die gleiche Zeit wie zuvor!";
}

// The three two-digit fields become one byte each: "00:12:34" is written as 0, 12, 34 from the
// record's kBestHours byte on.
void storeBestTime(App& app, const std::string& solvedText) {
    MenuWindow& menu = app.Form2;
    menu.Label3.caption = levelNumberText(menu.HScroll1.value());
    const int level = static_cast<int>(numberValue(menu.Label3.caption));
    const auto start = recordStart(level, app.headerLength, app.bankOffset);
    const Bytes time = {static_cast<std::uint8_t>(field(solvedText, 0)),
                        static_cast<std::uint8_t>(field(solvedText, 3)),
                        static_cast<std::uint8_t>(field(solvedText, 6))};
    writeDataFile(app, start + record_byte::kBestHours, time);
}

// Leaving kModeMenu makes inPlay false, so board clicks, walks and pushes stop. A suspended
// recording counts as none here and hides Text2 and Label1.
void prepareSolvedDialog(App& app) {
    SaveDialogWindow& dialog = app.Form7;
    app.appMode = kModeStopped;
    dialog.Text1.visible = false;
    app.Form1.enabled = false;
    const bool recording = app.playState == kRecording;
    dialog.Text2.visible = dialog.Label1.visible = recording;
    dialog.Check1.visible = false;
    dialog.Check1.setValue(0);
    for (auto& slot : dialog.Command1) slot.enabled = false;
}
}  // namespace

// "01:02:03" gives 3600 + 120 + 3 = 3723.
long secondsOfHms(const std::string& text) {
    return 3600L * field(text, 0) + 60L * field(text, 3) + field(text, 6);
}

bool continuedGame(const App& app) { return !app.carriedTime.empty(); }

void RecordLevelTime(App& app) {
    // A board tried from the editor keeps no best time and is not saved:
    // it goes back to the editor.
    if (app.endTrial) {
        app.messages.show("Gratulation!");
        // The callback runs from a copy, so it stays alive even if app.endTrial is cleared or
        // replaced during the call.
        const auto backToEditor = app.endTrial;
        backToEditor();
        return;
    }
    const std::string solvedText = app.Form1.caption.substr(0, 8);
    // A hint rules out a best time even in a continued game, so it is tested first.
    if (app.hint.given) {
        app.messages.show("Gratulation! Mit Hinweis gibt es keine Bestzeit.");
    } else if (continuedGame(app)) {
        app.messages.show("Gratulation!");
    } else {
        const long best = secondsOfHms(app.Form2.Label7.caption);
        const long solved = secondsOfHms(solvedText);
        app.messages.show(verdict(best, solved));
        // The test for 0 lets a first time through, which solved <= best would refuse.
        if (best == 0 || solved <= best) storeBestTime(app, solvedText);
    }
    prepareSolvedDialog(app);
    OpenSaveDialog(app);
}

}  // namespace talvenmoor
