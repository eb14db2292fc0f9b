// The controls that the windows are made of. Each keeps its own properties
// and raises its event synchronously: setting a value from code runs the
// handler inside the call, exactly as the game's rules expect. Plain fields
// are properties without an event; setters are used where an event follows.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"
#include "platform/picture.h"

namespace talvenmoor {

class Frame;

class Control {
public:
    explicit Control(std::string controlName) : name(std::move(controlName)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string name;          // the control's name, e.g. "Command6(2)"
    Rect place;                // twips, relative to the form or frame holding it
    bool enabled = true;
    bool visible = true;
    Frame* parent = nullptr;   // the frame the control sits in, or none
    // What a screen reader announces; the caption where empty.
    std::string accessibleName;
    // Shown when the mouse rests on the control; none where empty.
    std::string toolTip;

    virtual std::string spokenName() const { return accessibleName; }
};

struct FontStyle {
    bool bold = false;
    double points = 8.25;
    bool serif = false;
};

class CommandButton : public Control {
public:
    using Control::Control;
    std::string caption;
    FontStyle font;
    bool windowBackground = false;
    std::function<void()> onClick;
    std::function<void()> onMouseMove;

    // A click by the user or by code; a disabled button takes none.
    void click();
    void mouseMove();
    std::string spokenName() const override;
};

class Label : public Control {
public:
    using Control::Control;
    std::string caption;
    FontStyle font;
    bool bordered = false;
    bool centred = false;
    bool windowBackground = false;
    std::string spokenName() const override;
};

class CheckBox : public Control {
public:
    using Control::Control;
    std::string caption;
    std::function<void()> onClick;

    int value() const { return value_; }
    // Runs the Click handler when the value changes, as a user's click would.
    void setValue(int value);
    void click();  // the user toggles the box
    std::string spokenName() const override;

private:
    int value_ = 0;
};

class OptionButton : public Control {
public:
    using Control::Control;
    std::string caption;
    std::function<void()> onClick;
    // The buttons that exclude each other; selecting one clears the others.
    std::vector<OptionButton*>* group = nullptr;

    bool value() const { return value_; }
    // Selecting runs the Click handler when the selection changes;
    // clearing never does.
    void setValue(bool value);
    void click();  // the user selects the option
    std::string spokenName() const override;

private:
    void select();
    bool value_ = false;
};

class ScrollBar : public Control {
public:
    using Control::Control;
    int min = 0;
    int max = 32767;
    int largeChange = 1;
    int smallChange = 1;
    std::function<void()> onChange;

    int value() const { return value_; }
    // Clamps to min..max and runs the Change handler when the value changed.
    void setValue(int value);

private:
    int value_ = 0;
};

class TextBox : public Control {
public:
    using Control::Control;
    std::string text;
    // The most characters the user can type; 0 for no limit. Code may set
    // any text.
    std::size_t maxLength = 0;

    // Raised when the user changes the text, not when code sets it.
    std::function<void()> onChange;

    // The user changed the text: what goes beyond maxLength is not taken.
    void type(const std::string& typed);
};

class FileListBox : public Control {
public:
    using Control::Control;
    std::function<std::vector<std::string>(const std::string&)> lister;
    std::function<void()> onClick;
    std::function<void()> onDblClick;

    const std::string& pattern() const { return pattern_; }
    // A new pattern reads the folder again; the selection is lost.
    void setPattern(const std::string& pattern);
    const std::vector<std::string>& items() const { return items_; }
    int selectedIndex() const { return selected_; }
    std::string selectedFile() const;
    // Selecting from code or by the user runs the Click handler.
    void select(int index);
    // Selects a file again after the folder was read, without a Click: what
    // the window shows still belongs to it. Nothing is selected when the
    // file is no longer listed.
    void reselect(const std::string& file);
    void doubleClick(int index);  // the user's double click: Click first, then DblClick

private:
    std::string pattern_;
    std::vector<std::string> items_;
    int selected_ = -1;
};

// A mouse event on a control. A press names the one button pressed; a move
// gives the buttons held as a sum, so both held is 3.
struct MouseEvent {
    int button = 0;  // 1 left, 2 right, 4 middle, 0 none
    int x = 0;       // twips inside the control
    int y = 0;
};

// Something the game drew: a picture with its top left corner at a place.
struct DrawnPicture {
    Picture picture;
    int left = 0;
    int top = 0;
    friend bool operator==(const DrawnPicture&, const DrawnPicture&) = default;
};

class PictureBox : public Control {
public:
    using Control::Control;
    bool bordered = false;
    bool windowBackground = false;
    Picture picture;  // the box's own picture, drawn under everything else
    std::function<void()> onClick;
    std::function<void(const MouseEvent&)> onMouseDown;
    std::function<void(const MouseEvent&)> onMouseMove;

    // The user presses a button or moves the mouse over the box.
    void mouseDown(const MouseEvent& event);
    void mouseMove(const MouseEvent& event);

    bool autoRedraw() const { return autoRedraw_; }
    void setAutoRedraw(bool on) { autoRedraw_ = on; }

    // A picture drawn over an earlier one at the same place replaces it.
    void draw(Picture drawn, int left, int top);
    void clear();
    void refresh() { ++refreshes_; }
    // The window system asks for the box to be painted again after it was
    // covered. Without automatic redraw nothing was kept: the box is blank.
    void expose();

    std::vector<DrawnPicture> drawing() const;
    std::optional<Picture> at(int left, int top) const;
    int refreshCount() const { return refreshes_; }
    // Grows with every change of what the box shows; the binding repaints
    // when it moved.
    unsigned revision() const { return revision_; }

private:
    std::map<std::pair<int, int>, Picture> drawn_;  // (top, left) → picture
    bool autoRedraw_ = true;
    int refreshes_ = 0;
    unsigned revision_ = 0;
};

class Image : public Control {
public:
    using Control::Control;
    std::function<void()> onClick;
    const Picture& picture() const { return picture_; }
    // An image takes the size of its picture.
    void setPicture(Picture shown);
    void click();

private:
    Picture picture_;
};

class Frame : public Control {
public:
    using Control::Control;
    std::string caption;
};

class Timer {
public:
    bool enabled = false;
    int interval = 0;  // milliseconds
    std::function<void()> onTimer;
    void tick();
};

}  // namespace talvenmoor
