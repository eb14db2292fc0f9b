// Input that reaches a window as a whole.
#include "platform/form.h"

namespace talvenmoor {

void Form::requestClose() {
    // Visibility is left as it is here; what a close request leads to is up to the handler.
    if (onQueryUnload) onQueryUnload();
}

void Form::keyDown(int key) {
    if (visible && enabled && onKeyDown) onKeyDown(key);
}

void Form::controlKeyDown(int key) {
    if (!visible || !enabled) return;
    // True from the handler consumes the key; false, or no handler, passes it on to keyDown.
    if (onControlKeyDown && onControlKeyDown(key)) return;
    keyDown(key);
}

void Form::controlShiftKeyDown(int key) {
    if (!visible || !enabled) return;
    if (onControlShiftKeyDown && onControlShiftKeyDown(key)) return;
    keyDown(key);
}

void Form::keyUp(int key) {
    if (visible && enabled && onKeyUp) onKeyUp(key);
}

void Form::mouseMove() {
    if (onMouseMove) onMouseMove();
}

}  // namespace talvenmoor
