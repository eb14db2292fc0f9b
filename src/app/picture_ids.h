// Which picture each handle stands for. The sprite store holds the board
// sprites by store index (base 0, 20 or 40 for large, medium, small plus the
// level code), the editor menu the 12 mini sprites.
#pragma once

#include "platform/picture.h"
#include "rules/board.h"

namespace talvenmoor {

inline constexpr int kSpritesPerSet = 20;
inline constexpr int kLargeBase = 0;
inline constexpr int kMediumBase = 20;
inline constexpr int kSmallBase = 40;
inline constexpr int kStoreSize = 60;
inline constexpr int kLargeTwips = 585;
inline constexpr int kMediumTwips = 435;
inline constexpr int kSmallTwips = 285;

inline constexpr int kMiniBase = 100;
inline constexpr int kMiniCount = 12;
inline constexpr int kMiniTwips = 90;

inline constexpr int kInfoPictureId = 200;
inline constexpr int kInfoPictureTwips = 121 * 15;

inline Picture storeSprite(int storeIndex) {
    const int base = storeIndex / kSpritesPerSet * kSpritesPerSet;
    const int size = base == kLargeBase ? kLargeTwips : base == kMediumBase ? kMediumTwips : kSmallTwips;
    return {storeIndex, size, size};
}

// A box with a mark on it, per sprite set, box or box on a target field,
// and mark: the box chosen for a push by mouse, or the arrow of a hint.
inline constexpr int kBoxMarkBase = 300;
inline constexpr int kChosenMark = 0;
inline constexpr int kMarksPerBox = 5;  // chosen, then arrows up, right, down, left
inline constexpr int kBoxMarkCount = 3 * 2 * kMarksPerBox;

inline int arrowMark(Direction direction) {
    switch (direction) {
        case Direction::Up: return 1;
        case Direction::Right: return 2;
        case Direction::Down: return 3;
        case Direction::Left: break;
    }
    return 4;
}

// The marked box of the set that `box`, a board sprite of a box, belongs to.
inline Picture boxMarkPicture(Picture box, bool onTarget, int mark) {
    const int set = box.id / kSpritesPerSet;
    return {kBoxMarkBase + (2 * set + (onTarget ? 1 : 0)) * kMarksPerBox + mark, box.width, box.height};
}

inline Picture miniSprite(int index) { return {kMiniBase + index, kMiniTwips, kMiniTwips}; }

inline Picture infoPicture() { return {kInfoPictureId, kInfoPictureTwips, kInfoPictureTwips}; }

}  // namespace talvenmoor
