// An open video continued from the menu's play button, played on with the
// recorder running, and left as a new open video. The game must write a
// video it can read itself, and leave the old one as it was.
#include <variant>

#include "app/app.h"
#include "fuzz_check.h"
#include "storage/video_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvenmoor;
    using namespace talvenmoor::fuzzing;
    const Bytes input = inputBytes(data, size);
    testing::GameFixture f;
    startWithVideo(f, input);
    App& app = *f.app;
    if (app.Form2.Command1[0].enabled && app.Form2.Label9.caption == " weiter") {
        app.Form2.Command1[0].click();
        playSomeMoves(f);
        testing::press(f, key_code::kEscape);
        if (app.Form7.visible) {
            const bool named = app.Form7.Text2.visible;
            app.Form7.Check1.setValue(1);
            app.Form7.Text2.text = named ? "WEITER" : "";
            app.Form7.Command2.click();
            if (named) {
                require(std::holds_alternative<Video>(parseVideo(f.temp.readFile("WEITER.KAV"))),
                        "a video the game names is one it can read");
            }
        }
    }
    require(f.temp.readFile(kFuzzVideo) == input, "continuing a video leaves its file as it was");
    return 0;
}
