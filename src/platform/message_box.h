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
};

}  // namespace talvenmoor
