// Qt keys to the game's key codes.
#include "qt/key_codes.h"

#include <QKeyEvent>

namespace talvenmoor {

// Letters and digits are mapped by offset, because Qt numbers each of the two ranges without gaps;
// the other keys need a case of their own. Return and the keypad's Enter share 13.
int gameKeyCode(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
        case Qt::Key_Left: return 37;
        case Qt::Key_Up: return 38;
        case Qt::Key_Right: return 39;
        case Qt::Key_Down: return 40;
        case Qt::Key_Space: return 32;
        case Qt::Key_Escape: return 27;
        case Qt::Key_Backspace: return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter: return 13;
        default: break;
    }
    // Key_C gives 65 + 2 = 67.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 65 + (key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return 48 + (key - Qt::Key_0);
    return 0;
}

}  // namespace talvenmoor
