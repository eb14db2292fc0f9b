// Names of the saved-game files.
#include "storage/saved_games.h"

namespace talvenmoor {

std::string savedGameFileName(int slot) { return "KA-SAVE" + std::to_string(slot) + ".KAS"; }

}  // namespace talvenmoor
