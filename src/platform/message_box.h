// Modal message boxes. The game asks; the box holds the caller until the
// player answers. The Qt binding shows real boxes with German buttons,
// tests answer from a script.
#pragma once

#include <string>

namespace talvenmoor {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Icon { None, Stop, Question, Exclamation, Information };
enum class Answer { Ok, Cancel, Yes, No };

// The title a box shows when it is given none of its own.
inline constexpr const char* kApplicationTitle = "TALVENMOOR";

struct Message {
    std::string text;   // lines are separated by a carriage return
    Buttons buttons = Buttons::Ok;
    Icon icon = Icon::None;
    std::string title;  // already defaulted to the application title
    // Enter answers with the second button ("Nein", "Abbrechen") rather
    // than the first.
    bool secondIsDefault = false;
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual Answer ask(const Message& message) = 0;

    // Shows a box; an empty title becomes the application title.
    Answer show(const std::string& text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
                const std::string& title = {}) {
        return ask({text, buttons, icon, title.empty() ? kApplicationTitle : title});
    }

    // Asks before something would be lost: "Ja" goes on, "Nein" (the
    // default) keeps everything as it was.
    bool confirmLoss(const std::string& text) {
        return ask({text, Buttons::YesNo, Icon::Question, kApplicationTitle, true}) == Answer::Yes;
    }
};

}  // namespace talvenmoor
