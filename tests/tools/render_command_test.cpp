// talvenmoor-tool render: a video as an animated GIF, read back with giflib.
// Laid over each other, the frames up to each one show the board after as
// many steps, from the starting board to the one the video ends on, drawn
// with the game's sprites; bad input is refused as replay refuses it.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <stdexcept>

#include "animation/sprite_palette.h"
#include "app/program_info.h"
#include "core/replay.h"
#include "support/fakes.h"
#include "support/play_helpers.h"
#include "tool_run.h"

namespace talvenmoor::testing {
namespace {

// Ka steps right, slides over the ice, the cheese spreads without taking a
// cell, Ka steps down and left: five steps, or the first `steps` of them.
constexpr int kShortSteps = 5;
Bytes shortVideo(int steps = kShortSteps) {
    // The video is the 400 cells, one byte each, then a zero byte and one byte for each step, so
    // five steps make 406 bytes. `steps` must lie between 0 and 5, or the copy would leave the key
    // array.
    const Grid level = levelRows({"k_~~~_x", "_____b_"});
    Bytes video(level.begin(), level.end());
    video.push_back(0);
    const std::uint8_t keys[kShortSteps] = {39, 39, 99, 40, 37};
    video.insert(video.end(), keys, keys + steps);
    return video;
}

// The board the game shows after the first `steps` steps of the video.
Grid boardAfter(int steps) {
    // Replays a video cut after `steps` keys, so the expected board comes from the replay rules
    // and not from the renderer. With 0 steps it is the starting board. A refused video throws,
    // which ends the test as failed.
    const auto outcome = replayVideo(shortVideo(steps));
    if (!std::holds_alternative<ReplayOutcome>(outcome)) throw std::runtime_error(std::get<std::string>(outcome));
    return std::get<ReplayOutcome>(outcome).board;
}

// Owns the giflib handle and closes it once, which is why copying is ruled out. `file` is null if
// the GIF could not be opened or read, and the methods use it unchecked, so a test has to assert
// it first.
struct Gif {
    GifFileType* file = nullptr;
    explicit Gif(const std::filesystem::path& path) {
        int error = 0;
        file = DGifOpenFileName(path.c_str(), &error);
        // DGifSlurp reads all frames into memory. When it fails the handle is still open and must
        // be closed here, before the null hides it from the destructor.
        if (file != nullptr && DGifSlurp(file) == GIF_ERROR) {
            DGifCloseFile(file, &error);
            file = nullptr;
        }
    }
    Gif(const Gif&) = delete;
    Gif& operator=(const Gif&) = delete;
    ~Gif() {
        if (file != nullptr) DGifCloseFile(file, nullptr);
    }

    // In hundredths of a second, the unit of the GIF format. A frame without a control block gives
    // 0.
    int delayOf(int frame) const {
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(file, frame, &control);
        return control.DelayTime;
    }

    // The frames up to `last` laid over each other, as a viewer shows that one.
    std::vector<GifPixelType> pictureAt(int last) const {
        // The canvas has the size of the whole picture and starts with colour 0. A frame may cover
        // just a part of it: its pixels replace what lies in its rectangle, and the rest stays
        // from earlier frames. Transparent colours and disposal methods are not looked at.
        std::vector<GifPixelType> canvas(static_cast<std::size_t>(file->SWidth) * file->SHeight, 0);
        for (int k = 0; k <= last; ++k) {
            const SavedImage& image = file->SavedImages[k];
            const GifImageDesc& place = image.ImageDesc;
            for (int y = 0; y < place.Height; ++y) {
                for (int x = 0; x < place.Width; ++x) {
                    // The canvas is indexed by the picture's width, the frame by its own, so a
                    // smaller frame lands at its Left and Top.
                    canvas[static_cast<std::size_t>((place.Top + y) * file->SWidth + place.Left + x)] =
                        image.RasterBits[y * place.Width + x];
                }
            }
        }
        return canvas;
    }
};

// The board drawn in palette colours, sprite by sprite.
std::vector<Rgb> drawn(const Grid& board, const IndexedSprites& sprites) {
    const int side = sprites.side;
    const int width = kBoardSide * side;
    std::vector<Rgb> picture(static_cast<std::size_t>(width) * width);
    for (int i = 0; i < kCells; ++i) {
        // A cell holds a play code, which has to be turned into a sprite number before it can
        // index the sprites.
        const auto& sprite = sprites.pixels[static_cast<std::size_t>(playToSprite(board[i]))];
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // For sprites of 39 pixels the picture is 780 wide. Cell 21, in row 1 and column
                // 1, then starts at 39 × 780 + 39 = 30459.
                picture[static_cast<std::size_t>((rowOf(i) * side + y) * width + columnOf(i) * side + x)] =
                    sprites.palette[sprite[static_cast<std::size_t>(y * side + x)]];
            }
        }
    }
    return picture;
}

// Compares colours, not palette indexes, so the GIF may order its palette in its own way. The
// colours are looked up in the GIF's global map. The sizes are compared first, because the loop
// indexes both pictures.
bool samePicture(const Gif& gif, int frame, const std::vector<Rgb>& expected) {
    const std::vector<GifPixelType> canvas = gif.pictureAt(frame);
    if (canvas.size() != expected.size()) return false;
    const ColorMapObject* map = gif.file->SColorMap;
    for (std::size_t k = 0; k < canvas.size(); ++k) {
        const GifColorType colour = map->Colors[canvas[k]];
        if (colour.Red != expected[k].red || colour.Green != expected[k].green || colour.Blue != expected[k].blue) {
            return false;
        }
    }
    return true;
}

TEST(RenderCommand, OneFramePerStepAtEachSize) {
    TempFolder temp;
    temp.writeFile("KURZ.KAV", shortVideo());
    struct Case {
        const char* size;
        int base;
        int pixels;
    };
    // The GIF is as open to others as any new file.
    const mode_t mask = umask(0);
    // The mask can be read only by setting a new one, so the old one goes back at once; otherwise
    // files made later would be open to everybody.
    umask(mask);
    const Case cases[] = {{"large", kLargeBase, 39}, {"medium", kMediumBase, 29}, {"small", kSmallBase, 19}};
    for (const Case& c : cases) {
        const auto out = temp.path() / (std::string(c.size) + ".gif");
        const ToolRun run = runTool({"render", (temp.path() / "KURZ.KAV").string(), out.string(), "--size", c.size});
        ASSERT_EQ(run.status, 0) << run.errors;
        const Gif gif(out);
        ASSERT_NE(gif.file, nullptr) << c.size;
        // The starting board has a frame of its own, so five steps make six frames, and frame n
        // shows the board after n steps.
        EXPECT_EQ(gif.file->ImageCount, kShortSteps + 1) << c.size;
        EXPECT_EQ(gif.file->SWidth, 20 * c.pixels) << c.size;
        EXPECT_EQ(gif.file->SHeight, 20 * c.pixels) << c.size;
        const IndexedSprites sprites = indexSprites(c.base);
        for (int frame = 0; frame <= kShortSteps; ++frame) {
            EXPECT_TRUE(samePicture(gif, frame, drawn(boardAfter(frame), sprites))) << c.size << " frame " << frame;
        }
        // With a mask of 022 this is 0644. A scratch file made private and then renamed would keep
        // narrower rights and fail here.
        EXPECT_EQ(std::filesystem::status(out).permissions(), std::filesystem::perms(0666 & ~mask)) << c.size;
    }
}

TEST(RenderCommand, FramesKeepTheRateAndTheLastIsHeld) {
    TempFolder temp;
    temp.writeFile("KURZ.KAV", shortVideo());
    // Delays are whole hundredths, so the rounding is spread over the frames to keep the running
    // time right. At 3 frames a second the steps end at 33.3, 66.7 and 100, rounded to 33, 67 and
    // 100, which gives delays of 33, 34 and 33. Without the option the delays fit 8 frames a
    // second: 12.5 each, so 13 and 12 take turns.
    for (const auto& [fps, delays] : std::vector<std::pair<std::string, std::vector<int>>>{
             {"", {13, 12, 13, 12, 13}}, {"3", {33, 34, 33, 33, 34}}, {"50", {2, 2, 2, 2, 2}}}) {
        std::vector<std::string> arguments{"render", (temp.path() / "KURZ.KAV").string(),
                                           (temp.path() / "K.GIF").string()};
        // An empty rate leaves the option out, to test the default.
        if (!fps.empty()) arguments.insert(arguments.end(), {"--fps", fps});
        ASSERT_EQ(runTool(arguments).status, 0) << fps;
        const Gif gif(temp.path() / "K.GIF");
        ASSERT_NE(gif.file, nullptr);
        for (int k = 0; k < kShortSteps; ++k) EXPECT_EQ(gif.delayOf(k), delays[static_cast<std::size_t>(k)]) << fps;
        // Two seconds, as the README tells.
        EXPECT_EQ(gif.delayOf(kShortSteps), 200) << fps;
    }
}

// A refused video leaves an earlier GIF as it was and no scratch file.
TEST(RenderCommand, RefusesWhatReplayRefusesAndWritesNothing) {
    TempFolder temp;
    Bytes noStep = shortVideo();
    // The last key becomes one that is no step while the four before it stay good, so the refusal
    // comes when part of the video has already been played.
    noStep.back() = 41;
    // 300 bytes cannot even hold the 400 cells of the board.
    temp.writeFile("KURZ.KAV", Bytes(300, 1));
    temp.writeFile("FALSCH.KAV", noStep);
    temp.writeFile("A.gif", Bytes{1, 2, 3});
    // Taken after the three files are written and before the first call, so a changed GIF or a
    // leftover file makes a difference. FEHLT.KAV is not among them, which makes it the missing
    // video.
    const auto before = temp.files();
    for (const char* name : {"KURZ.KAV", "FALSCH.KAV", "FEHLT.KAV"}) {
        const std::string video = (temp.path() / name).string();
        const ToolRun replayed = runTool({"replay", video});
        const ToolRun rendered = runTool({"render", video, (temp.path() / "A.gif").string()});
        EXPECT_EQ(rendered.status, 1) << name;
        EXPECT_EQ(rendered.status, replayed.status) << name;
        // Both calls get the same video path, so even the path in the message has to agree.
        EXPECT_EQ(rendered.errors, replayed.errors) << name;
        EXPECT_EQ(temp.files(), before) << name;
    }
}

TEST(RenderCommand, AnUnwritablePlaceIsTold) {
    TempFolder temp;
    temp.writeFile("KURZ.KAV", shortVideo());
    // The folder "fehlt" does not exist, and the message shows that the tool does not create it.
    const std::string out = (temp.path() / "fehlt" / "A.gif").string();
    const ToolRun run = runTool({"render", (temp.path() / "KURZ.KAV").string(), out});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errors, "talvenmoor-tool: " + out + ": the file cannot be written: No such file or directory\n");
}

TEST(RenderCommand, AnimatedPngAndOtherEndingsAreUsageErrors) {
    TempFolder temp;
    temp.writeFile("KURZ.KAV", shortVideo());
    const std::string video = (temp.path() / "KURZ.KAV").string();
    struct Case {
        std::vector<std::string> arguments;
        std::string told;
    };
    // The outputs are relative names, which a wrongly accepted call would write to the working
    // directory. That is where the check for film.png at the end looks.
    const Case cases[] = {
        {{"render", video, "film.png"}, "writes an animated GIF: name the output ending in .gif"},
        {{"render", video, "film.webp"}, "film.webp: the output must end in .gif"},
        {{"render", video, "film.gif", "--size", "huge"}, "--size takes 'large', 'medium' or 'small'"},
        {{"render", video, "film.gif", "--fps", "0"}, "--fps takes a whole number from 1 to 50"},
        {{"render", video}, "expected 2 arguments"},
    };
    for (const Case& c : cases) {
        const ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.status, kUsageStatus) << c.told;
        EXPECT_NE(run.errors.find(c.told), std::string::npos) << run.errors;
    }
    EXPECT_FALSE(std::filesystem::exists("film.png"));
}

}  // namespace
}  // namespace talvenmoor::testing
