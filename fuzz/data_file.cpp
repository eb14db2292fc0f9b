// The game data file as the game and the tool read it: the start-up with its
// settings and length checks, levels of both banks on the level page,
// a level played and one opened in the editor, the settings written back,
// and the tool's unpacking, which must pack back to the same file.
//
// The input describes the file rather than holding it, so that inputs stay
// small: byte 0 bit 0 set means the file is the rest of the input as it is
// (any length, a short file above all); otherwise bytes 1 and 2 give the
// length of the extra header (0 to 1023) and the rest of the input, repeated,
// fills a file of the smallest valid length plus that header.
#include <variant>

#include "app/app.h"
#include "fuzz_check.h"
#include "storage/data_file.h"
#include "storage/level_sources.h"

namespace talvenmoor::fuzzing {
namespace {

constexpr std::size_t kDescription = 3;

Bytes dataFileFrom(const Bytes& input) {
    if (input.size() < kDescription) return input;
    const Bytes body(input.begin() + kDescription, input.end());
    if ((input[0] & 1) != 0 || body.empty()) return body;
    const std::size_t extra = (input[1] | (input[2] << 8)) & 0x3FF;
    Bytes file(kSmallestDataFile + extra);
    for (std::size_t k = 0; k < file.size(); ++k) file[k] = body[k % body.size()];
    return file;
}

// The first and last levels of each bank, where a record meets the header,
// the other bank or the end of the file.
void visitLevels(App& app) {
    MenuWindow& menu = app.Form2;
    for (std::size_t bank = 0; bank < menu.Option1.size(); ++bank) {
        menu.Option1[bank].click();
        for (int level : {1, 2, kLevelsPerBank - 1, kLevelsPerBank}) menu.HScroll1.setValue(level);
    }
}

void playFirstLevel(testing::GameFixture& f) {
    MenuWindow& menu = f.app->Form2;
    menu.Option1[0].click();
    menu.HScroll1.setValue(1);
    if (!menu.Command1[0].enabled) return;
    menu.Command1[0].click();
    playSomeMoves(f);
    testing::press(f, key_code::kEscape);
    f.app->Form7.Command2.click();
}

void editLastOwnLevel(App& app) {
    MenuWindow& menu = app.Form2;
    menu.Option1[1].click();
    menu.HScroll1.setValue(kLevelsPerBank);
    if (!menu.Command1[1].enabled) return;
    menu.Command1[1].click();
    app.Form1.Command2[0].click();
    app.Form3.Command1[0].click();
    app.Form3.Command1[5].click();
}

void unpackAndPackAgain(const Bytes& file) {
    const auto sources = unpackSources(file);
    if (!std::holds_alternative<SourceFiles>(sources)) return;
    const auto packed = packSources(std::get<SourceFiles>(sources));
    require(std::holds_alternative<Bytes>(packed), "the sources of an unpacked data file pack again");
    require(std::get<Bytes>(packed) == file, "unpacking and packing again gives the same data file");
}

}  // namespace
}  // namespace talvenmoor::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace talvenmoor;
    using namespace talvenmoor::fuzzing;
    const Bytes file = dataFileFrom(inputBytes(data, size));
    testing::GameFixture f;
    f.install(file);
    f.start();
    if (!f.app->ended()) {
        visitLevels(*f.app);
        playFirstLevel(f);
        editLastOwnLevel(*f.app);
        f.app->Form2.requestClose();
        const Bytes after = f.temp.readFile(kDataFileName);
        require(after.size() == file.size(), "the data file keeps its length");
        // The settings, and the best time of the level played.
        Bytes expected = file;
        const auto bestTime = recordStart(1, f.app->headerLength, kClassicBank) + record_byte::kBestHours - 1;
        for (std::int64_t k = 0; k < static_cast<std::int64_t>(after.size()); ++k) {
            if (k < kSettingsBytes || (k >= bestTime && k < bestTime + 3)) {
                expected[static_cast<std::size_t>(k)] = after[static_cast<std::size_t>(k)];
            }
        }
        require(after == expected, "only the settings and a best time of the data file change");
    }
    unpackAndPackAgain(file);
    return 0;
}
