// In a Wayland session the game goes through XWayland when it can, and a
// platform the user chose stands.
#include <gtest/gtest.h>

#include "qt/platform_choice.h"

namespace talvenmoor {
namespace {

struct Case {
    const char* what;
    SessionEnvironment session;
    std::string expected;
};

TEST(PlatformChoice, XWaylandInAWaylandSession) {
    const Case cases[] = {
        {"Wayland with XWayland", {nullptr, "wayland-0", "wayland", ":0"}, "xcb"},
        {"only the Wayland socket tells", {nullptr, "wayland-0", nullptr, ":1"}, "xcb"},
        {"only the session type tells", {nullptr, nullptr, "wayland", ":1"}, "xcb"},
        {"Wayland without XWayland", {nullptr, "wayland-0", "wayland", nullptr}, ""},
        {"an empty DISPLAY is no XWayland", {nullptr, "wayland-0", "wayland", ""}, ""},
        {"the user's choice stands", {"wayland", "wayland-0", "wayland", ":0"}, ""},
        {"an empty choice is none", {"", "wayland-0", "wayland", ":0"}, "xcb"},
        {"an X session", {nullptr, nullptr, "x11", ":0"}, ""},
        {"nothing at all", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(preferredPlatform(c.session), c.expected) << c.what;
}

}  // namespace
}  // namespace talvenmoor
