// Real modal message boxes, with German buttons whatever the locale.
#pragma once

#include <functional>

#include "platform/message_box.h"

namespace talvenmoor {

class QtMessageBoxes : public MessageBoxes {
public:
    // Runs before a box opens, so the windows show what the game has set.
    std::function<void()> beforeShowing;
    Answer ask(const Message& message) override;
};

}  // namespace talvenmoor
