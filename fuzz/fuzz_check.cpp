// The shared pieces of the fuzz targets.
#include "fuzz_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>


namespace talvenmoor::fuzzing {

// Sets up games around a fuzz input and drives them by keys. startWithVideo goes through
// startWithFile, so both run on the playable data file, and a failed require aborts the whole
// process.
void require(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "finding: %s\n", promise);
    std::abort();
}

Bytes inputBytes(const std::uint8_t* data, std::size_t size) { return Bytes(data, data + size); }

Bytes playableDataFile() {
    return testing::dataFileWith({{"k_.~~~_1_x", "__b_c___b_", "_>_v_xs=__", "#__^<_____"}, 2, 1});
}

void playSomeMoves(testing::GameFixture& f) {
    using namespace key_code;
    for (int key : {kRight, kRight, kRight, kDown, kLeft, kUp, kDown, kDown, kRight, kLeft, kUp, kRight}) {
        testing::press(f, key);
        testing::tick(f, 1);
    }
}

void startWithFile(testing::GameFixture& f, const std::string& name, const Bytes& input) {
    f.install(playableDataFile());
    // Written before start, because the start-up already scans the saved game slots.
    f.temp.writeFile(name, input);
    f.start();
}

bool startWithVideo(testing::GameFixture& f, const Bytes& input) {
    startWithFile(f, kFuzzVideo, input);
    FileListBox& list = f.app->Form2.File1;
    const auto& items = list.items();
    const auto found = std::find(items.begin(), items.end(), kFuzzVideo);
    if (found == items.end()) return false;
    // The row is the distance from the first item, so a video listed third is selected as 2; an
    // unlisted one has returned above with nothing selected.
    list.select(static_cast<int>(found - items.begin()));
    return true;
}

}  // namespace talvenmoor::fuzzing
