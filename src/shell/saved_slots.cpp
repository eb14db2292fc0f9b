// The slot scan at start-up.
#include "shell/saved_slots.h"

#include "app/app.h"
#include "storage/saved_games.h"

namespace talvenmoor {

void scanSavedSlots(App& app) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::string name = savedGameFileName(slot);
        std::int64_t length = 0;
        if (!app.readOnlyMedia && app.folder.open(name)) length = app.folder.length(name);
        CommandButton& button = app.Form2.Command2[static_cast<std::size_t>(slot - 1)];
        button.enabled = length >= kShortestUsedSlot;
        if (!button.enabled && !app.readOnlyMedia) app.folder.remove(name);
    }
}

}  // namespace talvenmoor
