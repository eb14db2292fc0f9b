// The slot scan at start-up.
#include "shell/saved_slots.h"

#include "app/app.h"
#include "storage/saved_games.h"

namespace talvenmoor {

void scanSavedSlots(App& app) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const std::string name = savedGameFileName(slot);
        // A slot is measured, never created. Only a file whose length was
        // read and is too short for a saved game is deleted: one that
        // cannot be measured may still hold the player's game.
        const auto length = app.readOnlyMedia ? std::nullopt : app.folder.knownLength(name);
        CommandButton& button = app.Form2.Command2[static_cast<std::size_t>(slot - 1)];
        button.enabled = length && *length >= kShortestUsedSlot;
        if (length && !button.enabled) app.folder.remove(name);
        if (!app.readOnlyMedia) app.folder.dropScratch(name);
    }
}

}  // namespace talvenmoor
