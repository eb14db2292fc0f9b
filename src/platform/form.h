// A window of the game: caption, place, visibility, input, and the list of
// its controls that the Qt binding turns into widgets. Closing any window
// asks the game through the close request, which ends the program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace talvenmoor {

class Form {
public:
    explicit Form(std::string formName) : name(std::move(formName)) {}
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    std::string name;
    std::string caption;
    Rect place;                 // outer size and place on the screen, twips
    bool visible = false;
    bool enabled = true;
    bool toolWindow = true;     // fixed border, no minimise or maximise box
    bool keyPreview = false;
    // The window this one belongs to: it has no task-bar entry of its own
    // and stays in front of its owner. None for the game's main windows.
    const Form* owner = nullptr;

    std::function<void()> onQueryUnload;
    std::function<void(int key)> onKeyDown;
    std::function<void(int key)> onKeyUp;
    std::function<void()> onMouseMove;
    // A key pressed with Ctrl held. When the handler does not take it (or
    // there is none), it counts as the bare key.
    std::function<bool(int key)> onControlKeyDown;
    // A key pressed with Ctrl and Shift held. When the handler does not
    // take it (or there is none), it counts as the bare key: never as the
    // key with Ctrl alone, which may mean the opposite.
    std::function<bool(int key)> onControlShiftKeyDown;

    // Showing a window brings it to the front, also when it was open.
    void show() {
        visible = true;
        ++shows_;
    }
    void hide() { visible = false; }
    unsigned showCount() const { return shows_; }
    // The user or the system closes the window.
    void requestClose();
    void keyDown(int key);
    void controlKeyDown(int key);
    void controlShiftKeyDown(int key);
    void keyUp(int key);
    void mouseMove();

    // Registers a control (in a frame when given); the form does not own it.
    template <typename T>
    T& add(T& control, Frame* frame = nullptr) {
        control.parent = frame;
        controls_.push_back(&control);
        return control;
    }
    const std::vector<Control*>& controls() const { return controls_; }

private:
    std::vector<Control*> controls_;
    unsigned shows_ = 0;
};

}  // namespace talvenmoor
