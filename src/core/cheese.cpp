// Cheese growth. Marking first and painting after keeps cells taken by one
// spread from spreading further in the same spread.
#include "core/cheese.h"

#include "app/app.h"
#include "core/board.h"
#include "core/play_codes.h"
#include "core/recorder.h"
#include "display/sprite_size.h"
#include "sound/effects.h"
#include "storage/video_files.h"

namespace talvenmoor {

namespace {
using namespace play_code;

// Cheese grows onto free ground that is neither void, a target field, a
// tile stack, a barrier nor cheese already.
bool cheeseTakes(int code) {
    return code != kVoid && occupant(code) == occupant_code::kNothing && code != kTarget && code != kCheese &&
           code != kTileStack && code != kBarrier;
}
}  // namespace

void CountCheeseDown(App& app) {
    --app.cheeseCountdown;
    if (app.cheeseCountdown > 0) return;
    app.cheeseCountdown = static_cast<std::int16_t>(2 * app.cheeseInterval);
    if (app.playState == kRecording) recordByte(app, kCheeseStepByte);
    SpreadCheese(app);
}

void SpreadCheese(App& app) {
    Grid& grid = app.PlayGrid;
    for (int i = 0; i < kCells; ++i) {
        if (grid[i] != kCheese) continue;
        for (Direction direction : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
            const auto cell = neighbour(i, direction);
            if (cell && cheeseTakes(grid[*cell])) grid[*cell] = kMarkedByCheese;
        }
    }
    PaintCheese(app);
}

void PaintCheese(App& app) {
    playEffect(app, Effect::Cheese);
    for (int i = 0; i < kCells; ++i) {
        if (app.PlayGrid[i] != kMarkedByCheese) continue;
        app.PlayGrid[i] = kCheese;
        paintCell(app, i, level_code::kCheese);
    }
    app.Form1.Picture1.refresh();
}

}  // namespace talvenmoor
