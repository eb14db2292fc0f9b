// A handle to one of the game's pictures (a board sprite, a mini sprite, the
// info picture). The platform layer only stores and passes handles around;
// the display layer knows what each id depicts and the Qt binding paints it.
#pragma once

namespace talvenmoor {

struct Picture {
    int id = -1;  // -1: no picture
    int width = 0;   // twips
    int height = 0;  // twips

    bool empty() const { return id < 0; }
    friend bool operator==(const Picture&, const Picture&) = default;
};

}  // namespace talvenmoor
