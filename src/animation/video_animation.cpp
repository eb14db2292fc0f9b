// The frames go out as the replay makes them. Each one holds only the
// rectangle of cells that changed since the frame before and is laid over
// it, so a step costs a few cells rather than the whole board. One frame
// waits until the next comes: only then is it known not to be the last.
#include "animation/video_animation.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "animation/sprite_palette.h"
#include "core/replay.h"
#include "rules/board.h"

namespace talvenmoor {

namespace {

using SpriteGrid = std::array<std::uint8_t, kCells>;

// Cells from left to right and top to bottom, right and bottom excluded.
struct CellRect {
    int left = 0, top = 0, right = kBoardSide, bottom = kBoardSide;
};

SpriteGrid spritesOf(const Grid& board) {
    SpriteGrid sprites{};
    for (int i = 0; i < kCells; ++i) {
        sprites[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(playToSprite(board[i]));
    }
    return sprites;
}

// The cells that differ; a frame must show something, so when nothing
// changed (a cheese spread that took no cell) it is the first cell again.
CellRect changedCells(const SpriteGrid& before, const SpriteGrid& after) {
    CellRect rect{kBoardSide, kBoardSide, 0, 0};
    for (int i = 0; i < kCells; ++i) {
        if (before[static_cast<std::size_t>(i)] == after[static_cast<std::size_t>(i)]) continue;
        rect.left = std::min(rect.left, columnOf(i));
        rect.right = std::max(rect.right, columnOf(i) + 1);
        rect.top = std::min(rect.top, rowOf(i));
        rect.bottom = std::max(rect.bottom, rowOf(i) + 1);
    }
    if (rect.right == 0) rect = {0, 0, 1, 1};
    return rect;
}

// Frame k's share of the time, in hundredths: rounded so that the frames
// keep the rate on average.
int hundredthsOf(int frame, int framesPerSecond) {
    const auto at = [&](int k) { return (k * 100 + framesPerSecond / 2) / framesPerSecond; };
    return at(frame + 1) - at(frame);
}

int toSink(GifFileType* gif, const GifByteType* data, int length) {
    const auto& sink = *static_cast<ByteSink*>(gif->UserData);
    return sink({data, static_cast<std::size_t>(length)}) ? length : 0;
}

// giflib writing into a sink; the first failure is kept and ends the writing.
class GifStream {
public:
    GifStream(const IndexedSprites& sprites, ByteSink sink) : sprites_(sprites), sink_(std::move(sink)) {
        gif_ = EGifOpen(&sink_, toSink, &error_);
        if (gif_ == nullptr) return;
        EGifSetGifVersion(gif_, true);
        const int side = kBoardSide * sprites.side;
        ColorMapObject* map = colourMap();
        check(map == nullptr ? GIF_ERROR : EGifPutScreenDesc(gif_, side, side, 8, 0, map));
        GifFreeMapObject(map);
        loopForever();
    }
    GifStream(const GifStream&) = delete;
    GifStream& operator=(const GifStream&) = delete;
    ~GifStream() {
        if (gif_ != nullptr) EGifCloseFile(gif_, nullptr);
    }

    void frame(const SpriteGrid& cells, const CellRect& rect, int hundredths) {
        if (failed()) return;
        GraphicsControlBlock control{DISPOSE_DO_NOT, false, hundredths, NO_TRANSPARENT_COLOR};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        check(EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension));
        const int side = sprites_.side;
        const int width = (rect.right - rect.left) * side;
        check(EGifPutImageDesc(gif_, rect.left * side, rect.top * side, width, (rect.bottom - rect.top) * side,
                               false, nullptr));
        std::vector<GifPixelType> line(static_cast<std::size_t>(width));
        for (int row = rect.top; row < rect.bottom && !failed(); ++row) {
            for (int y = 0; y < side && !failed(); ++y) {
                for (int column = rect.left; column < rect.right; ++column) {
                    const auto& sprite = sprites_.pixels[cells[static_cast<std::size_t>(row * kBoardSide + column)]];
                    const auto from = sprite.begin() + static_cast<std::ptrdiff_t>(y) * side;
                    std::copy(from, from + side, line.begin() + static_cast<std::ptrdiff_t>(column - rect.left) * side);
                }
                check(EGifPutLine(gif_, line.data(), width));
            }
        }
    }

    // Closes the file; what went wrong, if anything did.
    std::optional<std::string> finish() {
        if (gif_ != nullptr && EGifCloseFile(gif_, &error_) == GIF_ERROR && error_ == 0) {
            error_ = E_GIF_ERR_WRITE_FAILED;
        }
        gif_ = nullptr;
        if (error_ == 0) return std::nullopt;
        const char* text = GifErrorString(error_);
        return std::string("the GIF could not be written: ") + (text != nullptr ? text : "unknown error");
    }

private:
    bool failed() const { return gif_ == nullptr || error_ != 0; }

    void check(int result) {
        if (result == GIF_ERROR && error_ == 0) error_ = gif_->Error != 0 ? gif_->Error : E_GIF_ERR_WRITE_FAILED;
    }

    // A GIF palette has a power of two entries; the rest stay black.
    ColorMapObject* colourMap() const {
        int size = 2;
        while (size < static_cast<int>(sprites_.palette.size())) size *= 2;
        std::vector<GifColorType> colours(static_cast<std::size_t>(size), GifColorType{0, 0, 0});
        for (std::size_t k = 0; k < sprites_.palette.size(); ++k) {
            colours[k] = {sprites_.palette[k].red, sprites_.palette[k].green, sprites_.palette[k].blue};
        }
        return GifMakeMapObject(size, colours.data());
    }

    // The application extension by which viewers play the frames in a loop.
    void loopForever() {
        static const GifByteType name[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
        static const GifByteType loops[] = {1, 0, 0};  // sub-block 1: loop count 0, for ever
        if (failed()) return;
        check(EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE));
        check(EGifPutExtensionBlock(gif_, sizeof name, name));
        check(EGifPutExtensionBlock(gif_, sizeof loops, loops));
        check(EGifPutExtensionTrailer(gif_));
    }

    const IndexedSprites& sprites_;
    ByteSink sink_;
    GifFileType* gif_ = nullptr;
    int error_ = 0;
};

}  // namespace

std::optional<AnimationFailure> animateVideo(const Bytes& video, const AnimationSettings& settings,
                                             const ByteSink& sink) {
    const IndexedSprites sprites = indexSprites(settings.spriteBase);
    GifStream gif(sprites, sink);
    int frames = 0;
    SpriteGrid pending{};
    CellRect pendingRect;
    const auto watcher = [&](const Grid& board) {
        const SpriteGrid cells = spritesOf(board);
        if (frames > 0) gif.frame(pending, pendingRect, hundredthsOf(frames - 1, settings.framesPerSecond));
        pendingRect = frames == 0 ? CellRect{} : changedCells(pending, cells);
        pending = cells;
        ++frames;
    };
    const auto outcome = replayVideo(video, watcher);
    if (const auto* problem = std::get_if<std::string>(&outcome)) return AnimationFailure{true, *problem};
    gif.frame(pending, pendingRect, kLastFrameHundredths);
    if (auto problem = gif.finish()) return AnimationFailure{false, *problem};
    return std::nullopt;
}

}  // namespace talvenmoor
