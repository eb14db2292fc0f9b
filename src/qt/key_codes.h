// The game works with the key codes of a PC keyboard (37..40 for the
// arrows, 32 SPACE, 27 ESC, 8 Backspace, letters 65..90); Qt's keys are mapped to them.
#pragma once

class QKeyEvent;

namespace talvenmoor {

// 0 for a key the game has no code for.
int gameKeyCode(const QKeyEvent& event);

}  // namespace talvenmoor
