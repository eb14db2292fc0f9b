// Behaviour of the controls: synchronous events and the small rules of
// option groups, scroll bar ranges and picture boxes.
#include "platform/controls.h"

#include <algorithm>

#include "platform/text.h"

namespace talvenmoor {

namespace {
// Only spaces count as blanks. A text of nothing but spaces returns early, since substr from npos
// would throw; " OK " has first 1 and last 2, so two characters are taken.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The caption is trimmed only when it stands in; a given name is returned as it is.
std::string nameOr(const std::string& given, const std::string& caption) {
    return given.empty() ? trimmed(caption) : given;
}
}  // namespace

void CommandButton::click() {
    if (enabled && onClick) onClick();
}

// Unlike click, this reaches the handler of a disabled button too.
void CommandButton::mouseMove() {
    if (onMouseMove) onMouseMove();
}

std::string CommandButton::spokenName() const { return nameOr(accessibleName, caption); }

std::string Label::spokenName() const { return nameOr(accessibleName, caption); }

void CheckBox::setValue(int value) {
    if (value == value_) return;
    // Stored before the handler runs, so that the handler reads the new value and setting that
    // same value again inside it ends at the comparison above.
    value_ = value;
    if (onClick) onClick();
}

void CheckBox::click() {
    if (enabled) setValue(value_ == 0 ? 1 : 0);
}

std::string CheckBox::spokenName() const { return nameOr(accessibleName, caption); }

void OptionButton::setValue(bool value) {
    if (!value) {
        value_ = false;
        return;
    }
    if (value_) return;
    select();
    if (onClick) onClick();
}

// Raises Click even when the option is already selected, where setValue(true) stays silent.
void OptionButton::click() {
    if (!enabled) return;
    select();
    if (onClick) onClick();
}

void OptionButton::select() {
    if (group) {
        for (OptionButton* other : *group) {
            // Written directly, so the other buttons lose their selection without an event.
            if (other != this) other->value_ = false;
        }
    }
    value_ = true;
}

std::string OptionButton::spokenName() const { return nameOr(accessibleName, caption); }

void ScrollBar::setValue(int value) {
    // Clamping comes before the comparison: at 10 with max 10, a request for 15 raises no Change.
    // std::clamp requires that min does not exceed max.
    value = std::clamp(value, min, max);
    if (value == value_) return;
    value_ = value;
    if (onChange) onChange();
}

void TextBox::type(const std::string& typed) {
    if (!enabled) return;
    // The typed text replaces the old one as a whole, and the limit counts code points, not bytes.
    text = maxLength == 0 ? typed : firstChars(typed, maxLength);
    if (onChange) onChange();
}

void FileListBox::setPattern(const std::string& pattern) {
    pattern_ = pattern;
    items_ = lister ? lister(pattern) : std::vector<std::string>{};
    // The old index could point at a different file in the new list.
    selected_ = -1;
}

std::string FileListBox::selectedFile() const {
    if (selected_ < 0 || selected_ >= static_cast<int>(items_.size())) return {};
    return items_[static_cast<std::size_t>(selected_)];
}

void FileListBox::select(int index) {
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    selected_ = index;
    if (onClick) onClick();
}

void FileListBox::reselect(const std::string& file) {
    const auto found = std::find(items_.begin(), items_.end(), file);
    selected_ = found == items_.end() || file.empty() ? -1 : static_cast<int>(found - items_.begin());
}

void FileListBox::doubleClick(int index) {
    if (!enabled) return;
    if (index != selected_) select(index);
    // The Click handler may have moved the selection, for instance to -1 through setPattern;
    // DblClick is then not raised.
    if (selected_ == index && onDblClick) onDblClick();
}

void PictureBox::draw(Picture drawn, int left, int top) {
    if (drawn.empty()) return;
    // With the top first in the key, drawing() lists the pictures from top to bottom and then left
    // to right, whatever order they were drawn in.
    drawn_[{top, left}] = drawn;
    ++revision_;
}

void PictureBox::mouseDown(const MouseEvent& event) {
    if (enabled && onMouseDown) onMouseDown(event);
}

void PictureBox::mouseMove(const MouseEvent& event) {
    if (enabled && onMouseMove) onMouseMove(event);
}

void PictureBox::clear() {
    drawn_.clear();
    ++revision_;
}

void PictureBox::expose() {
    if (!autoRedraw_) clear();
}

std::vector<DrawnPicture> PictureBox::drawing() const {
    std::vector<DrawnPicture> result;
    result.reserve(drawn_.size());
    for (const auto& [where, shown] : drawn_) {
        result.push_back({shown, where.second, where.first});
    }
    return result;
}

std::optional<Picture> PictureBox::at(int left, int top) const {
    const auto it = drawn_.find({top, left});
    if (it == drawn_.end()) return std::nullopt;
    return it->second;
}

void Image::setPicture(Picture shown) {
    picture_ = shown;
    place.width = shown.width;
    place.height = shown.height;
}

void Image::click() {
    if (enabled && visible && onClick) onClick();
}

void Timer::tick() {
    if (enabled && onTimer) onTimer();
}

}  // namespace talvenmoor
