// Which window system the game asks Qt for. The game places its windows side
// by side, and a Wayland client cannot place its own windows; so in a
// Wayland session it runs through XWayland wherever that is there.
#pragma once

#include <string>

namespace talvenmoor {

// What the environment tells about the session; a null pointer is a
// variable that is not set.
struct SessionEnvironment {
    const char* qpaPlatform = nullptr;    // QT_QPA_PLATFORM, the user's own choice
    const char* waylandDisplay = nullptr;  // WAYLAND_DISPLAY
    const char* sessionType = nullptr;     // XDG_SESSION_TYPE
    const char* display = nullptr;         // DISPLAY, set when XWayland serves the session
};

// The platform to ask Qt for, or an empty text to leave the choice to Qt.
std::string preferredPlatform(const SessionEnvironment& session);

}  // namespace talvenmoor
