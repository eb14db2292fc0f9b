// Where the editor menu opens: beside the board window where the screen
// has room, in its narrow shape where only a strip is left, and never over
// the palette or the frame with "Disk".
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace talvenmoor {

class App;
struct Screen;

// A window of the given size beside `board` (places in twips): right of
// it, left of it, below or above, whichever lies wholly on the screen
// first; none when no side has room.
std::optional<Rect> placeOnlyBeside(const Rect& board, int width, int height, const Screen& screen);
// As above; without room, over the board's lower left corner, which leaves
// the palette and the frame right of the board free.
Rect placeBeside(const Rect& board, int width, int height, const Screen& screen);

// Puts the editor menu beside the board window, wide where it fits and
// narrow where only that fits, so that it covers no cell of the board;
// the board window goes to the screen's left edge when only there the
// narrow menu fits beside it.
void placeEditorMenu(App& app);

}  // namespace talvenmoor
