// A video as the menu's video list reads it when it is selected: its data,
// its map, and for an open video the board it was left with. Selecting
// changes no file.
#include "app/app.h"
#include "fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvenmoor;
    using namespace talvenmoor::fuzzing;
    const Bytes input = inputBytes(data, size);
    testing::GameFixture f;
    startWithVideo(f, input);
    f.app->Form2.Command6[2].click();
    require(f.temp.readFile(kFuzzVideo) == input, "selecting a video leaves its file as it was");
    return 0;
}
