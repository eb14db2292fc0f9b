// The window system the game prefers.
#include "qt/platform_choice.h"

#include <string_view>

namespace talvenmoor {

namespace {
// A variable set to an empty text counts as not set.
bool isSet(const char* value) { return value != nullptr && *value != '\0'; }
}  // namespace

// Asks for "xcb" only when a Wayland session also has DISPLAY; without it X11 would have no server
// to connect to.
std::string preferredPlatform(const SessionEnvironment& session) {
    if (isSet(session.qpaPlatform)) return {};
    const bool wayland =
        isSet(session.waylandDisplay) || (isSet(session.sessionType) && std::string_view(session.sessionType) == "wayland");
    if (wayland && isSet(session.display)) return "xcb";
    return {};
}

}  // namespace talvenmoor
