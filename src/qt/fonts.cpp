// Point sizes become pixel sizes at 96 dots per inch, as on the screens the
// layouts were made for, whatever the machine's own setting.
#include "qt/fonts.h"

namespace talvenmoor {

QFont gameFont(const FontStyle& style) {
    QFont font(style.serif ? "Liberation Serif" : "Liberation Sans");
    font.setPixelSize(static_cast<int>(style.points * 96.0 / 72.0 + 0.5));
    font.setBold(style.bold);
    return font;
}

}  // namespace talvenmoor
