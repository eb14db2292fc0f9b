// The corridor video.
#include "support/corridor_video.h"

#include "core/keys.h"
#include "rules/board.h"
#include "storage/video_files.h"

namespace talvenmoor::testing {

// Builds a video as a board header followed by one byte for each step, so its length is the
// header's plus `steps`. Ka starts on cell 100, the left end of the corridor.
Bytes corridorVideo(int steps, int cheeseEvery) {
    Bytes video(kVideoHeaderLength, level_code::kVoid);
    for (int cell = 101; cell < 120; ++cell) video[cell] = level_code::kFloor;
    video[100] = level_code::kKa;
    if (cheeseEvery > 0) {
        for (int cell = 200; cell < 400; ++cell) video[cell] = level_code::kFloor;
        video[390] = level_code::kCheese;
    }
    video[399] = level_code::kTarget;
    for (int step = 0; step < steps; ++step) {
        if (cheeseEvery > 0 && step % cheeseEvery == cheeseEvery - 1) {
            video.push_back(kCheeseStepByte);
        } else {
            // Without cheese, 19 moves cross the 20 cells: steps 0 to 18 go right, 19 to 37 left.
            video.push_back(static_cast<std::uint8_t>((step / 19) % 2 == 0 ? key_code::kRight : key_code::kLeft));
        }
    }
    return video;
}

}  // namespace talvenmoor::testing
