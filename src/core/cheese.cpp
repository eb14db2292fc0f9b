// The cheese countdown, and the spreads the rules make drawn and sounded.
#include "core/cheese.h"

#include "app/app.h"
#include "core/take_back.h"
#include "display/sprite_size.h"
#include "sound/effects.h"
#include "storage/video_files.h"

namespace talvenmoor {

void CountCheeseDown(App& app) {
    --app.cheeseCountdown;
    if (app.cheeseCountdown > 0) return;
    // With an interval of 5 the countdown restarts at 10, so the next spread comes on the tenth
    // call from here.
    app.cheeseCountdown = static_cast<std::int16_t>(2 * app.cheeseInterval);
    // Both history calls come ahead of the spread, while app still holds the position the spread
    // is about to change.
    beforeStep(app);
    keepStep(app, kCheeseStepByte);
    SpreadCheese(app);
}

void SpreadCheese(App& app) {
    const rules::CheeseSpread spread = rules::spreadCheese(app);
    playEffect(app, Effect::Cheese);
    for (std::int16_t cell : spread.taken()) paintCell(app, cell, level_code::kCheese);
    app.Form1.Picture1.refresh();
}

}  // namespace talvenmoor
