// A video played back from the menu's list by a double click: step by step,
// the rest at once with SPACE, and the end message; an open video is
// continued instead and left again. The video itself never changes.
#include "app/app.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvenmoor;
    using namespace talvenmoor::fuzzing;
    using namespace key_code;
    const Bytes input = inputBytes(data, size);
    testing::GameFixture f;
    FileListBox& list = f.app->Form2.File1;
    if (startWithVideo(f, input)) list.doubleClick(list.selectedIndex());
    if (f.app->Form1.visible) {
        for (int key : {kRight, kR, kLeft, kSpace, kDown, kEscape}) testing::press(f, key);
        if (f.app->Form7.visible) f.app->Form7.Command2.click();
    }
    require(f.temp.readFile(kFuzzVideo) == input, "playing a video back leaves its file as it was");
    return 0;
}
