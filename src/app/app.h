// The application: the windows, the game's variables and the services of
// the machine it runs on, in one object. Tests build a whole application on
// a temporary folder with a hand-driven clock, scripted message boxes and
// silent sound; the Qt binding builds it on the real ones.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/editor_session.h"
#include "app/forms.h"
#include "app/game_state.h"
#include "app/level_check.h"
#include "app/position_search.h"
#include "platform/background_job.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/sound_device.h"
#include "platform/work_folder.h"

namespace talvenmoor {

struct Screen {
    int width = 0;   // twips
    int height = 0;  // twips
};

struct Services {
    WorkFolder& folder;
    Clock& clock;
    MessageBoxes& messages;
    SoundDevice& sound;
    Screen screen;
};

class App : public GameState {
public:
    explicit App(const Services& services);
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    BoardWindow Form1;
    MenuWindow Form2;
    EditorMenuWindow Form3;
    InfoWindow Form4;
    SpriteStoreWindow Form5;
    SaveDialogWindow Form7;

    WorkFolder& folder;
    Clock& clock;
    MessageBoxes& messages;
    SoundDevice& sound;
    Screen screen;

    // The recording buffer or video held open between events (file number 2).
    std::optional<std::string> openVideo;
    // The length of the recording buffer while it holds a whole recording;
    // none once the recording failed or was named. A buffer of another
    // length has been changed behind the game's back.
    std::optional<std::int64_t> bufferLength;
    // Set once the player has been told that the data file cannot be written.
    bool dataFileFailureTold = false;
    EditorSession editor;
    // Tells the editor whether a stored level can be solved; none: no check.
    LevelSolver solveLevel;
    // The check of the level last stored; its result is polled by the
    // editor menu's timer.
    BackgroundJob<SolveOutcome> levelCheck;
    // Finds the solutions of hints; none: H does nothing.
    PositionSolver solvePosition;
    // The search of a hint, polled by the board's timer.
    BackgroundJob<SearchOutcome> hintSearch;
    // Set while the editor's board is played with "Testen": solving it
    // hands the board back to the editor, with no best time kept.
    std::function<void()> endTrial;

    // Ends the program: every window goes away and no further event runs.
    void end();
    bool ended() const { return ended_; }
    std::function<void()> onEnd;

    std::vector<Form*> windows();

private:
    bool ended_ = false;
};

}  // namespace talvenmoor
